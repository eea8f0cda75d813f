#pragma once
// What the cover sheet hands on to the voluntary petition, and the petition to the fee
// disclosure and notice: the prepared working copy of the case. The printer codes are the
// page writer's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "output/case_files.hpp"
#include "output/page_writer.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

struct PetitionValues {
    std::string district;
    std::string state;
    std::string debtor_line;  // built while printing the cover sheet
    std::string joint_line;
    Record working;                             // the changed working copy of the .BSC case record
    std::string agreed_fee;                     // .MAT record 2 field 49 as stored
    std::string fee_paid;                       // shortest decimal form, right-justified in 10
    std::string balance_due;                    // .MAT record 2 field 36 as stored
    std::array<std::string, 5> attorney_lines;  // ATTORNEY.DAT fields 1, 2, 3, 4 and 6
    std::string printer_type;
    std::string chapter;
    std::string comment;
    // The working copy as texts of their own length, field k at index k: a changed field
    // keeps the length of what was put there (a combined city line, 50 blanks for a blanked
    // other name), which a Record, holding every field at its stored width, cannot. Where
    // this is shorter than a field number, or empty, the field is taken from `working`.
    std::vector<std::string> fields;
};

// Field k of the working copy: `fields[k]` when present, else `working` as stored.
std::string working_field(const PetitionValues& v, int k);
// The same as a view, good until the field is set again.
std::string_view working_text(const PetitionValues& v, int k);
// Sets field k in `fields` (filling it from `working` first when it is still empty).
void set_working_field(PetitionValues& v, int k, std::string text);

// The joint line the petition and the fee disclosure print: 35 blanks without a joint debtor.
std::string joint_caption_line(const std::string& joint_line);
// The other names used by the debtors, as both captions print them: five lines, each
// followed by two empty lines.
void print_other_names(PageWriter& w, const PetitionValues& v);
// What closes the petition and the fee disclosure: three empty lines, the maker's line
// between codes 3 and 4, and the page end.
void print_maker_line_and_page_end(PageWriter& w);

// The voluntary petition with its declaration and exhibit B; goes on to the fee
// disclosure and notice before returning. It changes its own copy of the values (the tax id
// label, a joint SSN of NONE): a caller done with them moves them in.
void print_voluntary_petition(PageWriter& w, PetitionValues v);
// The fee disclosure statement and the notice page. Expects the working copy as the
// voluntary petition leaves it (field 6 with its "TAX ID # " label, field 28 blanked).
void print_fee_disclosure(PageWriter& w, const PetitionValues& v);

}  // namespace fd
