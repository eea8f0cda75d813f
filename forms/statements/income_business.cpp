#include "forms/statements/income_business.hpp"

#include <string>

#include "forms/statements/income_caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {}  // namespace

void print_income_business(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    Record in, b;
    in = read_first_record(m.files, cv.case_file(".IN2"), reclen::in2, in2_layout());
    b = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    TextIn texts(m.files, "INC-CORP.OVL");
    auto line = [&](const std::string& text, int empty_after) {
        print_line(m, text);
        print_empty_lines(m, empty_after);
    };

    const bool spouse = print_business_caption(m, codes, cv, b);
    const bool hp = hp_printer(cv.printer_type);
    line(blanks(hp ? 19 : 13) + texts.read_line(), 4);
    print_line(m, blanks(hp ? 25 : 19) + texts.read_line());
    print_code_line(m, codes, code::title_off);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 6);

    const std::string indent = blanks(15);
    line(codes[code::heading_on] + indent + "CURRENT MONTHLY INCOME:" + codes[code::heading_off],
         5);
    line(indent + "     Source of income is...> " + in.field(rec::in2::source), 10);
    line(indent + blanks(56) + "Total monthly income   $" + in.field(rec::in2::total_income), 10);
    line(codes[code::heading_on] + indent + "CURRENT MONTHLY EXPENSES:" + codes[code::heading_off],
         5);
    for (int k = rec::in2::first_item; k <= rec::in2::last_item; ++k)
        line(indent + texts.read_line() + in.field(k), 3);
    line(indent + texts.read_line() + in.field(rec::in2::further) + "..........$" +
             in.field(rec::in2::further + 1),
         3);
    for (int k = rec::in2::further + 2; k <= rec::in2::last_further; k += 2)
        line(blanks(34) + in.field(k) + "..........$" + in.field(k + 1),
             k == rec::in2::last_further ? 10 : 3);
    line(indent + blanks(54) + "Total monthly expenses   $" + in.field(rec::in2::total_expenses),
         5);
    line(indent + blanks(48) + "Net monthly profit or (-) loss $" + in.field(rec::in2::net), 5);

    line("Executed on" + std::string(38, '_'), 15);
    line("Debtor" + std::string(43, '_'), 15);
    if (spouse) print_line(m, "Spouse" + std::string(43, '_'));
    print_empty_lines(m, 10);

    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
