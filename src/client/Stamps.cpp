#include "client/Client.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "base/File.h"
#include "client/SaveFile.h"
#include "saves/GameSave.h"

namespace {

constexpr const char* StampFolder = "stamps";
constexpr const char* StampIndex = "stamps/stamps.def";
constexpr const char* StampExtension = ".stm";
constexpr unsigned StampFilePermissions = 0644;
// An id is the second of its making as eight hexadecimal digits and the count of stamps made earlier in that second
// as two more.
constexpr std::size_t StampIdLength = 10;
constexpr int StampsPerSecond = 256;
constexpr std::size_t StampFileNameLength = StampIdLength + 4;

// An id comes from the index file, which anyone may have written: one that could name a place outside the stamps
// folder names no stamp.
bool IsStampName(const std::string& id)
{
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

std::string StampPath(const std::string& id)
{
    return std::string(StampFolder) + "/" + id + StampExtension;
}

bool NameTaken(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

struct DirectoryCloser
{
    void operator()(DIR* directory) const { closedir(directory); }
};

} // namespace

std::string Client::MakeStampId()
{
    const long long now = static_cast<long long>(std::time(nullptr));
    // A clock set back keeps counting on from the last second used, so no id comes twice.
    if (now > stampSecond) {
        stampSecond = now;
        stampSerial = 0;
    } else {
        ++stampSerial;
    }
    // Beyond 256 stamps in one second the ids borrow the seconds that follow, so every id keeps its ten characters.
    if (stampSerial >= StampsPerSecond) {
        ++stampSecond;
        stampSerial = 0;
    }
    char id[StampIdLength + 1];
    std::snprintf(id, sizeof id, "%08llx%02x", static_cast<unsigned long long>(stampSecond) & 0xFFFFFFFFull,
                  static_cast<unsigned>(stampSerial));
    return id;
}

std::string Client::StoreStamp(const GameSave* save)
{
    std::string id = MakeStampId();
    // A stamp file already there under that id (the clock set back, say) is never overwritten, nor is a link of that
    // name written through.
    while (NameTaken(StampPath(id)))
        id = MakeStampId();
    CreateFolder(StampFolder);
    const std::vector<char> bytes = save ? save->Encode() : std::vector<char>();
    if (bytes.empty())
        return {};
    if (!ReplaceFile(StampPath(id), std::string_view(bytes.data(), bytes.size()), StampFilePermissions))
        return {};
    stampList.insert(stampList.begin(), id);
    WriteStampIndex();
    return id;
}

std::unique_ptr<SaveFile> Client::LoadStamp(const std::string& id)
{
    auto file = std::make_unique<SaveFile>(id);
    if (!IsStampName(id))
        return file;
    std::string path = StampPath(id);
    if (!PathExists(path))
        path = id;
    if (!PathExists(path))
        return file;
    try {
        std::vector<unsigned char> bytes = ReadWholeFile(path);
        file->SetContent(std::make_unique<GameSave>(std::move(bytes)));
    } catch (const ParseException& error) {
        std::fprintf(stderr, "Client: Invalid stamp file, %s %s\n", id.c_str(), error.what());
        file->SetLoadError(error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Client: Invalid stamp file, %s %s\n", id.c_str(), error.what());
        file->SetLoadError(error.what());
    }
    return file;
}

void Client::PromoteStamp(const std::string& id)
{
    // The index has room for exactly ten characters per id; any other id names no stamp.
    if (id.size() != StampIdLength)
        return;
    const auto found = std::find(stampList.begin(), stampList.end(), id);
    if (found != stampList.end())
        stampList.erase(found);
    stampList.insert(stampList.begin(), id);
    WriteStampIndex();
}

void Client::RemoveStamp(const std::string& id)
{
    const auto found = std::find(stampList.begin(), stampList.end(), id);
    if (found != stampList.end()) {
        if (IsStampName(id))
            unlink(StampPath(id).c_str());
        stampList.erase(found);
    }
    WriteStampIndex();
}

void Client::RebuildStampIndex()
{
    const std::unique_ptr<DIR, DirectoryCloser> folder(opendir(StampFolder));
    if (!folder)
        return;
    stampList.clear();
    while (const dirent* entry = readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name.size() != StampFileNameLength || name.find(StampExtension) == std::string::npos)
            continue;
        stampList.insert(stampList.begin(), name.substr(0, StampIdLength));
    }
    WriteStampIndex();
}

int Client::StampCount() const
{
    return static_cast<int>(stampList.size());
}

std::vector<std::string> Client::ListStamps(int start, int count) const
{
    if (start < 0 || count <= 0 || static_cast<std::size_t>(start) >= stampList.size())
        return {};
    const std::size_t end =
        std::min(stampList.size(), static_cast<std::size_t>(start) + static_cast<std::size_t>(count));
    return std::vector<std::string>(stampList.begin() + start, stampList.begin() + static_cast<std::ptrdiff_t>(end));
}

void Client::WriteStampIndex()
{
    CreateFolder(StampFolder);
    std::string index;
    for (const std::string& id : stampList)
        if (id.size() == StampIdLength)
            index += id;
    index += '\0';
    ReplaceFile(StampIndex, index, StampFilePermissions);
}

void Client::LoadStampIndex()
{
    const std::optional<std::vector<char>> index = ReadFileToBuffer(StampIndex);
    if (!index)
        return;
    for (std::size_t at = 0; at < index->size() && (*index)[at] != '\0'; at += StampIdLength) {
        const std::size_t end = std::min(index->size(), at + StampIdLength);
        std::string id(index->begin() + static_cast<std::ptrdiff_t>(at),
                       index->begin() + static_cast<std::ptrdiff_t>(end));
        // An id ends at its first zero byte.
        id.resize(id.find('\0') == std::string::npos ? id.size() : id.find('\0'));
        stampList.push_back(id);
    }
}
