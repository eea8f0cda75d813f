#pragma once
// The first-page caption that the statement of intentions and the list of equity security
// holders print alike: court line, comment, "IN RE:" with the name lines and the case number
// box, and the debtor's and joint debtor's other names.

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

// Prints the caption from the case record `bsc`, ending with its four empty lines.
void print_intent_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                          const Record& bsc);

}  // namespace fd
