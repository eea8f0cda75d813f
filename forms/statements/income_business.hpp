#pragma once
// The current monthly income and expenses of a debtor's business: one page of the values
// stored in the case's business income record, captions from INC-CORP.OVL.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_income_business(Machine& m, const CommonValues& cv);

}  // namespace fd
