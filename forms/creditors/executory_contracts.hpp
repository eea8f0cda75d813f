#pragma once
// The statement of executory contracts: the case caption, every creditor whose type is
// CONTRACT with its address and the contract, and the declaration under penalty of perjury.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_executory_contracts(Machine& m, const CommonValues& cv);

}  // namespace fd
