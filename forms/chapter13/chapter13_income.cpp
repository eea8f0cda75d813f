#include "forms/chapter13/chapter13_income.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

// .S13 fields: business or profession and its monthly income, net monthly income; debtor's
// and spouse's.
namespace s13 {
constexpr int business = 29, business_income = 30, spouse_business = 81,
              spouse_business_income = 82, take_home = 200, spouse_take_home = 201;
}

// .I13 fields.
namespace i13 {
constexpr int other_insurance = 23, other_expense = 29, support_received = 41, pension = 42,
              other_income = 43, other_income_text = 44, support_persons = 45,
              additional_dependents = 60, dependents = 75, total_utilities = 90,
              total_insurance = 91, total_income = 92, total_expenses = 93;
}

Decimal value(std::string_view text) {
    return Decimal::value_of(text);
}

std::string entry_text(const ListedPerson& p) {
    return p.name + "  " + p.relationship + " " + p.age;
}

struct Sheet {
    Machine& m;
    PrinterCodes codes;

    std::string on() const { return codes[code::heading_on]; }
    std::string off() const { return codes[code::heading_off]; }
    std::string bar() const { return codes[code::vertical]; }

    // A left item: label, amount in heading print, fillers that bring code 22 to one column.
    std::string left(std::string_view label, std::string_view amount, int filler) const {
        return std::string(label) + on() + "$" + std::string(amount) + off() + blanks(filler) +
               bar();
    }
    // A left column with no amount: a 39-character caption and the column's bar.
    std::string caption(std::string_view label) const {
        return std::string(label) + blanks(27) + bar();
    }
    std::string right(std::string_view label, std::string_view amount) const {
        return blanks(10) + std::string(label) + on() + "$" + std::string(amount) + off();
    }
    std::string right_text(std::string_view text) const {
        return blanks(10) + on() + std::string(text) + off();
    }
    // A person printed in both halves of its line.
    std::string list_row(const ListedPerson& p) const {
        return on() + entry_text(p) + blanks(11) + bar() + blanks(10) + entry_text(p) + off();
    }
    void row(const std::string& text, int empty_after) {
        print_line(m, text);
        print_empty_lines(m, empty_after);
    }
};

}  // namespace

Decimal chapter13_plan_payment(const Plan& plan) {
    for (int month = 1; month <= plan_months; ++month) {
        const Decimal& cents = plan.trustee(month);
        // Whole cents first, then whole dollars; both floors toward minus infinity. The
        // quotient of an integer by 100 is exact at two places.
        if (!cents.is_zero()) return cents.floor().divided(100, 2).floor();
    }
    return 0;
}

std::array<ListedPerson, 5> chapter13_person_list(const Record& i13, int first_field) {
    std::array<ListedPerson, 5> out;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const int f = first_field + 3 * static_cast<int>(k);
        out[k] = {i13.field(f), i13.field(f + 1), i13.field(f + 2)};
    }
    if (is_none(out[0].name)) {
        out[0].relationship = blanks(20);
        out[0].age = blanks(2);
    }
    for (std::size_t k = 1; k < out.size(); ++k)
        if (is_none(out[k].name)) out[k] = {blanks(30), blanks(20), blanks(2)};
    return out;
}

