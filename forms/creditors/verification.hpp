#pragma once
// The one-page verification that goes with the creditor matrix: the case caption, the
// debtor's statement that the list of creditors is true and correct, date and signatures.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_verification(Machine& m, const CommonValues& cv);

}  // namespace fd
