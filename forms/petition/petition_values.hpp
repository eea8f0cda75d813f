#pragma once
// What the cover sheet hands on to the voluntary petition, and the petition to the fee
// disclosure and notice: the printer code table and the prepared working copy of the case.

#include <array>
#include <string>

#include "output/case_files.hpp"
#include "output/printer_setup.hpp"

namespace fd {

struct PetitionValues {
    PrinterCodes codes;
    std::string district;
    std::string state;
    std::string debtor_line;  // built while printing the cover sheet
    std::string joint_line;
    Record working;           // the changed working copy of the .BSC case record
    std::string agreed_fee;   // .MAT record 2 field 49 as stored
    std::string fee_paid;     // shortest decimal form, right-justified in 10
    std::string balance_due;  // .MAT record 2 field 36 as stored
    std::array<std::string, 5> attorney_lines;  // ATTORNEY.DAT fields 1, 2, 3, 4 and 6
    std::string printer_type;
    std::string chapter;
    std::string comment;
};

// The voluntary petition with its declaration and exhibit B; goes on to the fee
// disclosure and notice before returning.
void print_voluntary_petition(Machine& m, const PetitionValues& v);
// The fee disclosure statement and the notice page.
void print_fee_disclosure(Machine& m, const PetitionValues& v);

}  // namespace fd
