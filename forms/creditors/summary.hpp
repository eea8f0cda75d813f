#pragma once
// The one-page summary of debts and property: the claim totals of schedules, the
// market value of each property category of schedules B, and the debtor's declaration.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_summary(Machine& m, const CommonValues& cv);

}  // namespace fd
