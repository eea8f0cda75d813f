#include "output/declaration.hpp"

namespace fd {

DeclarationKind declaration_kind(const Record& bsc) {
    namespace f = rec::bsc;
    const bool joint = is_joint(bsc);
    auto marked = [&](int field) { return bsc.field(field) == "X"; };
    // Tested in this order, a later test overriding an earlier one: a wage earner is an
    // individual whatever the boxes say.
    int organisation = 0;
    if (marked(f::individual)) organisation = 1;
    if (marked(f::partnership)) organisation = 2;
    if (marked(f::corporation_public) || marked(f::corporation_closely_held)) organisation = 3;
    if (bsc.field(f::wage_earner) == "Y") organisation = 1;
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
