// The file kinds and their naming tables: one table per kind, JSON name -> field number.
// Widths and field numbers come from the record schema.

#include <string>
#include <vector>

#include "tools/casefile/lib/casefile.hpp"

namespace fd::casefile {
namespace {

// Builds a naming table; "#" in a meaning stands for the element number.
struct Names {
    // Rows in the order of the calls. One field number can stand in several rows when slices cuts
    // the field up.
    std::vector<FieldName> v;

    // Replaces each "#" with i, so "entry #: name" with 2 becomes "entry 2: name". The search
    // starts again from the front after a replacement and still ends, because the digits put in
    // contain no "#". A text without "#" comes back unchanged. The text is taken by value, so the
    // caller's list stays as it was for the next element.
    static std::string numbered(std::string text, int i) {
        for (auto p = text.find('#'); p != std::string::npos; p = text.find('#'))
            text.replace(p, 1, std::to_string(i));
        return text;
    }
    // Leaves from and length at their default of 0, which means the whole field. The meaning is
    // stored as given, so a caller that uses "#" must pass it through numbered first. Returns the
    // object itself so that calls can be chained.
    Names& add(int field, std::string name, std::string meaning) {
        v.push_back(FieldName{field, std::move(name), std::move(meaning)});
        return *this;
    }
    // Fields first.. as name[1..count].
    Names& run(int first, const std::string& name, int count, const std::string& meaning,
               int step = 1) {
        // Element i stands for field first + (i - 1) * step, while the names count from 1. With
        // step 1 the fields are adjacent; with step 2, elements 1 to 4 stand for first, first + 2,
        // first + 4 and first + 6, and the fields between get no row from this call.
        for (int i = 1; i <= count; ++i)
            add(first + (i - 1) * step, name + "[" + std::to_string(i) + "]", numbered(meaning, i));
        return *this;
    }
    // Consecutive fields as named members: prefix.member.
    Names& members(int first, const std::string& prefix,
                   const std::vector<std::pair<std::string, std::string>>& list) {
        // The position in the list decides the field: entry k, counted from 0, gets first + k.
        // Inserting, removing or swapping an entry therefore moves the later names to other
        // fields, so a list must follow the record layout exactly. "#" is not replaced here,
        // unlike in run and groups.
        int f = first;
        for (const auto& [member, meaning] : list) add(f++, prefix + "." + member, meaning);
        return *this;
    }
    // count groups of consecutive fields: name[i].member.
    Names& groups(int first, const std::string& name, int count,
                  const std::vector<std::pair<std::string, std::string>>& list) {
        // f runs on across the groups and is not reset, so group i starts at first + (i - 1) *
        // list size. With 4 members, group 3 starts at first + 8. The groups must lie directly
        // behind one another in the record; a gap between them would shift the names after it.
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
        // All rows carry the same field number and differ in offset, which counts from the start
        // of the field and not of the record. Slice 3 of length 31 starts at byte 62. The rows are
        // pushed directly because add has no parameters for offset and length.
        for (int i = 1; i <= count; ++i)
            v.push_back(FieldName{field, name + "[" + std::to_string(i) + "]", numbered(meaning, i),
                                  (i - 1) * len, len});
        return *this;
    }
};

using Members = std::vector<std::pair<std::string, std::string>>;

// Five names for five consecutive fields, in record order, used for both the debtor's and the
// joint debtor's mailing address. The member names become part of the JSON paths, so renaming one
// changes what existing documents must say.
const Members address_members = {{"street", "street"},
                                 {"street_2", "street, second line, or \"NONE\""},
                                 {"city", "city"},
                                 {"state", "state"},
                                 {"zip", "ZIP code"}};
// Same member names and order as address_members, with another meaning for the street. Its five
// entries are why bsc_names finds the next field at residence_street + 5.
const Members residence_members = {
    {"street",
     "residence street where it differs from the mailing address, \"NONE\" when the same"},
    {"street_2", "street, second line, or \"NONE\""},
    {"city", "city"},
    {"state", "state"},
    {"zip", "ZIP code"}};
// Five adjacent boxes for the number of creditors. It starts at 1 and has no box for none, which
// is how it differs from count_ranges.
const Members range_5 = {{"1_15", "\"X\": 1 to 15"},
                         {"16_49", "\"X\": 16 to 49"},
                         {"50_99", "\"X\": 50 to 99"},
                         {"100_999", "\"X\": 100 to 999"},
                         {"1000_up", "\"X\": 1000 and over"}};
// Used for assets and for liabilities, so a change here reaches both groups. The numbers in the
// names are thousands: "100_499" stands for 100 to 499 thousand dollars.
const Members money_ranges = {{"under_50", "\"X\": under 50 thousand dollars"},
                              {"50_99", "\"X\": 50 to 99 thousand"},
                              {"100_499", "\"X\": 100 to 499 thousand"},
                              {"500_999", "\"X\": 500 to 999 thousand"},
                              {"1000_up", "\"X\": 1000 thousand and over"}};
// Used for employees and for equity holders. The first box, "0", stands for none, so the remaining
// four start one field later than the group.
const Members count_ranges = {{"0", "\"X\": none"},
                              {"1_19", "\"X\": 1 to 19"},
                              {"20_99", "\"X\": 20 to 99"},
                              {"100_999", "\"X\": 100 to 999"},
                              {"1000_up", "\"X\": 1000 and over"}};
// The meanings contain "#", so this list belongs in groups, which fills in the number; members
// would leave the sign in the text. Each person takes three fields, so a list of 6 persons spans
// 18 fields and a list of 5 spans 15.
const Members person = {{"name", "person #: name (\"NONE\": empty slot)"},
                        {"relationship", "person #: relationship"},
                        {"age", "person #: age"}};

// Adds the names shared by the debtor and the joint debtor. The social security number comes with
// its own field number, because it is not taken to stand next to the names. The other fields
// follow first without a gap: three name parts at first to first + 2, then five other names at
// first + 3 to first + 7.
void person_block(Names& n, int ssn, int first, const std::string& who, const std::string& whose) {
    n.add(ssn, who + ".ssn", whose + " social security number, or \"NONE\"");
    n.members(first, who,
              {{"last_name", whose + " last name"},
               {"first_name", whose + " first name"},
               {"middle_name", whose + " middle name"}});
    n.run(first + 3, who + ".other_names", 5,
          whose + " other name used in the last six years, line # (\"NONE\" in line 1: none)");
}

// The alias f is local to each of these functions, so f::name or f::remarks means the constant of
// that function's own record. Code copied from one function to another still compiles if both
// records have the constant, but then points at a different field.
std::vector<FieldName> setup_names() {
    namespace f = rec::setup;
    Names n;
    n.add(f::drive, "drive", "drive letter of the case files, A to F");
    n.add(f::data_path, "data_path",
          "case folder directory below the drive root, empty or ending in \"\\\"");
    n.add(f::printer_type, "printer_type",
          "printer type; its description file is this name + \".DEV\"");
    n.add(f::case_name, "case_name", "DOS base name of the case files");
    // The leaf that the chapter check in entry_rules.cpp looks for under this kind and name.
    n.add(f::chapter, "chapter", "chapter of the case: \"07\", \"11\" or \"13\"");
    return n.v;
}

// These names have no row in the no-entry or the value tables, so a field left out is blanks and
// no check from those tables applies.
std::vector<FieldName> court_names() {
    namespace f = rec::court;
    Names n;
    n.add(f::state, "state", "state of the court");
    n.add(f::district, "district", "district of the court");
    n.add(f::division, "division", "division of the court");
    return n.v;
}

std::vector<FieldName> attorney_names() {
    namespace f = rec::attorney;
    Names n;
    n.add(f::name, "name", "the attorney's name");
    // Elements 1 to 3 are adjacent fields. The last line of the block has a constant and a name of
    // its own, so it is not reached as "lines[4]", and it needs its own row in the no-entry table.
    n.run(f::first_line, "lines", 3,
          "line # of the attorney's block after the name (\"NONE\": blank)");
    n.add(f::last_line, "last_line", "last line of the attorney's block (\"NONE\": blank)");
    return n.v;
}

// The record holds the same block for two persons. The joint debtor's fields are reached either by
// constants of their own or by adding f::joint_offset to the debtor's field; both ways must agree
// with the layout. The prefixes "debtor" and "joint" keep the two apart in the document.
std::vector<FieldName> bsc_names() {
    namespace f = rec::bsc;
    Names n;
    person_block(n, f::ssn, f::last_name, "debtor", "debtor's");
    n.add(f::case_number, "case_number", "case number as entered, or \"NONE\"");
    n.add(f::signer_title, "signer_title",
          "title of the person signing for a corporation or partnership");
    n.add(f::tax_id, "debtor.tax_id", "debtor's employer tax identification number, or \"NONE\"");
    n.add(f::telephone, "debtor.telephone", "debtor's telephone number");
    n.members(f::street, "debtor.mailing", address_members);
    n.add(f::county, "debtor.county", "debtor's county of residence");
    n.members(f::residence_street, "debtor.residence", residence_members);
    // The field directly behind the five residence fields. It has a row although its meaning is
    // not given, so its content has a place under the debtor. The number in the name is plain text
    // and does not follow the constant if the layout moves.
    n.add(f::residence_street + 5, "debtor.field_27", "kept as stored");
    person_block(n, f::joint_ssn, f::joint_last_name, "joint", "joint debtor's");
    // The counterpart of the debtor's telephone field, one joint_offset further on. It has a
    // neutral name, so a document cannot give "joint.telephone".
    n.add(f::telephone + f::joint_offset, "joint.field_37", "kept as stored");
    n.members(f::joint_street, "joint.mailing", address_members);
    n.add(f::county + f::joint_offset, "joint.county", "joint debtor's county of residence");
    n.members(f::joint_residence_street, "joint.residence", residence_members);
    n.add(f::residence_street + 5 + f::joint_offset, "joint.field_49", "kept as stored");
    n.add(f::voluntary, "voluntary", "type of petition: \"Y\" voluntary, \"N\" involuntary");
    n.add(f::assets_available, "assets_for_creditors",
          "assets available for distribution: \"Y\" or \"N\"");
    n.add(f::wage_earner, "wage_earner", "nature of debtor: \"Y\" wage earner, \"N\" business");
    // Eight adjacent boxes, each a one-letter mark of its own; "business_type.other" is the last,
    // at first_business_type + 7. Nothing in this table keeps a document from marking more than
    // one.
    n.members(f::first_business_type, "business_type",
              {{"manufacturing_mining", "\"X\": manufacture or mining"},
               {"transportation", "\"X\": transportation"},
               {"retail_wholesale", "\"X\": retail or wholesale"},
               {"construction", "\"X\": construction"},
               {"professional", "\"X\": professional"},
               {"real_estate", "\"X\": real estate"},
               {"farmer", "\"X\": farmer"},
               {"other", "\"X\": other business"}});
    n.members(f::individual, "organization",
              {{"individual", "\"X\": individual"},
               {"partnership", "\"X\": partnership"},
               {"corporation_public", "\"X\": corporation, publicly held"},
               {"corporation_closely_held", "\"X\": corporation, closely held"}});
    n.add(f::business_description, "business_description",
          "brief description of the nature of the business");
    n.members(f::first_creditor_box, "estimated_creditors", range_5);
    n.members(f::first_asset_box, "estimated_assets", money_ranges);
    n.members(f::first_liability_box, "estimated_liabilities", money_ranges);
    // The no-entry table covers this group with the single row "related_case.*", so a member added
    // to the list would also get "NONE" when it is left out.
    n.members(f::related_debtor, "related_case",
              {{"debtor", "related bankruptcy case: debtor"},
               {"case_number", "related case: case number"},
               {"district", "related case: district"},
               {"division", "related case: divisional office"},
               {"judge", "related case: name of judge"}});
    n.run(f::involuntary_attorney, "involuntary_attorney", 4,
          "attorney for the petitioner of an involuntary petition, line # (\"NONE\": none)");
    n.run(f::first_petition_statement, "petition_statements", 5,
          "\"X\": statement # of item 2 of the petition applies");
    // The sixth statement has a constant of its own and is not taken to follow the other five. Its
    // name is written out by hand to continue the numbering, so that the document sees one list of
    // six elements.
    n.add(f::sixth_petition_statement, "petition_statements[6]",
          "\"X\": statement 6 of item 2 of the petition applies");
    n.members(f::first_employee_box, "estimated_employees", count_ranges);
    n.members(f::first_holder_box, "estimated_equity_holders", count_ranges);
    n.add(f::caption, "caption", "caption that replaces the debtor's names, or \"NONE\"");
    return n.v;
}

// Record 2 uses the same names as the creditors, but some fields mean something else there, and
// the same holds for records that are contracts. The meanings name both uses, because one table
// serves all records of the file.
std::vector<FieldName> mat_names() {
    namespace f = rec::mat;
    Names n;
    n.add(f::tag, "tag", "record tag");
    n.add(f::name, "name", "creditor name (\"NONE\": empty); the sort key");
    n.add(f::account, "account", "account number, or \"NONE\"");
    n.run(f::address_1, "address", 3, "address line # (\"NONE\": empty line)");
    // Six adjacent boxes in layout order, so "type.secured" is first_type + 3. The schedule and
    // intent groups below work the same way, each from its own first field.
    n.members(f::first_type, "type",
              {{"mortgage", "\"X\": MORTGAGE"},
               {"priority", "\"X\": PRIORITY"},
               {"special", "\"X\": SPECIAL"},
               {"secured", "\"X\": SECURED"},
               {"unsecured", "\"X\": UNSECURED"},
               {"contract", "\"X\": CONTRACT (executory contract or lease)"}});
    n.members(f::schedule_a1, "schedule",
              {{"a1", "\"X\": listed on Schedule A-1 (priority)"},
               {"a2", "\"X\": listed on Schedule A-2 (security)"},
               {"a3", "\"X\": listed on Schedule A-3 (unsecured without priority)"}});
    // Ten adjacent boxes; the last, "intent.judicial_avoid", is first_intent + 9.
    n.members(f::first_intent, "intent",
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
    n.add(f::matrix_selection, "matrix",
          "matrix: \"T\" first in file order, \"Y\" after those by name");
    n.add(f::date_incurred, "date_incurred", "date incurred");
    // Checked as an amount, as is collateral_value; a JSON number is accepted for both.
    n.add(f::amount, "amount", "amount of the claim (record 2: balance of the fee due)");
    n.add(f::contingency, "contingent_disputed",
          "\"C\" contingent, \"D\" disputed, \"B\" both, \"N\" neither");
    n.add(f::whose_debt, "whose_debt", "whose debt: \"H\", \"W\" or \"J\"");
    n.add(f::cosigner, "cosigner", "co-signer; for a contract, description line 1");
    n.add(f::remarks, "remarks", "remarks; for a contract, description line 2");
    n.run(f::collateral_1, "collateral", 4,
          "description of the collateral, line # (\"NONE\": blank)", 2);
    n.add(f::collateral_value, "collateral_value",
          "value of the collateral (record 2: agreed fee)");
    return n.v;
}

std::vector<FieldName> exp_names() {
    namespace f = rec::exp;
    Names n;
    n.add(f::category, "category", "property category number 1 to 22");
    n.slices(f::description, "description", 6, 31, "description, line #");
    n.add(f::market_value, "market_value", "market value");
    n.add(f::secured_amount, "secured_amount", "amount of the secured interest");
    // The document groups the values by exemption, the record by kind of value: two amounts side
    // by side, two law codes, two entries of the other list. For i = 2 the fields are exempt_1 +
    // 1, law_1 + 1 and other_law_1 + 1, which is why groups cannot be used.
    for (int i = 1; i <= 2; ++i) {
        const std::string e = "exemptions[" + std::to_string(i) + "].";
        const std::string which = i == 1 ? "first" : "second";
        n.add(f::exempt_1 + i - 1, e + "amount", which + " amount claimed exempt");
        n.add(f::law_1 + i - 1, e + "law_code",
              which +
                  " exemption: entry of the first exemption list "
                  "(23: the entry of the second list)");
        n.add(f::other_law_1 + i - 1, e + "other_law",
              which + " exemption: entry of the second exemption list");
    }
    n.add(f::equity, "equity", "equity");
    return n.v;
}

// Only the name has a row in the no-entry table. An address line left out becomes blanks, although
// "NONE" is also a value it may hold.
std::vector<FieldName> esh_names() {
    namespace f = rec::esh;
    Names n;
    n.add(f::name, "name", "registered name of the holder (\"NONE\": not printed)");
    n.run(f::address_1, "address", 2, "last known address, line # (\"NONE\": empty)");
    n.add(f::holder_class, "class", "class");
    n.add(f::number, "number", "number");
    n.add(f::kind, "kind", "kind of interest");
    return n.v;
}

std::vector<FieldName> inc_names() {
    namespace f = rec::inc;
    Names n;
    n.run(f::income_items, "income_items", 5, "income item # (after caption line #)");
    // Source and amount alternate: slot 1 takes other_income and the field behind it, slot 6 takes
    // + 10 and + 11.
    n.groups(f::other_income, "other_income", 6,
             {{"source", "other income #: source (\"NONE\": empty slot)"},
              {"amount", "other income #: amount"}});
    n.add(f::expense_line_7, "expenses.line_7", "expenditure after caption line 7");
    n.members(f::electricity, "utilities",
              {{"electricity", "electricity"},
               {"water", "water"},
               {"heat", "heat"},
               {"telephone", "telephone"},
               {"other", "other utilities"}});
    for (int line = 8; line <= 18; ++line)
        n.add(f::expense_line_8 + line - 8, "expenses.line_" + std::to_string(line),
              "expenditure after caption line " + std::to_string(line));
    n.members(f::auto_insurance, "insurance",
              {{"auto", "auto insurance"}, {"life", "life insurance"}, {"home", "home insurance"}});
    // These names share the "insurance" object with the three members above, so "other" must stay
    // free as a member name there.
    n.groups(f::further_insurance, "insurance.other", 3,
             {{"kind", "further insurance #: kind"}, {"amount", "further insurance #: amount"}});
    n.groups(f::other_expense, "other_expenses", 6,
             {{"description", "other expense #: description (\"NONE\": empty slot)"},
              {"amount", "other expense #: amount"}});
    // The document has the persons in two separate lists of six, each with three fields per
    // person. The "name" leaf of either list has a row in the no-entry table; relationship and age
    // do not.
    n.groups(f::expense_persons, "expense_persons", 6, person);
    n.groups(f::income_persons, "income_persons", 6, person);
    n.add(f::total_utilities, "total_utilities", "total utilities");
    n.add(f::total_insurance, "total_insurance", "total insurance");
    n.add(f::total_expenses, "total_expenses", "total expenses");
    n.add(f::total_income, "total_income", "total income");
    return n.v;
}

std::vector<FieldName> in2_names() {
    namespace f = rec::in2;
    Names n;
    n.add(f::source, "income_source", "source of income");
    for (int item = 1; item <= 20; ++item)
        n.add(f::first_item + item - 1, "expense_items[" + std::to_string(item) + "]",
              "monthly expense item " + std::to_string(item) + " (after caption line " +
                  std::to_string(item + 2) + ")");
    n.groups(f::further, "further_expenses", 5,
             {{"description", "further expense #: description"},
              {"amount", "further expense #: amount"}});
    // The totals have the same names as in the inc kind, but rules are keyed by kind as well, so
    // the rows for inc do not reach them.
    n.add(f::total_income, "total_income", "total monthly income");
    n.add(f::total_expenses, "total_expenses", "total monthly expenses");
    n.add(f::net, "net_profit", "net monthly profit or loss");
    return n.v;
}

std::vector<FieldName> in3_names() {
    namespace f = rec::in3;
    Names n;
    n.add(f::cash_basis, "cash_basis", "\"X\": reports on a cash basis");
    n.add(f::accrual, "accrual", "\"X\": reports by the accrual method");
    // The ending date is the field directly behind the beginning date. The two periods are written
    // out separately because the first has four amounts and the second three, while groups needs
    // the same members in each group.
    n.add(f::first_begin, "period_1.begin", "first period: beginning date");
    n.add(f::first_begin + 1, "period_1.end", "first period: ending date");
    n.run(f::first_amounts, "period_1.amounts", 4, "first period: amount #");
    n.add(f::second_begin, "period_2.begin", "second period: beginning date");
    n.add(f::second_begin + 1, "period_2.end", "second period: ending date");
    n.run(f::second_amounts, "period_2.amounts", 3, "second period: amount #");
    return n.v;
}

std::vector<FieldName> exa_names() {
    namespace f = rec::exa;
    Names n;
    n.add(f::line_6, "line_6", "answer after text line 6");
    n.add(f::line_7, "line_7", "answer after text line 7");
    n.add(f::line_8, "line_8", "answer after text line 8");
    // The six pairs follow text lines 11, 12, 13, 14, 16 and 17 (line 15 has none).
    const int pair_lines[] = {11, 12, 13, 14, 16, 17};
    for (int i = 1; i <= 6; ++i) {
        const std::string p = "pairs[" + std::to_string(i) + "].";
        const std::string after = " (after text line " + std::to_string(pair_lines[i - 1]) + ")";
        n.add(f::first_pair + 2 * (i - 1), p + "first",
              "pair " + std::to_string(i) + ": first answer" + after);
        n.add(f::first_pair + 2 * i - 1, p + "second",
              "pair " + std::to_string(i) + ": second answer" + after);
    }
    n.run(f::line_18, "line_18", 3,
          "answer after text line 18, line # (lines 2, 3: \"NONE\" = empty)");
    n.run(f::line_19, "line_19", 2, "answer after text line 19, line # (line 2: \"NONE\" = empty)");
    // Three fields per entry, shared by both lists: four entries cover 12 fields and five cover
    // 15. The "name" member matters to the no-entry table, which looks for it in each list.
    const Members entry = {{"name", "entry #: first column (\"NONE\": no entry)"},
                           {"line_2", "entry #: second column"},
                           {"line_3", "entry #: third column"}};
    n.groups(f::first_list, "first_list", 4, entry);
    n.groups(f::second_list, "second_list", 5, entry);
    return n.v;
}

// Adds one person's part of the statement, with every field counted from first. The block is 52
// fields long: 28 up to the business income, then six past businesses of four fields each, ending
// at first + 51. The offsets are written as numbers, so a field inserted in the layout means
// raising all offsets behind it.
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
    // Business i starts at first + 28 + 4 * (i - 1); the sixth starts at first + 48.
    n.groups(first + 28, who + ".past_businesses", 6,
             {{"name", "business # of the last three years (\"NONE\": blank entry)"},
              {"nature", "business #: second column"},
              {"from", "business #: third column"},
              {"to", "business #: fourth column"}});
}

std::vector<FieldName> s13_names() {
    namespace f = rec::s13;
    Names n;
    s13_block(n, f::work_phone, "debtor");
    // The spouse's block has the same shape as the debtor's, so shifting the start is enough.
    // spouse_offset must be at least the 52 fields of one block, or the two would share fields.
    s13_block(n, f::work_phone + f::spouse_offset, "spouse");
    n.groups(f::question_1, "question_1", 2,
             {{"text", "question 1, entry #"}, {"amount", "its amount"}});
    n.run(f::question_4, "question_4", 3, "question 4, answer line #");
    n.run(f::question_5, "question_5", 4, "question 5, answer line #");
    n.run(f::question_6, "question_6", 4, "question 6, answer line #");
    n.run(f::question_7, "question_7", 4, "question 7, answer line #");
    // Eight fields per entry, 48 in all. The member names here contain element numbers of their
    // own, which gives paths such as "question_2[3].address[2]"; only the meanings have "#"
    // replaced. Question 3 has the same first five members but six fields per entry, 24 in all.
    n.groups(f::question_2, "question_2", 6,
             {{"name", "question 2, entry #: name (\"NONE\": empty)"},
              {"address[1]", "entry #: address line 1"},
              {"address[2]", "entry #: address line 2"},
              {"address[3]", "entry #: address line 3"},
              {"line_5", "entry #: further line"},
              {"account", "entry #: account"},
              {"balance", "entry #: balance"},
              {"status", "entry #: status"}});
    n.groups(f::question_3, "question_3", 4,
             {{"name", "question 3, entry #: name (\"NONE\": empty)"},
              {"address[1]", "entry #: address line 1"},
              {"address[2]", "entry #: address line 2"},
              {"address[3]", "entry #: address line 3"},
              {"line_5", "entry #: further line"},
              {"box_number", "entry #: box number"}});
    // The debtor and the spouse each have their own constant here, so these fields do not depend
    // on spouse_offset.
    n.add(f::net_earnings, "net_earnings.debtor", "net earnings of the debtor");
    n.add(f::spouse_net_earnings, "net_earnings.spouse", "net earnings of the spouse");
    n.add(f::take_home, "net_monthly_income.debtor", "net average monthly income of the debtor");
    n.add(f::spouse_take_home, "net_monthly_income.spouse",
          "net average monthly income of the spouse");
    return n.v;
}

std::vector<FieldName> i13_names() {
    namespace f = rec::i13;
    Names n;
    n.add(f::rent, "rent_or_mortgage", "rent or home mortgage payment");
    n.members(f::first_utility, "utilities",
              {{"electricity", "electricity"},
               {"water", "water"},
               {"heat", "heat"},
               {"telephone", "telephone"},
               {"other", "other utilities"}});
    n.add(f::home_maintenance, "home_maintenance", "routine home maintenance");
    // Ten adjacent fields from food on. "expenses.absent_dependents" is an amount, while
    // "absent_dependents" without a prefix, further down, is the list of persons.
    n.members(f::food, "expenses",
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
    n.members(f::first_insurance, "insurance",
              {{"auto", "auto insurance"}, {"life", "life insurance"}, {"home", "home insurance"}});
    n.groups(f::other_insurance, "insurance.other", 3,
             {{"kind", "further insurance #: kind"}, {"amount", "further insurance #: amount"}});
    n.groups(
        f::other_expense, "other_expenses", 6,
        {{"description", "other expense #: explanation"}, {"amount", "other expense #: amount"}});
    n.add(f::support_received, "support_received", "alimony or support payments received");
    n.add(f::pension, "pension", "pension, social security or retirement income");
    n.add(f::other_income, "other_income", "other monthly income");
    n.add(f::other_income_text, "other_income_description",
          "description of the other monthly income");
    // Three lists of five persons with three fields each. The lists have their own starting
    // fields, so they need not be adjacent in the record, but the 15 fields inside a list must be.
    n.groups(f::support_persons, "support_persons", 5, person);
    n.groups(f::additional_dependents, "absent_dependents", 5, person);
    n.groups(f::dependents, "dependents", 5, person);
    n.add(f::total_utilities, "total_utilities", "total utilities");
    n.add(f::total_insurance, "total_insurance", "total insurance");
    // The two totals are checked as amounts by the rows for this kind; the sums for utilities and
    // insurance and the surplus have no such rows.
    n.add(f::total_income, "total_income", "total monthly income (take-home)");
    n.add(f::total_expenses, "total_expenses", "total monthly expenses");
    n.add(f::surplus, "surplus", "surplus");
    return n.v;
}

// One naming table for all three plan files, called once for each of them, so a change here
// applies to plans 1, 2 and 3 alike.
std::vector<FieldName> pl_names() {
    namespace f = rec::pl;
    Names n;
    n.add(f::name, "name", "creditor name");
    n.add(f::claim, "claim", "claim amount (whole dollars) or a word");
    n.add(f::value, "collateral_value", "value of the collateral; total fee (administrative)");
    n.add(f::scheduled, "plan_amount", "amount treated through the plan");
    n.add(f::attorney, "attorney_fee", "\"Y\": administrative item that is the attorney fee");
    n.add(f::direct, "direct", "\"D\": paid directly by the debtor");
    n.add(f::method, "method", "payment method: \"V\" staggered, \"P\" pro rata");
    n.add(f::klass, "class", "class: A, M, S, P, I, U or E");
    n.add(f::treatment, "treatment", "treatment: V, C, S, N, D, J or A");
    n.add(f::contingent, "contingent_disputed",
          "\"C\" contingent, \"D\" disputed, \"B\" both, \"N\" neither");
    n.add(f::rate, "interest_rate", "interest rate in percent");
    n.add(f::months, "months", "number of months of payments");
    // Two fields are cut into lines here: the collateral is 4 * 60 = 240 bytes and the remarks 2 *
    // 50 = 100 bytes, so the second remarks line starts at byte 50.
    n.slices(f::collateral, "collateral", 4, 60, "collateral description, line #");
    n.slices(f::remarks, "remarks", 2, 50, "remarks, line # (\"NONE\": no remarks)");
    // One field per month, 60 in all. The payments are in cents, while the claim above is in whole
    // dollars.
    n.run(f::month_1, "payments", 60, "payment in month #, in cents");
    return n.v;
}

std::vector<FieldName> plo_names() {
    namespace f = rec::plo;
    Names n;
    n.add(f::months, "months", "number of plan months (1 to 60)");
    n.add(f::unsecured_percent, "unsecured_percent", "percentage paid to unsecured creditors");
    n.add(f::reference_date, "reference_date", "reference date MM/DD/YY");
    n.add(f::first_payment_date, "first_payment_date", "date the first plan payment is due");
    n.add(f::unsecured_total, "unsecured_total",
          "unsecured non-contingent, non-disputed debt, whole dollars");
    n.add(f::remarks, "remarks", "remarks regarding this plan (\"NONE\": none)");
    // run adds its own index to a name that already has one, so the paths have two:
    // "monthly[2][5]" is row 2, month 5, at first_monthly + 60 + 4. The five rows of 60 fields
    // must follow one another without a gap, 300 fields in all. The row number goes into the
    // meaning directly, and "#" is left for run to fill with the month.
    for (int row = 1; row <= 5; ++row) {
        const std::string rows = "monthly[" + std::to_string(row) + "]";
        n.run(f::first_monthly + (row - 1) * 60, rows, 60,
              "row " + std::to_string(row) + ", month #, in cents" +
                  (row == 4   ? " (to the trustee)"
                   : row == 5 ? " (to unsecured creditors)"
                              : ""));
    }
    return n.v;
}

// Fields 1 to 3 are given as plain numbers, one for each plan.
std::vector<FieldName> pld_names() {
    Names n;
    n.run(1, "plan", 3, "\"1\": plan # is on file, \"0\": it is not");
    return n.v;
}

// Serves both answer files. An answer can take more than one record: next leads from one to the
// following, and 0 ends the chain.
std::vector<FieldName> answer_names() {
    namespace f = rec::answer;
    Names n;
    n.add(f::owner, "owner", "\"D\" debtor's answer, \"S\" spouse's, blank: debtor's");
    n.add(f::next, "next", "record number of the next record of the answer, 0: the last");
    n.add(f::data, "data", "answer data: the question's fields side by side");
    return n.v;
}

// Serves both free-text files, whose seven lines are fields 1 to 7 in each, although the two have
// separate layouts and record lengths.
std::vector<FieldName> free_text_names() {
    Names n;
    n.run(1, "lines", 7, "free-text line #");
    return n.v;
}

// The order of the calls is the order of the kinds in the document. The braces fill FileKind by
// position, and the two flags stand side by side: first settings, then many. Swapping them would
// still compile. Only the address of a layout is kept, so the layout functions must return objects
// that live as long as the kinds do.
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
    // The first of the kinds with many set, whose value in a document may be a list of records.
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
    // The three kinds share layout, record length and names, and differ in key, extension and
    // title. Keys of the form "pl" plus a digit are what lets the "pl*" rule reach them.
    for (int plan = 1; plan <= 3; ++plan) {
        const std::string d = std::to_string(plan);
        k.push_back({"pl" + d, ".PL" + d, false, true, reclen::pl, &pl_table(),
                     "creditors of chapter 13 plan " + d, pl_names()});
    }
    // One file for all plans, with the plan number as the record number, unlike the creditor files
    // above, which are separate for each plan.
    k.push_back({"plo", ".PLO", false, true, reclen::plo, &plo_table(),
                 "chapter 13 plan options; record n is plan n", plo_names()});
    k.push_back({"pld", ".PLD", false, false, reclen::pld, &pld_layout(),
                 "chapter 13 plan directory", pld_names()});
    // The two statements, not in business and in business, each have an answer file and a
    // free-text file. Record r of one goes with record r of the other, so the two files of a pair
    // must be changed together.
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

// The list is built on the first call and does not change afterwards, so references and pointers
// into it stay valid. Building it reads the member lists above, which are themselves set up at
// program start, so a static initialiser in another file must not call this.
const std::vector<FileKind>& file_kinds() {
    static const std::vector<FileKind> kinds = make_kinds();
    return kinds;
}

// A plain search with exact comparison: "mat" is found, "MAT" or an empty key gives nullptr, which
// the caller must test for. The pointer refers to the static list and is not to be deleted.
const FileKind* find_kind(std::string_view key) {
    for (const auto& k : file_kinds())
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace fd::casefile
