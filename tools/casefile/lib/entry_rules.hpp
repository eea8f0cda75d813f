#pragma once
// What casefile fills in and checks for a person writing a case: the values CASEDESK stores
// for "no entry" where a field is left out, and the values the forms cannot print. Both are
// tables keyed by file kind and JSON name, so that they move with the record layouts.
//
// Names are the JSON names of the leaves: "debtor.ssn", "address[2]". In a rule, "[*]"
// stands for any element and a trailing ".*" for every leaf below; a kind ending in "*"
// names every kind that starts so ("pl*": pl1, pl2, pl3).

#include <string>
#include <string_view>
#include <vector>

namespace fd::casefile {

struct NoEntry {
    std::string_view kind;
    std::string_view name;
    std::string_view value;
};

// A check of a leaf's text as it will be stored (blanks trimmed); returns what is wrong, or
// an empty text when the value can be printed.
using ValueCheck = std::string (*)(std::string_view text);

struct ValueRule {
    std::string_view kind;
    std::string_view name;
    ValueCheck check;
    bool amount;  // a JSON number is taken as the amount's text
};

const std::vector<NoEntry>& no_entry_values();
const std::vector<ValueRule>& value_rules();

// Whether a rule's kind and name stand for this kind and leaf name.
bool rule_matches(std::string_view rule_kind, std::string_view rule_name, std::string_view kind,
                  std::string_view name);

}  // namespace fd::casefile
