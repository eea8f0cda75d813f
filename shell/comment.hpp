#pragma once
// Comment entry (menu item 19) and the one-line field editor it uses.

#include <string>

#include "platform/machine.hpp"

namespace fd {

namespace edit_end {
constexpr int enter = 2;
constexpr int esc = 8;
}  // namespace edit_end

// Edits `text` (kept at exactly `length` characters) at (row, col); returns edit_end::enter
// or edit_end::esc, the only keys that end it.
int edit_field(Machine& m, int row, int col, int length, std::string& text);

// The comment box: ENTER keeps the text, ESC erases the comment; "NONE" means no comment.
void enter_comment(Machine& m, std::string& comment);

}  // namespace fd
