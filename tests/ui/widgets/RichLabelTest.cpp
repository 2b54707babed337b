#include "ui/widgets/RichLabel.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

using Region = ui::RichLabel::RichTextRegion;

std::string ParseError(const std::string& message)
{
    return "\x08r[Parse exception: " + message + "]";
}

// Regions inside each other, n deep, around one character.
std::string Nested(int n)
{
    std::string markup;
    for (int i = 0; i < n; ++i)
        markup += "{c:|";
    return markup + "x" + std::string(static_cast<size_t>(n), '}');
}

// Puts a stand-in for the desktop's opener first on the search path; it writes what it was asked to open.
class FakeOpener
{
public:
    // A folder of its own, since the tests run side by side in separate processes.
    FakeOpener() : folder(MakeFreshFolder("kelvane-opener")), log(folder + "/opened")
    {
        const std::string script = folder + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (folder + ":" + savedPath).c_str(), 1);
    }
    ~FakeOpener()
    {
        setenv("PATH", savedPath.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The game does not wait for the openers, so they may finish in any order: the lines come sorted, once there are
    // as many as expected.
    std::vector<std::string> Opened(std::size_t openings) const
    {
        std::istringstream text(ReadTextOnceLines(log, openings));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private:
    std::string folder;
    std::string log;
    std::string savedPath;
};

} // namespace

TEST(RichLabel, MarkupBecomesShownTextAndRegions)
{
    const struct
    {
        std::string markup;
        std::string shown;
        std::vector<std::tuple<int, int, int, std::string>> regions;
    } cases[] = {
        {"{a:target|here}", "here", {{0, 4, 'a', "target"}}},
        {"plain: a|b", "plain: a|b", {}},
        {"see {b:x{y}|bold} now", "see bold now", {{4, 8, 'b', "x{y}"}}},
        // One data buffer: the outer region takes the data read last.
        {"{a:one|x{a:two|y}z}", "xyz", {{1, 2, 'a', "two"}, {0, 3, 'a', "two"}}},
        {"}", ParseError("Unexpected '}'"), {}},
        {"{a", ParseError("Unclosed region"), {}},
        {"{ab|x}", ParseError("Expected ':'"), {}},
        {Nested(256), "x", {}},
        {Nested(257), ParseError("Too many nested regions"), {}},
    };
    for (const auto& c : cases) {
        ui::RichLabel label({0, 0}, {200, 16}, c.markup);
        EXPECT_EQ(label.ShownText(), c.shown) << c.markup;
        std::vector<std::tuple<int, int, int, std::string>> regions;
        for (const Region& region : label.Regions())
            regions.emplace_back(region.start, region.finish, region.type, region.data);
        if (c.markup.size() < 1000) {
            EXPECT_EQ(regions, c.regions) << c.markup;
        } else if (c.shown == "x") {
            EXPECT_EQ(regions.size(), 256u);
        }
    }
}

TEST(RichLabel, AClickOpensWebLinksOnly)
{
    FakeOpener opener;
    Driver driver;
    auto* window = driver.Show<ui::Window>(ui::Vec2{0, 0}, ui::Vec2{629, 100});
    auto* label = window->InsertComponent(std::make_unique<ui::RichLabel>(
        ui::Vec2{0, 0}, ui::Vec2{600, 16},
        "{a:https://kelvane.example/a|one} {a:file:///etc/passwd|two} {b:http://x.example|three} "
        "{a:http://kelvane.example/b|four}"));
    label->style.horizontalAlign = ui::Alignment::Near;
    label->SetMarkup(label->Markup());
    const int textX = label->textPosition.x;
    const int y = label->textPosition.y + 4;
    const std::string shown = label->ShownText();
    for (const std::string word : {"one", "two", "three", "four"}) {
        const int index = static_cast<int>(shown.find(word));
        int x = 0;
        int line = 0;
        Font::CaretPosition(shown, index + 1, x, line);
        driver.Click(textX + x, y);
    }
    EXPECT_EQ(opener.Opened(2), (std::vector<std::string>{"http://kelvane.example/b", "https://kelvane.example/a"}));
}
