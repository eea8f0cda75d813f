#pragma once
// The chapter 13 plan as CASEDESK worked it out: the plan prompt, the rounding prompt, the
// plan and creditor files, and the figures the plan summary and the chapter 13 income
// schedule print from them. Money in the monthly tables and the creditors' monthly payments
// is in cents; claim, value and scheduled amounts and the attorney fees are whole dollars.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "output/decimal.hpp"
#include "platform/machine.hpp"

namespace fd {

// The fixed table sizes: 60 plan months, so at most 60 runs. The payment summary has a row
// for every creditor it lists, however many.
inline constexpr int plan_months = 60;

// A stretch of consecutive months with the same amount (cents).
struct PaymentRun {
    Decimal amount;
    int months = 0;
    bool operator==(const PaymentRun&) const = default;
};

// The three slot flags of the plan directory (.PLD record 1), "1" for a plan on file.
std::string read_plan_directory(Machine& m, const CommonValues& cv);
bool any_plan_on_file(std::string_view flags);
// The plan prompt on row 25 from column 29, repeated until a key names a plan on file;
// returns 1 to 3. The flags must name at least one plan.
int prompt_plan_number(Machine& m, std::string_view flags);
// The plan prompt, or with no plan on file the no-plan message and 0.
int choose_plan(Machine& m, const CommonValues& cv);
// "Y" or "N": whether the plan payments sentence rounds up to whole dollars.
char ask_rounding(Machine& m);

struct Plan {
    Record record;  // fields 1 to 24 are read from it as texts
    // The monthly table has five rows of 60 months in cents. Row 4 is the trustee payment,
    // row 5 the part of it that goes to the unsecured creditors: the only rows the forms
    // print, read when the plan is loaded (month k + 1 at k); the others are read from the
    // record when asked for.
    std::array<Decimal, plan_months> trustee_cents, unsecured_cents;
    std::string field(int k) const { return record.field(k); }
    // Row 1 to 5, month 1 to 60.
    Decimal monthly(int row, int month) const;
    const Decimal& trustee(int month) const { return trustee_cents[month - 1]; }
    const Decimal& unsecured(int month) const { return unsecured_cents[month - 1]; }
};
Plan load_plan(Machine& m, const CommonValues& cv, int plan_number);

// The creditor file of a plan (case folder + ".PL" + digit), every record cut into fields.
std::vector<Record> load_creditors(Machine& m, const CommonValues& cv, int plan_number);

// The creditors of a plan as the summary walks them, again and again, in file order: read
// from the creditor file as they are looked at (so a long plan costs the memory of a few
// records), or held in memory when given as records.
class PlanCreditors {
  public:
    PlanCreditors() = default;
    PlanCreditors(std::vector<Record> records) : held_(std::move(records)) {}  // NOLINT
    PlanCreditors(std::initializer_list<Record> records) : held_(records) {}
    PlanCreditors(Machine& m, const CommonValues& cv, int plan_number);

    std::size_t size() const { return file_ ? count_ : held_.size(); }
    bool empty() const { return size() == 0; }
    // Creditor i, from 0, read into `into`, in the room of the record it held.
    void read(std::size_t i, Record& into) const;

    // Walks the creditors reading each into the room of the one before.
    class Iterator {
      public:
        Iterator(const PlanCreditors& list, std::size_t i) : list_(&list), i_(i) {}
        const Record& operator*() {
            list_->read(i_, current_);
            return current_;
        }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

      private:
        const PlanCreditors* list_;
        std::size_t i_;
        Record current_;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size()); }

  private:
    std::vector<Record> held_;
    std::optional<RandomFile> file_;
    std::size_t count_ = 0;
};

// Under "Y" an amount with cents is raised to the next whole dollar.
Decimal round_payment(const Decimal& cents, char rounding);

struct PlanPayments {
    std::vector<PaymentRun> runs;
    Decimal total;  // cents
};
PlanPayments plan_payment_runs(const Plan& plan, char rounding);

struct AttorneyFees {
    Decimal fees;          // whole dollars
    Decimal through_plan;  // whole dollars
};
AttorneyFees attorney_fees(const PlanCreditors& creditors);

// The short payment text of one creditor: "1,234.56x36", "STAGGERED", "DIRECT", ...
std::string payment_text(const Record& creditor);
// The 7 characters printed for a 9-character claim, value or scheduled amount.
std::string amount_cell(std::string_view field);

struct MonthYear {
    std::string month;  // "JANUARY" ...
    int year = 0;       // with the century: 1992
};
// The month after the plan's reference date, when the direct mortgage payments begin.
MonthYear direct_start(const Plan& plan);

struct UnsecuredRow {
    std::string left_name, left_amount;  // name 50 characters; amount as printed
    std::string right_name, right_amount;
};
std::vector<UnsecuredRow> unsecured_rows(const PlanCreditors& creditors);

std::vector<PaymentRun> creditor_payment_runs(const Record& creditor);

// Whether a creditor record takes part in the payment summary and the monthly table: records
// 5 to (count - 4), not excluded and not unsecured. `index` counts from 0; `creditor` is
// creditor `index`, already read.
bool in_payment_summary(const PlanCreditors& creditors, std::size_t index, const Record& creditor);

struct SummaryRow {
    std::string name;  // 35 characters
    std::string rate;  // 3 characters as stored
    std::array<Decimal, plan_months> cents;
};
std::vector<SummaryRow> summary_rows(const PlanCreditors& creditors);

// The first months (1, 7, ... 55) of the six-month blocks of the monthly table.
std::vector<int> month_blocks(const Plan& plan);

}  // namespace fd
