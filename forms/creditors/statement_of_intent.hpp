#pragma once
// The debtor's statement of intentions: every creditor holding security or a contract, with
// the collateral, the claim and what the debtor means to do with it; date and signatures.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_statement_of_intent(Machine& m, const CommonValues& cv);

}  // namespace fd
