#pragma once

#include <string>

// One comment on a save.
struct Comment
{
    int UserID = 0;
    std::string Username;          // plain text
    std::string FormattedUsername; // as shown; may carry the font's colour markup
    std::string Text;
};
