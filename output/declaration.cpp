#include "output/declaration.hpp"

namespace fd {

DeclarationKind declaration_kind(const Record& bsc) {
    const bool joint = !is_none(bsc.field(29));
    auto marked = [&](int field) { return bsc.field(field) == "X"; };
    // Tested in this order, a later test overriding an earlier one: a wage earner is an
    // individual whatever the boxes say.
    int organisation = 0;
    if (marked(61)) organisation = 1;
    if (marked(62)) organisation = 2;
    if (marked(63) || marked(64)) organisation = 3;
    if (bsc.field(52) == "Y") organisation = 1;
    switch (organisation) {
        case 2:
            return DeclarationKind::partnership;
        case 3:
            return DeclarationKind::corporation;
        default:
            return joint ? DeclarationKind::joint : DeclarationKind::individual;
    }
}

}  // namespace fd
