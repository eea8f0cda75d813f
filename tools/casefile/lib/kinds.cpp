// The file kinds and their naming tables: one table per kind, JSON name -> field number.
// Widths come from the field-width tables; the layouts no table holds are fixed here.

#include <string>
#include <vector>

#include "tools/casefile/lib/casefile.hpp"

namespace fd::casefile {
namespace {

FieldTable widths(std::vector<int> w) {
    return FieldTable{1, std::move(w)};
}
std::vector<int> repeat(int width, int count) {
    return std::vector<int>(count, width);
}
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Layouts that the forms fix themselves.
const FieldTable& setup_layout() {
    static const FieldTable t = widths({1, 60, 8, 8, 2, 12});
    return t;
}
const FieldTable& court_layout() {
    static const FieldTable t = widths({13, 30, 30, 30, 35, 124});
    return t;
}
const FieldTable& esh_layout() {
    static const FieldTable t = widths({40, 35, 35, 1, 10, 13});
    return t;
}
const FieldTable& in2_layout() {
    static const FieldTable t = widths(
        join({{40}, repeat(10, 21), {50, 10, 50, 10, 50, 10, 50, 10, 50, 10}, repeat(10, 3)}));
    return t;
}
const FieldTable& in3_layout() {
    static const FieldTable t = widths({6, 7, 1, 1, 20, 20, 10, 10, 10, 10, 20, 20, 10, 10, 10});
    return t;
}
const FieldTable& pld_layout() {
    static const FieldTable t = widths({1, 1, 1});
    return t;
}
const FieldTable& answer_layout() {
    static const FieldTable t = widths({1, 10, 10, 426});
    return t;
}
const FieldTable& adn_layout() {
    static const FieldTable t = widths(repeat(63, 7));
    return t;
}
const FieldTable& ade_layout() {
    static const FieldTable t = widths(repeat(79, 7));
    return t;
}

// Builds a naming table; "#" in a meaning stands for the element number.
struct Names {
    std::vector<FieldName> v;

