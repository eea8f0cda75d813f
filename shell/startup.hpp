#pragma once
// Start-up: the progress box, SETUP.DAT, COURT.DAT and the case record, and the common values
// that every form printer receives.

#include <string>
#include <string_view>

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

// Runs start-up up to the beep; the caller draws the menu. A bad SETUP.DAT shows the settings
// error screen and ends the program (ProgramEnd exit 0).
CommonValues start_up(Machine& m);

// The case number from .BSC field 4: trimmed, "NONE" as blanks, right-justified in 21.
std::string case_number_text(std::string_view field4);
// The debtor caption from the case record (debtor, spouse, or the field 105 override).
std::string debtor_caption(const Record& bsc);

}  // namespace fd
