#pragma once
// The statement of financial affairs for a debtor engaged in business (menu item E): one list
// of answer lines per question, the tax identification and social security numbers after the
// fourth.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_statement_in_business(Machine& m, const CommonValues& cv);

}  // namespace fd
