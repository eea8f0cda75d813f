/*
 * Prints the chapter 13 sheet of current income and expenses, with expenses on the left and income
 * on the right of a vertical bar. print_income_chapter13 reads the first record of the .S13 and
 * .I13 files, takes the payment from a plan if there is one, and works out the combined figures
 * before it opens the page. The lines are then pieced together in a Sheet, whose chained calls add
 * to one text until row() prints and empties it. The order of these chains is the order on paper,
 * and some lines go straight to the PageWriter between them.
 */
#include "forms/chapter13/chapter13_income.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

namespace i13 = rec::i13;
namespace s13 = rec::s13;

// Turns a printed or stored amount back into a number for the sums below.
Decimal value(std::string_view text) {
    return Decimal::value_of(text);
}

// A line of the sheet put together piece by piece, then printed.
struct Sheet {
    // Shared with the printing function, which also writes lines through it directly. Such a line
    // does not include `text`, so it belongs after a row() and not in the middle of a chain.
    PageWriter& w;
    std::string text;  // the line so far; its room is kept from line to line

    const std::string& on() const { return w.code(code::heading_on); }
    const std::string& off() const { return w.code(code::heading_off); }
    const std::string& bar() const { return w.code(code::vertical); }

    // Returns the sheet itself, as the other building calls do, so that pieces chain in print
    // order.
    Sheet& add(std::string_view piece) {
        text += piece;
        return *this;
    }
    // A count of zero or less adds nothing.
    Sheet& blanks(int n) {
        if (n > 0) text.append(static_cast<std::size_t>(n), ' ');
        return *this;
    }
    // A left item: label, amount in heading print, fillers that bring code 22 to one column.
    Sheet& left(std::string_view label, std::string_view amount, int filler) {
        // The bar falls after 66 columns, print codes not counted, when the amount is 10 wide: 39
        // + 1 + 10 + 16 for a long label and 29 + 1 + 10 + 26 for a short one. A label of another
        // length needs another filler.
        add(label).add(on()).add("$").add(amount).add(off());
        return blanks(filler).add(bar());
    }
    // A left column with no amount: a 39-character caption and the column's bar.
    Sheet& caption(std::string_view label) { return add(label).blanks(27).add(bar()); }
    Sheet& right(std::string_view label, std::string_view amount) {
        // Starts 10 columns after the bar; nothing follows the amount, so it needs no filler.
        return blanks(10).add(label).add(on()).add("$").add(amount).add(off());
    }
    // For texts in place of an amount: heading print without a dollar sign.
    Sheet& right_text(std::string_view right) { return blanks(10).add(on()).add(right).add(off()); }
    // Switches no print codes, so the caller must set heading print around it. With a name of 30,
    // a relationship of 20 and an age of 2 it takes 30 + 2 + 20 + 1 + 2 = 55 columns.
    Sheet& entry(const ListedPerson& p) {
        return add(p.name).add("  ").add(p.relationship).add(" ").add(p.age);
    }
    // A person printed in both halves of its line.
    Sheet& list_row(const ListedPerson& p) {
        // The 55 columns of the entry and 11 blanks bring the bar to column 66 again. Heading
        // print stays on across the bar and is switched off after the second entry.
        add(on()).entry(p).blanks(11).add(bar());
        return blanks(10).entry(p).add(off());
    }
    // Prints the line, then `empty_after` empty lines.
    void row(int empty_after) {
        w.line(text, empty_after);
        // Without this the next row would start with the text of this one.
        text.clear();
    }
};

void print_title(PageWriter& w) {
    print_court_lines(w, 89, "INCOME/EXPENSES", "    PAGE 01");
    w.code_line(code::title_on);
    w.empty(1);
    w.line(w.title_indent(7, 11) + "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES", 2);
    w.code_line(code::title_off);
    w.empty(1);
    // Places EXPENSES at column 30 and INCOME at column 98, over the two halves of the sheet.
    w.line(blanks(29) + "EXPENSES" + blanks(60) + "INCOME", 2);
    const std::string averages = "ALL DATA REPRESENTED BY AVERAGES";
    w.line(w.code(code::heading_off) + w.code(code::caption_on) + blanks(17) + averages +
           blanks(35) + averages);
    w.code_line(code::caption_off);
    w.empty(3);
}

}  // namespace

// Takes the first month whose trustee amount is not zero, not a sum or an average. Amounts are in
// cents: months of 0, 0, 45099 and 50000 give 450, the third month's whole dollars.
Decimal chapter13_plan_payment(const Plan& plan) {
    for (int month = 1; month <= plan_months; ++month) {
        const Decimal& cents = plan.trustee(month);
        // Whole cents first, then whole dollars; both floors toward minus infinity. The
        // quotient of an integer by 100 is exact at two places.
        if (!cents.is_zero()) return cents.floor().divided(100, 2).floor();
    }
    // A plan with nothing for the trustee in any month counts as no payment.
    return 0;
}

