#include "client/Client.h"
#include "client/JsonReply.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>

#include "base/File.h"
#include "base/Text.h"

namespace {

constexpr const char* PreferencesFile = "kelvane.pref";
constexpr const char* SetAsideFile = "kelvane.pref.bad";
// The file holds the session, so only its owner may read it.
constexpr unsigned PreferencesPermissions = 0600;
// Settings, found elements and a login take a few kilobytes; a file far beyond that is damaged.
constexpr std::size_t LargestPreferencesFile = std::size_t(16) << 20;

std::pair<std::string, std::string> SplitAtFirstDot(const std::string& path)
{
    const std::size_t dot = path.find('.');
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// The member at the path; null when a member on the way is absent, null or no object (an absent or null object
// reads as an empty one).
const Json::Value* FindMember(const Json::Value& root, const std::string& path)
{
    const Json::Value* node = &root;
    std::size_t begin = 0;
    for (;;) {
        if (!node->isObject())
            return nullptr;
        const std::size_t dot = path.find('.', begin);
        const std::string name = path.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
        const Json::Value* member = node->find(name.data(), name.data() + name.size());
        if (!member || dot == std::string::npos)
            return member;
        node = member;
        begin = dot + 1;
    }
}

// A list entry or a single value converted by the library's own rules; none when it refuses.
template <typename T, typename Convert> std::optional<T> Converted(const Json::Value& value, Convert convert)
{
    try {
        return convert(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <typename T, typename Convert>
T ReadSingle(const Json::Value& document, const std::string& path, T fallback, Convert convert)
{
    const Json::Value* found = FindMember(document, path);
    if (!found)
        return fallback;
    return Converted<T>(*found, convert).value_or(fallback);
}

template <typename T, typename Convert>
std::vector<T> ReadList(const Json::Value& document, const std::string& path, Convert convert)
{
    const Json::Value* found = FindMember(document, path);
    if (!found || !found->isArray())
        return {};
    std::vector<T> list;
    list.reserve(found->size());
    for (const Json::Value& entry : *found) {
        std::optional<T> converted = Converted<T>(entry, convert);
        if (!converted)
            return {};
        list.push_back(std::move(*converted));
    }
    return list;
}

const char* ElevationName(ElevationLevel level)
{
    switch (level) {
    case ElevationLevel::Admin:
        return "Admin";
    case ElevationLevel::Mod:
        return "Mod";
    default:
        return "None";
    }
}

ElevationLevel ElevationFromName(const std::string& name)
{
    if (name == "Admin")
        return ElevationLevel::Admin;
    if (name == "Mod")
        return ElevationLevel::Mod;
    return ElevationLevel::None;
}

// The reader's report spans lines; diagnostics are one line each.
std::string OneLine(const std::string& text)
{
    return SanitizeText(text, false, false, true, false);
}

std::string WriteDocument(const Json::Value& document)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    return Json::writeString(builder, document) + "\n";
}

} // namespace

void Client::ReadPreferencesFile()
{
    const FileRead file = ReadRegularFile(PreferencesFile, LargestPreferencesFile);
    if (file.outcome == FileRead::Outcome::Missing) {
        freshInstall = true;
        return;
    }
    if (file.outcome == FileRead::Outcome::Unreadable) {
        std::fprintf(stderr, "Client: could not read %s: %s; it will be left as it is\n", PreferencesFile,
                     std::strerror(file.error));
        freshInstall = true;
        preferencesLocked = true;
        return;
    }
    if (file.outcome == FileRead::Outcome::TooLarge) {
        std::fprintf(stderr, "Client: could not read %s: it is larger than %zu bytes\n", PreferencesFile,
                     LargestPreferencesFile);
        moveUnreadableFile = true;
        return;
    }
    // Read, a file of nothing but short numbers would take far more memory than its bytes: it is set aside as one
    // too large.
    if (!WithinJsonValueBound(file.bytes.data(), file.bytes.data() + file.bytes.size())) {
        std::fprintf(stderr, "Client: could not read %s: it holds more than %zu values\n", PreferencesFile,
                     MostJsonValues);
        moveUnreadableFile = true;
        return;
    }
    const std::string text(file.bytes.begin(), file.bytes.end());
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &document, &errors);
    } catch (const std::exception& error) {
        errors = error.what();
    }
    if (!parsed || !document.isObject()) {
        std::fprintf(stderr, "Client: could not read %s: %s\n", PreferencesFile,
                     parsed ? "its top level is no object" : OneLine(errors).c_str());
        // What the reader took in before the error is kept; the whole file is set aside before it is replaced.
        unreadableFile = text;
        keepUnreadableFile = true;
    }
    prefDocument = std::move(document);
    // A half-read "User" may be anybody's: nobody is logged in from a broken file.
    if (!parsed)
        return;

    try {
        const Json::Value& document = prefDocument;
        const Json::Value& user = document["User"];
        User read;
        read.UserID = user["ID"].asInt();
        read.Username = user["Username"].asString();
        read.SessionID = user["SessionID"].asString();
        read.SessionKey = user["SessionKey"].asString();
        const Json::Value& elevation = user["Elevation"];
        read.Elevation = ElevationFromName(elevation.isString() ? elevation.asString() : std::string());
        loggedInUser = read;
    } catch (const std::exception&) {
        loggedInUser = User();
    }
}

std::string Client::ReadPrefString(const std::string& path, const std::string& fallback) const
{
    const std::lock_guard lock(stateLock);
    return ReadSingle<std::string>(prefDocument, path, fallback, [](const Json::Value& v) { return v.asString(); });
}

double Client::ReadPrefNumber(const std::string& path, double fallback) const
{
    const std::lock_guard lock(stateLock);
    return ReadSingle<double>(prefDocument, path, fallback, [](const Json::Value& v) { return v.asDouble(); });
}

int Client::ReadPrefInt(const std::string& path, int fallback) const
{
    const std::lock_guard lock(stateLock);
    return ReadSingle<int>(prefDocument, path, fallback, [](const Json::Value& v) { return v.asInt(); });
}

unsigned int Client::ReadPrefUInt(const std::string& path, unsigned int fallback) const
{
    const std::lock_guard lock(stateLock);
    return ReadSingle<unsigned int>(prefDocument, path, fallback, [](const Json::Value& v) { return v.asUInt(); });
}

bool Client::ReadPrefBool(const std::string& path, bool fallback) const
{
    const std::lock_guard lock(stateLock);
    return ReadSingle<bool>(prefDocument, path, fallback, [](const Json::Value& v) { return v.asBool(); });
}

std::vector<double> Client::ReadPrefNumberList(const std::string& path) const
{
    const std::lock_guard lock(stateLock);
    return ReadList<double>(prefDocument, path, [](const Json::Value& v) { return v.asDouble(); });
}

std::vector<int> Client::ReadPrefIntList(const std::string& path) const
{
    const std::lock_guard lock(stateLock);
    return ReadList<int>(prefDocument, path, [](const Json::Value& v) { return v.asInt(); });
}

std::vector<unsigned int> Client::ReadPrefUIntList(const std::string& path) const
{
    const std::lock_guard lock(stateLock);
    return ReadList<unsigned int>(prefDocument, path, [](const Json::Value& v) { return v.asUInt(); });
}

std::vector<std::string> Client::ReadPrefStringList(const std::string& path) const
{
    const std::lock_guard lock(stateLock);
    return ReadList<std::string>(prefDocument, path, [](const Json::Value& v) { return v.asString(); });
}

std::vector<bool> Client::ReadPrefBoolList(const std::string& path) const
{
    const std::lock_guard lock(stateLock);
    return ReadList<bool>(prefDocument, path, [](const Json::Value& v) { return v.asBool(); });
}

Json::Value Client::LookupPref(Json::Value root, const std::string& path, const Json::Value& fallback)
{
    const Json::Value* found = FindMember(root, path);
    return found ? *found : fallback;
}

Json::Value Client::MergePrefPath(Json::Value node, const std::string& path, const Json::Value& value)
{
    if (!node.isNull() && !node.isObject())
        throw Json::LogicError("a preference path runs through a value that is no object");
    if (path.find('.') == std::string::npos) {
        node[path] = value;
        return node;
    }
    const auto [head, rest] = SplitAtFirstDot(path);
    Json::Value merged = MergePrefPath(node.get(head, Json::Value()), rest, value);
    node[head] = std::move(merged);
    return node;
}

void Client::StorePref(const std::string& path, const Json::Value& value)
{
    const std::lock_guard lock(stateLock);
    try {
        prefDocument = MergePrefPath(prefDocument, path, value);
    } catch (const std::exception&) {
        // A path through a number, a text or a list is no place for a value: the set is dropped.
    }
}

void Client::StorePrefList(const std::string& path, const std::vector<Json::Value>& values)
{
    // An empty list is stored as an empty array, which reads back as an empty list as null would.
    Json::Value list(Json::arrayValue);
    for (const Json::Value& value : values)
        list.append(value);
    StorePref(path, list);
}

void Client::SavePreferences()
{
    std::string text;
    std::string setAside;
    bool keepSetAside = false;
    bool moveAside = false;
    {
        const std::lock_guard lock(stateLock);
        if (preferencesLocked) {
            std::fprintf(stderr, "Client: %s was not replaced, since it could not be read\n", PreferencesFile);
            return;
        }
        if (!prefDocument.isObject())
            prefDocument = Json::Value(Json::objectValue);
        if (loggedInUser.UserID != 0) {
            Json::Value& user = prefDocument["User"];
            if (!user.isObject())
                user = Json::Value(Json::objectValue);
            user["ID"] = loggedInUser.UserID;
            user["SessionID"] = loggedInUser.SessionID;
            user["SessionKey"] = loggedInUser.SessionKey;
            user["Username"] = loggedInUser.Username;
            user["Elevation"] = ElevationName(loggedInUser.Elevation);
        } else {
            prefDocument["User"] = Json::Value();
        }
        text = WriteDocument(prefDocument);
        keepSetAside = keepUnreadableFile;
        setAside = unreadableFile;
        moveAside = moveUnreadableFile;
    }
    // A broken file is kept for its owner to repair; should that fail, the broken file stays rather than be lost.
    if (keepSetAside || moveAside) {
        const bool setAsideDone = moveAside ? std::rename(PreferencesFile, SetAsideFile) == 0
                                            : ReplaceFile(SetAsideFile, setAside, PreferencesPermissions);
        if (!setAsideDone) {
            std::fprintf(stderr, "Client: could not set %s aside as %s: %s\n", PreferencesFile, SetAsideFile,
                         std::strerror(errno));
            return;
        }
        const std::lock_guard lock(stateLock);
        keepUnreadableFile = false;
        moveUnreadableFile = false;
        unreadableFile.clear();
    }
    // In a folder where no new file can be made, the file is written over: a settings file that is not updated loses
    // every change of the run.
    if (!ReplaceFile(PreferencesFile, text, PreferencesPermissions, WhenNoNewFile::WriteInPlace))
        std::fprintf(stderr, "Client: could not write %s, which stays as it was: %s\n", PreferencesFile,
                     std::strerror(errno));
}
