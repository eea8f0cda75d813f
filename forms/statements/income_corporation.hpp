#pragma once
// The income statement of a corporation or partnership: accounting method, two reporting
// periods with their amounts, and the declaration of the person who signs for the debtor;
// texts from INCCORP.OVL.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_income_corporation(Machine& m, const CommonValues& cv);

}  // namespace fd
