#include "forms/chapter13/plan_summary.hpp"

#include <array>
#include <string>
#include <vector>

#include "forms/chapter13/plan_computation.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace pl {
constexpr int name = 1, claim = 2, value = 3, scheduled = 4, klass = 8, rate = 11, collateral = 13,
              remarks = 14;
}

// The form's line counter: most sections end the page once a row brings it above 210. It
// counts what the form says, not every line printed (the first page's lines above the
// mortgage rows, the mortgage section's end and the secured head go uncounted); a page's
// length on paper is the printer description's matter.
constexpr int page_limit = 210;

std::string space_lines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " \r\n";
    return s;
}

// "LAST, FIRST M." from three consecutive fields.
std::string short_name(const Record& bsc, int last_field) {
    return rtrim(bsc.field(last_field)) + ", " + rtrim(bsc.field(last_field + 1)) + " " +
           bsc.field(last_field + 2).substr(0, 1) + ".";
}

std::string dollars(const Decimal& cents, std::string_view pic) {
    return picture(cents * Decimal::value_of(".01"), pic);
}

struct Summary {
    Machine& m;
    const CommonValues& cv;
    PrinterCodes codes;
    int page = 1;
    int counter = 0;

    bool full() const { return counter > page_limit; }

    void line(std::string_view s) { print_line(m, s); }
    void text(std::string_view s) { print_text(m, s); }
    void empty(int n) { print_empty_lines(m, n); }
    void spaces(int n) { print_text(m, space_lines(n)); }
    void code_line(int k) { print_code_line(m, codes, k); }
    void footer() { print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter); }
    std::string rule(int n) const { return fd::rule(codes, code::horizontal, n); }

    // Items 2 to 9 of the heading, the same on every page.
    void heading_lines() {
        line("UNITED STATES BANKRUPTCY COURT" + blanks(89) + "PLAN SUMMARY");
        line(blanks(50) + cv.comment);
        empty(1);
        const int gap =
            102 - static_cast<int>(cv.state.size()) - static_cast<int>(cv.district.size());
        line(cv.district + " DISTRICT OF " + cv.state + "    " + blanks(gap) + "PAGE " +
             number_text(page));
        empty(2);
        line(cv.case_number);
        code_line(code::title_on);
        const bool wide = hp_printer(cv.printer_type);
        line(blanks(wide ? 30 : 23) + "CHAPTER 13 PLAN (SUMMARY)");
        empty(1);
        code_line(code::title_off);
        code_line(code::heading_off);
        empty(3);
    }

    void first_heading() {
        text(codes[code::heading_start] + codes[code::heading_on]);
        heading_lines();
        code_line(code::caption_on);
        line(rule(132));
        empty(4);
    }

    void continuation_heading() {
        text(codes[code::heading_on]);
        heading_lines();
        line(rule(132));
        empty(4);
    }

    // Two empty lines, the footer, and the next page's heading.
    void end_page(int next_counter) {
        empty(2);
        footer();
        ++page;
        continuation_heading();
        counter = next_counter;
    }

    // The column head of a creditor section, from the title to the rule and its empty lines.
    void section_head(std::string_view title, std::string_view columns) {
        line(title);
        empty(3);
        line(columns);
        empty(1);
        line(blanks(10) + rule(115));
        empty(3);
    }

    void section_end() {
        code_line(code::heading_off);
        empty(3);
    }
};

void print_debtor_block(Summary& s, const Record& bsc, const Record& attorney, const Plan& plan) {
    std::array<std::string, 5> att;
    const int fields[5] = {1, 2, 3, 4, 6};
    for (int i = 0; i < 5; ++i) att[static_cast<std::size_t>(i)] = attorney.field(fields[i]);
    for (int i : {2, 3})
        if (is_none(att[static_cast<std::size_t>(i)])) att[static_cast<std::size_t>(i)] = " ";

    const std::string debtor = short_name(bsc, 7);
    const std::string spouse = is_none(bsc.field(29)) ? " " : short_name(bsc, 29);
    const std::string city = rtrim(bsc.field(18)) + " " + bsc.field(19) + " " + bsc.field(20);
    const bool second_line = !is_none(bsc.field(17));
    const std::string left[5] = {debtor, spouse, bsc.field(16), second_line ? bsc.field(17) : city,
                                 second_line ? city : " "};

    s.line(s.codes[code::caption_off] + s.codes[code::heading_on]);
    s.line("DEBTOR(S):" + blanks(60) + "ATTORNEY: " + s.codes[code::heading_off]);
    for (int i = 0; i < 5; ++i) {
        s.empty(3);
        const std::string& l = left[i];
        s.line(blanks(10) + l + blanks(70 - static_cast<int>(l.size())) +
               att[static_cast<std::size_t>(i)]);
    }
    s.empty(2);
    s.code_line(code::heading_on);
    s.line("PHONE # : " + s.codes[code::heading_off] + bsc.field(15) + blanks(74) +
           "FIRST PAYMENT DUE : " + plan.field(4));
    s.empty(3);
}

