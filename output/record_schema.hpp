#pragma once
// Every record kind the program reads: its record length, its field widths and the numbers of
// the fields by name. Start-up, the forms, casefile and the test fixtures all take layouts
// and field numbers from here, so a layout is written once.

#include <utility>
#include <vector>

namespace fd {

// A field-width table: widths()[i] is the width of field first_field() + i. The .I13 and .S13
// tables begin at field 3; every other table at field 1. The offsets are summed once, when the
// table is made.
class FieldTable {
public:
    FieldTable(int first, std::vector<int> field_widths);

    int first_field() const { return first_; }
    int last_field() const { return first_ + static_cast<int>(widths_.size()) - 1; }
    const std::vector<int>& widths() const { return widths_; }
    // Inline: every field read asks for both.
    int width(int field) const {
        if (field < first_ || field > last_field()) return 0;
        return widths_[static_cast<std::size_t>(field - first_)];
    }
    // 0-based offset of the field in the record; -1 outside.
    int start(int field) const {
        if (field < first_ || field > last_field()) return -1;
        return offsets_[static_cast<std::size_t>(field - first_)];
    }
    int covered_bytes() const { return offsets_.back(); }  // sum of all widths

private:
    int first_;
    std::vector<int> widths_;
    std::vector<int> offsets_;  // offsets_[i] is the sum of widths_[0 .. i-1]; one past widths_
};

// Record lengths of the files.
namespace reclen {
constexpr int setup = 91, court = 262, attorney = 240, discls = 79, bsc = 1779, mat = 626,
              exp = 269, esh = 134, inc = 1737, in2 = 580, in3 = 165, exa = 1429, s13 = 4774,
              i13 = 1560, pl = 833, plo = 2319, pld = 3, st = 447, adn = 441, ade = 553,
              question_index = 338;
}

// The eight field-width tables (constant data) and the layouts that no table holds.
const FieldTable& bsc_table();        // 106 fields, 1673 bytes
const FieldTable& mat_table();        // 49 fields, 626 bytes
const FieldTable& inc_table();        // 97 fields, 1737 bytes
const FieldTable& exa_table();        // 49 fields, 1429 bytes
const FieldTable& i13_table();        // fields 3 to 94, 1560 bytes
const FieldTable& pl_table();         // 74 fields, 833 bytes
const FieldTable& plo_table();        // 324 fields, 2319 bytes
const FieldTable& s13_table();        // fields 3 to 201, 4774 bytes
const FieldTable& setup_layout();     // drive, data path, printer type, case name, chapter
const FieldTable& court_layout();     // state, district and division of the court
const FieldTable& exp_layout();       // 14 fields, 269 bytes
const FieldTable& esh_layout();       // name, two address lines, class, number, kind
const FieldTable& in2_layout();       // 35 fields, 580 bytes
const FieldTable& in3_layout();       // 15 fields, 165 bytes
const FieldTable& pld_layout();       // three one-character fields
const FieldTable& attorney_layout();  // six fields of 40
const FieldTable& discls_layout();    // one field of 79
const FieldTable& answer_layout();    // .ST2 and .STE: owner, two record numbers, answer data
const FieldTable& adn_layout();       // seven free-text lines of 63
const FieldTable& ade_layout();       // seven free-text lines of 79
const FieldTable& idx_layout();       // .IDX: reserved, field count, field descriptors

// Field numbers by name, one namespace per record kind under `rec` (rec::bsc::case_number).
// A run of consecutive fields is named by its first; the fields after it follow in the order
// the comment gives.
namespace rec {

namespace setup {
constexpr int drive = 1, data_path = 2, printer_type = 3, case_name = 4, chapter = 5;
}

namespace court {
constexpr int state = 2, district = 3, division = 4;
}

namespace attorney {
constexpr int name = 1, first_line = 2, last_line = 6;  // lines 2 to 4, then the last line
}

// The case record. The joint debtor's block repeats the debtor's from the social security
// number on: the joint field is the debtor's plus `joint_offset` (names, other names, address).
namespace bsc {
constexpr int ssn = 3, case_number = 4, signer_title = 5, tax_id = 6;
constexpr int last_name = 7, first_name = 8, middle_name = 9, other_names = 10;  // 10 to 14
constexpr int telephone = 15, street = 16, street_2 = 17, city = 18, state = 19, zip = 20,
              county = 21, residence_street = 22;  // 22 to 26 as 16, 17, 18, 19, 20
constexpr int joint_ssn = 28, joint_last_name = 29, joint_first_name = 30, joint_middle_name = 31,
              joint_other_names = 32, joint_street = 38, joint_residence_street = 44;
constexpr int joint_offset = joint_last_name - last_name;
constexpr int voluntary = 50, assets_available = 51, wage_earner = 52;
constexpr int first_business_type = 53;  // 53 to 60
constexpr int individual = 61, partnership = 62, corporation_public = 63,
              corporation_closely_held = 64;
constexpr int business_description = 65;
constexpr int first_creditor_box = 66, first_asset_box = 71, first_liability_box = 76;
constexpr int related_debtor = 81, related_case = 82, related_district = 83, related_division = 84,
              related_judge = 85;
constexpr int involuntary_attorney = 86;                                      // 86 to 89
constexpr int first_petition_statement = 90, sixth_petition_statement = 106;  // 90 to 94, 106
constexpr int first_employee_box = 95, first_holder_box = 100, last_holder_box = 104;
constexpr int caption = 105;
constexpr int fields = 106;
}  // namespace bsc

// The creditor record.
namespace mat {
constexpr int tag = 1, name = 2, account = 3, address_1 = 4, address_2 = 5, address_3 = 6;
constexpr int first_type = 7, priority = 8, secured = 10, unsecured = 11, contract = 12;
constexpr int schedule_a1 = 14, schedule_a2 = 15, schedule_a3 = 16;
constexpr int first_intent = 17;  // 17 to 26: offset ... judicial avoid
constexpr int matrix_selection = 33;
constexpr int date_incurred = 35, amount = 36, contingency = 37, whose_debt = 38, cosigner = 39,
              remarks = 40;
constexpr int collateral_1 = 41, collateral_2 = 43, collateral_3 = 45, collateral_4 = 47,
              collateral_value = 49;
// Record 2 is the attorney's: its amount is the balance of the fee due, its collateral value
// the agreed fee.
constexpr int fee_balance = amount, agreed_fee = collateral_value;
// A contract creditor's record holds the contract's two description lines where another
// creditor's holds the cosigner and the remarks.
constexpr int contract_line_1 = cosigner, contract_line_2 = remarks;
// Records 1 to 3 are not creditors.
constexpr long first_creditor = 4;
}  // namespace mat

// The property record.
namespace exp {
constexpr int category = 3, description = 4, market_value = 5, secured_amount = 6, exempt_1 = 7,
              exempt_2 = 8, law_1 = 9, law_2 = 10, other_law_1 = 11, other_law_2 = 12, equity = 13;
}

// The equity security holder record.
namespace esh {
constexpr int name = 1, address_1 = 2, address_2 = 3, holder_class = 4, number = 5, kind = 6;
}

// Income and expenses of an individual.
namespace inc {
constexpr int income_items = 3;  // 3 to 7, after caption lines 1 to 5
constexpr int other_income = 8;  // six pairs of source and amount
constexpr int expense_line_7 = 20, electricity = 21, water = 22, heat = 23, telephone = 24,
              other_utilities = 25;
constexpr int expense_line_8 = 26;  // 26 to 36, after caption lines 8 to 18
constexpr int auto_insurance = 37, life_insurance = 38, home_insurance = 39,
              further_insurance = 40;                     // three pairs of kind and amount
constexpr int other_expense = 46;                         // six pairs of text and amount
constexpr int expense_persons = 58, income_persons = 76;  // six of name, relationship, age
constexpr int total_utilities = 94, total_insurance = 95, total_expenses = 96, total_income = 97;
}  // namespace inc

// Income and expenses of a business.
namespace in2 {
constexpr int source = 1, first_item = 3, last_item = 22, further = 23, last_further = 31,
              total_income = 33, total_expenses = 34, net = 35;
}

// Income of a corporation or partnership.
namespace in3 {
constexpr int cash_basis = 3, accrual = 4, first_begin = 5, first_amounts = 7, second_begin = 11,
              second_amounts = 13;
}

// Exhibit A.
namespace exa {
constexpr int line_6 = 3, line_7 = 4, line_8 = 5, first_pair = 6, line_18 = 18, line_19 = 21,
              first_list = 23, second_list = 35;
}

// Chapter 13 income and expenses.
namespace i13 {
constexpr int rent = 3;
constexpr int first_utility = 4;  // electricity, water, heat, telephone, other
constexpr int home_maintenance = 9, food = 10;
constexpr int first_household = 11;  // clothing, laundry, newspapers, medical, transportation
constexpr int recreation = 16, taxes = 17, support_paid = 18, absent_dependents_support = 19;
constexpr int first_insurance = 20;  // auto, life, home
constexpr int other_insurance = 23;  // three pairs of kind and amount
constexpr int other_expense = 29;    // six pairs of explanation and amount
constexpr int support_received = 41, pension = 42, other_income = 43, other_income_text = 44;
constexpr int support_persons = 45, additional_dependents = 60, dependents = 75;
constexpr int total_utilities = 90, total_insurance = 91, total_income = 92, total_expenses = 93,
              surplus = 94;
}  // namespace i13

// The chapter 13 statement. The spouse's block repeats the debtor's: its field is the
// debtor's plus `spouse_offset`.
namespace s13 {
constexpr int work_phone = 3, occupation = 4, employer = 5, badge = 9, years_employed = 10,
              months_employed = 11, last_employer = 12, first_pay_period = 16, gross_pay = 20,
              first_deduction = 21, other_deductions = 25, changes = 26, last_year_income = 27,
              wage_assignee = 28, business = 29, business_income = 30, past_businesses = 31;
constexpr int spouse_offset = 52;
constexpr int question_1 = 107, question_4 = 111, question_5 = 114, question_6 = 118,
              question_7 = 122, question_2 = 126, question_3 = 174;
constexpr int net_earnings = 198, spouse_net_earnings = 199, take_home = 200,
              spouse_take_home = 201;
}  // namespace s13

// A creditor of a chapter 13 plan.
namespace pl {
constexpr int name = 1, claim = 2, value = 3, scheduled = 4, attorney = 5, direct = 6, method = 7,
              klass = 8, treatment = 9, contingent = 10, rate = 11, months = 12, collateral = 13,
              remarks = 14, month_1 = 15;
}

// The options of a chapter 13 plan (record n is plan n).
namespace plo {
constexpr int months = 1, unsecured_percent = 2, reference_date = 3, first_payment_date = 4,
              unsecured_total = 8, remarks = 10, first_monthly = 25;
}

// A statement answer record (.ST2, .STE).
namespace answer {
constexpr int owner = 1, next = 3, data = 4;
}

// The fields of an answer's data, cut by its question's descriptor: the lead field holds "NONE",
// "ATTACH..." (see the attachment), a "+T" free-text mark, or the answer's first item.
namespace answer_item {
constexpr int lead = 1, second = 2;
}

// The free-text records of the statements' answers (.ADN, .ADE): seven lines each.
namespace free_text {
constexpr int lines = 7, adn_width = 63, ade_width = 79;
}

// A question descriptor of a statement's question index (.IDX).
namespace question_index {
constexpr int field_count = 2, descriptors = 3;
}

}  // namespace rec
}  // namespace fd
