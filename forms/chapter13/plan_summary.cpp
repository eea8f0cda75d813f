/*
 * Prints the plan summary through one PageWriter, from the case, income, attorney, plan and
 * creditor records. The prompts come first; the sections then run in a fixed order, because they
 * share the writer's page number and line counter and hand values on: the length of the payments
 * sentence sets the mortgage section's counter, and the mortgage and secured rows collect the
 * remarks printed later. Lines are counted by hand beside the code that prints them, so a change
 * to a row's spacing needs the same change in its count.
 */
#include "forms/chapter13/plan_summary.hpp"

#include <array>
#include <string>
#include <vector>

#include "forms/chapter13/plan_computation.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

// The form's line counter: most sections end the page once a row brings it above 210. It
// counts what the form says, not every line printed (the first page's lines above the
// mortgage rows, the mortgage section's end and the secured head go uncounted); a page's
// length on paper is the printer description's matter.
constexpr int page_limit = 210;

// n lines of one blank.
void space_lines(PageWriter& w, int n) {
    for (int i = 0; i < n; ++i) w.text(" \r\n");
}

// "LAST, FIRST M." from three consecutive fields.
std::string short_name(const Record& bsc, int last_field) {
    std::string name(rtrim_view(bsc.field_view(last_field)));
    name.append(", ").append(rtrim_view(bsc.field_view(last_field + 1))).append(" ");
    return name.append(bsc.field_view(last_field + 2).substr(0, 1)).append(".");
}

// Cents printed as dollars in a picture, appended to `out`.
void append_dollars(std::string& out, const Decimal& cents, const NumericPicture& pic) {
    // The point moves two places, so 123456 cents print as 1,234.56; amounts already in dollars
    // must not come through here.
    pic.append(out, cents.point_moved_left(2));
}

std::string dollars(const Decimal& cents, std::string_view pic) {
    std::string out;
    append_dollars(out, cents, NumericPicture(pic));
    return out;
}

bool page_full(const PageWriter& w) {
    return w.counter > page_limit;
}

CharRun rule_of(const PageWriter& w, int n) {
    return rule_run(w.codes, code::horizontal, n);
}

// Items 2 to 9 of the heading, the same on every page.
void print_heading_lines(PageWriter& w) {
    const CommonValues& cv = w.cv;
    w.line_of("UNITED STATES BANKRUPTCY COURT", blank_run(89), "PLAN SUMMARY");
    w.line_of(blank_run(50), cv.comment);
    w.empty(1);
    // The gap takes up what the two names leave, so PAGE starts in column 120 whatever their
    // lengths: the fixed texts are 13 and 4 characters, and 13 + 4 + 102 is 119.
    const int gap = 102 - static_cast<int>(cv.state.size()) - static_cast<int>(cv.district.size());
    w.line_of(cv.district, " DISTRICT OF ", cv.state, "    ", blank_run(gap), "PAGE ",
              number_text(w.page));
    w.empty(2);
    w.line(cv.case_number);
    w.code_line(code::title_on);
    w.line_of(w.title_run(23, 30), "CHAPTER 13 PLAN (SUMMARY)");
    w.empty(1);
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.empty(3);
}

void print_first_heading(PageWriter& w) {
    w.text(w.code(code::heading_start));
    w.text(w.code(code::heading_on));
    print_heading_lines(w);
    // The caption mode is still on when this returns; print_debtor_block() turns it off, so that
    // has to come next.
    w.code_line(code::caption_on);
    w.line_of(rule_of(w, 132));
    w.empty(4);
}

void print_continuation_heading(PageWriter& w) {
    w.text(w.code(code::heading_on));
    print_heading_lines(w);
    w.line_of(rule_of(w, 132));
    w.empty(4);
}

// Two empty lines, the footer, and the next page's heading.
void end_page(PageWriter& w, int next_counter) {
    w.empty(2);
    w.page_footer();
    // The number must rise before the heading, which prints it. The caller gives the counter for
    // what the new page already holds: 20 for the heading, 24 when a title follows.
    ++w.page;
    print_continuation_heading(w);
    w.counter = next_counter;
}

