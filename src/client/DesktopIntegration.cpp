/*
 * Registers the save type and the save links with a freedesktop desktop by writing small
 * description files and running the xdg tools on them. Install drives the whole sequence: it takes
 * the texts from the entry builders and the icons from a small PNG encoder, writes them through
 * WriteTemporary and passes the file names to RunTool. The files go by relative names, so the
 * tools find them through the working directory they inherit.
 */
#include "client/DesktopIntegration.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "base/File.h"
#include "base/Process.h"
#include "client/Client.h"
#include "client/DesktopIcons.h"
#include "graphics/ImageEncoders.h"

// Handed to posix_spawnp so that the tools see the same environment as the game, including the
// search path and the desktop session's variables.
extern char** environ;

namespace {

constexpr const char* MimeFile = "kelvane-save.xml";
// The "kelvane-" in front serves as the vendor prefix that xdg-desktop-menu expects in the name of
// an entry file.
constexpr const char* SaveLinksFile = "kelvane-klv-kvsave.desktop";
constexpr const char* SaveFilesFile = "kelvane-klv.desktop";
constexpr const char* LargeIconFile = "kelvane-save-32.png";
constexpr const char* SmallIconFile = "kelvane-save-16.png";
constexpr const char* SaveType = "application/vnd.kelvane.save";
// The name of SaveType with its slash turned into a dash, which is how icon themes name the icon
// of a MIME type. The two must change together.
constexpr const char* SaveTypeIcon = "application-vnd.kelvane.save";
constexpr const char* LinkScheme = "x-scheme-handler/kvsave";
constexpr unsigned TemporaryFilePermissions = 0644;

constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;
constexpr uint8_t PngBitDepth = 8;
constexpr uint8_t PngColourTypeRgba = 6;
constexpr uint8_t PngNoFilter = 0;

// PNG stores its integers with the highest byte first: 32 is appended as 0, 0, 0, 32.
void AppendBigEndian32(std::vector<unsigned char>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// Appends one PNG chunk: length, four-letter name, data, checksum. The checksum covers the name
// and the data but not the length, so its span starts at nameAt, which is noted after the length
// has been written.
void AppendChunk(std::vector<unsigned char>& out, const PngChunk& chunk)
{
    AppendBigEndian32(out, chunk.length);
    const std::size_t nameAt = out.size();
    out.insert(out.end(), chunk.name, chunk.name + 4);
    out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    AppendBigEndian32(out, Crc32(std::span<const uint8_t>(out).subspan(nameAt)));
}

// Builds the PNG in memory: each row gets a leading filter byte, all rows are compressed as one
// zlib stream, and the stream becomes a single IDAT chunk. At 32 x 32 a row is 1 + 128 bytes, so
// 4128 bytes go into the compressor. An empty result means that the compression failed.
std::vector<unsigned char> EncodeRgbaPng(const DesktopIcon& icon)
{
    const std::size_t rowBytes = static_cast<std::size_t>(icon.width) * 4;
    std::vector<uint8_t> rows;
    for (int y = 0; y < icon.height; ++y) {
        rows.push_back(PngNoFilter);
        const unsigned char* row = icon.rgba + static_cast<std::size_t>(y) * rowBytes;
        rows.insert(rows.end(), row, row + rowBytes);
    }
    // compressBound gives room for the worst case; compress2 then overwrites the length with the
    // size really used, to which the buffer is cut.
    uLongf compressedLength = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> compressed(compressedLength);
    if (compress2(compressed.data(), &compressedLength, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    compressed.resize(compressedLength);

    std::vector<uint8_t> header;
    for (int shift = 24; shift >= 0; shift -= 8)
        header.push_back(static_cast<uint8_t>(static_cast<uint32_t>(icon.width) >> shift));
    for (int shift = 24; shift >= 0; shift -= 8)
        header.push_back(static_cast<uint8_t>(static_cast<uint32_t>(icon.height) >> shift));
    // Bit depth, colour type, then the standard compression, filter and interlace methods (all 0).
    header.insert(header.end(), {PngBitDepth, PngColourTypeRgba, 0, 0, 0});

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(png, PngChunk("IHDR", header));
    AppendChunk(png, PngChunk("IDAT", compressed));
    AppendChunk(png, PngChunk("IEND", {}));
    return png;
}

bool WriteTemporary(const char* name, std::string_view bytes)
{
    // The file is the game's own and is removed again: a link in its place is not written through, so the file it
    // names is left alone.
    struct stat status;
    // lstat looks at the link itself, where stat would report on the file it points to.
    if (lstat(name, &status) == 0 && S_ISLNK(status.st_mode))
        unlink(name);
    return ReplaceFile(name, bytes, TemporaryFilePermissions);
}

// Empty bytes are how IconPng reports a failed encoding, so they count as a failed write and no
// empty icon file is made.
bool WriteTemporary(const char* name, const std::vector<unsigned char>& bytes)
{
    return !bytes.empty() &&
           WriteTemporary(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

std::string DesktopIntegration::QuotedPath(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path) {
        // A single-quoted shell string cannot hold a single quote, so the string is closed, an
        // escaped quote added and the string opened again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string DesktopIntegration::FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// The type is spelled out here and again in SaveType; both must agree, or the icon and the default
// handler are registered for a type that this description does not define.
std::string DesktopIntegration::MimeDescription()
{
    return "<?xml version=\"1.0\"?>\n"
           "\t<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
           "\t<mime-type type=\"application/vnd.kelvane.save\">\n"
           "\t\t<comment>Kelvane save</comment>\n"
           "\t\t<glob pattern=\"*.kvb\"/>\n"
           "\t\t<glob pattern=\"*.stm\"/>\n"
           "\t</mime-type>\n"
           "</mime-info>\n";
}

namespace {

std::string DesktopEntry(const std::string& mimeType, const std::string& programPath, const std::string& arguments)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kelvane\n"
           "Comment=Physics sandbox game\n"
           "MimeType=" +
           mimeType +
           ";\n"
           "NoDisplay=true\n"
           "Categories=Game\n"
           "Exec=" +
           DesktopIntegration::QuotedPath(programPath) + " " + arguments +
           "\nPath=" + DesktopIntegration::FolderOf(programPath) + "\n";
}

} // namespace

std::string DesktopIntegration::SaveLinksEntry(const std::string& programPath)
{
    // The desktop replaces %u with the clicked link, so the program receives "kvsave" and then the
    // link as its arguments.
    return DesktopEntry(LinkScheme, programPath, "kvsave %u");
}

std::string DesktopIntegration::SaveFilesEntry(const std::string& programPath)
{
    // Here %f stands for the path of a single local file, which follows the word "open".
    return DesktopEntry(SaveType, programPath, "open %f");
}

std::vector<unsigned char> DesktopIntegration::IconPng(int size)
{
    // Any size other than 16 gives the 32-pixel icon.
    return EncodeRgbaPng(size == SmallIconSize ? SaveIcon16 : SaveIcon32);
}

bool DesktopIntegration::RunTool(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    // The argument vector takes pointers to writable characters, hence the copies. They must
    // outlive the spawn call and not be resized after their addresses are taken; the null pointer
    // at the end marks where the list stops.
    std::vector<std::string> copies = arguments;
    std::vector<char*> vector;
    for (std::string& argument : copies)
        vector.push_back(argument.data());
    vector.push_back(nullptr);
    pid_t child;
    if (posix_spawnp(&child, copies[0].c_str(), nullptr, nullptr, vector.data(), environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait while the tool is still running, so EINTR only repeats it.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A tool ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be written ends the installation at once, while a failed tool is only
// remembered in the result and the later steps still run. The entries are installed before they
// are named as default handlers.
bool DesktopIntegration::Install(const std::string& programPath)
{
    if (!WriteTemporary(MimeFile, MimeDescription()) || !WriteTemporary(SaveLinksFile, SaveLinksEntry(programPath)))
        return false;
    bool succeeded = RunTool({"xdg-desktop-menu", "install", SaveLinksFile});
    if (!WriteTemporary(SaveFilesFile, SaveFilesEntry(programPath)))
        return false;
    succeeded &= RunTool({"xdg-mime", "install", MimeFile});
    succeeded &= RunTool({"xdg-desktop-menu", "install", SaveFilesFile});
    if (!WriteTemporary(LargeIconFile, IconPng(LargeIconSize)) ||
        !WriteTemporary(SmallIconFile, IconPng(SmallIconSize)))
        return false;
    const std::string large = std::to_string(LargeIconSize);
    const std::string small = std::to_string(SmallIconSize);
    // With --noupdate the icon caches are left alone for both sizes; the forceupdate call below
    // then refreshes them once.
    succeeded &= RunTool({"xdg-icon-resource", "install", "--noupdate", "--context", "mimetypes", "--size", large,
                          LargeIconFile, SaveTypeIcon});
    succeeded &= RunTool({"xdg-icon-resource", "install", "--noupdate", "--context", "mimetypes", "--size", small,
                          SmallIconFile, SaveTypeIcon});
    succeeded &= RunTool({"xdg-icon-resource", "forceupdate"});
    succeeded &= RunTool({"xdg-mime", "default", SaveFilesFile, SaveType});
    succeeded &= RunTool({"xdg-mime", "default", SaveLinksFile, LinkScheme});
    for (const char* file : {LargeIconFile, SmallIconFile, MimeFile, SaveFilesFile, SaveLinksFile})
        unlink(file);
    return succeeded;
}

bool Client::InstallDesktopIntegration()
{
    // Every desktop entry starts the program by its path; without it there is nothing to register.
    const std::optional<std::string> path = ExecutablePath();
    return path && DesktopIntegration::Install(*path);
}