void print_income_line(Summary& s, const Record& i13) {
    const std::string& on = s.codes[code::heading_on];
    const std::string& off = s.codes[code::heading_off];
    s.line("DEBTOR(S) TAKE HOME PAY " + on + "$" + i13.field(92) + off + "          EXPENSES " +
           on + "$" + i13.field(93) + off + "          SURPLUS " + on + "$" + i13.field(94));
    s.code_line(code::heading_off);
    s.empty(4);
}

// Returns the number of lines the sentence takes.
int print_plan_payments(Summary& s, const PlanPayments& p) {
    s.text(s.codes[code::heading_on] + "PLAN PAYMENTS :" + s.codes[code::heading_off] +
           "  Debtor(s) to make payments of ");
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        // Two runs to a line.
        if (i >= 2 && i % 2 == 0) {
            s.line(" ");
            s.spaces(2);
            s.text(blanks(47));
        }
        s.text(dollar_text(dollars(p.runs[i].amount, "###,###.##")) + " for " +
               std::to_string(p.runs[i].months) + " months");
        if (i + 1 < p.runs.size()) s.text(" and ");
    }
    s.line(" for a total of $" + dollars(p.total, "###,###.##"));
    s.empty(4);
    return std::max(1, static_cast<int>((p.runs.size() + 1) / 2));
}

void print_administrative(Summary& s, const AttorneyFees& fees) {
    s.line(s.codes[code::heading_on] + "ADMINISTRATIVE:" + s.codes[code::heading_off] +
           "  Estimated debtor(s) attorney fees of $" + picture(fees.fees, "###,###.##") +
           " with $" + picture(fees.through_plan, "###,###.##") + " thru the plan.");
    s.empty(4);
}

std::string marker(const Record& c, std::vector<const Record*>& remarks) {
    if (is_none(c.field(pl::remarks))) return " ";
    remarks.push_back(&c);
    return "*";
}

void print_mortgages(Summary& s, const Plan& plan, const std::vector<Record>& creditors,
                     int sentence_lines, std::vector<const Record*>& remarks) {
    const MonthYear start = direct_start(plan);
    s.line(s.codes[code::heading_on] + "HOME MORTGAGE :" + s.codes[code::heading_off] +
           "  Regular mortgage payments on all liens to be -DIRECT- by debtor beginning " +
           start.month + ", " + number_text(start.year) + ".");
    s.empty(3);
    s.line("                 Arrearages to be paid by Trustee as follows:");
    s.empty(4);
    s.line(
        " MORTGAGE HOLDER                                                      TOTAL ARREARAGE "
        "   THROUGH   PERCENT%   MONTHLY PAYMENT");
    s.empty(1);
    s.line(blanks(10) + s.rule(115));
    s.empty(3);
    s.counter = 75 + 3 * sentence_lines;
    s.text(s.codes[code::heading_on]);
    const std::string date = plan.field(3);
    const std::string through = date.substr(0, 2) + "/" + date.substr(6, 2);
    for (const Record& c : creditors) {
        if (c.field(pl::klass) != "M") continue;
        s.line(marker(c, remarks) + c.field(pl::name) + blanks(39) + "$" +
               amount_cell(c.field(pl::scheduled)) + blanks(8) + through + blanks(6) +
               c.field(pl::rate) + blanks(6) + payment_text(c));
        s.empty(3);
        s.counter += 4;
        // Checked like the secured rows: left unchecked, a long mortgage list would run on
        // past any sheet before the first check of the next section.
        if (s.full()) s.end_page(20);
    }
    s.section_end();
}