// The column head of a creditor section, from the title to the rule and its empty lines.
void print_section_head(PageWriter& w, std::string_view title, std::string_view columns) {
    w.line(title, 3);
    w.line(columns, 1);
    w.line_of(blank_run(10), rule_of(w, 115));
    w.empty(3);
}

void print_section_end(PageWriter& w) {
    w.code_line(code::heading_off);
    w.empty(3);
}

void print_debtor_block(PageWriter& w, const Record& bsc, const Record& attorney,
                        const Plan& plan) {
    // The texts of both columns are views of the records or of the names put together here.
    std::array<std::string_view, 5> att;
    namespace a = rec::attorney;
    const int fields[5] = {a::name, a::first_line, a::first_line + 1, a::first_line + 2,
                           a::last_line};
    for (std::size_t i = 0; i < 5; ++i) att[i] = attorney.field_view(fields[i]);
    for (std::size_t i : {2, 3})
        if (is_none(att[i])) att[i] = " ";

    namespace b = rec::bsc;
    const std::string debtor = short_name(bsc, b::last_name);
    const std::string spouse =
        is_none(bsc.field_view(b::joint_last_name)) ? " " : short_name(bsc, b::joint_last_name);
    std::string city(rtrim_view(bsc.field_view(b::city)));
    city.append(" ").append(bsc.field_view(b::state)).append(" ").append(bsc.field_view(b::zip));
    const std::string_view street_2 = bsc.field_view(b::street_2);
    const bool second_line = !is_none(street_2);
    // Without a second street line the city moves up to the fourth row and the fifth is blank, so
    // both columns have five rows. Some of these views point into the strings above, which must
    // live until the loop ends.
    const std::string_view left[5] = {debtor, spouse, bsc.field_view(b::street),
                                      second_line ? street_2 : std::string_view(city),
                                      second_line ? std::string_view(city) : " "};

    w.line_of(w.code(code::caption_off), w.code(code::heading_on));
    w.line_of("DEBTOR(S):", blank_run(60), "ATTORNEY: ", w.code(code::heading_off));
    for (std::size_t i = 0; i < 5; ++i) {
        w.empty(3);
        w.line_of(blank_run(10), left[i], blank_run(70 - static_cast<int>(left[i].size())), att[i]);
    }
    w.empty(2);
    w.code_line(code::heading_on);
    w.line_of("PHONE # : ", w.code(code::heading_off), bsc.field_view(b::telephone), blank_run(74),
              "FIRST PAYMENT DUE : ", plan.record.field_view(rec::plo::first_payment_date));
    w.empty(3);
}

void print_income_line(PageWriter& w, const Record& i13) {
    const std::string& on = w.code(code::heading_on);
    const std::string& off = w.code(code::heading_off);
    w.line_of("DEBTOR(S) TAKE HOME PAY ", on, "$", i13.field_view(rec::i13::total_income), off,
              "          EXPENSES ", on, "$", i13.field_view(rec::i13::total_expenses), off,
              "          SURPLUS ", on, "$", i13.field_view(rec::i13::surplus));
    w.code_line(code::heading_off);
    w.empty(4);
}

// Returns the number of lines the sentence takes.
int print_plan_payments(PageWriter& w, const PlanPayments& p) {
    w.text(w.code(code::heading_on));
    w.text("PLAN PAYMENTS :");
    w.text(w.code(code::heading_off));
    w.text("  Debtor(s) to make payments of ");
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        // Two runs to a line.
        if (i >= 2 && i % 2 == 0) {
            // The third, fifth and later odd runs start a new line. Its indent of 47 is the 15
            // characters of the label plus the 32 of the words up to the first amount, so the
            // amounts line up.
            w.line(" ");
            space_lines(w, 2);
            w.text(blank_run(47));
        }
        w.text("$");
        w.text(dollars(p.runs[i].amount, "###,###.##"));
        w.text(" for ");
        w.text(std::to_string(p.runs[i].months));
        w.text(" months");
        if (i + 1 < p.runs.size()) w.text(" and ");
    }
    w.line_of(" for a total of $", dollars(p.total, "###,###.##"));
    w.empty(4);
    // Two runs to a line, rounded up: five runs give 3. print_mortgages() needs this to start its
    // counter.
    return std::max(1, static_cast<int>((p.runs.size() + 1) / 2));
}

