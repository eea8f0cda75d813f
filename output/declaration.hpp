#pragma once
// The form of the debtor's declaration, taken from the case record.

#include "output/case_files.hpp"

namespace fd {

enum class DeclarationKind { individual, joint, corporation, partnership };

// Joint when .BSC field 29 (the joint debtor's last name) is not "NONE"; the form of
// organisation (fields 61 to 64, and field 52 for a wage earner) picks a corporation or
// partnership declaration over the individual ones.
DeclarationKind declaration_kind(const Record& bsc);

}  // namespace fd
