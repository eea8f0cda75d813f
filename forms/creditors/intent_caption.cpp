/*
 * Prints the case caption, the other-names heading and the names themselves straight to the
 * machine, turning the caption code off after the heading so that it does not reach the names.
 */
#include "forms/creditors/intent_caption.hpp"

#include "output/caption.hpp"
#include "output/print.hpp"

namespace fd {

void print_intent_caption(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                          const Record& bsc) {
    print_in_re_caption(m, codes, cv, in_re_caption(bsc, blanks(5)));
    print_empty_lines(m, 2);
    print_line(m, "Other names used by petitioner(s) within the last 6 years.  ");
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 2);
    print_other_names(m, bsc, blanks(10));
    print_empty_lines(m, 4);
}

}  // namespace fd
