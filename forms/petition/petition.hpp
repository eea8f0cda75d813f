#pragma once
// Menu item 1, the petition package: the debtor's estimates, the cover sheet, then the
// voluntary petition with exhibit B and the fee disclosure.

#include "forms/petition/petition_values.hpp"
#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

void print_petition(Machine& m, const CommonValues& cv);

// The values the petition prints from, read from the case files: the working copy of the case
// record with its estimate boxes (computed when `estimate`), the fee values and the attorney
// lines. Removes an empty .EXP that opening it created.
PetitionValues prepare_petition(Machine& m, const CommonValues& cv, bool estimate);

}  // namespace fd
