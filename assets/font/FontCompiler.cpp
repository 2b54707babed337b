// Turns the font's text art into the glyph table: 256 signed 16-bit offsets and the glyph records, each a width byte
// and its 10 rows of 2-bit levels packed four to a byte, least significant bits first, rows running on without
// padding.
//
// The art holds one block per code: a line "<code> <width>" (anything after is a note), then 10 rows, each the
// glyph's cells between two '|', one character per cell: ' ' for level 0, '.' 1, '+' 2, '#' 3. Lines starting with
// ';' and blank lines are skipped.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compiles the art into C++ source in three stages: ReadArt checks and collects the glyphs, Pack
// lays them out as bytes with their offsets, and WriteTable prints both. ReadArt either returns
// all 256 glyphs complete or throws an ArtError, so the later stages check no glyph themselves.
// The widths are fixed here as well as stated in the art, so changing one means editing both. The
// output is opened only after the whole table has been built in memory, so refused art leaves an
// earlier table untouched.
constexpr int GlyphCount = 256;
constexpr int GlyphRows = 10;
// Follows from glyphWidths and GlyphRows. A glyph 5 wide has 50 cells, or 100 bits, which take 13
// bytes and make a record of 14 with the width byte; one 6 wide makes 16. A change of widths that
// alters the total must change this figure too, or main refuses the art.
constexpr std::size_t ExpectedDataSize = 4641;

// Row = high hexadecimal digit of the code, column = low digit. The art must match these exactly.
constexpr std::array<int, GlyphCount> glyphWidths = {
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0_
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 1_
    5,  3,  5,  6,  6,  7,  6,  3,  4,  4,  6,  6,  4,  5,  3,  6,  // 2_
    6,  5,  6,  6,  6,  6,  6,  6,  6,  6,  3,  4,  6,  6,  6,  6,  // 3_
    8,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  7,  6,  8,  7,  7,  // 4_
    6,  7,  6,  6,  6,  7,  6,  8,  7,  6,  7,  4,  5,  4,  4,  6,  // 5_
    3,  5,  5,  5,  5,  5,  4,  5,  5,  4,  4,  5,  4,  6,  5,  5,  // 6_
    5,  5,  4,  5,  4,  5,  5,  6,  5,  5,  5,  4,  2,  4,  6,  4,  // 7_
    8,  12, 12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12, 6,  10, 10, // 8_
    10, 10, 8,  11, 11, 12, 12, 9,  9,  9,  9,  9,  9,  9,  9,  9,  // 9_
    9,  9,  10, 11, 11, 8,  10, 10, 10, 10, 9,  4,  3,  3,  5,  5,  // A_
    5,  5,  5,  5,  5,  5,  5,  5,  5,  4,  3,  3,  5,  6,  6,  10, // B_
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  // C_
    10, 10, 10, 10, 10, 10, 10, 10, 5,  8,  9,  10, 10, 10, 10, 10, // D_
    11, 10, 10, 10, 12, 10, 10, 6,  6,  6,  6,  5,  6,  6,  6,  6,  // E_
    6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  // F_
};

struct Glyph
{
    // Set as soon as the header is accepted, which is how a second block for the same code is
    // noticed.
    bool defined = false;
    int width = 0;
    // Holds width * GlyphRows entries once ReadArt returns; the cell at column x of row y is at y
    // * width + x.
    std::vector<int> levels; // row after row
};

// Carries a complaint from ReadArt to main, which puts the path of the art in front of the line
// number and message.
class ArtError
{
public:
    ArtError(int line, std::string message) : line(line), message(std::move(message)) {}
    int line;
    std::string message;
};

// Returns -1 for a character that stands for no level; the caller must test for it before storing
// the result.
int LevelOf(char cell)
{
    switch (cell) {
    case ' ':
        return 0;
    case '.':
        return 1;
    case '+':
        return 2;
    case '#':
        return 3;
    default:
        return -1;
    }
}

