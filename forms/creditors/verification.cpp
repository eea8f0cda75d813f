#include "forms/creditors/verification.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

void print_verification(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    InReCaption caption;
    bool joint = false;
    {
        const RandomFile bsc_file(m.files, cv.case_file(".BSC"), reclen::bsc);
        const Record bsc = read_record(bsc_file, 1, bsc_table());
        caption = in_re_caption(bsc, blanks(4));
        joint = !is_none(bsc.field(29));
    }
    // This page leaves the places beside the names blank.
    caption.beside_1 = caption.beside_2 = blanks(11);

    print_in_re_caption(m, codes, cv, caption);
    print_empty_lines(m, 2);
    print_line(m, codes[code::caption_off] + codes[code::title_on] + codes[code::heading_on]);
    print_empty_lines(m, 20);
    const bool wide_title = hp_printer(cv.printer_type);
    print_line(m, blanks(wide_title ? 20 : 14) + "VERIFICATION OF CREDITOR MATRIX" +
                      codes[code::heading_off] + codes[code::title_off]);
    print_empty_lines(m, 20);
    print_line(m,
               "    The above named Debtor(s) hereby verifies that the attached list of creditors "
               "is true and correct to the best of");
    print_empty_lines(m, 4);
    print_line(m, "my(our) knowledge and belief.");
    print_empty_lines(m, 20);
    print_line(m, "Date:___________________________________________");
    print_empty_lines(m, 20);
    print_line(m, "Debtor _____________________________________________________");
    print_empty_lines(m, 20);
    if (joint) {
        print_line(m, "Joint Debtor_______________________________________________");
    } else {
        print_empty_lines(m, 1);
    }
    print_empty_lines(m, 85);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
