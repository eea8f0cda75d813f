#pragma once
// The schedule of current income and current expenditures of an individual debtor: one page
// of the amounts stored in the case's income record, captions from INC-EXP.OVL.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_income_individual(Machine& m, const CommonValues& cv);

}  // namespace fd
