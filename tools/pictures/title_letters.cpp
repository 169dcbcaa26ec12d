/*
 * Draws words from letters stored as rows of characters, without any font, so the same pixels
 * result everywhere. DrawTitleWord goes over the word twice: first to find how far it rises above
 * the capitals, then to set the pixels and gather their bounding box. Both passes look letters up
 * with Find.
 */
#include "tools/pictures/title_letters.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {
namespace {

// A letter's rows from its top; `top` is that row relative to the capitals'
// top (-1 for an ascender, 3 for the x-height). '#' is ink.
struct Letter {
    char name;
    int top;
    // The rows of a letter are equally long, and there is at least one: the first gives the width
    // by which the pen advances. E, M and r end on row 10 below the capitals' top, while a, d, e
    // and s reach row 11.
    std::vector<std::string_view> rows;
};

// clang-format off
const std::array<Letter, 7> Alphabet = {{
    {'E', 0, {
        "########",
        "########",
        "##......",
        "##......",
        "##......",
        "#######.",
        "#######.",
        "##......",
        "##......",
        "########",
        "########",
    }},
    {'M', 0, {
        "##.........##",
        "###.......###",
        "####.....####",
        "##.##...##.##",
        "##..##.##..##",
        "##...###...##",
        "##....#....##",
        "##.........##",
        "##.........##",
        "##.........##",
        "##.........##",
    }},
    {'a', 3, {
        ".#####.",
        "##...##",
        ".....##",
        ".....##",
        ".######",
        "##...##",
        "##...##",
        "##..###",
        ".###.##",
    }},
    {'d', -1, {
        ".....##",
        ".....##",
        ".....##",
        ".....##",
        ".....##",
        ".###.##",
        "##.####",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##..###",
        ".###.##",
    }},
    {'e', 3, {
        ".#####.",
        "##...##",
        "##...##",
        "#######",
        "#######",
        "##.....",
        "##.....",
        "##...##",
        ".#####.",
    }},
    {'r', 3, {
        "##.###",
        "####..",
        "###...",
        "##....",
        "##....",
        "##....",
        "##....",
        "##....",
    }},
    {'s', 3, {
        ".#####.",
        "##...##",
        "##.....",
        "###....",
        ".#####.",
        "....###",
        ".....##",
        "##...##",
        ".#####.",
    }},
}};
// clang-format on

constexpr int LetterGap = 2;

const Letter& Find(char name) {
    const auto it = std::find_if(Alphabet.begin(), Alphabet.end(),
                                 [name](const Letter& l) { return l.name == name; });
    // The first pass of DrawTitleWord already looks up the whole word, so an unknown letter throws
    // before a pixel is changed.
    if (it == Alphabet.end()) throw std::runtime_error(std::string("no title letter ") + name);
    return *it;
}

}  // namespace

QRect DrawTitleWord(QImage& picture, std::string_view word, int left, int top, QRgb colour) {
    // Starting at 0 keeps the capitals' height reserved: a word of low letters alone begins 3 rows
    // below `top`.
    int inkTop = 0;  // relative to the capitals' top, over the whole word
    for (char c : word) inkTop = std::min(inkTop, Find(c).top);

    QRect ink;
    int x = left;
    for (char c : word) {
        const Letter& letter = Find(c);
        // Shifts the word down so that its highest ascender starts at `top`. For "Erde" at top 7,
        // inkTop is -1: d starts at row 7, E at 8, r and e at 11.
        const int y0 = top + letter.top - inkTop;
        for (int row = 0; row < static_cast<int>(letter.rows.size()); ++row) {
            const std::string_view bits = letter.rows[row];
            for (int col = 0; col < static_cast<int>(bits.size()); ++col) {
                if (bits[col] != '#') continue;
                picture.setPixel(x + col, y0 + row, colour);
                ink |= QRect(x + col, y0 + row, 1, 1);
            }
        }
        // The gap after the last letter never enters the box. "Erde" is 8 + 6 + 7 + 7 columns and
        // three gaps of 2, so 34 wide.
        x += static_cast<int>(letter.rows.front().size()) + LetterGap;
    }
    // An empty word gives a null rectangle.
    return ink;
}

}  // namespace pictures
