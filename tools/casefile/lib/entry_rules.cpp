/*
 * Two static tables, one of texts to store for fields left out and one of checks on entered
 * values, plus the check functions and the matcher that ties a table row to a leaf. A check takes
 * the leaf's text and returns an empty string or the fault in words; it neither changes the text
 * nor throws for a bad one. Rows may hold wildcards, and rule_matches compares them with the
 * concrete names built in kinds.cpp, so a leaf renamed there needs the same change here.
 */
#include "tools/casefile/lib/entry_rules.hpp"

namespace fd::casefile {

namespace {

// Bytes above 127, negative where char is signed, come out false here, while std::isdigit would
// need a cast first.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The text between double quotes, as the messages show a value.
std::string quoted(std::string_view t) {
    // With braces instead of parentheses, these arguments would make a string of two characters.
    std::string q(1, '"');
    q += t;
    q += '"';
    return q;
}

// A chapter of the three the forms have texts for.
std::string chapter_problem(std::string_view t) {
    // An empty text is not let through here, unlike in the amount and date checks; it ends at the
    // last message.
    if (t == "07" || t == "11" || t == "13") return {};
    if (t == "7") return "the chapter is two digits: \"07\"";
    return "the chapter must be \"07\", \"11\" or \"13\"";
}

// An amount the forms add and print: digits with an optional sign and decimal point.
std::string amount_problem(std::string_view t) {
    if (t.empty()) return {};
    // Reading t[0] relies on the empty text having returned above.
    std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    int digits = 0, points = 0;
    // The scan stops at the first character that does not fit, a second point included. "1234.50"
    // reaches the end with 6 digits; "1,234" stops at i = 1.
    for (; i < t.size(); ++i) {
        if (is_digit(t[i]))
            ++digits;
        else if (t[i] == '.' && ++points == 1)
            continue;
        else
            break;
    }
    // The digit count rejects "-" and ".", whose scan also reaches the end; "5." and ".5" pass.
    if (digits > 0 && i == t.size()) return {};
    return quoted(t) +
           " is not an amount: digits with an optional sign and decimal point (1234.50), no "
           "\"$\" or \",\"";
}

// A date as the plan options hold it, MM/DD/YY; the plan summary names the month.
std::string date_problem(std::string_view t) {
    if (t.empty()) return {};
    // The length is tested first, so that the fixed indexes up to 7 stay inside the text.
    const bool shape = t.size() == 8 && t[2] == '/' && t[5] == '/' && is_digit(t[0]) &&
                       is_digit(t[1]) && is_digit(t[3]) && is_digit(t[4]) && is_digit(t[6]) &&
                       is_digit(t[7]);
    if (shape) {
        const int month = (t[0] - '0') * 10 + (t[1] - '0');
        const int day = (t[3] - '0') * 10 + (t[4] - '0');
        // The day limit is 31 for every month, and the year is not looked at beyond its two
        // digits.
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31) return {};
    }
    return quoted(t) + " is not a date MM/DD/YY (03/15/93)";
}

}  // namespace

