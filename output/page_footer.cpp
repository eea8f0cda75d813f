#include "output/page_footer.hpp"

#include "output/print.hpp"

namespace fd {

std::string case_number_line(const std::string& case_number) {
    // A case number longer than 70 characters leaves no blanks rather than a negative count.
    const std::size_t pad = case_number.size() < 70 ? 70 - case_number.size() : 0;
    std::string first = "CASE # " + case_number + std::string(pad, ' ');
    first += "      Tidewell Ink    -FULL DOCKET DESK- ";
    first += maker_telephone;
    return first;
}

void print_page_footer(Machine& m, const PrinterCodes& codes, const std::string& case_number,
                       const std::string& debtor_caption, const std::string& chapter) {
    print_line(m, case_number_line(case_number));
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_on);
    print_line(m, "DEBTOR - " + debtor_caption + "  ***** CHAPTER " + chapter + " *****");
    print_code_line(m, codes, code::caption_off);
    print_code_line(m, codes, code::page_end);
}

}  // namespace fd