void print_secured(Summary& s, const std::vector<Record>& creditors,
                   std::vector<const Record*>& remarks) {
    s.section_head(
        " SECURED CREDITORS",
        " CREDITOR                            COLLATERAL                                 "
        "                  CLAIM $   VALUE $ IT PAYMENT");
    s.text(s.codes[code::heading_on]);
    for (const Record& c : creditors) {
        if (c.field(pl::klass) != "S") continue;
        const std::string collateral = c.field(pl::collateral);
        s.line(marker(c, remarks) + c.field(pl::name) + " " + collateral.substr(0, 60) + " $" +
               amount_cell(c.field(pl::claim)) + " $" + amount_cell(c.field(pl::value)) + " " +
               trim(c.field(pl::rate)) + " " + payment_text(c));
        int more = 0;
        for (std::size_t at = 60; at < 240; at += 60) {
            if (collateral[at] == ' ') continue;
            s.spaces(2);
            s.line(blanks(37) + collateral.substr(at, 60));
            ++more;
        }
        s.empty(3);
        s.counter += 4 + 3 * more;
        if (s.full()) s.end_page(20);
    }
    s.section_end();
}

void print_classified(Summary& s, const std::vector<Record>& creditors, std::string_view klass,
                      std::string_view title, std::string_view columns) {
    s.section_head(title, columns);
    s.text(s.codes[code::heading_on]);
    s.counter += 14;
    for (const Record& c : creditors) {
        if (c.field(pl::klass) != klass) continue;
        const std::string remarks = c.field(pl::remarks);
        s.line(" " + c.field(pl::name) + " " + remarks.substr(0, 50) + blanks(19) + " $" +
               amount_cell(c.field(pl::scheduled)) + " " + payment_text(c));
        const bool second = remarks[50] != ' ';
        if (second) {
            s.spaces(2);
            s.line(blanks(37) + remarks.substr(50, 50));
        }
        s.empty(3);
        s.counter += second ? 7 : 4;
        if (s.full()) s.end_page(20);
    }
    s.section_end();
}

void print_unsecured(Summary& s, const Plan& plan, const std::vector<Record>& creditors) {
    s.line("UNSECURED CREDITORS :  PAID AT APPROX- " + plan.field(2) +
           "% / TOTAL OF ALL UNSECURED NON-CONTINGENT/DISPUTED (INCLUDING DEFICIENCES) DEBT = " +
           picture(Decimal::value_of(plan.field(8)), "###,###"));
    s.empty(3);
    s.section_head("(CONT./DISP.) = CONTINGENT AND DISPUTED",
                   " CREDITOR                                          AMOUNT    CREDITOR          "
                   "                                 AMOUNT");
    s.text(s.codes[code::heading_on]);
    s.counter += 18;
    for (const UnsecuredRow& r : unsecured_rows(creditors)) {
        s.line(r.left_name + " " + r.left_amount + "  " + r.right_name + " " + r.right_amount);
        s.spaces(3);
        s.counter += 4;
        if (s.full()) s.end_page(20);
    }
}

void print_remarks(Summary& s, const Plan& plan, const std::vector<const Record*>& remarks) {
    const std::string plan_remarks = plan.field(10);
    if (!is_none(plan_remarks)) {
        s.line("* REMARKS REGARDING THIS PLAN");
        s.spaces(3);
        s.line(blanks(5) + plan_remarks);
        s.spaces(3);
        s.counter += 8;
    }
    s.line("* REMARKS REGARDING CREDITORS");
    s.spaces(3);
    s.counter += 4;
    for (const Record* c : remarks) {
        if (s.full()) {
            s.end_page(24);
            s.line("* REMARKS REGARDING CREDITORS (CON'T)");
            s.spaces(3);
        }
        const std::string r = c->field(pl::remarks);
        s.line(c->field(pl::name));
        s.empty(3);
        s.line(blanks(5) + r.substr(0, 50) + " " + r.substr(50, 50));
        s.empty(4);
        s.counter += 9;
    }
}

void summary_title(Summary& s) {
    s.line(blanks(24) +
           "S U M M A R Y  O F  P A Y M E N T S  ( P A Y M E N T  A M O U N T x M O N T H S )");
    s.spaces(7);
    s.counter = 28;
}

void print_payment_summary(Summary& s, const std::vector<Record>& creditors) {
    ++s.page;
    s.empty(216 - s.counter);
    s.footer();
    s.continuation_heading();
    summary_title(s);
    for (std::size_t i = 0; i < creditors.size(); ++i) {
        if (!in_payment_summary(creditors, i)) continue;
        const Record& c = creditors[i];
        const std::vector<PaymentRun> runs = creditor_payment_runs(c);
        s.text(c.field(pl::name) + " ");
        for (std::size_t r = 0; r < runs.size(); ++r) {
            // Seven runs to a line.
            if (r >= 7 && r % 7 == 0) {
                s.line(" ");
                s.spaces(2);
                s.text(blanks(36));
            }
            s.text(dollars(runs[r].amount, "##,###.##") + "x" + std::to_string(runs[r].months) +
                   (r + 1 < runs.size() ? "/" : " "));
        }
        s.line(" ");
        s.spaces(3);
        s.counter += 4 * static_cast<int>((runs.size() + 6) / 7);
        if (s.counter > 205) {
            s.empty(2);
            s.footer();
            ++s.page;
            s.continuation_heading();
            summary_title(s);
        }
    }
}