// The fees are whole dollars already, so they go straight into the picture and not through
// dollars(), which would divide them by 100.
void print_administrative(PageWriter& w, const AttorneyFees& fees) {
    w.line_of(w.code(code::heading_on), "ADMINISTRATIVE:", w.code(code::heading_off),
              "  Estimated debtor(s) attorney fees of $", picture(fees.fees, "###,###.##"),
              " with $", picture(fees.through_plan, "###,###.##"), " thru the plan.");
    w.empty(4);
}

// Has a side effect: each call on a creditor with remarks also adds it to the list, so it must be
// called once per printed row, or the remark prints twice.
std::string_view marker(const Record& c, std::vector<Record>& remarks) {
    if (is_none(c.field_view(rec::pl::remarks))) return " ";
    // A copy is kept because the walk reads the next creditor into the same record.
    remarks.push_back(c);
    return "*";
}

void print_mortgages(PageWriter& w, const Plan& plan, const PlanCreditors& creditors,
                     int sentence_lines, std::vector<Record>& remarks) {
    const MonthYear start = direct_start(plan);
    w.line_of(w.code(code::heading_on), "HOME MORTGAGE :", w.code(code::heading_off),
              "  Regular mortgage payments on all liens to be -DIRECT- by debtor beginning ",
              start.month, ", ", number_text(start.year), ".");
    w.empty(3);
    w.line("                 Arrearages to be paid by Trustee as follows:");
    w.empty(4);
    w.line(
        " MORTGAGE HOLDER                                                      TOTAL ARREARAGE "
        "   THROUGH   PERCENT%   MONTHLY PAYMENT");
    w.empty(1);
    w.line_of(blank_run(10), rule_of(w, 115));
    w.empty(3);
    // The counter is set, not added to, as the sections above do not count their lines. Each
    // sentence line stands for three, itself and two blank ones: one line gives 78 and three give
    // 84.
    w.counter = 75 + 3 * sentence_lines;
    w.text(w.code(code::heading_on));
    const std::string date = plan.field(rec::plo::reference_date);
    // Month and year of the reference date, so 12 and 91 print as 12/91 while the direct payments
    // above start in JANUARY 1992.
    const std::string through = date.substr(0, 2) + "/" + date.substr(6, 2);
    for (const Record& c : creditors) {
        if (c.field_view(rec::pl::klass) != "M") continue;
        w.line_of(marker(c, remarks), c.field_view(rec::pl::name), blank_run(39), "$",
                  amount_cell(c.field_view(rec::pl::scheduled)), blank_run(8), through,
                  blank_run(6), c.field_view(rec::pl::rate), blank_run(6), payment_text(c));
        w.empty(3);
        // One row and three empty lines. From 78, the 34th row brings the counter to 214, over the
        // limit of 210.
        w.counter += 4;
        // Checked like the secured rows: left unchecked, a long mortgage list would run on
        // past any sheet before the first check of the next section.
        if (page_full(w)) end_page(w, 20);
    }
    print_section_end(w);
}

