/*
 * Turns the program's arguments into a map of named options, and a save link into its number.
 * Parsing tries the prefix words first and the exact words after them, and skips words it does not
 * know.
 */
#include "shell/CommandLine.h"

#include "base/Text.h"

#include <stdexcept>
#include <string_view>

namespace {

// A word shorter than the prefix simply compares unequal, as substr clips the length.
bool StartsWith(std::string_view word, std::string_view prefix)
{
    return word.substr(0, prefix.size()) == prefix;
}

const std::string_view SaveLinkPrefix = "kvsave:";

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    // Program reads these names with at(), which throws for a missing one, so a new option needs
    // its default here.
    CommandLine options = {
        {"scale", ""},        {"proxy", ""}, {"nohud", "false"}, {"kiosk", "false"}, {"sound", "false"},
        {"scripts", "false"}, {"open", ""},  {"ddir", ""},       {"kvsave", ""},
    };
    // Options with a value after a colon; the flags count as set whatever follows their name.
    const std::string_view valued[] = {"scale:", "proxy:"};
    const std::string_view flags[] = {"nohud", "kiosk", "sound"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const bool hasNext = i + 1 < argc;
        bool matched = false;
        for (std::string_view prefix : valued) {
            if (!matched && StartsWith(word, prefix)) {
                // The name loses its colon: "scale:2" stores "2" under "scale". A later word
                // replaces an earlier one.
                options[std::string(prefix.substr(0, prefix.size() - 1))] = std::string(word.substr(prefix.size()));
                matched = true;
            }
        }
        for (std::string_view flag : flags) {
            if (!matched && StartsWith(word, flag)) {
                options[std::string(flag)] = "true";
                matched = true;
            }
        }
        if (matched)
            continue;
        if (word == "scripts") {
            options["scripts"] = "true";
        } else if ((word == "open" || word == "ddir") && hasNext) {
            // Consumes the next argument, so "open nohud" names a file and does not set the flag.
            options[std::string(word)] = argv[++i];
        } else if (word == "kvsave") {
            if (hasNext)
                options["kvsave"] = argv[i + 1];
            // Whatever follows the link is ignored.
            break;
        }
    }
    return options;
}

int SaveIdFromLink(const std::string& link)
{
    if (!StartsWith(link, SaveLinkPrefix))
        throw std::runtime_error("Invalid save link");
    std::string idText = link.substr(SaveLinkPrefix.size());
    // Without a '#', find returns npos and the whole text stays; "kvsave:12#x" leaves "12", while
    // "kvsave:#x" leaves nothing and throws below.
    idText = idText.substr(0, idText.find('#'));
    if (idText.empty())
        throw std::runtime_error("No Save ID");
    const int id = StringToInt(idText);
    if (id == 0)
        throw std::runtime_error("Invalid Save ID");
    return id;
}
