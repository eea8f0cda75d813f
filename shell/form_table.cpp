#include "shell/form_table.hpp"

namespace fd {

FormPrinter form_printer(int item) {
    switch (item) {
        // Each form adds its line here: case 1: return print_petition; ...
        default:
            return nullptr;
    }
}

}  // namespace fd