void print_secured(PageWriter& w, const PlanCreditors& creditors, std::vector<Record>& remarks) {
    print_section_head(
        w, " SECURED CREDITORS",
        " CREDITOR                            COLLATERAL                                 "
        "                  CLAIM $   VALUE $ IT PAYMENT");
    w.text(w.code(code::heading_on));
    for (const Record& c : creditors) {
        if (c.field_view(rec::pl::klass) != "S") continue;
        const std::string_view collateral = c.field_view(rec::pl::collateral);
        w.line_of(marker(c, remarks), c.field_view(rec::pl::name), " ", collateral.substr(0, 60),
                  " $", amount_cell(c.field_view(rec::pl::claim)), " $",
                  amount_cell(c.field_view(rec::pl::value)), " ", trim(c.field_view(rec::pl::rate)),
                  " ", payment_text(c));
        int more = 0;
        for (std::size_t at = 60; at < 240; at += 60) {
            // The first character alone decides whether a piece is printed, and a skipped piece
            // does not stop the ones after it. The field must be at least 240 characters long for
            // this indexing.
            if (collateral[at] == ' ') continue;
            space_lines(w, 2);
            w.line_of(blank_run(37), collateral.substr(at, 60));
            ++more;
        }
        w.empty(3);
        // Each further piece takes three lines, two blank and its own, so two of them make the row
        // count 10.
        w.counter += 4 + 3 * more;
        if (page_full(w)) end_page(w, 20);
    }
    print_section_end(w);
}

// These classes print their remarks in the row itself, which is why marker() is not used and they
// do not appear again among the collected remarks.
void print_classified(PageWriter& w, const PlanCreditors& creditors, std::string_view klass,
                      std::string_view title, std::string_view columns) {
    print_section_head(w, title, columns);
    w.text(w.code(code::heading_on));
    w.counter += 14;
    for (const Record& c : creditors) {
        if (c.field_view(rec::pl::klass) != klass) continue;
        const std::string_view remarks = c.field_view(rec::pl::remarks);
        w.line_of(" ", c.field_view(rec::pl::name), " ", remarks.substr(0, 50), blank_run(19), " $",
                  amount_cell(c.field_view(rec::pl::scheduled)), " ", payment_text(c));
        // The 51st character decides on the second line; with it the row counts 7, the usual four
        // plus two blank lines and the text.
        const bool second = remarks[50] != ' ';
        if (second) {
            space_lines(w, 2);
            w.line_of(blank_run(37), remarks.substr(50, 50));
        }
        w.empty(3);
        w.counter += second ? 7 : 4;
        if (page_full(w)) end_page(w, 20);
    }
    print_section_end(w);
}

void print_unsecured(PageWriter& w, const Plan& plan, const PlanCreditors& creditors) {
    w.line_of(
        "UNSECURED CREDITORS :  PAID AT APPROX- ",
        plan.record.field_view(rec::plo::unsecured_percent),
        "% / TOTAL OF ALL UNSECURED NON-CONTINGENT/DISPUTED (INCLUDING DEFICIENCES) DEBT = ",
        picture(Decimal::value_of(plan.record.field_view(rec::plo::unsecured_total)), "###,###"));
    w.empty(3);
    print_section_head(
        w, "(CONT./DISP.) = CONTINGENT AND DISPUTED",
        " CREDITOR                                          AMOUNT    CREDITOR          "
        "                                 AMOUNT");
    w.text(w.code(code::heading_on));
    // 14 for the section head, as in the classified sections, and 4 for the sentence above it with
    // its three empty lines.
    w.counter += 18;
    for (const UnsecuredRow& r : unsecured_rows(creditors)) {
        w.line_of(r.left_name, " ", r.left_amount, "  ", r.right_name, " ", r.right_amount);
        space_lines(w, 3);
        w.counter += 4;
        if (page_full(w)) end_page(w, 20);
    }
}

