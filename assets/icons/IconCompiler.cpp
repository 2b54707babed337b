// Turns icon text art into a source file of pixel tables. The art names its pixel letters first ("colour C
// RRGGBBAA"), then gives each image ("image NAME WIDTH HEIGHT") with its rows of letters. Art whose rows disagree with
// the sizes, or that uses a letter without a colour, is refused.

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole art into a colour map and a list of images, then prints each image as a byte
// array followed by a DesktopIcon that refers to it. The reader has two states: while the last
// image lacks rows, each line is taken as pixels, and otherwise as a keyword line. Colours are
// looked up again when printing, so a letter given a second colour takes the later one in all
// images.
struct Image
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
};

// Returns the exit status so that main can report and leave in one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "icon compiler: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: icon compiler ART OUTPUT");
    std::ifstream art(argv[1]);
    if (!art)
        return Fail(std::string("cannot read ") + argv[1]);
    std::map<char, unsigned long> colours;
    std::vector<Image> images;
    std::string line;
    int lineNumber = 0;
    while (std::getline(art, line)) {
        ++lineNumber;
        const std::string where = std::string(argv[1]) + ":" + std::to_string(lineNumber) + ": ";
        // Comes before the test for blank and '#' lines, because inside an image '#' may be a
        // pixel letter.
        if (!images.empty() && static_cast<int>(images.back().rows.size()) < images.back().height) {
            if (static_cast<int>(line.size()) != images.back().width)
                return Fail(where + "a row of " + images.back().name + " is not " +
                            std::to_string(images.back().width) + " pixels wide");
            for (char letter : line)
                if (!colours.count(letter))
                    return Fail(where + "the letter '" + letter + "' has no colour");
            images.back().rows.push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "colour") {
            std::string letter, value;
            words >> letter >> value;
            if (letter.size() != 1 || value.size() != 8)
                return Fail(where + "a colour is one letter and eight hexadecimal digits");
            colours[letter[0]] = std::stoul(value, nullptr, 16);
        } else if (keyword == "image") {
            Image image;
            // A missing or unreadable number leaves its field at 0, which the check below refuses.
            words >> image.name >> image.width >> image.height;
            if (image.name.empty() || image.width <= 0 || image.height <= 0)
                return Fail(where + "an image needs a name, a width and a height");
            images.push_back(image);
        } else {
            return Fail(where + "unknown line");
        }
    }
    // Only the last image can be short, since a new one starts only once the previous has all its
    // rows.
    if (!images.empty() && static_cast<int>(images.back().rows.size()) < images.back().height)
        return Fail(images.back().name + " has too few rows");

    std::ostringstream out;
    out << "// Generated from the icon art; edit the art, not this file.\n#include \"client/DesktopIcons.h\"\n\n";
    for (const Image& image : images) {
        out << "static const unsigned char " << image.name << "Pixels[] = {";
        // Counts bytes across rows, so each output line holds 16 values, or four pixels, whatever
        // the image's width.
        int count = 0;
        for (const std::string& row : image.rows)
            for (char letter : row) {
                const unsigned long rgba = colours[letter];
                // Takes the highest byte first, which keeps the art's order of red, green, blue,
                // alpha: 11223344 prints as 17, 34, 51, 68.
                for (int shift = 24; shift >= 0; shift -= 8)
                    out << (count++ % 16 == 0 ? "\n    " : " ") << ((rgba >> shift) & 0xFF) << ",";
            }
        out << "\n};\nconst DesktopIcon " << image.name << " = {" << image.width << ", " << image.height << ", "
            << image.name << "Pixels};\n\n";
    }
    std::ofstream output(argv[2]);
    output << out.str();
    return output.good() ? 0 : Fail(std::string("cannot write ") + argv[2]);
}
