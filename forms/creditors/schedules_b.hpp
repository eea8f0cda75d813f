#pragma once
// Schedules B: the debtor's property under 22 fixed categories, each item with its secured
// interest, market value, equity, the amount claimed exempt and the exemption law, and the
// column totals at the end. Captions and law wordings come from PRPEXMPT.OVL.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_schedules_b(Machine& m, const CommonValues& cv);

}  // namespace fd