void print_monthly_table(Summary& s, const Plan& plan, const std::vector<Record>& creditors) {
    ++s.page;
    s.empty(211 - s.counter);
    s.footer();
    s.counter = 20;
    s.text(s.codes[code::heading_start]);
    s.continuation_heading();
    const std::vector<SummaryRow> rows = summary_rows(creditors);

    for (const int g : month_blocks(plan)) {
        auto block_head = [&] {
            s.empty(4);
            std::string head = g <= 7 ? "NAME OF CREDITOR                         INT%     "
                                      : "NAME OF CREDITOR                         INT%    ";
            for (int month = g; month < g + 6; ++month) {
                if (month > g) head += blanks(month < 10 ? 10 : 9);
                head += number_text(month);
            }
            s.line(head);
            s.empty(1);
            s.line(s.rule(123));
            s.empty(2);
        };
        auto six = [&](auto amount_of) {
            std::string cells;
            for (int month = g; month < g + 6; ++month)
                cells += dollars(amount_of(month), "  $##,###.##");
            return cells;
        };
        auto page_break = [&] {
            s.spaces(2);
            s.footer();
            ++s.page;
            s.continuation_heading();
            s.counter = 29;
            block_head();
        };
        block_head();
        s.counter += 9;
        for (const SummaryRow& r : rows) {
            s.line(r.name + "  " + r.rate + "  " +
                   six([&](int month) { return r.cents[static_cast<std::size_t>(month - 1)]; }));
            s.empty(2);
            s.counter += 3;
            if (s.counter > 215) page_break();
        }
        s.line("UNSECUREDS" + blanks(32) + six([&](int month) { return plan.unsecured(month); }));
        s.empty(2);
        s.counter += 3;
        s.line("TOTAL PAID TO TRUSTEE THIS MONTH          " +
               six([&](int month) { return plan.trustee(month); }));
        s.empty(2);
        s.counter += 3;
        if (s.counter > 215) page_break();
    }
    s.empty(216 - s.counter);
    s.footer();
}

}  // namespace

void plan_continuation_heading(Machine& m, int page, const PrinterCodes& codes,
                               const CommonValues& cv) {
    Summary s{m, cv, codes, page, 0};
    s.continuation_heading();
}

void print_plan_summary(Machine& m, const CommonValues& cv) {
    Record bsc, i13, attorney;
    bsc = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    i13 = read_first_record(m.files, cv.case_file(".I13"), reclen::i13, i13_table());
    attorney = read_first_record(m.files, "ATTORNEY.DAT", reclen::attorney, attorney_layout());
    const int plan_number = choose_plan(m, cv);
    if (plan_number == 0) return;
    const char rounding = ask_rounding(m);
    const Plan plan = load_plan(m, cv, plan_number);
    const std::vector<Record> creditors = load_creditors(m, cv, plan_number);
    const PlanPayments payments = plan_payment_runs(plan, rounding);
    const AttorneyFees fees = attorney_fees(creditors);

    Summary s{m, cv, {}, 1, 0};
    LayoutNumbers layout{0, 0, 0};
    set_up_printer(m, s.codes, cv.printer_type, layout);

    std::vector<const Record*> remarks;
    s.first_heading();
    print_debtor_block(s, bsc, attorney, plan);
    print_income_line(s, i13);
    const int sentence_lines = print_plan_payments(s, payments);
    print_administrative(s, fees);
    print_mortgages(s, plan, creditors, sentence_lines, remarks);
    print_secured(s, creditors, remarks);
    print_classified(
        s, creditors, "P", " PRIORITY CREDITORS",
        " CREDITOR                                                                     "
        "                             SCHED $  PAYMENT");
    print_classified(
        s, creditors, "I", " SPECIAL CLASS CREDITORS",
        " CREDITOR                            BASIC FOR CLASSIFICATION                  "
        "                            SCHED $  PAYMENT");
    print_unsecured(s, plan, creditors);
    print_remarks(s, plan, remarks);
    print_payment_summary(s, creditors);
    print_monthly_table(s, plan, creditors);
    // Like every other form, the end-of-form code after the last page on this printer.
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, s.codes, code::end_of_form);
}

}  // namespace fd
