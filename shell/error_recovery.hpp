#pragma once
// The one error handler: a message on the status row for each run-time error code, a key,
// and the program to start next.

#include <string>

#include "platform/machine.hpp"

namespace fd {

struct ErrorMessage {
    std::string text;
    int row;
    int col;
    EndKind restart;  // restart_formdeck or start_casedesk
};

ErrorMessage error_message(int code);

// Shows the message, waits for a key and clears the menu area; returns what to start next.
EndKind recover_from_error(Machine& m, int code);

}  // namespace fd
