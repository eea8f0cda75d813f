#include "forms/statements/income_business.hpp"

#include <string>

#include "forms/statements/income_caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

// The business income record: no field-width table holds it, its layout is this form's own.
const FieldTable& in2_layout() {
    static const FieldTable t = [] {
        FieldTable l;
        l.widths.push_back(40);
        l.widths.insert(l.widths.end(), 21, 10);
        for (int i = 0; i < 5; ++i) l.widths.insert(l.widths.end(), {50, 10});
        l.widths.insert(l.widths.end(), 3, 10);
        l.sum_offsets();
        return l;
    }();
    return t;
}

namespace in2 {
constexpr int source = 1, first_item = 3, last_item = 22, further = 23, last_further = 31,
              total_income = 33, total_expenses = 34, net = 35;
}

}  // namespace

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
    line(indent + "     Source of income is...> " + in.field(in2::source), 10);
    line(indent + blanks(56) + "Total monthly income   $" + in.field(in2::total_income), 10);
    line(codes[code::heading_on] + indent + "CURRENT MONTHLY EXPENSES:" + codes[code::heading_off],
         5);
    for (int k = in2::first_item; k <= in2::last_item; ++k)
        line(indent + texts.read_line() + in.field(k), 3);
    line(indent + texts.read_line() + in.field(in2::further) + "..........$" +
             in.field(in2::further + 1),
         3);
    for (int k = in2::further + 2; k <= in2::last_further; k += 2)
        line(blanks(34) + in.field(k) + "..........$" + in.field(k + 1),
             k == in2::last_further ? 10 : 3);
    line(indent + blanks(54) + "Total monthly expenses   $" + in.field(in2::total_expenses), 5);
    line(indent + blanks(48) + "Net monthly profit or (-) loss $" + in.field(in2::net), 5);

    line("Executed on" + std::string(38, '_'), 15);
    line("Debtor" + std::string(43, '_'), 15);
    if (spouse) print_line(m, "Spouse" + std::string(43, '_'));
    print_empty_lines(m, 10);

    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
