/*
 * Fills a record of strings by asking a lookup function for each name, with a built-in default
 * where the lookup answers null. GetSettings passes the environment as the lookup and keeps that
 * one record until exit, while a direct call of ReadSettings builds a new one.
 */
#include "base/Settings.h"

#include <cstdlib>

namespace {

constexpr const char* DefaultServerHost = "127.0.0.1:8470";

std::string Setting(const char* (*lookup)(const char*), const char* name, const char* fallback)
{
    const char* value = lookup(name);
    // A variable set to nothing is not null, so its empty text replaces the default.
    return value ? value : fallback;
}

const char* FromEnvironment(const char* name)
{
    return std::getenv(name);
}

} // namespace

Settings ReadSettings(const char* (*lookup)(const char* name))
{
    Settings settings;
    settings.saveServerHost = Setting(lookup, "KELVANE_SAVE_SERVER", DefaultServerHost);
    settings.staticServerHost = Setting(lookup, "KELVANE_STATIC_SERVER", DefaultServerHost);
    settings.updateServerHost = Setting(lookup, "KELVANE_UPDATE_SERVER", DefaultServerHost);
    settings.highlightedCommenter = Setting(lookup, "KELVANE_HIGHLIGHTED_COMMENTER", "");
    settings.updateKey = Setting(lookup, "KELVANE_UPDATE_KEY", "");
    settings.webAddress = Setting(lookup, "KELVANE_WEB_ADDRESS", "kelvane.example");
    settings.chatAddress = Setting(lookup, "KELVANE_CHAT_ADDRESS", "chat.kelvane.example");
    return settings;
}

const Settings& GetSettings()
{
    static const Settings settings = ReadSettings(FromEnvironment);
    return settings;
}
