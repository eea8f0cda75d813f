#pragma once
// The seven lines that close the pages of most forms.

#include <string>

#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

// The maker's telephone number printed in the footer, (999) 999-9999.
inline constexpr std::string_view maker_telephone = "(555) 014-2290";

// The footer's first line: "CASE # ", the case number, blanks to 70 characters after it, and
// the maker's product line. Forms that print their own page ends use it too.
void print_case_number_line(Machine& m, const std::string& case_number);

void print_page_footer(Machine& m, const PrinterCodes& codes, const std::string& case_number,
                       const std::string& debtor_caption, const std::string& chapter);

}  // namespace fd
