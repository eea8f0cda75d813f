#pragma once
// The one-key questions that forms ask on the status row.

#include <string_view>

#include "platform/machine.hpp"

namespace fd {

// Shows `prompt` at (row, col) in black on white, sets white on black and waits for a key
// in `accepted` (letters are taken in upper case, so "YN" accepts y and n too; list "\x1b"
// to accept ESC); other keys, extended keys among them, are ignored. Then writes
// `blank_count` blanks at (row, col) in white on black and returns the key.
char ask_key(Machine& m, int row, int col, std::string_view prompt, std::string_view accepted,
             int blank_count);

}  // namespace fd
