#pragma once
// Printer set-up: reads the printer description file (printer type + ".DEV"), sends the
// printer's initialisation and fills the printer code table.

#include <array>
#include <string>

#include "platform/machine.hpp"

namespace fd {

// Printer codes 0 to 37; code k is entry k. Code 0 is never filled.
using PrinterCodes = std::array<std::string, 38>;
// The three layout numbers a form presets and the description file may override.
using LayoutNumbers = std::array<int, 3>;

// Printer codes with a fixed role (code 0 is never filled).
namespace code {
constexpr int row_start = 1, row_end = 2, caption_on = 3, caption_off = 4, body_end = 5,
              end_of_form = 6, heading_start = 7, body_start = 8, page_end = 11, title_on = 14,
              title_off = 15, boxed_form_start = 16, boxed_form_end = 17, heading_on = 18,
              heading_off = 19, body_on = 20, horizontal = 21, vertical = 22, upper_right = 23,
              lower_left = 24, upper_left = 25, lower_right = 26, left_tee = 28, tee_down = 29,
              right_tee = 30, tee_up = 31, marked_box = 32, separator = 33, empty_box = 34,
              matrix_start = 35, matrix_end = 36;
}

// The description file's name: the printer type without its trailing blanks + ".DEV".
std::string description_file_name(const std::string& printer_type);

void set_up_printer(Machine& m, PrinterCodes& codes, const std::string& printer_type,
                    LayoutNumbers& layout);

// True when the printer type (as stored, 8 characters) is the named one, e.g. "CANNONLR".
bool printer_is(const std::string& printer_type, std::string_view name);

// The laser and ink-jet printers, which get wider title indents and no codes 20 and 5.
bool hp_printer(const std::string& printer_type);

}  // namespace fd
