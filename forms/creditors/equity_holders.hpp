#pragma once
// The list of equity security holders: the case caption, then one line per holder with name,
// last known address, class, number and kind of interest.

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

// Record length and field widths of the holder file (case folder + ".ESH"), fixed here
// because only this form reads it: name, two address lines, class, number, kind of interest.
const FieldTable& esh_layout();

void print_equity_holders(Machine& m, const CommonValues& cv);

}  // namespace fd