void print_income_chapter13(Machine& m, const CommonValues& cv) {
    Record statement;
    statement = read_first_record(m.files, cv.case_file(".S13"), reclen::s13, s13_table());
    Decimal plan_payment = 0;
    const std::string flags = read_plan_directory(m, cv);
    if (any_plan_on_file(flags))
        plan_payment = chapter13_plan_payment(load_plan(m, cv, prompt_plan_number(m, flags)));
    Record income;
    income = read_first_record(m.files, cv.case_file(".I13"), reclen::i13, i13_table());
    const auto f = [&income](int k) { return income.field(k); };

    const std::string payment_text = money_cell(plan_payment);
    const std::string total_text =
        money_cell(value(f(i13::total_expenses)).floor() + value(payment_text).floor());
    const std::string difference_text =
        money_cell(value(f(i13::total_income)).floor() - value(total_text).floor());
    const std::string business_text =
        money_cell(value(statement.field(s13::business_income)) +
                   value(statement.field(s13::spouse_business_income)));
    const auto supported = chapter13_person_list(income, i13::support_persons);
    const auto additional = chapter13_person_list(income, i13::additional_dependents);
    const auto dependents = chapter13_person_list(income, i13::dependents);

    Sheet s{m, {}};
    LayoutNumbers layout{};
    set_up_printer(m, s.codes, cv.printer_type, layout);
    const PrinterCodes& codes = s.codes;

    print_court_lines(m, codes, cv, 89, "INCOME/EXPENSES", "    PAGE 01");
    print_code_line(m, codes, code::title_on);
    print_empty_lines(m, 1);
    const bool wide = hp_printer(cv.printer_type);
    print_line(m, blanks(wide ? 11 : 7) + "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES");
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::title_off);
    print_empty_lines(m, 1);
    print_line(m, blanks(29) + "EXPENSES" + blanks(60) + "INCOME");
    print_empty_lines(m, 2);
    const std::string averages = "ALL DATA REPRESENTED BY AVERAGES";
    print_line(m, codes[code::heading_off] + codes[code::caption_on] + blanks(17) + averages +
                      blanks(35) + averages);
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 3);

    // Rows 1 to 7: housing and utilities beside take-home pay and business income.
    s.row(s.left("RENT OR HOME MORTGAGE PAYMENT..........", f(3), 16) +
              s.right("DEBTORS TAKE HOME PAY..................", statement.field(s13::take_home)),
          4);
    s.row(s.left("UTILITIES       ELECTRICITY..", f(4), 26) +
              s.right("SPOUSES TAKE HOME PAY..................",
                      statement.field(s13::spouse_take_home)),
          3);
    s.row(s.left("                WATER........", f(5), 26), 3);
    s.row(s.left("                HEAT.........", f(6), 26) + blanks(10) +
              "REGULAR INCOME AVAILABLE FROM OPERATION",
          3);
    s.row(s.left("                TELEPHONE....", f(7), 26) +
              s.right("OF BUSINESS OR PROFFESSION.............", business_text),
          3);
    s.row(s.left("                OTHER........", f(8), 26) +
              s.right_text(statement.field(s13::business)),
          3);
    s.row(s.left("                     TOTAL UTILITIES...", f(i13::total_utilities), 16) +
              s.right_text(statement.field(s13::spouse_business)),
          6);

    // Rows 8 to 15: household expenses beside the support received and its persons.
    s.row(s.left("ROUTINE HOME MAINTENANCE...............", f(9), 16) +
              s.right("ALIMONY OR SUPPORT PAYMENTS RECEIVED...", f(i13::support_received)),
          2);
    s.row(s.left("FOOD...................................", f(10), 16) + blanks(10) +
              "FOR WHOM ARE THESE PAYMENTS RECEIVED   ",
          3);
    static constexpr std::string_view household[5] = {
        "CLOTHING...............................", "LAUNDRY AND CLEANING...................",
        "NEWSPAPERS, PERIODICALS AND BOOKS......", "DOCTOR AND MEDICAL EXPENSES............",
        "TRANSPORTATION........................."};
    for (std::size_t k = 0; k < 5; ++k)
        s.row(s.left(household[k], f(11 + static_cast<int>(k)), 16) +
                  s.right_text(entry_text(supported[k])),
              3);
    s.row(s.left("RECREATION CLUB AND ENTERTAINMENT......", f(16), 16), 6);

    // Rows 16 to 24: insurance, taxes and support paid beside the other income and totals.
    s.row(s.left("INSURANCE       AUTO.........", f(20), 26) +
              s.right("PENSION SOCIAL SECURITY OR RETIREMENT..", f(i13::pension)),
          3);
    s.row(s.left("                LIFE.........", f(21), 26) +
              s.right("OTHER MONTHLY INCOME...................", f(i13::other_income)),
          3);
    s.row(s.left("                HOME.........", f(22), 26) +
              s.right_text(f(i13::other_income_text)),
          3);
    s.row(s.left("OTHER    " + f(i13::other_insurance), f(24), 26), 2);
    s.row(s.left("         " + f(25), f(26), 26) +
              s.right("               TOTAL MONTHLY INCOME....", f(i13::total_income)),
          3);
    s.row(s.left("         " + f(27), f(28), 26) +
              s.right("TOTAL MONTHLY EXPENSES..", f(i13::total_expenses)),
          3);
    s.row(s.left("                     TOTAL INSURANCE...", f(i13::total_insurance), 16) +
              s.right("AMOUNT OF PLAN PAYMENT..", payment_text),
          6);
    s.row(s.left("TAXES..................................", f(17), 16) +
              s.right("TOTAL OF EXPENSES AND PLAN PAYMENT.....", total_text),
          3);
    s.row(s.left("MONTHLY ALIMONY OR SUPPORT PAYMENTS....", f(18), 16), 3);

    // Rows 25 to 41: the persons supported by the payments and the dependents.
    s.row(s.caption("NAME, AGE AND  RELATIONSHIP  TO YOU  OF") +
              s.right("DIFFERENCE.............................", difference_text),
          3);
    s.row(s.caption("PERSONS  FOR WHOSE BENEFIT PAYMENTS ARE"), 3);
    s.row(s.caption("MADE.                                  ") + s.on() + blanks(28) +
              "DEPENDENTS" + s.off(),
          3);
    for (const ListedPerson& p : dependents) s.row(s.list_row(p), 3);
    s.row(s.caption("PAYMENTS FOR SUPPORT OF ADDITIONAL     "), 3);
    s.row(s.left("DEPENDENTS NOT LIVING AT YOUR HOME.....", f(19), 16), 3);
    s.row(s.caption("NAME, AGE AND RELATIONSHIP             "), 3);
    for (const ListedPerson& p : additional) s.row(s.list_row(p), 3);
    s.row(s.caption("OTHER EXPENSES (EXPLAIN)               "), 3);

    // Rows 42 to 47: the other expenses, explanation above amount.
    for (int k = 0; k < 6; ++k) {
        print_line(m, f(i13::other_expense + 2 * k));
        s.row(blanks(39) + s.on() + "$" + f(i13::other_expense + 2 * k + 1) + s.off() + blanks(16) +
                  s.bar(),
              3);
    }

    print_empty_lines(m, 3);
    print_line(m, s.left("TOTAL ESTIMATED AVG. MONTLY EXPENSES...", f(i13::total_expenses), 16));
    print_empty_lines(m, 2);
    print_line(m, rule(codes, code::horizontal, 132));
    print_empty_lines(m, 1);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
