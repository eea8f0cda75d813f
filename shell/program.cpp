#include "shell/program.hpp"

#include "shell/error_recovery.hpp"
#include "shell/menu.hpp"
#include "shell/startup.hpp"

namespace fd {

namespace {

// One life of FORMDECK: start-up and the menu loop. Returns only through an exception.
[[noreturn]] void run_once(Machine& m) {
    MenuState st;
    CommonValues cv = start_up(m);
    draw_menu(m, st);
    run_menu(m, cv, st);
}

}  // namespace

ProgramEnd run_program(Machine& m) {
    for (;;) {
        int code = 0;
        try {
            run_once(m);
        } catch (const RuntimeError& e) {
            // Every file the interrupted work had open is closed by now; what was printed
            // stays printed.
            code = e.code;
        } catch (const ProgramEnd& end) {
            m.printer.abandon_job();
            return end;
        }
        m.printer.abandon_job();
        try {
            if (recover_from_error(m, code) != EndKind::restart_formdeck)
                return ProgramEnd{EndKind::start_casedesk, 0};
        } catch (const ProgramEnd& end) {
            return end;
        }
    }
}

}  // namespace fd
