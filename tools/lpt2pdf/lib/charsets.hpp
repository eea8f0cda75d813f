#pragma once
// The printers' character sets, read as Unicode, and the box-drawing characters drawn as
// strokes instead of glyphs.

#include <cstdint>

namespace fd::lpt2pdf {

enum class Charset { ascii, cp437, cp850, roman8, latin1 };

// The character a byte prints in `set`, or 0 for a byte that prints nothing (a control code,
// an unassigned position). A blank is U+0020.
char32_t to_unicode(Charset set, std::uint8_t byte);

// How far a box-drawing character's lines reach from the cell's centre to its edges:
// 0 none, 1 a single line, 2 a double line.
struct BoxArms {
    std::uint8_t up = 0, down = 0, left = 0, right = 0;
    // The vertical arms are drawn only where they meet another character's.
    bool join_only = false;
    bool any() const { return up || down || left || right; }
};
// The arms of a box-drawing character; none for any other character.
BoxArms box_arms(char32_t c);
// Frames drawn with ASCII characters, as printers without a line-drawing set do: a bar "|",
// a rule of two or more "-" (single) or "=" (double) or one next to a "+", and a "+" beside a
// rule, which joins the rules and the bars above and below it. `left` and `right` are the
// characters in the cells beside it (0 for none). Any other use of these characters is text.
BoxArms ascii_frame_arms(char32_t c, char32_t left, char32_t right);

// Block and shade characters (full, halves, the three shades): the part of the cell they fill
// and how dark. Returns false for any other character.
struct BlockFill {
    double x0, y0, x1, y1;  // fractions of the cell, from its top left corner
    double grey;            // 0 black, 1 white
};
bool block_fill(char32_t c, BlockFill& out);

}  // namespace fd::lpt2pdf
