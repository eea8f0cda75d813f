#include "shell/program.hpp"

namespace fd {

ProgramEnd run_program(Machine& m) {
    (void)m;
    return ProgramEnd{EndKind::exit, 0};
}

}  // namespace fd
