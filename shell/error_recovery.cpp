/*
 * Maps a run-time error code to a message, its screen position and the program to start next, then
 * shows it and waits. error_message has no side effects, so batch printing can also use its text
 * for a report. recover_from_error only returns the choice of program; the caller has to act on
 * it.
 */
#include "shell/error_recovery.hpp"

#include "output/numbers.hpp"

namespace fd {

ErrorMessage error_message(int code) {
    // Printer and disk trouble the user can put right restart FORMDECK; a bad path or an
    // unknown error goes back to CASEDESK.
    constexpr EndKind again = EndKind::restart_formdeck;
    constexpr EndKind casedesk = EndKind::start_casedesk;
    switch (code) {
        case err::device_timeout:
        case err::device_fault:
            return {"CHECK PRINTER THEN PRESS <ESC>", 25, 25, again};
        case err::out_of_paper:
            return {"INSERT PAPER THEN PRESS  <ESC>  ", 25, 25, again};
        case err::disk_full:
            return {"  DISK IS FULL - INSERT NEW DISK THEN PRESS <ESC>     ", 25, 14, again};
        case err::device_unavailable:
            return {" ERROR DETECTED - CHECK DISK DRIVE THEN PRESS <ESC>   ", 25, 14, again};
        case err::permission_denied:
            return {" DISK IS WRITE PROTECTED - CORRECT THEN PRESS <ESC>   ", 25, 14, again};
        case err::disk_not_ready:
            return {"DRIVE DOOR IS OPEN  CLOSE DRIVE DOOR AND PRESS <ESC>  ", 25, 14, again};
        case err::disk_media_error:
            return {"DISK MEDIA IS FLAWED - REPLACE DISK THEN PRESS <ESC>  ", 25, 14, again};
        case err::path_file_access_error:
        case err::path_not_found:
            return {"SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP", 25, 14, casedesk};
        // A code without a case of its own still gets a message, with its number in it, and leads
        // to CASEDESK.
        default:
            return {"UNDEFINED ERROR " + screen_number_text(Decimal(code)) + " PRESS ANY KEY", 25,
                    25, casedesk};
    }
}

EndKind recover_from_error(Machine& m, int code) {
    const ErrorMessage msg = error_message(code);
    m.screen.colour(0, 15);
    m.screen.print_at(msg.row, msg.col, msg.text);
    m.acknowledge();
    m.screen.colour(0, 11);
    // Row 25 is included so that the message itself goes; rows 1 to 4 keep their content.
    m.screen.fill_rows(5, 25);
    return msg.restart;
}

}  // namespace fd