// In the bsc addresses only street lines have rows; city, state and ZIP code have none.
const std::vector<NoEntry>& no_entry_values() {
    static const std::vector<NoEntry> table = {
        {"attorney", "lines[*]", "NONE"},
        {"attorney", "last_line", "NONE"},
        {"bsc", "debtor.ssn", "NONE"},
        {"bsc", "debtor.tax_id", "NONE"},
        {"bsc", "debtor.other_names[*]", "NONE"},
        {"bsc", "debtor.mailing.street_2", "NONE"},
        {"bsc", "debtor.residence.street", "NONE"},
        {"bsc", "debtor.residence.street_2", "NONE"},
        {"bsc", "case_number", "NONE"},
        {"bsc", "signer_title", "NONE"},
        // No joint debtor: "NONE" in the last name makes the case a single one.
        {"bsc", "joint.ssn", "NONE"},
        {"bsc", "joint.last_name", "NONE"},
        {"bsc", "joint.first_name", "NONE"},
        {"bsc", "joint.middle_name", "NONE"},
        {"bsc", "joint.other_names[*]", "NONE"},
        {"bsc", "joint.mailing.street", "NONE"},
        {"bsc", "joint.mailing.street_2", "NONE"},
        {"bsc", "joint.residence.street", "NONE"},
        {"bsc", "joint.residence.street_2", "NONE"},
        {"bsc", "business_description", "NONE"},
        {"bsc", "related_case.*", "NONE"},
        {"bsc", "involuntary_attorney[*]", "NONE"},
        {"bsc", "caption", "NONE"},
        {"mat", "name", "NONE"},
        {"mat", "account", "NONE"},
        {"mat", "address[*]", "NONE"},
        {"mat", "cosigner", "NONE"},
        {"mat", "remarks", "NONE"},
        {"mat", "collateral[*]", "NONE"},
        {"esh", "name", "NONE"},
        {"exa", "first_list[*].name", "NONE"},
        {"exa", "second_list[*].name", "NONE"},
        {"i13", "support_persons[*].name", "NONE"},
        {"i13", "absent_dependents[*].name", "NONE"},
        {"i13", "dependents[*].name", "NONE"},
        {"inc", "income_persons[*].name", "NONE"},
        {"inc", "expense_persons[*].name", "NONE"},
        {"s13", "debtor.past_businesses[*].name", "NONE"},
        {"s13", "spouse.past_businesses[*].name", "NONE"},
        {"s13", "question_1[*].text", "NONE"},
        {"s13", "question_2[*].name", "NONE"},
        {"s13", "question_3[*].name", "NONE"},
        {"s13", "question_4[*]", "NONE"},
        {"s13", "question_5[*]", "NONE"},
        {"s13", "question_6[*]", "NONE"},
        {"s13", "question_7[*]", "NONE"},
    };
    return table;
}

const std::vector<ValueRule>& value_rules() {
    // "pl*" also covers plo and pld by prefix, but neither has a "payments" leaf, so that row acts
    // on pl1 to pl3.
    static const std::vector<ValueRule> table = {
        {"setup", "chapter", chapter_problem, false},
        {"plo", "reference_date", date_problem, false},
        {"plo", "first_payment_date", date_problem, false},
        {"mat", "amount", amount_problem, true},
        {"mat", "collateral_value", amount_problem, true},
        {"exp", "secured_amount", amount_problem, true},
        {"exp", "exemptions[*].amount", amount_problem, true},
        {"pl*", "payments[*]", amount_problem, true},
        {"i13", "total_income", amount_problem, true},
        {"i13", "total_expenses", amount_problem, true},
        {"inc", "total_income", amount_problem, true},
        {"inc", "total_expenses", amount_problem, true},
    };
    return table;
}

bool rule_matches(std::string_view rule_kind, std::string_view rule_name, std::string_view kind,
                  std::string_view name) {
    if (!rule_kind.empty() && rule_kind.back() == '*') {
        rule_kind.remove_suffix(1);
        // A kind shorter than the prefix gives a shorter substr and so compares unequal.
        if (kind.substr(0, rule_kind.size()) != rule_kind) return false;
    } else if (rule_kind != kind) {
        return false;
    }
    // Walk both names; "[*]" takes any element number, ".*" at the end any rest.
    std::size_t r = 0, n = 0;
    while (r < rule_name.size()) {
        // The point is required: "related_case.*" takes "related_case.judge" but not
        // "related_case" itself.
        if (rule_name.substr(r) == ".*") return n < name.size() && name[n] == '.';
        if (rule_name.substr(r, 3) == "[*]") {
            if (n >= name.size() || name[n] != '[') return false;
            const auto close = name.find(']', n);
            if (close == std::string_view::npos) return false;
            // Continues after the bracket; "first_list[*].name" against "first_list[3].name" goes
            // on with ".name" on both sides.
            n = close + 1;
            r += 3;
            continue;
        }
        if (n >= name.size() || name[n] != rule_name[r]) return false;
        ++r;
        ++n;
    }
    // Text left over in the name is a mismatch, so the rule "amount" does not take "amounts".
    return n == name.size();
}

}  // namespace fd::casefile
