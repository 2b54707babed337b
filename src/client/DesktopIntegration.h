#pragma once

#include <string>
#include <vector>

// Registers the program with the desktop: the MIME type of saves and stamps, two hidden menu entries that open a save
// file or a save link, the type's icon, and the program as the default handler of both. The descriptions are written
// to temporary files in the working directory, handed to the freedesktop tools and deleted again.
class DesktopIntegration
{
public:
    // Installs for the program at the path. True only when every file was written and every tool run succeeded.
    static bool Install(const std::string& programPath);

    // The path in single quotes, each inner quote written as '\'' so that a shell reads the path back unchanged.
    static std::string QuotedPath(const std::string& path);
    // The path up to its last "/", the whole path when it holds none.
    static std::string FolderOf(const std::string& path);
    static std::string MimeDescription();
    static std::string SaveLinksEntry(const std::string& programPath);
    static std::string SaveFilesEntry(const std::string& programPath);
    // An RGBA PNG of the icon at that size (32 or 16).
    static std::vector<unsigned char> IconPng(int size);

    // Starts the program from the search path with the arguments (no shell) and waits: true when it exits with 0.
    static bool RunTool(const std::vector<std::string>& arguments);
};
