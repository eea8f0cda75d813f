/*
 * Adds up the claims of a case by schedule and its property values by category, then prints the
 * sums, a grand total under each group and the declaration the debtor signs. All sums are gathered
 * from the .MAT and .EXP files before the title is printed. The captions and the wording of the
 * declaration come from one text file, and the printing functions share its reading position. They
 * must therefore run in the order of that file: 27 amount captions first, then three lines for the
 * declaration.
 */
#include "forms/creditors/summary.hpp"

#include <array>
#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/declaration.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

constexpr int categories = 22;

// The debts follow three neighbouring schedule flags in the record. The property array has one
// slot more than there are printed categories, so a category number serves directly as its index.
struct Totals {
    std::array<Decimal, 3> debts{};
    std::array<Decimal, categories + 1> property{};  // category 0 is counted but not printed
};

Totals read_totals(Machine& m, const CommonValues& cv) {
    Totals t;
    {
        const RandomFile file(m.files, cv.case_file(".MAT"), reclen::mat);
        Record r;
        for (long n = 1; n <= file.records(); ++n) {
            r.read(file, n, mat_table());
            // The claim is converted once and added under each flag that holds X. A claim of 500
            // marked on the first and third schedules adds 500 to both sums, so it enters the
            // debts total as 1000.
            const Decimal claim = Decimal::value_of(r.field_view(rec::mat::amount));
            // A creditor on two schedules counts in both.
            for (int s = 0; s < 3; ++s)
                if (r.field_view(rec::mat::schedule_a1 + s) == "X")
                    t.debts[static_cast<std::size_t>(s)] += claim;
        }
    }
    {
        const RandomFile file(m.files, cv.case_file(".EXP"), reclen::exp);
        Record r;
        for (long n = 1; n <= file.records(); ++n) {
            r.read(file, n, exp_layout());
            // A category number outside 0 to 22 belongs to no total.
            const int c = code_in_range(r.field_view(rec::exp::category), 0, categories);
            // A negative result marks a refused category; cast to an unsigned index it would land
            // far outside the array. Category 0 passes this test and fills slot 0.
            if (c >= 0) {
                t.property[static_cast<std::size_t>(c)] +=
                    Decimal::value_of(r.field_view(rec::exp::market_value));
            }
        }
    }
    return t;
}

std::string declaration_opening(const Record& b) {
    const std::string names = first_middle_last(b, rec::bsc::last_name);
    switch (declaration_kind(b)) {
        case DeclarationKind::joint:
            return "JOINT INDIVIDUAL:  I, " + names + " and I, " +
                   first_middle_last(b, rec::bsc::joint_last_name) + " certify";
        case DeclarationKind::corporation:
            return "CORPORATION:  I, " + names + " " + rtrim(b.field(rec::bsc::signer_title)) +
                   " certify";
        case DeclarationKind::partnership:
            return "PARTNERSHIP:  I, " + names + " certify";
        case DeclarationKind::individual:
            // Leaves the switch for the last return, which also serves as the fallback when no
            // case matches.
            break;
    }
    return "INDIVIDUAL:  I, " + names + " certify";
}

void print_signature(PageWriter& w, std::string_view under) {
    w.empty(10);
    w.line_of(CharRun{'_', 45});
    w.empty(3);
    w.line(under);
}

// A section title in heading type, then the empty lines before its amounts.
void print_section_title(PageWriter& w, int indent, std::string_view title) {
    w.code_line(code::heading_on);
    w.line_of(blank_run(indent), title);
    w.code_line(code::heading_off);
    w.empty(5);
}

void print_title(PageWriter& w) {
    print_court_lines(w, 77, "SUMMARY DEBTS/PROPERTY", "PAGE 01");
    w.code_line(code::title_on);
    w.line_of(w.title_run(20, 26), "SUMMARY OF DEBTS AND PROPERTY");
    w.empty(2);
    w.code_line(code::heading_off);
    w.code_line(code::title_off);
    w.line_of(blank_run(41), "(FROM THE STATEMENTS OF THE DEBTOR IN SCHEDULES A AND B)");
    w.empty(2);
}

// Each caption line of the form text carries the blanks that line its amount up.
void print_amount(PageWriter& w, TextIn& text, const Decimal& v, int empty_after) {
    w.line_of(blank_run(21), text.next_line(), money_cell(v));
    w.empty(empty_after);
}

void print_totals(PageWriter& w, TextIn& text, const Totals& totals) {
    print_section_title(w, 64, "DEBTS");
    Decimal debts;
    for (const Decimal& d : totals.debts) {
        print_amount(w, text, d, 4);
        debts += d;
    }
    print_amount(w, text, debts, 5);

    print_section_title(w, 63, "PROPERTY");
    Decimal property;
    // Starting at 1 keeps category 0 out of the grand total as well as off the page, so the total
    // equals the sum of the lines shown.
    for (int c = 1; c <= categories; ++c) {
        const Decimal& v = totals.property[static_cast<std::size_t>(c)];
        print_amount(w, text, v, 4);
        property += v;
    }
    print_amount(w, text, property, 5);
}

void print_declaration(PageWriter& w, TextIn& text, const Record& b) {
    w.line(code_repeated(w.codes, code::horizontal, 126), 3);
    // Three text lines are used here. The opening built from the case record goes between the
    // first and the second.
    w.line_of(blank_run(25), text.next_line());
    w.empty(5);
    w.line(declaration_opening(b), 3);
    w.line(text.next_line(), 3);
    w.line(text.next_line());
    print_signature(w, "(Signature)");
    w.empty(2);
    if (declaration_kind(b) == DeclarationKind::joint)
        print_signature(w, "(Signature of joint debtor)");
    w.empty(is_joint(b) ? 8 : 18);
}

}  // namespace

void print_summary(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Totals totals = read_totals(m, cv);
    const Record b = read_case_record(m.files, cv);
    TextIn text(m.files, "DBTPTSUM.OVL");
    print_title(w);
    print_totals(w, text, totals);
    print_declaration(w, text, b);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
