#pragma once
// Menu item L: the chapter 13 plan summary.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_plan_summary(Machine& m, const CommonValues& cv);

}  // namespace fd
