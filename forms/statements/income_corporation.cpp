#include "forms/statements/income_corporation.hpp"

#include <string>

#include "forms/statements/income_caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace bsc {
constexpr int title = 5, last = 7, first = 8, middle = 9, partnership = 62, corporation = 63,
              corporation_also = 64;
}

// A name part for the declaration: an empty one ("NONE") still keeps its place as a blank.
std::string name_part(const Record& b, int field) {
    const std::string v = b.field(field);
    return is_none(v) ? " " : rtrim(v);
}

struct Form {
    Machine& m;
    TextIn& texts;
    const Record& in;

    void line(const std::string& text, int empty_after) {
        print_line(m, text);
        print_empty_lines(m, empty_after);
    }
    // One reporting period: its dates, then `amounts` captions each with its amount.
    void period(int begin, int first_amount, int amounts) {
        line(blanks(20) + "Beginning date > " + in.field(begin) + "    Ending date > " +
                 in.field(begin + 1),
             7);
        for (int k = first_amount; k < first_amount + amounts; ++k)
            line(texts.read_line() + " " + in.field(k), 4);
        print_empty_lines(m, 8);
    }
};

}  // namespace

void print_income_corporation(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    Record in, b;
    in = read_first_record(m.files, cv.case_file(".IN3"), reclen::in3, in3_layout());
    b = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    TextIn texts(m.files, "INCCORP.OVL");
    Form f{m, texts, in};

    print_business_caption(m, codes, cv, b);
    const bool hp = hp_printer(cv.printer_type);
    f.line(blanks(hp ? 19 : 13) + texts.read_line(), 4);
    print_line(m, blanks(hp ? 16 : 10) + texts.read_line());
    print_code_line(m, codes, code::title_off);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 6);

    f.line(texts.read_line(), 7);
    // The method follows the caption on its line; a second one takes a line of its own.
    print_text(m, texts.read_line());
    if (in.field(rec::in3::cash_basis) == "X") print_line(m, " cash basis.");
    if (in.field(rec::in3::accrual) == "X") print_line(m, " accrual method.");
    print_empty_lines(m, 5);
    for (int i = 0; i < 3; ++i) f.line(texts.read_line(), 2);
    print_empty_lines(m, 3);
    f.period(rec::in3::first_begin, rec::in3::first_amounts, 4);
    for (int i = 0; i < 3; ++i) f.line(texts.read_line(), 2);
    print_empty_lines(m, 3);
    f.period(rec::in3::second_begin, rec::in3::second_amounts, 3);
    f.line(texts.read_line(), 10);

    const std::string signer =
        name_part(b, bsc::first) + " " + name_part(b, bsc::middle) + " " + name_part(b, bsc::last);
    const std::string title = b.field(bsc::title);
    if (b.field(bsc::corporation) == "X" || b.field(bsc::corporation_also) == "X") {
        f.line(texts.read_line(), 6);
        f.line("I, " + signer + " the " + (is_none(title) ? std::string(18, '_') : rtrim(title)) +
                   " or an authorized agent of",
               2);
        f.line(texts.read_line(), 2);
        f.line(texts.read_line(), 2);
    } else if (b.field(bsc::partnership) == "X") {
        texts.skip_lines(3);
        f.line(texts.read_line(), 6);
        f.line("I, " + signer + ", " + rtrim(title) + " of the partnership named as ", 2);
        f.line(texts.read_line(), 2);
        f.line(texts.read_line(), 2);
    }
    print_empty_lines(m, 15);
    f.line("Executed on" + std::string(35, '_'), 15);
    f.line("Signature" + std::string(37, '_'), 35);

    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    // This form resets the laser printer too after its page.
    if (printer_is(cv.printer_type, "CANNONLR") || printer_is(cv.printer_type, "HPLASRII"))
        print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
