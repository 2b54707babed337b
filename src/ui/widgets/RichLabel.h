#pragma once

#include "ui/Component.h"

#include <exception>
#include <string>
#include <vector>

namespace ui {

// A text whose regions are marked with braces: "{t:data|text}" shows "text" and remembers the region's type t and
// its data. A click on a region of type 'a' opens its data in the browser, when it is a web address.
class RichLabel : public Component
{
public:
    struct RichTextRegion
    {
        int start = 0;  // index of the region's first shown character
        int finish = 0; // index just after its last one
        int type = 0;
        std::string data;
    };

    static constexpr int LinkType = 'a';

    RichLabel(Vec2 position, Vec2 size, std::string markup);
    ~RichLabel() override;

    void Paint(Vec2 screenPosition) override;
    void HandlePress(int x, int y, int button) override;

    virtual void SetMarkup(const std::string& text);
    virtual std::string ShownText() const { return shownText; }
    virtual std::string Markup() const { return markup; }
    // Inner regions come before the regions that hold them.
    const std::vector<RichTextRegion>& Regions() const { return regions; }

    void ParseMarkup();

private:
    std::string markup;
    std::string shownText;
    std::vector<RichTextRegion> regions;
};

class RichTextParseException : public std::exception
{
public:
    explicit RichTextParseException(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

} // namespace ui