void print_remarks(PageWriter& w, const Plan& plan, const std::vector<Record>& remarks) {
    const std::string_view plan_remarks = plan.record.field_view(rec::plo::remarks);
    if (!is_none(plan_remarks)) {
        w.line("* REMARKS REGARDING THIS PLAN");
        space_lines(w, 3);
        w.line_of(blank_run(5), plan_remarks);
        space_lines(w, 3);
        w.counter += 8;
    }
    w.line("* REMARKS REGARDING CREDITORS");
    space_lines(w, 3);
    w.counter += 4;
    for (const Record& c : remarks) {
        // Checked before a remark and not after, so no page is opened with the repeated title and
        // nothing under it.
        if (page_full(w)) {
            end_page(w, 24);
            w.line("* REMARKS REGARDING CREDITORS (CON'T)");
            space_lines(w, 3);
        }
        const std::string_view r = c.field_view(rec::pl::remarks);
        w.line(c.field_view(rec::pl::name));
        w.empty(3);
        w.line_of(blank_run(5), r.substr(0, 50), " ", r.substr(50, 50));
        w.empty(4);
        w.counter += 9;
    }
}

void summary_title(PageWriter& w) {
    w.line(blanks(24) +
           "S U M M A R Y  O F  P A Y M E N T S  ( P A Y M E N T  A M O U N T x M O N T H S )");
    space_lines(w, 7);
    // The 20 that a new page's heading counts elsewhere, plus the title and its seven blank lines.
    w.counter = 28;
}

void print_payment_summary(PageWriter& w, const PlanCreditors& creditors) {
    ++w.page;
    // Empty lines fill the rest of the page so that the footer lands at its foot: a counter of 100
    // gives 116 of them.
    w.empty(216 - w.counter);
    w.page_footer();
    print_continuation_heading(w);
    summary_title(w);
    std::string run_text;
    Record c;
    for (std::size_t i = 4; i + 4 < creditors.size(); ++i) {
        creditors.read(i, c);
        if (!in_payment_summary(creditors, i, c)) continue;
        const std::vector<PaymentRun> runs = creditor_payment_runs(c);
        w.text(c.field_view(rec::pl::name));
        w.text(" ");
        for (std::size_t r = 0; r < runs.size(); ++r) {
            // Seven runs to a line.
            if (r >= 7 && r % 7 == 0) {
                w.line(" ");
                space_lines(w, 2);
                w.text(blank_run(36));
            }
            static const NumericPicture run_amount("##,###.##");
            run_text.clear();
            append_dollars(run_text, runs[r].amount, run_amount);
            run_text += 'x';
            run_text += std::to_string(runs[r].months);
            run_text += r + 1 < runs.size() ? '/' : ' ';
            w.text(run_text);
        }
        w.line(" ");
        space_lines(w, 3);
        // Four for each line of up to seven runs, rounded up: 8 runs count 8, and 60 runs count
        // 36.
        w.counter += 4 * static_cast<int>((runs.size() + 6) / 7);
        // This section has its own limit of 205. The test follows a whole creditor, so its runs
        // are not split over two pages; from 28, the 45th creditor of one line reaches 208 and
        // ends the page.
        if (w.counter > 205) {
            w.empty(2);
            w.page_footer();
            ++w.page;
            print_continuation_heading(w);
            summary_title(w);
        }
    }
}

