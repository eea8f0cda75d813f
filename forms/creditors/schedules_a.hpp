#pragma once
// Schedules A: the debts of the case in three sections (A-1 creditors having priority, A-2
// creditors holding security, A-3 unsecured claims without priority), one ruled box per
// creditor, seven boxes to a page.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_schedules_a(Machine& m, const CommonValues& cv);

}  // namespace fd
