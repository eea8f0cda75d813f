/*
 * Prints the case caption of the income schedules directly to the machine, line by line. The
 * general function prints a caption it is given; the business one builds it from the case record,
 * blanks the numbers and adds the codes for a title. Both return with printer codes still on,
 * which the caller has to turn off.
 */
#include "forms/statements/income_caption.hpp"

#include <string>

#include "output/print.hpp"

namespace fd {

void print_income_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                          const InReCaption& c, int gap) {
    print_line(m, codes[code::heading_start] + codes[code::heading_on] +
                      "UNITED STATES BANKRUPTCY COURT FOR THE " + cv.district + " DISTRICT OF " +
                      cv.state);
    print_code_line(m, codes, code::heading_off);
    print_line(m, blanks(75) + cv.comment);
    print_empty_lines(m, gap);
    print_code_line(m, codes, code::caption_on);
    print_line(m, "IN RE:");
    print_empty_lines(m, gap);
    print_code_line(m, codes, code::caption_off);
    print_line(m, boxed_name_line(c.name_1, c.beside_1, codes));
    print_empty_lines(m, 1);
    print_line(m, blanks(73) + codes[code::vertical] + blanks(30) + c.number);
    print_line(m, boxed_name_line(c.name_2, c.beside_2, codes));
    // caption_on stays in force past the end of this function; print_business_caption turns it off
    // after two more lines.
    print_line(m, blanks(100) + std::string(28, '_') + codes[code::caption_on]);
    print_empty_lines(m, 2);
    print_line(m, blanks(100) + "        CASE NUMBER");
}

bool print_business_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                            const Record& bsc) {
    // These four blanks and those in the return line belong together: the test is exact, so a
    // second name of any other width, even all blanks, counts as a spouse.
    InReCaption c = in_re_caption(bsc, blanks(4));
    c.beside_1 = c.beside_2 = blanks(11);
    print_income_caption(m, codes, cv, c, 2);
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_off);
    print_code_line(m, codes, code::title_on);
    print_code_line(m, codes, code::heading_on);
    return c.name_2 != blanks(4);
}

}  // namespace fd