void print_monthly_table(PageWriter& w, const Plan& plan, const PlanCreditors& creditors) {
    ++w.page;
    w.empty(211 - w.counter);
    w.page_footer();
    w.counter = 20;
    w.text(w.code(code::heading_start));
    print_continuation_heading(w);
    // Read once, since up to ten blocks print the same creditors and each would otherwise walk the
    // whole list again.
    const std::vector<SummaryRow> rows = summary_rows(creditors);

    std::string head, cells;  // one line's texts, their room kept from line to line
    for (const int g : month_blocks(plan)) {
        auto block_head = [&] {
            w.empty(4);
            head = g <= 7 ? "NAME OF CREDITOR                         INT%     "
                          : "NAME OF CREDITOR                         INT%    ";
            // Each month as numbers print, after the blank of its sign.
            for (int month = g; month < g + 6; ++month) {
                // Gap and digits together make 12 columns, the width of an amount cell, so the
                // spacing holds when 9 is followed by 10.
                head.append(month > g ? (month < 10 ? 11 : 10) : 1, ' ');
                head += std::to_string(month);
            }
            w.line(head);
            w.empty(1);
            w.line_of(rule_of(w, 123));
            w.empty(2);
        };
        // The result refers to the shared cells text and is overwritten by the next call, so a
        // printed line may use six() only once.
        auto six = [&](auto amount_of) -> const std::string& {
            static const NumericPicture cell("  $##,###.##");
            cells.clear();
            for (int month = g; month < g + 6; ++month)
                append_dollars(cells, amount_of(month), cell);
            return cells;
        };
        auto page_break = [&] {
            space_lines(w, 2);
            w.page_footer();
            ++w.page;
            print_continuation_heading(w);
            // 20 for the heading and 9 for the block head, which block_head() prints but does not
            // count; that is why the first call below is followed by its own addition of 9.
            w.counter = 29;
            block_head();
        };
        block_head();
        w.counter += 9;
        for (const SummaryRow& r : rows) {
            w.line_of(r.name, "  ", r.rate, "  ",
                      six([&](int month) { return r.cents[static_cast<std::size_t>(month - 1)]; }));
            w.empty(2);
            w.counter += 3;
            if (w.counter > 215) page_break();
        }
        // Label and blanks make 42 columns, the same as a name of 35, a rate of 3 and two gaps of
        // 2, so the amounts line up with the rows above.
        w.line_of("UNSECUREDS", blank_run(32),
                  six([&](int month) { return plan.unsecured(month); }));
        w.empty(2);
        w.counter += 3;
        // The stored payments print here even under 'Y', as rounding reaches only the payments
        // sentence. No page check stands between the two closing rows, so they stay together.
        w.line_of("TOTAL PAID TO TRUSTEE THIS MONTH          ",
                  six([&](int month) { return plan.trustee(month); }));
        w.empty(2);
        w.counter += 3;
        if (w.counter > 215) page_break();
    }
    w.empty(216 - w.counter);
    w.page_footer();
}

}  // namespace

void print_plan_summary(Machine& m, const CommonValues& cv) {
    const Record bsc = read_case_record(m.files, cv);
    const Record i13 = read_first_record(m.files, cv.case_file(".I13"), reclen::i13, i13_table());
    const Record attorney =
        read_first_record(m.files, "ATTORNEY.DAT", reclen::attorney, attorney_layout());
    const int plan_number = choose_plan(m, cv);
    if (plan_number == 0) return;
    const char rounding = ask_rounding(m);
    const Plan plan = load_plan(m, cv, plan_number);
    const PlanCreditors creditors(m, cv, plan_number);
    // Worked out before the writer is made, so a plan of more than 60 months raises with nothing
    // printed.
    const PlanPayments payments = plan_payment_runs(plan, rounding);
    const AttorneyFees fees = attorney_fees(creditors);

    // The printer is set up once the prompts are answered.
    PageWriter w(m, cv, LayoutNumbers{0, 0, 0});
    // Filled by the mortgage and secured sections in the order they print, and read by
    // print_remarks(), which must follow both.
    std::vector<Record> remarks;
    print_first_heading(w);
    print_debtor_block(w, bsc, attorney, plan);
    print_income_line(w, i13);
    const int sentence_lines = print_plan_payments(w, payments);
    print_administrative(w, fees);
    print_mortgages(w, plan, creditors, sentence_lines, remarks);
    print_secured(w, creditors, remarks);
    print_classified(
        w, creditors, "P", " PRIORITY CREDITORS",
        " CREDITOR                                                                     "
        "                             SCHED $  PAYMENT");
    print_classified(
        w, creditors, "I", " SPECIAL CLASS CREDITORS",
        " CREDITOR                            BASIC FOR CLASSIFICATION                  "
        "                            SCHED $  PAYMENT");
    print_unsecured(w, plan, creditors);
    print_remarks(w, plan, remarks);
    print_payment_summary(w, creditors);
    print_monthly_table(w, plan, creditors);
    w.end_form();
}

}  // namespace fd
