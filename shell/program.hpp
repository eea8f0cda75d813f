#pragma once
// The program: start-up, the print menu and the one error handler, with restarts of
// FORMDECK in the same process. Returns how the program ended (CASEDESK to be started, or
// an exit with its status); main acts on it.

#include "platform/machine.hpp"

namespace fd {

ProgramEnd run_program(Machine& m);

}  // namespace fd
