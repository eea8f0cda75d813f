#pragma once
// Menu item L: the chapter 13 plan summary.

#include <string>

#include "output/common_values.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_plan_summary(Machine& m, const CommonValues& cv);

// The heading of every page after the first.
void plan_continuation_heading(Machine& m, int page, const PrinterCodes& codes,
                               const CommonValues& cv);

}  // namespace fd
