// A printer without a control language: text, line ends and form feeds. A page is as long as
// the line feeds before its form feed make it and is fitted to one letter sheet: the pitch
// and the line spacing shrink (never grow past 10 characters and 6 lines an inch) until its
// longest line and all its lines fit the 8 by 10.5 in that the sheet prints.

#include <algorithm>

#include "tools/lpt2pdf/lib/charsets.hpp"
#include "tools/lpt2pdf/lib/escape_syntax.hpp"
#include "tools/lpt2pdf/lib/page.hpp"

namespace fd::lpt2pdf {

namespace {

struct Cell {
    int line;
    int column;
    char32_t ch;
};

constexpr double margin = 0.25 * points_per_inch;
constexpr double printable_width = 8.0 * points_per_inch;
constexpr double printable_height = 10.5 * points_per_inch;

void lay_out(PageBuilder& out, const std::vector<Cell>& cells, int lines, bool blank_ok) {
    if (cells.empty() && !blank_ok) return;
    int columns = 80;
    for (const Cell& c : cells) columns = std::max(columns, c.column + 1);
    const double pitch = std::min(points_per_inch / 10, printable_width / columns);
    const double spacing = std::min(points_per_inch / 6, printable_height / std::max(lines, 1));
    Face face;
    face.advance = pitch;
    for (const Cell& c : cells)
        out.put(c.ch, margin + c.column * pitch, margin + (c.line + 0.75) * spacing, pitch, spacing,
                face);
    out.end_page();
}

}  // namespace

std::vector<Page> interpret_plain(std::string_view s) {
    PageBuilder out;
    std::vector<Cell> cells;
    int line = 0;
    int column = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        switch (b) {
            case '\r':
                column = 0;
                continue;
            case '\n':
                ++line;
                continue;
            case '\f':
                lay_out(out, cells, line + 1, true);
                cells.clear();
                line = 0;
                continue;
            case '\b':
                if (column > 0) --column;
                continue;
            case '\t':
                column = (column / 8 + 1) * 8;
                continue;
            case 0x1B:
                // Not this printer's language: stepped over, never printed.
                i += pcl_sequence_length(s, i) - 1;
                continue;
            default:
                break;
        }
        const char32_t ch = to_unicode(Charset::cp437, b);
        if (ch == 0) continue;
        if (ch != U' ') cells.push_back(Cell{line, column, ch});
        ++column;
    }
    lay_out(out, cells, line + 1, false);
    return out.finish();
}

}  // namespace fd::lpt2pdf
