#pragma once
// Run-time errors and program ends. Every failure of the DOS machine is thrown as a
// RuntimeError carrying its DOS run-time error code; only the error handler catches it.
// Ending the program (restart, starting CASEDESK, exit) unwinds as a ProgramEnd to the
// top of the program, so that every open file is closed on the way out.

#include <string>
#include <utility>

namespace fd {

struct RuntimeError {
    int code;
    // What the host said when the failure is the host's (the file and the system's reason,
    // the printer command's exit status); empty otherwise. The DOS screen never shows it;
    // batch printing reports it on stderr.
    std::string reason = {};
};

// DOS run-time error codes the program raises.
namespace err {
constexpr int illegal_function_call = 5;
constexpr int subscript_out_of_range = 9;
constexpr int division_by_zero = 11;
constexpr int device_timeout = 24;
constexpr int device_fault = 25;
constexpr int out_of_paper = 27;
constexpr int file_not_found = 53;
constexpr int device_io_error = 57;
constexpr int disk_full = 61;
constexpr int input_past_end = 62;
constexpr int bad_file_name = 64;
constexpr int device_unavailable = 68;
constexpr int permission_denied = 70;
constexpr int disk_not_ready = 71;
constexpr int disk_media_error = 72;
constexpr int path_file_access_error = 75;
constexpr int path_not_found = 76;
}  // namespace err

[[noreturn]] inline void raise(int code, std::string reason = {}) {
    throw RuntimeError{code, std::move(reason)};
}

enum class EndKind {
    restart_formdeck,  // start-up runs again in the same process
    start_casedesk,    // CASEDESK.EXE replaces FORMDECK
    exit,              // back to DOS with `status`
};

struct ProgramEnd {
    EndKind kind;
    int status = 0;
};

// A problem with the host configuration itself (not a DOS error): said on stderr, status 2.
struct HostConfigError {
    std::string message;
};

}  // namespace fd
