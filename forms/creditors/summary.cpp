#include "forms/creditors/summary.hpp"

#include <array>
#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/declaration.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace mat {
constexpr int schedule_a1 = 14, claim = 36;
}
namespace prop {
constexpr int category = 3, market_value = 5;
}
namespace bsc {
constexpr int title = 5, last = 7, joint_last = 29;
}

constexpr int categories = 22;

struct Totals {
    std::array<Decimal, 3> debts{};
    std::array<Decimal, categories + 1> property{};  // category 0 is counted but not printed
};

Totals read_totals(Machine& m, const CommonValues& cv) {
    Totals t;
    {
        const RandomFile file(m.files, cv.case_file(".MAT"), reclen::mat);
        for (long n = 1; n <= file.records(); ++n) {
            const Record r = read_record(file, n, mat_table());
            const Decimal claim = Decimal::value_of(r.field(mat::claim));
            // A creditor on two schedules counts in both.
            for (int s = 0; s < 3; ++s)
                if (r.field(mat::schedule_a1 + s) == "X")
                    t.debts[static_cast<std::size_t>(s)] += claim;
        }
    }
    {
        const RandomFile file(m.files, cv.case_file(".EXP"), reclen::exp);
        for (long n = 1; n <= file.records(); ++n) {
            const Record r = read_record(file, n, exp_layout());
            const Decimal category = Decimal::value_of(r.field(prop::category));
            // A category number outside 0 to 22 belongs to no total.
            for (int c = 0; c <= categories; ++c) {
                if (category == Decimal(c)) {
                    t.property[static_cast<std::size_t>(c)] +=
                        Decimal::value_of(r.field(prop::market_value));
                }
            }
        }
    }
    return t;
}

std::string declaration_opening(const Record& b) {
    const std::string names = first_middle_last(b, bsc::last);
    switch (declaration_kind(b)) {
        case DeclarationKind::joint:
            return "JOINT INDIVIDUAL:  I, " + names + " and I, " +
                   first_middle_last(b, bsc::joint_last) + " certify";
        case DeclarationKind::corporation:
            return "CORPORATION:  I, " + names + " " + rtrim(b.field(bsc::title)) + " certify";
        case DeclarationKind::partnership:
            return "PARTNERSHIP:  I, " + names + " certify";
        case DeclarationKind::individual:
            break;
    }
    return "INDIVIDUAL:  I, " + names + " certify";
}

void print_signature(Machine& m, std::string_view under) {
    print_empty_lines(m, 10);
    print_line(m, std::string(45, '_'));
    print_empty_lines(m, 3);
    print_line(m, under);
}

}  // namespace

void print_summary(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    const Totals totals = read_totals(m, cv);
    Record b;
    b = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    const DeclarationKind kind = declaration_kind(b);
    const bool joint = !is_none(b.field(bsc::joint_last));

    TextIn text(m.files, "DBTPTSUM.OVL");
    // Each caption line of the form text carries the blanks that line its amount up.
    auto amount_line = [&](const Decimal& v, int empty_after) {
        print_line(m, blanks(21) + text.read_line() + money_cell(v));
        print_empty_lines(m, empty_after);
    };

    print_court_lines(m, codes, cv, 77, "SUMMARY DEBTS/PROPERTY", "PAGE 01");
    print_code_line(m, codes, code::title_on);
    const bool wide_title = hp_printer(cv.printer_type);
    print_line(m, blanks(wide_title ? 26 : 20) + "SUMMARY OF DEBTS AND PROPERTY");
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::heading_off);
    print_code_line(m, codes, code::title_off);
    print_line(m, blanks(41) + "(FROM THE STATEMENTS OF THE DEBTOR IN SCHEDULES A AND B)");
    print_empty_lines(m, 2);

    print_code_line(m, codes, code::heading_on);
    print_line(m, blanks(64) + "DEBTS");
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 5);
    Decimal debts;
    for (const Decimal& d : totals.debts) {
        amount_line(d, 4);
        debts += d;
    }
    amount_line(debts, 5);

    print_code_line(m, codes, code::heading_on);
    print_line(m, blanks(63) + "PROPERTY");
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 5);
    Decimal property;
    for (int c = 1; c <= categories; ++c) {
        const Decimal& v = totals.property[static_cast<std::size_t>(c)];
        amount_line(v, 4);
        property += v;
    }
    amount_line(property, 5);

    std::string rule_line;
    for (int i = 0; i < 126; ++i) rule_line += codes[code::horizontal];
    print_line(m, rule_line);
    print_empty_lines(m, 3);
    print_line(m, blanks(25) + text.read_line());
    print_empty_lines(m, 5);

    print_line(m, declaration_opening(b));
    print_empty_lines(m, 3);
    print_line(m, text.read_line());
    print_empty_lines(m, 3);
    print_line(m, text.read_line());

    print_signature(m, "(Signature)");
    print_empty_lines(m, 2);
    if (kind == DeclarationKind::joint) print_signature(m, "(Signature of joint debtor)");
    print_empty_lines(m, joint ? 8 : 18);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
