#pragma once
// The case caption of the income schedules: the court line, the comment, "IN RE:" and the
// debtor box with the case number under it.

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

// The court line to the "CASE NUMBER" line; `gap` empty lines follow the comment and
// "IN RE:" (the individual schedule prints one, the others two).
void print_income_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                          const InReCaption& c, int gap);

// The caption of the business and the corporation schedules, which show no social security
// numbers, down to codes 4, 14 and 18 before their titles. Returns whether the case names a
// spouse (the spouse's name line is not blank).
bool print_business_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                            const Record& bsc);

}  // namespace fd
