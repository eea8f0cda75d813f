#include "forms/statements/income_individual.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace inc {
constexpr int other_income = 8, expense_line_7 = 20, electricity = 21, water = 22, heat = 23,
              telephone = 24, other_utilities = 25, auto_insurance = 37, life_insurance = 38,
              home_insurance = 39, further_insurance = 40, other_expense = 46, expense_persons = 58,
              income_persons = 76, total_utilities = 94, total_insurance = 95, total_expenses = 96,
              total_income = 97;
}
namespace bsc {
constexpr int tax_id = 6;
}

struct Form {
    Machine& m;
    TextIn& captions;
    const Record& inc;

    // A caption line of the form text with its field after it, then two empty lines.
    void item(int field) {
        print_line(m, captions.read_line() + inc.field(field));
        print_empty_lines(m, 2);
    }
    void line(const std::string& text, int empty_after) {
        print_line(m, text);
        print_empty_lines(m, empty_after);
    }
    // Six persons of name, relationship and age from field `first`; the first always prints,
    // an empty one of the others keeps its three lines.
    void persons(int first) {
        line("NAME" + blanks(31) + "RELATIONSHIP" + blanks(13) + "AGE", 2);
        for (int slot = 0; slot < 6; ++slot) {
            const int f = first + 3 * slot;
            if (slot > 0 && is_none(inc.field(f))) {
                print_empty_lines(m, 3);
                continue;
            }
            line(inc.field(f) + blanks(5) + inc.field(f + 1) + blanks(5) + inc.field(f + 2), 2);
        }
    }
    // The first of six text-and-amount pairs from field `first`, then the five slots that
    // follow it; an empty slot keeps its three lines so the total stays in its place.
    void text_amounts(int first) {
        line(inc.field(first) + blanks(29) + "$" + inc.field(first + 1), 2);
        for (int f = first + 2; f <= first + 10; f += 2) {
            if (is_none(inc.field(f))) {
                print_empty_lines(m, 1);
            } else {
                print_line(m, inc.field(f) + blanks(29) + "$" + inc.field(f + 1));
            }
            print_empty_lines(m, 2);
        }
    }
};

}  // namespace

void print_income_individual(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    Record inc, b;
    inc = read_first_record(m.files, cv.case_file(".INC"), reclen::inc, inc_table());
    b = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    TextIn captions(m.files, "INC-EXP.OVL");
    Form f{m, captions, inc};

    print_income_caption(m, codes, cv, in_re_caption(b, blanks(10)), 1);
    const std::string tax_id = b.field(bsc::tax_id);
    f.line(is_none(tax_id) ? blanks(10) : "TAX ID # " + tax_id, 2);
    print_line(m, "Other names used by petitioner(s) within the last 6 years.  ");
    print_text(m, codes[code::caption_off]);
    print_empty_lines(m, 3);
    print_other_names(m, b, blanks(10));
    print_empty_lines(m, 3);

    const bool hp = hp_printer(cv.printer_type);
    print_line(m, codes[code::heading_on] + codes[code::title_on] + blanks(hp ? 14 : 8) +
                      "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES");
    print_code_line(m, codes, code::title_off);
    print_line(m, code_repeated(codes, code::horizontal, 132));
    print_empty_lines(m, 1);
    print_line(m, blanks(55) + "CURRENT INCOME");
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 1);

    for (int field = 3; field <= 6; ++field) f.item(field);
    f.persons(inc::income_persons);
    f.item(7);
    f.line(captions.read_line(), 2);
    f.text_amounts(inc::other_income);
    print_empty_lines(m, 3);
    f.line(blanks(66) + "TOTAL INCOME $" + inc.field(inc::total_income), 2);
    print_empty_lines(m, 2);

    print_code_line(m, codes, code::heading_on);
    print_line(m, blanks(50) + "CURRENT EXPENDITURES");
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 3);
    f.item(inc::expense_line_7);
    f.line("ELECTRICITY.$" + inc.field(inc::electricity), 2);
    f.line("HEAT........$" + inc.field(inc::heat), 2);
    f.line("WATER.......$" + inc.field(inc::water), 2);
    f.line("TELEPHONE...$" + inc.field(inc::telephone), 2);
    f.line("OTHER.......$" + inc.field(inc::other_utilities) + blanks(40) + "TOTAL UTILITIES $" +
               inc.field(inc::total_utilities),
           2);
    for (int field = 26; field <= 31; ++field) f.item(field);
    f.line("INSURANCE......", 2);
    f.line("                AUTO  $" + inc.field(inc::auto_insurance), 2);
    f.line("                LIFE  $" + inc.field(inc::life_insurance), 2);
    f.line("                HOME  $" + inc.field(inc::home_insurance), 2);
    const int further = inc::further_insurance;
    f.line(inc.field(further) + "  $" + inc.field(further + 1), 2);
    f.line(inc.field(further + 2) + "  $" + inc.field(further + 3), 2);
    f.line(inc.field(further + 4) + "  $" + inc.field(further + 5) + blanks(30) +
               "TOTAL INSURANCE $" + inc.field(inc::total_insurance),
           2);
    for (int field = 32; field <= 35; ++field) f.item(field);
    f.persons(inc::expense_persons);
    f.item(36);
    f.line(captions.read_line(), 2);
    f.text_amounts(inc::other_expense);
    print_empty_lines(m, 1);
    f.line(blanks(64) + "TOTAL EXPENSES $" + inc.field(inc::total_expenses), 1);

    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
