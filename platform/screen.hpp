#pragma once
// The 80 x 25 colour text screen. The cell grid is the screen; a terminal only mirrors it.
// Rows and columns are 1-based as on the DOS screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fd {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int cols = 80;

    Screen() { text_mode(); }

    // Switch to the 80 x 25 colour text mode: every cell a blank in 7 on 0, cursor home.
    void text_mode();
    void colour(int fg, int bg);
    int fg() const { return fg_; }
    int bg() const { return bg_; }
    void locate(int row, int col);
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }
    // Writes the bytes at the cursor in the current colours and moves the cursor on;
    // past column 80 the text goes on in the next row, and stops after the last cell.
    void print(std::string_view bytes);
    void print_at(int row, int col, std::string_view bytes) {
        locate(row, col);
        print(bytes);
    }
    std::uint8_t char_at(int row, int col) const { return cell(row, col).ch; }
    const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    // Fills rows from..to with blanks in the current colours.
    void fill_rows(int from, int to);
    // Clears the whole screen in the current colours and homes the cursor.
    void clear();
    // Cursor shape as scan lines; start > 31 hides the cursor.
    void cursor_shape(int start, int end) {
        cursor_start_ = start;
        cursor_end_ = end;
    }
    void cursor_visible(bool on) { cursor_on_ = on; }
    int cursor_start() const { return cursor_start_; }
    int cursor_end() const { return cursor_end_; }
    bool cursor_on() const { return cursor_on_; }

    // The text of a row as bytes (80 characters).
    std::string row_text(int row) const;

private:
    std::array<std::array<Cell, cols>, rows> cells_{};
    int fg_ = 7, bg_ = 0;
    int row_ = 1, col_ = 1;
    int cursor_start_ = 6, cursor_end_ = 7;
    bool cursor_on_ = false;
};

// Code page 437 byte to its Unicode character (0 and 255 as a blank, 1-31 and 127 as glyphs).
char32_t cp437_to_unicode(std::uint8_t b);
std::string utf8(char32_t c);
// The screen dump of the headless mode: 25 text lines, "--", 25 colour lines.
std::string screen_dump(const Screen& s);

}  // namespace fd
