/*
 * Turns the stored plan, creditor and directory records into the figures and texts the chapter 13
 * forms print. A plan number is chosen first, and it selects both the plan record for load_plan()
 * and the creditor file for PlanCreditors; the functions after that compute from those two and
 * leave the screen alone. Neighbouring months of equal amount are folded into runs by one shared
 * helper, for the plan and for a single creditor alike. Running totals are floored after each
 * addition.
 */
#include "forms/chapter13/plan_computation.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/prompt.hpp"

namespace fd {

namespace {

Decimal value(std::string_view text) {
    return Decimal::value_of(text);
}

// A month count as the plan stores it; a count past the table is a subscript error.
int month_count(std::string_view text) {
    // Rounding comes before the range check, so 60.5 goes to the even 60 and passes while 60.6
    // becomes 61 and raises. A negative count becomes 0.
    const long long n = value(text).round_half_even().to_integer();
    if (n > plan_months) raise(err::subscript_out_of_range);
    return n < 0 ? 0 : static_cast<int>(n);
}

// Runs of equal amounts over months 1 to n, starting from one run of the month-1 amount.
std::vector<PaymentRun> runs_of(const std::array<Decimal, plan_months>& amounts, int n) {
    // Month 1 always equals this seed, so it never opens a second run. Amounts 100, 100, 250 over
    // 3 months give 100 for 2 and 250 for 1; with n of 0 the seed stays, as one run of one month.
    std::vector<PaymentRun> runs{{amounts[0], 1}};
    int counter = 1;
    for (int month = 1; month <= n; ++month) {
        const Decimal& x = amounts[static_cast<std::size_t>(month - 1)];
        if (x != runs.back().amount) {
            if (runs.size() == plan_months) raise(err::subscript_out_of_range);
            runs.push_back({x, 1});
            counter = 1;
        }
        runs.back().months = counter++;
    }
    return runs;
}

// The months the runs of a plan of n months look at: the first, and 1 to n.
int months_looked_at(int n) {
    return std::max(n, 1);
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

}  // namespace

std::string read_plan_directory(Machine& m, const CommonValues& cv) {
    const RandomFile file(m.files, cv.case_file(".PLD"), reclen::pld);
    return file.get(1);
}

bool any_plan_on_file(std::string_view flags) {
    for (std::size_t k = 0; k < 3 && k < flags.size(); ++k)
        if (flags[k] == '1') return true;
    return false;
}

int prompt_plan_number(Machine& m, std::string_view flags) {
    // Each plan on file shows its digit and the others a blank: flags "101" give " 1 3 ENTER A
    // PLAN # 1-3 ".
    std::string prompt = " ";
    for (std::size_t k = 0; k < 3; ++k)
        prompt += k < flags.size() && flags[k] == '1' ? static_cast<char>('1' + k) : ' ';
    prompt += " ENTER A PLAN # 1-3 ";
    for (;;) {
        m.screen.colour(0, 15);
        m.screen.print_at(25, 29, prompt);
        const Key key = m.wait_key();
        m.screen.colour(15, 0);
        m.screen.print_at(25, 29, blanks(static_cast<int>(prompt.size())));
        if (key.extended || key.code < '1' || key.code > '3') continue;
        const std::size_t slot = static_cast<std::size_t>(key.code - '1');
        if (slot < flags.size() && flags[slot] == '1') return static_cast<int>(slot) + 1;
    }
}

int choose_plan(Machine& m, const CommonValues& cv) {
    const std::string flags = read_plan_directory(m, cv);
    if (!any_plan_on_file(flags)) {
        m.screen.colour(0, 15);
        m.screen.print_at(25, 25, "NO PLAN ON FILE PRESS  <ANY KEY>");
        m.acknowledge();
        m.screen.colour(15, 0);
        m.screen.print_at(25, 25, blanks(32));
        return 0;
    }
    return prompt_plan_number(m, flags);
}

char ask_rounding(Machine& m) {
    return ask_key(m, 25, 23, " DO YOU WISH TO ROUND PAYMENTS  Y/N ", "YN", 36);
}

Plan load_plan(Machine& m, const CommonValues& cv, int plan_number) {
    const RandomFile file(m.files, cv.case_file(".PLO"), reclen::plo);
    Plan plan;
    plan.record = read_record(file, plan_number, plo_table());
    for (int month = 1; month <= plan_months; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        plan.trustee_cents[k] = plan.monthly(4, month);
        plan.unsecured_cents[k] = plan.monthly(5, month);
    }
    return plan;
}

Decimal Plan::monthly(int row, int month) const {
    // The table is stored row after row, with both numbers from 1: row 4, month 2 is field
    // first_monthly + 3 * 60 + 1. Neither number is checked here.
    return value(record.field_view(rec::plo::first_monthly + (row - 1) * plan_months + month - 1));
}

namespace {

RandomFile open_creditors(Machine& m, const CommonValues& cv, int plan_number) {
    return RandomFile(m.files, cv.case_file(".PL" + std::to_string(plan_number)), reclen::pl);
}

// The count is the file length in records rounded to the nearest whole record; a piece of a
// record past the middle counts, its missing bytes reading as blanks.
std::size_t creditor_count(const RandomFile& file) {
    // Half a record added before the cutting division does the rounding, so a file one byte short
    // of four records and one a byte over both count 4.
    const auto half = static_cast<std::uint64_t>(reclen::pl / 2);
    return static_cast<std::size_t>((file.size_bytes() + half) / reclen::pl);
}

}  // namespace

std::vector<Record> load_creditors(Machine& m, const CommonValues& cv, int plan_number) {
    const RandomFile file = open_creditors(m, cv, plan_number);
    const std::size_t count = creditor_count(file);
    std::vector<Record> out;
    out.reserve(count);
    for (std::size_t n = 1; n <= count; ++n)
        out.push_back(read_record(file, static_cast<long>(n), pl_table()));
    return out;
}

// count_ is worked out from file_, which is why file_ has to stay declared before it in the class.
PlanCreditors::PlanCreditors(Machine& m, const CommonValues& cv, int plan_number)
    : file_(open_creditors(m, cv, plan_number)), count_(creditor_count(*file_)) {}

void PlanCreditors::read(std::size_t i, Record& into) const {
    if (!file_)
        into = held_.at(i);
    else
        into.read(*file_, static_cast<long>(i) + 1, pl_table());
}

// 12345 cents give 123 whole dollars, and as 12300 is not 12345 the result is 12400.
Decimal round_payment(const Decimal& cents, char rounding) {
    if (rounding != 'Y') return cents;
    static const Decimal hundred(100), one(1);
    // divided() cuts toward zero; floor of the exact quotient is wanted.
    Decimal whole = cents.divided(hundred, 0).floor();
    Decimal whole_cents = whole * hundred;
    // A negative amount can be cut to a quotient above the exact one: -150 cents gives -1,
    // corrected to -2, and the result is then -200 + 100 = -100.
    if (whole_cents > cents) {
        whole -= one;
        whole_cents = whole * hundred;
    }
    // The floor leaves fractions of a cent out of the test, so 12300.5 comes back as it is and not
    // as 12400.
    if (cents.floor() == whole_cents) return cents;
    return whole_cents + hundred;
}

// Rounding comes before the runs are formed, so under 'Y' months of 10010 and 10050 both become
// 10100 and join in one run. The total adds the rounded amounts too.
PlanPayments plan_payment_runs(const Plan& plan, char rounding) {
    const int n = month_count(plan.field(rec::plo::months));
    std::array<Decimal, plan_months> rounded;
    for (std::size_t k = 0; k < static_cast<std::size_t>(months_looked_at(n)); ++k)
        rounded[k] = round_payment(plan.trustee_cents[k], rounding);
    PlanPayments out;
    out.runs = runs_of(rounded, n);
    // The fraction is dropped after each month and not once at the end: two months of 100.5 make
    // 100, then 200.
    for (int month = 1; month <= n; ++month)
        out.total = (out.total + rounded[static_cast<std::size_t>(month - 1)]).floor();
    return out;
}

AttorneyFees attorney_fees(const PlanCreditors& creditors) {
    AttorneyFees out;
    for (const Record& c : creditors) {
        // A record counts when all three fields match. The full fee comes from its value field and
        // the part paid through the plan from its scheduled field.
        if (c.field_view(rec::pl::attorney) == "Y" && c.field_view(rec::pl::klass) == "A" &&
            c.field_view(rec::pl::contingent) == "N") {
            out.fees = (out.fees + value(c.field_view(rec::pl::value))).floor();
            out.through_plan = (out.through_plan + value(c.field_view(rec::pl::scheduled))).floor();
        }
    }
    return out;
}

std::string payment_text(const Record& creditor) {
    // The words take precedence over the payment, the later ones here over the earlier.
    if (creditor.field_view(rec::pl::direct) == "D") return "DIRECT";
    // The same letter reads differently by field: D is DIRECT above, DISPUTED here and REDEEM as a
    // treatment.
    const std::string_view cd = creditor.field_view(rec::pl::contingent);
    if (cd == "B") return "CONT./DISP.";
    if (cd == "D") return "DISPUTED";
    if (cd == "C") return "CONTINGENT";
    static const std::pair<char, const char*> treatments[] = {
        {'V', "JUDL. AVOID"}, {'C', "DISCHARGE"}, {'S', "SURRENDER"}, {'N', "OFFSET"},
        {'D', "REDEEM"},      {'J', "REJECT"},    {'A', "AVOID"}};
    const std::string_view treatment = creditor.field_view(rec::pl::treatment);
    for (const auto& [letter, word] : treatments)
        if (treatment == std::string_view(&letter, 1)) return word;
    if (value(creditor.field_view(rec::pl::scheduled)).is_zero()) return "0x0.00";
    const std::string_view method = creditor.field_view(rec::pl::method);
    if (method == "P") return "PRORATA";
    if (method == "V") return "STAGGERED";

    // The month-1 payment in cents written as dollars: a point before the last two digits,
    // one comma before the last five.
    const std::string s = value(creditor.field_view(rec::pl::month_1)).digits_text();
    const std::string_view digits(s);
    const std::size_t n = digits.size();
    std::string text;
    // Six digits are the fewest that leave one before the comma. 12345 becomes 123.45, and one or
    // two digits get no point, so 50 stays 50.
    if (n >= 6) {
        text.append(digits.substr(0, n - 5)).append(1, ',').append(digits.substr(n - 5, 3));
        text.append(1, '.').append(digits.substr(n - 2));
    } else if (n >= 3) {
        text.append(digits.substr(0, n - 2)).append(1, '.').append(digits.substr(n - 2));
    } else {
        text = s;
    }
    text += 'x';
    text += creditor.field_view(rec::pl::months);
    return text;
}

std::string amount_cell(std::string_view field) {
    // A word and a stored zero both have the value 0; the last character tells them apart, as the
    // zero ends in '0'.
    const Decimal v = value(field);
    // A word such as "UNKNOWN" stored right-aligned, or no amount at all, prints as stored.
    if (v.is_zero() && (field.empty() || field.back() != '0')) {
        const std::string f(field);
        return f.size() >= 7 ? f.substr(f.size() - 7) : pad(f, 7);
    }
    static const NumericPicture cell("###,###");
    return cell.text(v);
}

MonthYear direct_start(const Plan& plan) {
    static const char* const names[12] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                          "MAY",       "JUNE",     "JULY",     "AUGUST",
                                          "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    const std::string date = plan.field(rec::plo::reference_date);
    long long month = (value(date.substr(0, 2)) + 1).round_half_even().to_integer();
    long long year = value(date.substr(6, 2)).round_half_even().to_integer();
    // December plus one is 13, so it has to roll over before the range check, which would raise on
    // it. Month 12 of year 91 gives JANUARY 1992.
    if (month == 13) {
        month = 1;
        ++year;
    }
    if (month < 1 || month > 12) raise(err::illegal_function_call);
    return {names[month - 1], static_cast<int>(year + 1900)};
}

std::vector<UnsecuredRow> unsecured_rows(const PlanCreditors& creditors) {
    struct Entry {
        std::string name, key, amount;
        int flag = 0;
    };
    std::vector<Entry> entries;
    for (const Record& c : creditors) {
        if (c.field_view(rec::pl::klass) != "U") continue;
        Entry e;
        e.name.reserve(50);
        e.name.append(c.field_view(rec::pl::name)).append(15, ' ');
        // The key is taken before any prefix is added, so a contingent creditor sorts under its
        // own name.
        e.key = upper(e.name);
        e.amount = ltrim(c.field_view(rec::pl::scheduled));
        const std::string_view cd = c.field_view(rec::pl::contingent);
        e.flag = cd == "C" ? 1 : cd == "D" ? 2 : cd == "B" ? 3 : 0;
        entries.push_back(std::move(e));
    }
    exchange_sort(entries, [](const Entry& e) -> std::string_view { return e.key; });
    static const char* const prefixes[4] = {"", "(CONTINGENT) ", "(DISPUTED) ", "(CONT./DISP.)"};
    for (Entry& e : entries) {
        if (e.flag == 0) continue;
        // The longest prefix is 13 characters and the name carries 15 blanks at its end, so the
        // cut to 50 takes only blanks.
        e.name = (prefixes[e.flag] + e.name).substr(0, 50);
        e.amount = "UNKNOWN";
    }
    // The filler entry of an odd list prints blank, amount included.
    if (entries.size() % 2 == 1) entries.push_back({blanks(50), "", " ", -1});

    auto printed = [](const Entry& e) -> std::string {
        if (e.amount == "UNKNOWN" || e.flag == -1) return e.amount;
        static const NumericPicture amount("$###,###");
        return amount.text(value(e.amount));
    };
    // The list runs down the left column and then the right: six entries make the rows 1 and 4, 2
    // and 5, 3 and 6. The filler was added after the sort, so it is last and falls at the bottom
    // right.
    const std::size_t h = entries.size() / 2;
    std::vector<UnsecuredRow> rows;
    rows.reserve(h);
    for (std::size_t r = 0; r < h; ++r) {
        Entry& left = entries[r];
        Entry& right = entries[r + h];
        rows.push_back(
            {std::move(left.name), printed(left), std::move(right.name), printed(right)});
    }
    return rows;
}

std::vector<PaymentRun> creditor_payment_runs(const Record& creditor) {
    const int n = month_count(creditor.field_view(rec::pl::months));
    std::array<Decimal, plan_months> amounts;
    for (int k = 0; k < months_looked_at(n); ++k)
        amounts[static_cast<std::size_t>(k)] = value(creditor.field_view(rec::pl::month_1 + k));
    std::vector<PaymentRun> runs = runs_of(amounts, n);
    // One run of zero means no month looked at has a payment, so it is given 0 months, whatever
    // length was stored.
    if (runs.size() == 1 && runs[0].amount.is_zero()) runs[0].months = 0;
    return runs;
}

bool in_payment_summary(const PlanCreditors& creditors, std::size_t index, const Record& creditor) {
    // Records 1 to 4 and the last four are not part of the summary.
    if (index < 4 || index + 4 >= creditors.size()) return false;
    const std::string_view klass = creditor.field_view(rec::pl::klass);
    return klass != "E" && klass != "U";
}

std::vector<SummaryRow> summary_rows(const PlanCreditors& creditors) {
    std::vector<SummaryRow> rows;
    if (creditors.size() > 8) rows.reserve(creditors.size() - 8);
    Record c;
    for (std::size_t i = 4; i + 4 < creditors.size(); ++i) {
        // Every creditor gets its row: a plan may pay more creditors than it has months.
        creditors.read(i, c);
        if (!in_payment_summary(creditors, i, c)) continue;
        SummaryRow& row = rows.emplace_back();
        row.name = c.field(rec::pl::name);
        row.rate = c.field(rec::pl::rate);
        for (int k = 0; k < plan_months; ++k)
            row.cents[static_cast<std::size_t>(k)] =
                value(c.field_view(rec::pl::month_1 + k)).floor();
    }
    return rows;
}

std::vector<int> month_blocks(const Plan& plan) {
    std::vector<int> out;
    for (int g = 1; g <= 55; g += 6) {
        bool all_zero = true;
        for (int month = g; month < g + 6; ++month)
            all_zero = all_zero && plan.trustee(month).is_zero();
        // The first block with no trustee payment in its six months ends the list, even if a later
        // one has some. Payments in months 1 to 36 give 1, 7, 13, 19, 25 and 31.
        if (all_zero) break;
        out.push_back(g);
    }
    return out;
}

}  // namespace fd