// Reads five persons from 15 consecutive fields: name, relationship and age for each. With
// first_field 20, the second person is in fields 23 to 25 and the fifth in 32 to 34.
std::array<ListedPerson, 5> chapter13_person_list(const Record& i13, int first_field) {
    static constexpr std::string_view blank_name = "                              ";
    std::array<ListedPerson, 5> out;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const int f = first_field + 3 * static_cast<int>(k);
        out[k] = {i13.field_view(f), i13.field_view(f + 1), i13.field_view(f + 2)};
    }
    // The first name is left as stored, so an empty list still shows its entry for none once; only
    // the relationship and age beside it are blanked.
    if (is_none(out[0].name)) {
        out[0].relationship = blank_name.substr(0, 20);
        out[0].age = blank_name.substr(0, 2);
    }
    // Later persons without a name are blanked entirely, at the full widths so that the bar keeps
    // its column. Each is tested alone: a gap in the list stays a gap, and nobody moves up.
    for (std::size_t k = 1; k < out.size(); ++k)
        if (is_none(out[k].name))
            out[k] = {blank_name, blank_name.substr(0, 20), blank_name.substr(0, 2)};
    return out;
}

// Needs the case files named by cv. Everything that is read, asked or computed comes before the
// first line is printed.
void print_income_chapter13(Machine& m, const CommonValues& cv) {
    Record statement;
    statement = read_first_record(m.files, cv.case_file(".S13"), reclen::s13, s13_table());
    // Stays zero when no plan is on file, and the totals below then cover the expenses alone.
    Decimal plan_payment = 0;
    const std::string flags = read_plan_directory(m, cv);
    // The user is asked for a plan number only if the directory shows at least one plan.
    if (any_plan_on_file(flags))
        plan_payment = chapter13_plan_payment(load_plan(m, cv, prompt_plan_number(m, flags)));
    Record income;
    income = read_first_record(m.files, cv.case_file(".I13"), reclen::i13, i13_table());
    // Reads fields of `income` by reference, so the record must stay in place and unchanged until
    // the last row is printed.
    const auto f = [&income](int k) { return income.field_view(k); };

    const std::string payment_text = money_cell(plan_payment);
    // Cents are dropped from each part before adding: expenses of 1250.75 and a payment of 450
    // give 1700.
    const std::string total_text =
        money_cell(value(f(i13::total_expenses)).floor() + value(payment_text).floor());
    // Uses the total just formed, so it must follow it. Income of 2000.50 less 1700 gives 300; the
    // result is negative when expenses and payment exceed the income.
    const std::string difference_text =
        money_cell(value(f(i13::total_income)).floor() - value(total_text).floor());
    // Debtor's and spouse's business income together; unlike the two figures above, this sum keeps
    // its cents. The spouse's field lies spouse_offset after the debtor's.
    const std::string business_text =
        money_cell(value(statement.field_view(s13::business_income)) +
                   value(statement.field_view(s13::business_income + s13::spouse_offset)));
    const auto supported = chapter13_person_list(income, i13::support_persons);
    const auto additional = chapter13_person_list(income, i13::additional_dependents);
    const auto dependents = chapter13_person_list(income, i13::dependents);

    // The plan prompt comes before the printer is set up.
    PageWriter w(m, cv, LayoutNumbers{});
    // Starts with an empty line and prints through the same writer as the title.
    Sheet s{w, {}};
    print_title(w);

    // Rows 1 to 7: housing and utilities beside take-home pay and business income.
    s.left("RENT OR HOME MORTGAGE PAYMENT..........", f(i13::rent), 16)
        .right("DEBTORS TAKE HOME PAY..................", statement.field_view(s13::take_home))
        .row(4);
    s.left("UTILITIES       ELECTRICITY..", f(i13::first_utility), 26)
        .right("SPOUSES TAKE HOME PAY..................",
               statement.field_view(s13::spouse_take_home))
        .row(3);
    s.left("                WATER........", f(i13::first_utility + 1), 26).row(3);
    // The right-hand label is too long for one row: this half has no amount, and the figure
    // follows beside the second half in the next row.
    s.left("                HEAT.........", f(i13::first_utility + 2), 26)
        .blanks(10)
        .add("REGULAR INCOME AVAILABLE FROM OPERATION")
        .row(3);
    s.left("                TELEPHONE....", f(i13::first_utility + 3), 26)
        .right("OF BUSINESS OR PROFFESSION.............", business_text)
        .row(3);
    // The debtor's business is described here and the spouse's in the next row, under their
    // combined income.
    s.left("                OTHER........", f(i13::first_utility + 4), 26)
        .right_text(statement.field_view(s13::business))
        .row(3);
    s.left("                     TOTAL UTILITIES...", f(i13::total_utilities), 16)
        .right_text(statement.field_view(s13::business + s13::spouse_offset))
        .row(6);

    // Rows 8 to 15: household expenses beside the support received and its persons.
    s.left("ROUTINE HOME MAINTENANCE...............", f(i13::home_maintenance), 16)
        .right("ALIMONY OR SUPPORT PAYMENTS RECEIVED...", f(i13::support_received))
        .row(2);
    s.left("FOOD...................................", f(i13::food), 16)
        .blanks(10)
        .add("FOR WHOM ARE THESE PAYMENTS RECEIVED   ")
        .row(3);
    static constexpr std::string_view household[5] = {
        "CLOTHING...............................", "LAUNDRY AND CLEANING...................",
        "NEWSPAPERS, PERIODICALS AND BOOKS......", "DOCTOR AND MEDICAL EXPENSES............",
        "TRANSPORTATION........................."};
    // One index serves the label, its amount field and the supported person beside it, so the
    // labels must stay in the order of the fields and match the five persons in number.
    for (std::size_t k = 0; k < 5; ++k) {
        s.left(household[k], f(i13::first_household + static_cast<int>(k)), 16)
            .blanks(10)
            .add(s.on())
            .entry(supported[k])
            .add(s.off())
            .row(3);
    }
    s.left("RECREATION CLUB AND ENTERTAINMENT......", f(i13::recreation), 16).row(6);

    // Rows 16 to 24: insurance, taxes and support paid beside the other income and totals.
    s.left("INSURANCE       AUTO.........", f(i13::first_insurance), 26)
        .right("PENSION SOCIAL SECURITY OR RETIREMENT..", f(i13::pension))
        .row(3);
    s.left("                LIFE.........", f(i13::first_insurance + 1), 26)
        .right("OTHER MONTHLY INCOME...................", f(i13::other_income))
        .row(3);
    s.left("                HOME.........", f(i13::first_insurance + 2), 26)
        .right_text(f(i13::other_income_text))
        .row(3);
    // These labels come from the record, stored in pairs of label and amount. The 9 characters in
    // front and a 20-character label make up the 29 that the filler of 26 expects; the two rows
    // after it begin with 9 blanks for the same reason.
    s.add("OTHER    ").left(f(i13::other_insurance), f(i13::other_insurance + 1), 26).row(2);
    s.add("         ")
        .left(f(i13::other_insurance + 2), f(i13::other_insurance + 3), 26)
        .right("               TOTAL MONTHLY INCOME....", f(i13::total_income))
        .row(3);
    s.add("         ")
        .left(f(i13::other_insurance + 4), f(i13::other_insurance + 5), 26)
        .right("TOTAL MONTHLY EXPENSES..", f(i13::total_expenses))
        .row(3);
    // The payment is shown in the same form that went into total_text, so the printed figures
    // agree with each other.
    s.left("                     TOTAL INSURANCE...", f(i13::total_insurance), 16)
        .right("AMOUNT OF PLAN PAYMENT..", payment_text)
        .row(6);
    s.left("TAXES..................................", f(i13::taxes), 16)
        .right("TOTAL OF EXPENSES AND PLAN PAYMENT.....", total_text)
        .row(3);
    s.left("MONTHLY ALIMONY OR SUPPORT PAYMENTS....", f(i13::support_paid), 16).row(3);

    // Rows 25 to 41: the persons supported by the payments and the dependents.
    s.caption("NAME, AGE AND  RELATIONSHIP  TO YOU  OF")
        .right("DIFFERENCE.............................", difference_text)
        .row(3);
    s.caption("PERSONS  FOR WHOSE BENEFIT PAYMENTS ARE").row(3);
    s.caption("MADE.                                  ")
        .add(s.on())
        .blanks(28)
        .add("DEPENDENTS")
        .add(s.off())
        .row(3);
    // Prints five rows even when fewer dependents are named, as the blanked persons keep their
    // places; the length of the form does not depend on the data.
    for (const ListedPerson& p : dependents) s.list_row(p).row(3);
    s.caption("PAYMENTS FOR SUPPORT OF ADDITIONAL     ").row(3);
    s.left("DEPENDENTS NOT LIVING AT YOUR HOME.....", f(i13::absent_dependents_support), 16).row(3);
    s.caption("NAME, AGE AND RELATIONSHIP             ").row(3);
    for (const ListedPerson& p : additional) s.list_row(p).row(3);
    s.caption("OTHER EXPENSES (EXPLAIN)               ").row(3);

    // Rows 42 to 47: the other expenses, explanation above amount.
    for (int k = 0; k < 6; ++k) {
        // Goes straight to the writer, which is possible because the row before it left the
        // sheet's text empty. The fields alternate: k = 2 takes its explanation from other_expense
        // + 4 and its amount from + 5.
        w.line(f(i13::other_expense + 2 * k));
        // The 39 blanks take the place of a label, so 39 + 1 + 10 + 16 puts the bar at column 66
        // as in left().
        s.blanks(39)
            .add(s.on())
            .add("$")
            .add(f(i13::other_expense + 2 * k + 1))
            .add(s.off())
            .blanks(16)
            .add(s.bar())
            .row(3);
    }

    w.empty(3);
    // The stored expense total once more, without the plan payment that total_text includes.
    s.left("TOTAL ESTIMATED AVG. MONTLY EXPENSES...", f(i13::total_expenses), 16).row(2);
    w.line_of(rule_run(w.codes, code::horizontal, 132));
    w.empty(1);
    // The footer belongs to the page still open, so it comes before the form is ended.
    w.page_footer();
    w.end_form();
}

}  // namespace fd
