/*
 * Edits a fixed-length line of text in place on the screen, and uses that editor for the comment
 * box. edit_field changes the caller's string as keys arrive and reports which key ended it; it
 * does not undo the edits on ESC, so enter_comment discards the text itself.
 */
#include "shell/comment.hpp"

#include <string_view>

#include "output/case_files.hpp"
#include "shell/screen_box.hpp"

namespace fd {

namespace {

constexpr std::string_view accepted_chars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!@#$^&*()_+1234567890-=/\\?.,><';:`~ ";

bool accepted(const Key& k) {
    return !k.extended && k.code != 0 &&
           accepted_chars.find(static_cast<char>(k.code)) != std::string_view::npos;
}

}  // namespace

// Through the loop the text keeps exactly `length` characters and pos stays in 0 to length - 1, so
// indexing needs no checks. A length below 1 returns at once and leaves the text alone.
int edit_field(Machine& m, int row, int col, int length, std::string& text) {
    if (length < 1) return edit_end::enter;
    Screen& s = m.screen;
    const std::size_t len = static_cast<std::size_t>(length);
    text = pad(text, length);
    int pos = 0;
    bool insert = false;
    const auto redraw = [&] {
        s.colour(0, 15);
        s.print_at(row, col, text);
    };
    const auto show_at = [&](int p) {
        s.colour(0, 15);
        s.print_at(row, col + p, text.substr(static_cast<std::size_t>(p), 1));
    };
    redraw();
    s.cursor_visible(true);
    int ended = 0;
    while (ended == 0) {
        // A full block while typing overwrites, a thin line while it inserts.
        if (insert)
            s.cursor_shape(12, 12);
        else
            s.cursor_shape(0, 13);
        // Drawing text moves the screen cursor, so it is put back on the edit position before each
        // wait.
        s.locate(row, col + pos);
        const Key k = m.wait_key();
        if (k.extended) {
            switch (k.code) {
                case keys::scan_right:
                    pos = pos + 1 == length ? 0 : pos + 1;
                    break;
                case keys::scan_left:
                    pos = pos == 0 ? length - 1 : pos - 1;
                    break;
                case keys::scan_home:
                    pos = 0;
                    break;
                case keys::scan_end:
                    pos = length - 1;
                    break;
                case keys::scan_ins:
                    insert = !insert;
                    break;
                case keys::scan_del:
                    // The rest moves left and a blank keeps the length: deleting at position 1
                    // turns "ABCD" into "ACD ".
                    text.erase(static_cast<std::size_t>(pos), 1);
                    text += ' ';
                    redraw();
                    break;
                default:
                    break;
            }
        } else if (k == keys::enter) {
            ended = edit_end::enter;
        } else if (k == keys::esc) {
            ended = edit_end::esc;
        } else if (k == keys::backspace) {
            // Blanks the character to the left without closing the gap. At position 0 it wraps and
            // blanks the last character.
            pos = pos == 0 ? length - 1 : pos - 1;
            text[static_cast<std::size_t>(pos)] = ' ';
            show_at(pos);
        } else if (accepted(k)) {
            const char c = static_cast<char>(k.code);
            if (!insert) {
                text[static_cast<std::size_t>(pos)] = c;
                show_at(pos);
            } else {
                if (pos == length - 1 && pos != 0)
                    text[static_cast<std::size_t>(pos)] = c;
                else
                    text.insert(static_cast<std::size_t>(pos), 1, c);
                // Drops what the insertion pushed past the end: X inserted at position 1 turns
                // "ABCD" into "AXBC".
                text.resize(len);
                redraw();
            }
            pos = pos + 1 == length ? 0 : pos + 1;
        }
    }
    // Any spelling of none becomes "NONE", which enter_comment then finds with is_none; the pad
    // that follows fits it to this field's length.
    if (is_none_any_case(text)) text = "NONE" + blanks(21);
    text = pad(text, length);
    s.cursor_visible(false);
    return ended;
}

void enter_comment(Machine& m, std::string& comment) {
    Screen& s = m.screen;
    draw_box(s, 21, 24, 2, 64);
    s.colour(0, 15);
    s.print_at(22, 3, "Enter a comment then press <ENTER>");
    comment = pad(comment, 25);
    s.print_at(22, 38, comment);
    if (edit_field(m, 22, 38, 25, comment) == edit_end::esc) comment = blanks(25);
    s.colour(0, 11);
    s.fill_rows(21, 24);
    if (is_none(comment)) comment = blanks(25);
}

}  // namespace fd
