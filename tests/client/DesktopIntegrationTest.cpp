/*
 * Checks how the game registers its save files and links with a freedesktop desktop: the texts and
 * icons it generates, and the run of xdg tools that installs them. Most tests put fake tools first
 * in PATH and compare their log with the expected calls; the last one uses the real tools in a
 * home folder of its own. Install works with relative names, so each test depends on the working
 * folder, which ScratchDirectory sets to a fresh one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "client/Client.h"
#include "client/DesktopIntegration.h"
#include "support/ScratchDirectory.h"

namespace {

// A folder of stand-in tools that log their arguments; the tool named in failing exits with 1.
std::string FakeTools(const std::string& folder, const std::string& log, const std::string& failing)
{
    mkdir(folder.c_str(), 0755);
    // Each script also exits with 2 when an argument starting with kelvane- names no file in the
    // working folder. That covers the closing "default" calls too, so Install has to keep its
    // descriptions until the last tool has run.
    for (const char* tool : {"xdg-desktop-menu", "xdg-mime", "xdg-icon-resource"}) {
        const std::string path = folder + "/" + tool;
        WriteText(path, std::string("#!/bin/sh\necho \"") + tool + " $*\" >> '" + log + "'\n" +
                            "for f in \"$@\"; do case \"$f\" in kelvane-*) test -f \"$f\" || exit 2;; esac; done\n" +
                            (failing == tool ? "exit 1\n" : "exit 0\n"));
        chmod(path.c_str(), 0755);
    }
    return folder;
}

// A newline at the end adds no empty line: "a\nb\n" gives two. When no newline is left, end is
// npos and substr clips the huge length to the rest of the text.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end - begin));
        begin = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

} // namespace

TEST(DesktopIntegration, EntriesQuoteTheProgramPathForTheShell)
{
    const std::string path = "/opt/it's/game";
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one is
    // written, and the quote is opened again.
    EXPECT_EQ(DesktopIntegration::QuotedPath(path), "'/opt/it'\\''s/game'");
    EXPECT_EQ(DesktopIntegration::FolderOf(path), "/opt/it's");
    // A path without a slash comes back unchanged.
    EXPECT_EQ(DesktopIntegration::FolderOf("game"), "game");
    EXPECT_EQ(DesktopIntegration::SaveLinksEntry(path),
              "[Desktop Entry]\nType=Application\nName=Kelvane\nComment=Physics sandbox game\n"
              "MimeType=x-scheme-handler/kvsave;\nNoDisplay=true\nCategories=Game\n"
              "Exec='/opt/it'\\''s/game' kvsave %u\nPath=/opt/it's\n");
    // Lines count from 0 after the [Desktop Entry] header: 4 is MimeType and 7 is Exec.
    EXPECT_EQ(Lines(DesktopIntegration::SaveFilesEntry(path))[4], "MimeType=application/vnd.kelvane.save;");
    EXPECT_EQ(Lines(DesktopIntegration::SaveFilesEntry(path))[7], "Exec='/opt/it'\\''s/game' open %f");
    EXPECT_EQ(Lines(DesktopIntegration::MimeDescription()).size(), 8u);

    // The shell reads the quoted path back as it was.
    ScratchDirectory scratch;
    // printf %s adds no newline, so the file must equal the path byte for byte.
    const std::string command = "printf %s " + DesktopIntegration::QuotedPath(path) + " > read-back";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadText("read-back"), path);
}

TEST(DesktopIntegration, IconsAreRgbaPngsOfTheirSize)
{
    for (int size : {32, 16}) {
        SCOPED_TRACE(size);
        const std::vector<unsigned char> png = DesktopIntegration::IconPng(size);
        // The 8 signature bytes and the 25 of the IHDR chunk make 33. This has to be an ASSERT, as
        // the indexes below would run past a shorter vector.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        // The low byte of four is compared, which is enough for sizes below 256.
        EXPECT_EQ(png[19], size); // width, big-endian
        EXPECT_EQ(png[23], size); // height
        EXPECT_EQ(png[24], 8);    // bit depth
        EXPECT_EQ(png[25], 6);    // colour type: RGBA
    }
    // An image decoder of the system reads the icon and finds transparency in it.
    ScratchDirectory scratch;
    const std::vector<unsigned char> png = DesktopIntegration::IconPng(32);
    WriteText("icon.png", std::string(png.begin(), png.end()));
    // This needs ImageMagick's identify. Its error output goes into the same file, so a failure
    // shows its reason.
    ASSERT_EQ(std::system("identify -format '%w %h %A' icon.png > identified 2>&1"), 0) << ReadText("identified");
    EXPECT_EQ(ReadText("identified").substr(0, 6), "32 32 ");
    EXPECT_NE(ReadText("identified").find("True"), std::string::npos) << ReadText("identified");
}

TEST(DesktopIntegration, EveryToolRunIsMadeInOrderAndAnyFailureCounts)
{
    // The first round has no failing tool; in the second each icon call fails. Both expect the
    // same log, so a failed call must not stop those after it and shows just in the result of
    // Install.
    for (const std::string failing : {"", "xdg-icon-resource"}) {
        SCOPED_TRACE(failing);
        ScratchDirectory scratch;
        const std::string log = scratch.Path() + "/runs.log";
        // The fakes come first in PATH and so win over tools installed on the system.
        const ScopedEnvironment path("PATH", FakeTools(scratch.Path() + "/tools", log, failing) + ":/usr/bin:/bin");
        EXPECT_EQ(DesktopIntegration::Install("/games/kelvane"), failing.empty());
        EXPECT_EQ(Lines(ReadText(log)),
                  (std::vector<std::string>{
                      "xdg-desktop-menu install kelvane-klv-kvsave.desktop",
                      "xdg-mime install kelvane-save.xml",
                      "xdg-desktop-menu install kelvane-klv.desktop",
                      "xdg-icon-resource install --noupdate --context mimetypes --size 32 kelvane-save-32.png "
                      "application-vnd.kelvane.save",
                      "xdg-icon-resource install --noupdate --context mimetypes --size 16 kelvane-save-16.png "
                      "application-vnd.kelvane.save",
                      "xdg-icon-resource forceupdate",
                      "xdg-mime default kelvane-klv.desktop application/vnd.kelvane.save",
                      "xdg-mime default kelvane-klv-kvsave.desktop x-scheme-handler/kvsave",
                  }));
        // The descriptions and icons written for the tools are removed again, after a failure as
        // well.
        EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"runs.log", "tools"}));
    }
}

TEST(DesktopIntegration, ALinkInThePlaceOfADescriptionIsNotWrittenThrough)
{
    ScratchDirectory scratch;
    const std::string log = scratch.Path() + "/runs.log";
    const ScopedEnvironment path("PATH", FakeTools(scratch.Path() + "/tools", log, "") + ":/usr/bin:/bin");
    WriteText("mine", "the player's");
    // The link has the name of a description that Install writes. Opening that name for writing
    // would follow the link and overwrite the player's file.
    ASSERT_EQ(symlink("mine", "kelvane-save.xml"), 0);
    EXPECT_TRUE(DesktopIntegration::Install("/games/kelvane"));
    EXPECT_EQ(ReadText("mine"), "the player's");
    // The link itself is gone as well, since Install cleans up that name like its other files.
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"mine", "runs.log", "tools"}));
}

TEST(DesktopIntegration, WithoutToolsOrAWritableFolderNothingCountsAsDone)
{
    {
        ScratchDirectory scratch;
        // PATH holds just the empty scratch folder, so no tool is found; the files made for them
        // must still be removed.
        const ScopedEnvironment path("PATH", scratch.Path());
        EXPECT_FALSE(DesktopIntegration::Install("/games/kelvane"));
        EXPECT_TRUE(FolderNames(".").empty());
    }
    ScratchDirectory scratch;
    const std::string log = scratch.Path() + "/runs.log";
    // The tools would succeed here, so a false result can come only from the files that could not
    // be written.
    const ScopedEnvironment path("PATH", FakeTools(scratch.Path() + "/tools", log, "") + ":/usr/bin:/bin");
    // A working folder that is gone takes no file.
    mkdir("gone", 0755);
    ASSERT_EQ(chdir("gone"), 0);
    // The process stays in the removed folder, where Linux refuses to create anything.
    rmdir((scratch.Path() + "/gone").c_str());
    EXPECT_FALSE(DesktopIntegration::Install("/games/kelvane"));
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
    // No log means that no tool was started without its file.
    EXPECT_FALSE(Client::PathExists(log));
}

TEST(DesktopIntegration, TheRealToolsRegisterTheFileTypeAndTheLinkScheme)
{
    if (std::system("command -v xdg-mime > /dev/null && command -v xdg-desktop-menu > /dev/null") != 0)
        GTEST_SKIP() << "the freedesktop tools are not installed";
    ScratchDirectory scratch;
    // The three variables below point the tools at this folder, so the test leaves the desktop
    // settings of whoever runs it alone.
    const std::string home = scratch.Path() + "/home";
    mkdir(home.c_str(), 0755);
    const ScopedEnvironment homeVariable("HOME", home);
    const ScopedEnvironment data("XDG_DATA_HOME", home + "/.local/share");
    const ScopedEnvironment config("XDG_CONFIG_HOME", home + "/.config");
    // Run by root the tools would install for the whole system.
    const ScopedEnvironment mode("XDG_UTILS_INSTALL_MODE", "user");
    // Install runs in a folder apart from home, so that the check for leftovers can expect it to
    // be empty.
    mkdir("work", 0755);
    ASSERT_EQ(chdir("work"), 0);

    EXPECT_TRUE(DesktopIntegration::Install("/opt/it's/kelvane"));
    EXPECT_TRUE(FolderNames(".").empty());

    const std::string share = home + "/.local/share";
    EXPECT_NE(ReadText(share + "/applications/kelvane-klv.desktop").find("Exec='/opt/it'\\''s/kelvane' open %f"),
              std::string::npos);
    EXPECT_TRUE(Client::PathExists(share + "/applications/kelvane-klv-kvsave.desktop"));
    EXPECT_TRUE(Client::PathExists(share + "/mime/packages/kelvane-save.xml"));
    EXPECT_TRUE(Client::PathExists(share + "/icons/hicolor/32x32/mimetypes/application-vnd.kelvane.save.png"));
    EXPECT_TRUE(Client::PathExists(share + "/icons/hicolor/16x16/mimetypes/application-vnd.kelvane.save.png"));

    // The answer passes through a file in the working folder. A failing query is recorded, and the
    // text is still returned for comparison.
    const auto query = [](const std::string& arguments) {
        const std::string command = "xdg-mime query " + arguments + " > answer 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
        return ReadText("answer");
    };
    EXPECT_EQ(query("default x-scheme-handler/kvsave"), "kelvane-klv-kvsave.desktop\n");
    EXPECT_EQ(query("default application/vnd.kelvane.save"), "kelvane-klv.desktop\n");
    // The content says nothing about the type, so the answer has to come from the ending that the
    // installed description registered.
    WriteText("saved.kvb", "x");
    EXPECT_EQ(query("filetype saved.kvb"), "application/vnd.kelvane.save\n");
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
}
