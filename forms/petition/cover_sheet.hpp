#pragma once
// The boxed BANKRUPTCY PETITION COVER SHEET, 132 characters wide, its frame drawn with the
// printer's line-drawing codes.

#include "forms/petition/petition_values.hpp"
#include "output/page_writer.hpp"

namespace fd {

// Builds the debtor and joint-debtor lines and the blanked and combined name and address
// fields in the working copy, as the cover sheet and the petition after it print them.
void prepare_names_and_addresses(PetitionValues& v);

// Prints the cover sheet page from the prepared values (after the printer set-up). Throws
// error 5 before printing when the description has no horizontal or separator character.
void print_cover_sheet(PageWriter& w, const PetitionValues& v);

}  // namespace fd
