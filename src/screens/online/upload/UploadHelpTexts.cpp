/*
 * Holds the wording of two help texts as arrays of lines and hands each out as one string. Join
 * glues an array together with line breaks, and the two public functions keep the result in a
 * function-local static, so the joining happens on the first call and later calls return the same
 * string.
 */
#include "screens/online/upload/UploadHelpTexts.h"

#include <array>
#include <string_view>

namespace {

// One entry is one paragraph: neighbouring literals without a comma between them merge into a
// single entry, and an empty entry gives a blank line. The count in the type must follow an edit,
// since a number too large adds empty entries at the end and one too small does not compile. "\b"
// is a single character, and the letter after it selects the colour, so a passage opened with
// "\bt" needs its "\bw" to end the highlight.
constexpr std::array<std::string_view, 9> PublishingLines{
    "In The Kelvane, one can save simulations to their account in two privacy levels: Published and unpublished. "
    "You choose between them with the 'publish' box when you upload. Saves are unpublished by default, so unless you "
    "check the box nobody else will find them.",
    "",
    "\btPublished saves\bw appear on the 'Most Recent' page and in searches, where anyone can open, comment on and "
    "vote on them. Their votes count towards the public average score of your saves.",
    "\btUnpublished saves\bw appear neither there nor in searches: only you and those you give the save's ID to can "
    "open them, and their votes do not count towards the public average score.",
    "",
    "To save again under the same ID use the split resave button: its left side, "
    "\bt'Reupload the current simulation'\bw, uploads at once as the save stands; its right side, "
    "\bt'Modify simulation properties'\bw, opens this window first, so that you can change the name, the description "
    "and whether the save is published.",
    "You can change the published status of a save later: select your saves in the save browser to "
    "\btunpublish or delete saves\bw.",
    "New saves that become popular soon after they were published are placed on the \btfront page\bw "
    "automatically.",
    "Every upload over an existing save keeps the older versions in the \btsave history\bw, which you reach through "
    "'View History' in the save browser.",
};

// Follows the same layout as PublishingLines. A line starting with "- " belongs to the numbered
// rule above it, so the two move together when rules are reordered.
constexpr std::array<std::string_view, 21> RulesLines{
    "These are the rules for uploading saves. A save that breaks them may be deleted, unpublished or removed from the "
    "front page, and the rules may change at any time.",
    "",
    "\bt1. No image plotting.\bw Saves made by a program that turns a picture into KLV particles, or copied from a "
    "picture pixel by pixel, are not allowed.",
    "\bt2. No self voting.\bw Don't vote on your own saves from a second account, and don't have others vote for you.",
    "\bt3. No hate saves.\bw Saves that attack a person or a group of people are removed.",
    "\bt4. No penis drawings.\bw Nor any other obscene pictures.",
    "\bt5. Don't ask people to vote.\bw A save is voted on for what it is.",
    "- This covers signs, drawings and descriptions that beg for votes or promise something in return.",
    "- Don't threaten to stop a series or delete a save unless it gets enough votes.",
    "\bt6. Keep the number of logos and signs to a minimum.\bw The simulation should be what people see first. ",
    "- One small name or logo is fine; covering the save with them is not.",
    "- Signs that explain how to use the save are always welcome.",
    "\bt7. Please don't swear excessively.\bw A little strong language is tolerated, a save full of it is not.",
    "\bt8. Don't make text-only saves.\bw A save should be a simulation, not a message.",
    "- Chat, advertisements and announcements belong on the forum.",
    "- Saves made only of signs or drawn letters may be deleted.",
    "\bt9. Don't claim others' work as your own.\bw Give credit when you build on someone else's save.",
    "- Name the original author and the ID of the save in your description.",
    "\bt10. Don't make laggy saves.\bw Saves that bring most computers to a crawl are no fun to open.",
    "",
    "If you see a save that breaks a rule, report it from its preview. If the save was copied, please give the ID of "
    "the save it was copied from in your report.",
};

// Count is deduced from the array, so a changed number of lines needs no change here.
template <std::size_t Count> std::string Join(const std::array<std::string_view, Count>& lines, bool closingBreak)
{
    std::string text;
    for (std::size_t i = 0; i < Count; ++i) {
        text += lines[i];
        // Breaks go between lines, and after the last one only when closingBreak is set: the 9
        // publishing lines get 9 breaks, the 21 rule lines get 20.
        if (closingBreak || i + 1 < Count)
            text += '\n';
    }
    return text;
}

} // namespace

const std::string& PublishingInfoText()
{
    // The static keeps the returned reference valid after the call; a plain local would leave it
    // dangling.
    static const std::string text = Join(PublishingLines, true);
    return text;
}

const std::string& SaveUploadingRulesText()
{
    static const std::string text = Join(RulesLines, false);
    return text;
}