std::array<Glyph, GlyphCount> ReadArt(std::istream& in)
{
    std::array<Glyph, GlyphCount> glyphs;
    Glyph* open = nullptr;
    int openCode = 0;
    int rowsRead = 0;
    int lineNumber = 0;
    // Runs at each header and at the end of input, the two places where a block can end. A block
    // that is short of rows is therefore reported at the line of the next header or at the last
    // line read, not at its own header.
    const auto closeGlyph = [&]() {
        if (open != nullptr && rowsRead != GlyphRows)
            throw ArtError(lineNumber, "glyph " + std::to_string(openCode) + " has " + std::to_string(rowsRead) +
                                           " rows instead of " + std::to_string(GlyphRows));
        open = nullptr;
    };
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF line ending in place, and it would hide the
        // closing '|' of a row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '|') {
            if (open == nullptr)
                throw ArtError(lineNumber, "a row outside any glyph");
            if (rowsRead == GlyphRows)
                throw ArtError(lineNumber, "glyph " + std::to_string(openCode) + " has more than 10 rows");
            // The length test is for a line that is just "|", whose single bar would otherwise
            // count as both the opening and the closing one.
            if (line.size() < 2 || line.back() != '|')
                throw ArtError(lineNumber, "a row must end with '|'");
            const std::string cells = line.substr(1, line.size() - 2);
            if (static_cast<int>(cells.size()) != open->width)
                throw ArtError(lineNumber, "glyph " + std::to_string(openCode) + " has a row of " +
                                               std::to_string(cells.size()) + " cells, its width is " +
                                               std::to_string(open->width));
            for (const char cell : cells) {
                const int level = LevelOf(cell);
                if (level < 0)
                    throw ArtError(lineNumber, std::string("unknown cell '") + cell + "'");
                open->levels.push_back(level);
            }
            ++rowsRead;
            continue;
        }
        // Must come before the header changes openCode and rowsRead, which the check of the
        // finished block still needs.
        closeGlyph();
        std::istringstream header(line);
        int code = -1, width = -1;
        if (!(header >> code >> width))
            throw ArtError(lineNumber, "expected \"<code> <width>\"");
        // The range check has to precede the lookups in glyphs and glyphWidths, which use the code
        // as an index.
        if (code < 0 || code >= GlyphCount)
            throw ArtError(lineNumber, "code " + std::to_string(code) + " out of range");
        if (glyphs[code].defined)
            throw ArtError(lineNumber, "glyph " + std::to_string(code) + " defined twice");
        if (width != glyphWidths[code])
            throw ArtError(lineNumber, "glyph " + std::to_string(code) + " must be " +
                                           std::to_string(glyphWidths[code]) + " wide, not " + std::to_string(width));
        // The pointer stays valid while rows are added, because glyphs is a fixed-size array and
        // only the levels vector inside an element grows.
        open = &glyphs[code];
        open->defined = true;
        open->width = width;
        openCode = code;
        rowsRead = 0;
    }
    closeGlyph();
    for (int code = 0; code < GlyphCount; code++)
        if (!glyphs[code].defined)
            throw ArtError(lineNumber, "glyph " + std::to_string(code) + " is missing");
    return glyphs;
}

// Records follow each other in code order, and an offset is the index of a record's width byte.
// Codes 0 to 31 are all 5 wide, with records of 14 bytes, so code 32 starts at 32 * 14 = 448.
std::vector<uint8_t> Pack(const std::array<Glyph, GlyphCount>& glyphs, std::array<int, GlyphCount>& offsets)
{
    std::vector<uint8_t> data;
    for (int code = 0; code < GlyphCount; code++) {
        offsets[code] = static_cast<int>(data.size());
        const Glyph& glyph = glyphs[code];
        data.push_back(static_cast<uint8_t>(glyph.width));
        const std::size_t first = data.size();
        // Rounds the bits up to whole bytes, so each record starts on a byte boundary. The zero
        // fill matters because the loop below only ORs bits in.
        data.resize(first + (glyph.levels.size() * 2 + 7) / 8, 0);
        // Four cells with levels 1, 2, 3, 0 become 1 + (2 << 2) + (3 << 4) = 57.
        for (std::size_t cell = 0; cell < glyph.levels.size(); cell++)
            data[first + cell / 4] |= static_cast<uint8_t>(glyph.levels[cell] << (2 * (cell % 4)));
    }
    return data;
}

void WriteTable(std::ostream& out, const std::array<int, GlyphCount>& offsets, const std::vector<uint8_t>& data)
{
    out << "// Generated from the font art; edit that instead.\n"
           "#include \"graphics/Font.h\"\n\n"
           "const int16_t Font::Table::offsets[256] = {";
    for (int code = 0; code < GlyphCount; code++)
        out << (code % 16 == 0 ? "\n    " : " ") << offsets[code] << ",";
    out << "\n};\n\nconst unsigned char Font::Table::glyphs[Font::Table::GlyphDataSize] = {";
    // The cast makes the stream print a number; a uint8_t would come out as a character.
    for (std::size_t at = 0; at < data.size(); at++)
        out << (at % 20 == 0 ? "\n    " : " ") << static_cast<int>(data[at]) << ",";
    out << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvane_font_compiler ART TABLE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    try {
        const std::array<Glyph, GlyphCount> glyphs = ReadArt(in);
        std::array<int, GlyphCount> offsets{};
        const std::vector<uint8_t> data = Pack(glyphs, offsets);
        if (data.size() != ExpectedDataSize) {
            std::cerr << argv[1] << ": the glyphs come to " << data.size() << " bytes, not " << ExpectedDataSize
                      << "\n";
            return 1;
        }
        std::ostringstream table;
        WriteTable(table, offsets, data);
        std::ofstream out(argv[2], std::ios::trunc);
        out << table.str();
        // Closing flushes the buffered text, so a write that fails only then still shows in the
        // stream state tested next, and an incomplete table is removed.
        out.close();
        if (!out) {
            std::cerr << argv[2] << ": cannot write\n";
            std::remove(argv[2]);
            return 1;
        }
    } catch (const ArtError& error) {
        std::cerr << argv[1] << ":" << error.line << ": " << error.message << "\n";
        return 1;
    }
    return 0;
}
