#pragma once
// Exhibit A to the petition: the case caption, the names used in the last six years, and the
// exhibit's numbered text from EXHAPRNT.OVL with the case's answers from the .EXA record.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_exhibit_a(Machine& m, const CommonValues& cv);

}  // namespace fd
