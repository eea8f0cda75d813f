#pragma once
// Menu item G: the chapter 13 statement.

#include <string>

#include "output/common_values.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_statement_chapter13(Machine& m, const CommonValues& cv);

// The heading at the top of every page of the statement.
void statement_heading(Machine& m, const PrinterCodes& codes, const std::string& district,
                       const std::string& state, int page, const std::string& comment,
                       const std::string& case_number);

}  // namespace fd
