/*
 * Draws a framed box with a shadow on a text screen. The characters under the shadow are read
 * before anything is printed; then the frame goes out from top to bottom, with the shadow cell
 * printed right after each row below the top one, and the bottom shadow row comes last.
 */
#include "shell/screen_box.hpp"

#include <string>
#include <vector>

namespace fd {

namespace {
constexpr char upper_left = '\xDA', horizontal = '\xC4', upper_right = '\xBF', vertical = '\xB3',
               lower_left = '\xC0', lower_right = '\xD9';

// Without the test a negative n would turn into a huge size_t; a box too narrow for an inside gets
// an empty run.
std::string run(char c, int n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), c) : "";
}

bool on_screen(int row, int col) {
    return row >= 1 && row <= Screen::rows && col >= 1 && col <= Screen::cols;
}

char saved_at(const Screen& s, int row, int col) {
    return on_screen(row, col) ? static_cast<char>(s.char_at(row, col)) : ' ';
}
}  // namespace

void draw_box(Screen& s, int top, int bottom, int left, int right) {
    // The shadow shows what was there before, so take the characters first.
    std::vector<char> bottom_saved;
    for (int c = left + 1; c <= right; ++c) bottom_saved.push_back(saved_at(s, bottom, c));
    std::vector<char> right_saved;
    for (int r = top + 1; r <= bottom; ++r) right_saved.push_back(saved_at(s, r, right));
    const auto right_char = [&](int r) {
        const int i = r - top - 1;
        return std::string(
            1, i >= 0 && i < static_cast<int>(right_saved.size()) ? right_saved[i] : ' ');
    };

    // For columns 27 to 54 this is 25: the corners stand at 27 and 53, and 54 is left for the
    // shadow.
    const int inner = right - left - 2;
    s.colour(0, 7);
    s.print_at(top, left, upper_left + run(horizontal, inner) + upper_right);
    for (int r = top + 1; r <= bottom - 2; ++r) {
        s.print_at(r, left, vertical + run(' ', inner) + vertical);
        s.colour(7, 0);
        // Printed at the cursor, which the row just printed has left on the shadow column.
        s.print(right_char(r));
        s.colour(0, 7);
    }
    s.print_at(bottom - 1, left, lower_left + run(horizontal, inner) + lower_right);
    s.colour(7, 0);
    s.print(right_char(bottom - 1));
    for (int c = left + 1; c <= right; ++c)
        s.print_at(bottom, c, std::string(1, bottom_saved[c - left - 1]));
}

}  // namespace fd
