#pragma once
// The statement of financial affairs for a debtor not engaged in business (menu item F):
// the debtor's answers in a left column, the spouse's beside them.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_statement_not_in_business(Machine& m, const CommonValues& cv);

}  // namespace fd
