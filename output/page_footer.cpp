/*
 * Prints the footer that closes a form's page: the shared case number line first, then the
 * debtor's line between the caption codes, then the page-end code.
 */
#include "output/page_footer.hpp"

#include "output/print.hpp"

namespace fd {

// An 11-character case number gets 59 blanks after it, so the product line starts in the same
// column for numbers of up to 70 characters.
void print_case_number_line(Machine& m, const std::string& case_number) {
    // A case number longer than 70 characters leaves no blanks (a run of none).
    print_line_of(m, "CASE # ", case_number, blank_run(70 - static_cast<int>(case_number.size())),
                  "      Tidewell Ink    -FULL DOCKET DESK- ", maker_telephone);
}

void print_page_footer(Machine& m, const PrinterCodes& codes, const std::string& case_number,
                       const std::string& debtor_caption, const std::string& chapter) {
    print_case_number_line(m, case_number);
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_on);
    print_line_of(m, "DEBTOR - ", debtor_caption, "  ***** CHAPTER ", chapter, " *****");
    print_code_line(m, codes, code::caption_off);
    print_code_line(m, codes, code::page_end);
}

}  // namespace fd