    static std::string numbered(std::string text, int i) {
        for (auto p = text.find('#'); p != std::string::npos; p = text.find('#'))
            text.replace(p, 1, std::to_string(i));
        return text;
    }
    Names& add(int field, std::string name, std::string meaning) {
        v.push_back(FieldName{field, std::move(name), std::move(meaning)});
        return *this;
    }
    // Fields first.. as name[1..count].
    Names& run(int first, const std::string& name, int count, const std::string& meaning,
               int step = 1) {
        for (int i = 1; i <= count; ++i)
            add(first + (i - 1) * step, name + "[" + std::to_string(i) + "]", numbered(meaning, i));
        return *this;
    }
    // Consecutive fields as named members: prefix.member.
    Names& members(int first, const std::string& prefix,
                   const std::vector<std::pair<std::string, std::string>>& list) {
        int f = first;
        for (const auto& [member, meaning] : list) add(f++, prefix + "." + member, meaning);
        return *this;
    }
    // count groups of consecutive fields: name[i].member.
    Names& groups(int first, const std::string& name, int count,
                  const std::vector<std::pair<std::string, std::string>>& list) {
        int f = first;
        for (int i = 1; i <= count; ++i) {
            for (const auto& [member, meaning] : list)
                add(f++, name + "[" + std::to_string(i) + "]." + member, numbered(meaning, i));
        }
        return *this;
    }
    // One field cut into count slices of len: name[1..count].
    Names& slices(int field, const std::string& name, int count, int len,
                  const std::string& meaning) {
        for (int i = 1; i <= count; ++i)
            v.push_back(FieldName{field, name + "[" + std::to_string(i) + "]", numbered(meaning, i),
                                  (i - 1) * len, len});
        return *this;
    }
};

using Members = std::vector<std::pair<std::string, std::string>>;

const Members address_members = {{"street", "street"},
                                 {"street_2", "street, second line, or \"NONE\""},
                                 {"city", "city"},
                                 {"state", "state"},
                                 {"zip", "ZIP code"}};
const Members residence_members = {
    {"street",
     "residence street where it differs from the mailing address, \"NONE\" when the same"},
    {"street_2", "street, second line, or \"NONE\""},
    {"city", "city"},
    {"state", "state"},
    {"zip", "ZIP code"}};
const Members range_5 = {{"1_15", "\"X\": 1 to 15"},
                         {"16_49", "\"X\": 16 to 49"},
                         {"50_99", "\"X\": 50 to 99"},
                         {"100_999", "\"X\": 100 to 999"},
                         {"1000_up", "\"X\": 1000 and over"}};
const Members money_ranges = {{"under_50", "\"X\": under 50 thousand dollars"},
                              {"50_99", "\"X\": 50 to 99 thousand"},
                              {"100_499", "\"X\": 100 to 499 thousand"},
                              {"500_999", "\"X\": 500 to 999 thousand"},
                              {"1000_up", "\"X\": 1000 thousand and over"}};
const Members count_ranges = {{"0", "\"X\": none"},
                              {"1_19", "\"X\": 1 to 19"},
                              {"20_99", "\"X\": 20 to 99"},
                              {"100_999", "\"X\": 100 to 999"},
                              {"1000_up", "\"X\": 1000 and over"}};
const Members person = {{"name", "person #: name (\"NONE\": empty slot)"},
                        {"relationship", "person #: relationship"},
                        {"age", "person #: age"}};

void person_block(Names& n, int ssn, int first, const std::string& who, const std::string& whose) {
    n.add(ssn, who + ".ssn", whose + " social security number, or \"NONE\"");
    n.members(first, who,
              {{"last_name", whose + " last name"},
               {"first_name", whose + " first name"},
               {"middle_name", whose + " middle name"}});
    n.run(first + 3, who + ".other_names", 5,
          whose + " other name used in the last six years, line # (\"NONE\" in line 1: none)");
}

std::vector<FieldName> setup_names() {
    Names n;
    n.add(1, "drive", "drive letter of the case files, A to F");
    n.add(2, "data_path", "case folder directory below the drive root, empty or ending in \"\\\"");
    n.add(3, "printer_type", "printer type; its description file is this name + \".DEV\"");
    n.add(4, "case_name", "DOS base name of the case files");
    n.add(5, "chapter", "chapter of the case: \"07\", \"11\" or \"13\"");
    return n.v;
}

std::vector<FieldName> court_names() {
    Names n;
    n.add(2, "state", "state of the court");
    n.add(3, "district", "district of the court");
    n.add(4, "division", "division of the court");
    return n.v;
}

std::vector<FieldName> attorney_names() {
    Names n;
    n.add(1, "name", "the attorney's name");
    n.run(2, "lines", 3, "line # of the attorney's block after the name (\"NONE\": blank)");
    n.add(6, "last_line", "last line of the attorney's block (\"NONE\": blank)");
    return n.v;
}

std::vector<FieldName> bsc_names() {
    Names n;
    person_block(n, 3, 7, "debtor", "debtor's");
    n.add(4, "case_number", "case number as entered, or \"NONE\"");
    n.add(5, "signer_title", "title of the person signing for a corporation or partnership");
    n.add(6, "debtor.tax_id", "debtor's employer tax identification number, or \"NONE\"");
    n.add(15, "debtor.telephone", "debtor's telephone number");
    n.members(16, "debtor.mailing", address_members);
    n.add(21, "debtor.county", "debtor's county of residence");
    n.members(22, "debtor.residence", residence_members);
    n.add(27, "debtor.field_27", "kept as stored");
    person_block(n, 28, 29, "joint", "joint debtor's");
    n.add(37, "joint.field_37", "kept as stored");
    n.members(38, "joint.mailing", address_members);
    n.add(43, "joint.county", "joint debtor's county of residence");
    n.members(44, "joint.residence", residence_members);
    n.add(49, "joint.field_49", "kept as stored");
    n.add(50, "voluntary", "type of petition: \"Y\" voluntary, \"N\" involuntary");
    n.add(51, "assets_for_creditors", "assets available for distribution: \"Y\" or \"N\"");
    n.add(52, "wage_earner", "nature of debtor: \"Y\" wage earner, \"N\" business");
    n.members(53, "business_type",
              {{"manufacturing_mining", "\"X\": manufacture or mining"},
               {"transportation", "\"X\": transportation"},
               {"retail_wholesale", "\"X\": retail or wholesale"},
               {"construction", "\"X\": construction"},
               {"professional", "\"X\": professional"},
               {"real_estate", "\"X\": real estate"},
               {"farmer", "\"X\": farmer"},
               {"other", "\"X\": other business"}});
    n.members(61, "organization",
              {{"individual", "\"X\": individual"},
               {"partnership", "\"X\": partnership"},
               {"corporation_public", "\"X\": corporation, publicly held"},
               {"corporation_closely_held", "\"X\": corporation, closely held"}});
    n.add(65, "business_description", "brief description of the nature of the business");
    n.members(66, "estimated_creditors", range_5);
    n.members(71, "estimated_assets", money_ranges);
    n.members(76, "estimated_liabilities", money_ranges);
    n.members(81, "related_case",
              {{"debtor", "related bankruptcy case: debtor"},
               {"case_number", "related case: case number"},
               {"district", "related case: district"},
               {"division", "related case: divisional office"},
               {"judge", "related case: name of judge"}});
    n.run(86, "involuntary_attorney", 4,
          "attorney for the petitioner of an involuntary petition, line # (\"NONE\": none)");
    n.run(90, "petition_statements", 5, "\"X\": statement # of item 2 of the petition applies");
    n.add(106, "petition_statements[6]", "\"X\": statement 6 of item 2 of the petition applies");
    n.members(95, "estimated_employees", count_ranges);
    n.members(100, "estimated_equity_holders", count_ranges);
    n.add(105, "caption", "caption that replaces the debtor's names, or \"NONE\"");
    return n.v;
}

std::vector<FieldName> mat_names() {
    Names n;
    n.add(1, "tag", "record tag");
    n.add(2, "name", "creditor name (\"NONE\": empty); the sort key");
    n.add(3, "account", "account number, or \"NONE\"");
    n.run(4, "address", 3, "address line # (\"NONE\": empty line)");
    n.members(7, "type",
              {{"mortgage", "\"X\": MORTGAGE"},
               {"priority", "\"X\": PRIORITY"},
               {"special", "\"X\": SPECIAL"},
               {"secured", "\"X\": SECURED"},
               {"unsecured", "\"X\": UNSECURED"},
               {"contract", "\"X\": CONTRACT (executory contract or lease)"}});
    n.members(14, "schedule",
              {{"a1", "\"X\": listed on Schedule A-1 (priority)"},
               {"a2", "\"X\": listed on Schedule A-2 (security)"},
               {"a3", "\"X\": listed on Schedule A-3 (unsecured without priority)"}});
    n.members(17, "intent",
              {{"offset", "\"X\": OFFSET"},
               {"retain", "\"X\": RETAIN"},
               {"redeem", "\"X\": REDEEM"},
               {"reaffirm", "\"X\": REAFFIRM"},
               {"avoid", "\"X\": AVOID"},
               {"surrender", "\"X\": SURRENDER"},
               {"assume", "\"X\": ASSUME"},
               {"reject", "\"X\": REJECT"},
               {"discharge", "\"X\": DISCHARGE"},
               {"judicial_avoid", "\"X\": JUDICIAL AVOID"}});
    n.add(33, "matrix", "matrix: \"T\" first in file order, \"Y\" after those by name");
    n.add(35, "date_incurred", "date incurred");
    n.add(36, "amount", "amount of the claim (record 2: balance of the fee due)");
    n.add(37, "contingent_disputed", "\"C\" contingent, \"D\" disputed, \"B\" both, \"N\" neither");
    n.add(38, "whose_debt", "whose debt: \"H\", \"W\" or \"J\"");
    n.add(39, "cosigner", "co-signer; for a contract, description line 1");
    n.add(40, "remarks", "remarks; for a contract, description line 2");
    n.run(41, "collateral", 4, "description of the collateral, line # (\"NONE\": blank)", 2);
    n.add(49, "collateral_value", "value of the collateral (record 2: agreed fee)");
    return n.v;
}

std::vector<FieldName> exp_names() {
    Names n;
    n.add(3, "category", "property category number 1 to 22");
    n.slices(4, "description", 6, 31, "description, line #");
    n.add(5, "market_value", "market value");
    n.add(6, "secured_amount", "amount of the secured interest");
    for (int i = 1; i <= 2; ++i) {
        const std::string e = "exemptions[" + std::to_string(i) + "].";
        const std::string which = i == 1 ? "first" : "second";
        n.add(6 + i, e + "amount", which + " amount claimed exempt");
        n.add(8 + i, e + "law_code",
              which +
                  " exemption: entry of the first exemption list "
                  "(23: the entry of the second list)");
        n.add(10 + i, e + "other_law", which + " exemption: entry of the second exemption list");
    }
    n.add(13, "equity", "equity");
    return n.v;
}

std::vector<FieldName> esh_names() {
    Names n;
    n.add(1, "name", "registered name of the holder (\"NONE\": not printed)");
    n.run(2, "address", 2, "last known address, line # (\"NONE\": empty)");
    n.add(4, "class", "class");
    n.add(5, "number", "number");
    n.add(6, "kind", "kind of interest");
    return n.v;
}

std::vector<FieldName> inc_names() {
    Names n;
    n.run(3, "income_items", 5, "income item # (after caption line #)");
    n.groups(8, "other_income", 6,
             {{"source", "other income #: source (\"NONE\": empty slot)"},
              {"amount", "other income #: amount"}});
    n.add(20, "expenses.line_7", "expenditure after caption line 7");
    n.members(21, "utilities",
              {{"electricity", "electricity"},
               {"water", "water"},
               {"heat", "heat"},
               {"telephone", "telephone"},
               {"other", "other utilities"}});
    for (int line = 8; line <= 18; ++line)
        n.add(18 + line, "expenses.line_" + std::to_string(line),
              "expenditure after caption line " + std::to_string(line));
    n.members(37, "insurance",
              {{"auto", "auto insurance"}, {"life", "life insurance"}, {"home", "home insurance"}});
    n.groups(40, "insurance.other", 3,
             {{"kind", "further insurance #: kind"}, {"amount", "further insurance #: amount"}});
    n.groups(46, "other_expenses", 6,
             {{"description", "other expense #: description (\"NONE\": empty slot)"},
              {"amount", "other expense #: amount"}});
    n.groups(58, "expense_persons", 6, person);
    n.groups(76, "income_persons", 6, person);
    n.add(94, "total_utilities", "total utilities");
    n.add(95, "total_insurance", "total insurance");
    n.add(96, "total_expenses", "total expenses");
    n.add(97, "total_income", "total income");
    return n.v;
}

std::vector<FieldName> in2_names() {
    Names n;
    n.add(1, "income_source", "source of income");
    for (int item = 1; item <= 20; ++item)
        n.add(item + 2, "expense_items[" + std::to_string(item) + "]",
              "monthly expense item " + std::to_string(item) + " (after caption line " +
                  std::to_string(item + 2) + ")");
    n.groups(23, "further_expenses", 5,
             {{"description", "further expense #: description"},
              {"amount", "further expense #: amount"}});
    n.add(33, "total_income", "total monthly income");
    n.add(34, "total_expenses", "total monthly expenses");
    n.add(35, "net_profit", "net monthly profit or loss");
    return n.v;
}

std::vector<FieldName> in3_names() {
    Names n;
    n.add(3, "cash_basis", "\"X\": reports on a cash basis");
    n.add(4, "accrual", "\"X\": reports by the accrual method");
    n.add(5, "period_1.begin", "first period: beginning date");
    n.add(6, "period_1.end", "first period: ending date");
    n.run(7, "period_1.amounts", 4, "first period: amount #");
    n.add(11, "period_2.begin", "second period: beginning date");
    n.add(12, "period_2.end", "second period: ending date");
    n.run(13, "period_2.amounts", 3, "second period: amount #");
    return n.v;
}

std::vector<FieldName> exa_names() {
    Names n;
    n.add(3, "line_6", "answer after text line 6");
    n.add(4, "line_7", "answer after text line 7");
    n.add(5, "line_8", "answer after text line 8");
    // The six pairs follow text lines 11, 12, 13, 14, 16 and 17 (line 15 has none).
    const int pair_lines[] = {11, 12, 13, 14, 16, 17};
    for (int i = 1; i <= 6; ++i) {
        const std::string p = "pairs[" + std::to_string(i) + "].";
        const std::string after = " (after text line " + std::to_string(pair_lines[i - 1]) + ")";
        n.add(4 + 2 * i, p + "first", "pair " + std::to_string(i) + ": first answer" + after);
        n.add(5 + 2 * i, p + "second", "pair " + std::to_string(i) + ": second answer" + after);
    }
    n.run(18, "line_18", 3, "answer after text line 18, line # (lines 2, 3: \"NONE\" = empty)");
    n.run(21, "line_19", 2, "answer after text line 19, line # (line 2: \"NONE\" = empty)");
    const Members entry = {{"name", "entry #: first column (\"NONE\": no entry)"},
                           {"line_2", "entry #: second column"},
                           {"line_3", "entry #: third column"}};
    n.groups(23, "first_list", 4, entry);
    n.groups(35, "second_list", 5, entry);
    return n.v;
}

void s13_block(Names& n, int first, const std::string& who) {
    n.add(first, who + ".work_phone", "work telephone number");
    n.add(first + 1, who + ".occupation", "present occupation");
    n.run(first + 2, who + ".employer", 4, "employer, name and address line #");
    n.add(first + 6, who + ".badge", "badge number");
    n.add(first + 7, who + ".years_employed", "years employed");
    n.add(first + 8, who + ".months_employed", "months employed");
    n.run(first + 9, who + ".last_employer", 4, "last employer, line #");
    n.members(first + 13, who + ".pay_period",
              {{"weekly", "\"X\": paid weekly"},
               {"biweekly", "\"X\": paid bi-weekly"},
               {"semimonthly", "\"X\": paid semi-monthly"},
               {"monthly", "\"X\": paid monthly"}});
    n.add(first + 17, who + ".gross_pay", "gross earnings per pay period");
    n.members(first + 18, who + ".deductions",
              {{"taxes", "social security and other taxes"},
               {"insurance", "insurance"},
               {"credit_union", "credit union"},
               {"union_dues", "union dues"},
               {"other", "other deductions"}});
    n.add(first + 23, who + ".changes", "seasonal or other changes");
    n.add(first + 24, who + ".last_year_income", "gross income of the last year");
    n.add(first + 25, who + ".wage_assignee", "person to whom wages are assigned");
    n.add(first + 26, who + ".business", "business or profession");
    n.add(first + 27, who + ".business_income", "regular monthly income of the business");
    n.groups(first + 28, who + ".past_businesses", 6,
             {{"name", "business # of the last three years (\"NONE\": blank entry)"},
              {"nature", "business #: second column"},
              {"from", "business #: third column"},
              {"to", "business #: fourth column"}});
}

std::vector<FieldName> s13_names() {
    Names n;
    s13_block(n, 3, "debtor");
    s13_block(n, 55, "spouse");
    n.groups(107, "question_1", 2, {{"text", "question 1, entry #"}, {"amount", "its amount"}});
    n.run(111, "question_4", 3, "question 4, answer line #");
    n.run(114, "question_5", 4, "question 5, answer line #");
    n.run(118, "question_6", 4, "question 6, answer line #");
    n.run(122, "question_7", 4, "question 7, answer line #");
    n.groups(126, "question_2", 6,
             {{"name", "question 2, entry #: name (\"NONE\": empty)"},
              {"address[1]", "entry #: address line 1"},
              {"address[2]", "entry #: address line 2"},
              {"address[3]", "entry #: address line 3"},
              {"line_5", "entry #: further line"},
              {"account", "entry #: account"},
              {"balance", "entry #: balance"},
              {"status", "entry #: status"}});
    n.groups(174, "question_3", 4,
             {{"name", "question 3, entry #: name (\"NONE\": empty)"},
              {"address[1]", "entry #: address line 1"},
              {"address[2]", "entry #: address line 2"},
              {"address[3]", "entry #: address line 3"},
              {"line_5", "entry #: further line"},
              {"box_number", "entry #: box number"}});
    n.add(198, "net_earnings.debtor", "net earnings of the debtor");
    n.add(199, "net_earnings.spouse", "net earnings of the spouse");
    n.add(200, "net_monthly_income.debtor", "net average monthly income of the debtor");
    n.add(201, "net_monthly_income.spouse", "net average monthly income of the spouse");
    return n.v;
}

std::vector<FieldName> i13_names() {
    Names n;
    n.add(3, "rent_or_mortgage", "rent or home mortgage payment");
    n.members(4, "utilities",
              {{"electricity", "electricity"},
               {"water", "water"},
               {"heat", "heat"},
               {"telephone", "telephone"},
               {"other", "other utilities"}});
    n.add(9, "home_maintenance", "routine home maintenance");
    n.members(10, "expenses",
              {{"food", "food"},
               {"clothing", "clothing"},
               {"laundry", "laundry and cleaning"},
               {"newspapers", "newspapers, periodicals and books"},
               {"medical", "doctor and medical expenses"},
               {"transportation", "transportation"},
               {"recreation", "recreation, clubs and entertainment"},
               {"taxes", "taxes"},
               {"support_paid", "alimony or support payments paid"},
               {"absent_dependents", "support of additional dependents not at home"}});
    n.members(20, "insurance",
              {{"auto", "auto insurance"}, {"life", "life insurance"}, {"home", "home insurance"}});
    n.groups(23, "insurance.other", 3,
             {{"kind", "further insurance #: kind"}, {"amount", "further insurance #: amount"}});
    n.groups(
        29, "other_expenses", 6,
        {{"description", "other expense #: explanation"}, {"amount", "other expense #: amount"}});
    n.add(41, "support_received", "alimony or support payments received");
    n.add(42, "pension", "pension, social security or retirement income");
    n.add(43, "other_income", "other monthly income");
    n.add(44, "other_income_description", "description of the other monthly income");
    n.groups(45, "support_persons", 5, person);
    n.groups(60, "absent_dependents", 5, person);
    n.groups(75, "dependents", 5, person);
    n.add(90, "total_utilities", "total utilities");
    n.add(91, "total_insurance", "total insurance");
    n.add(92, "total_income", "total monthly income (take-home)");
    n.add(93, "total_expenses", "total monthly expenses");
    n.add(94, "surplus", "surplus");
    return n.v;
}

std::vector<FieldName> pl_names() {
    Names n;
    n.add(1, "name", "creditor name");
    n.add(2, "claim", "claim amount (whole dollars) or a word");
    n.add(3, "collateral_value", "value of the collateral; total fee (administrative)");
    n.add(4, "plan_amount", "amount treated through the plan");
    n.add(5, "attorney_fee", "\"Y\": administrative item that is the attorney fee");
    n.add(6, "direct", "\"D\": paid directly by the debtor");
    n.add(7, "method", "payment method: \"V\" staggered, \"P\" pro rata");
    n.add(8, "class", "class: A, M, S, P, I, U or E");
    n.add(9, "treatment", "treatment: V, C, S, N, D, J or A");
    n.add(10, "contingent_disputed", "\"C\" contingent, \"D\" disputed, \"B\" both, \"N\" neither");
    n.add(11, "interest_rate", "interest rate in percent");
    n.add(12, "months", "number of months of payments");
    n.slices(13, "collateral", 4, 60, "collateral description, line #");
    n.slices(14, "remarks", 2, 50, "remarks, line # (\"NONE\": no remarks)");
    n.run(15, "payments", 60, "payment in month #, in cents");
    return n.v;
}

std::vector<FieldName> plo_names() {
    Names n;
    n.add(1, "months", "number of plan months (1 to 60)");
    n.add(2, "unsecured_percent", "percentage paid to unsecured creditors");
    n.add(3, "reference_date", "reference date MM/DD/YY");
    n.add(4, "first_payment_date", "date the first plan payment is due");
    n.add(8, "unsecured_total", "unsecured non-contingent, non-disputed debt, whole dollars");
    n.add(10, "remarks", "remarks regarding this plan (\"NONE\": none)");
    for (int row = 1; row <= 5; ++row) {
        const std::string rows = "monthly[" + std::to_string(row) + "]";
        n.run(25 + (row - 1) * 60, rows, 60,
              "row " + std::to_string(row) + ", month #, in cents" +
                  (row == 4   ? " (to the trustee)"
                   : row == 5 ? " (to unsecured creditors)"
                              : ""));
    }
    return n.v;
}

std::vector<FieldName> pld_names() {
    Names n;
    n.run(1, "plan", 3, "\"1\": plan # is on file, \"0\": it is not");
    return n.v;
}

std::vector<FieldName> answer_names() {
    Names n;
    n.add(1, "owner", "\"D\" debtor's answer, \"S\" spouse's, blank: debtor's");
    n.add(3, "next", "record number of the next record of the answer, 0: the last");
    n.add(4, "data", "answer data: the question's fields side by side");
    return n.v;
}

std::vector<FieldName> free_text_names() {
    Names n;
    n.run(1, "lines", 7, "free-text line #");
    return n.v;
}

std::vector<FileKind> make_kinds() {
    std::vector<FileKind> k;
    k.push_back({"setup", "SETUP.DAT", true, false, reclen::setup, &setup_layout(),
                 "installation settings", setup_names()});
    k.push_back({"court", "COURT.DAT", true, false, reclen::court, &court_layout(), "court",
                 court_names()});
    k.push_back({"attorney", "ATTORNEY.DAT", true, false, reclen::attorney, &attorney_layout(),
                 "the debtor's attorney", attorney_names()});
    k.push_back(
        {"bsc", ".BSC", false, false, reclen::bsc, &bsc_table(), "case record", bsc_names()});
    k.push_back({"mat", ".MAT", false, true, reclen::mat, &mat_table(),
                 "creditors; record 1 is never listed, record 2 is the attorney's fee",
                 mat_names()});
    k.push_back({"exp", ".EXP", false, true, reclen::exp, &exp_layout(), "property", exp_names()});
    k.push_back({"esh", ".ESH", false, true, reclen::esh, &esh_layout(), "equity security holders",
                 esh_names()});
    k.push_back({"inc", ".INC", false, false, reclen::inc, &inc_table(),
                 "income and expenses, individual", inc_names()});
    k.push_back({"in2", ".IN2", false, false, reclen::in2, &in2_layout(),
                 "income and expenses, business", in2_names()});
    k.push_back({"in3", ".IN3", false, false, reclen::in3, &in3_layout(),
                 "income, corporation or partnership", in3_names()});
    k.push_back({"exa", ".EXA", false, false, reclen::exa, &exa_table(), "exhibit A", exa_names()});
    k.push_back({"s13", ".S13", false, false, reclen::s13, &s13_table(), "chapter 13 statement",
                 s13_names()});
    k.push_back({"i13", ".I13", false, false, reclen::i13, &i13_table(),
                 "chapter 13 income and expenses", i13_names()});
    for (int plan = 1; plan <= 3; ++plan) {
        const std::string d = std::to_string(plan);
        k.push_back({"pl" + d, ".PL" + d, false, true, reclen::pl, &pl_table(),
                     "creditors of chapter 13 plan " + d, pl_names()});
    }
    k.push_back({"plo", ".PLO", false, true, reclen::plo, &plo_table(),
                 "chapter 13 plan options; record n is plan n", plo_names()});
    k.push_back({"pld", ".PLD", false, false, reclen::pld, &pld_layout(),
                 "chapter 13 plan directory", pld_names()});
    k.push_back({"st2", ".ST2", false, true, reclen::st, &answer_layout(),
                 "statement answers, not in business", answer_names()});
    k.push_back({"adn", ".ADN", false, true, reclen::adn, &adn_layout(),
                 "statement free text, not in business; record r goes with answer record r",
                 free_text_names()});
    k.push_back({"ste", ".STE", false, true, reclen::st, &answer_layout(),
                 "statement answers, in business", answer_names()});
    k.push_back({"ade", ".ADE", false, true, reclen::ade, &ade_layout(),
                 "statement free text, in business; record r goes with answer record r",
                 free_text_names()});
    return k;
}

}  // namespace

const std::vector<FileKind>& file_kinds() {
    static const std::vector<FileKind> kinds = make_kinds();
    return kinds;
}

const FileKind* find_kind(std::string_view key) {
    for (const auto& k : file_kinds())
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace fd::casefile
