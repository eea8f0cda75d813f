#pragma once
// The form printers of menu items 1 to 18, in one place.

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

using FormPrinter = void (*)(Machine&, const CommonValues&);

// The form printer of menu item 1 to 18, or nullptr while that form does not exist.
FormPrinter form_printer(int item);

}  // namespace fd
