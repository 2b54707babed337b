#pragma once

#include <string>

// The build-time settings, each overridable by an environment variable; read once, at first use.
struct Settings
{
    std::string saveServerHost;       // KELVANE_SAVE_SERVER
    std::string staticServerHost;     // KELVANE_STATIC_SERVER
    std::string updateServerHost;     // KELVANE_UPDATE_SERVER
    std::string highlightedCommenter; // KELVANE_HIGHLIGHTED_COMMENTER; empty matches nobody
    std::string updateKey;   // KELVANE_UPDATE_KEY, an Ed25519 public key in hexadecimal; empty: no update installs
    std::string webAddress;  // KELVANE_WEB_ADDRESS
    std::string chatAddress; // KELVANE_CHAT_ADDRESS
};

const Settings& GetSettings();

// Builds the record from the build-time defaults and the given lookup (the environment in the game).
Settings ReadSettings(const char* (*lookup)(const char* name));
