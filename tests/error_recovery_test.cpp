#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "shell/error_recovery.hpp"
#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/screen_fixture.hpp"

namespace fd::test {
namespace {

int open_descriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(ErrorRecovery, MessagesAndRestarts) {
    const std::string undefined = "UNDEFINED ERROR ";
    const struct {
        int code;
        std::string text;
        int col;
        EndKind restart;
    } cases[] = {
        {24, "CHECK PRINTER THEN PRESS <ESC>", 25, EndKind::restart_formdeck},
        {25, "CHECK PRINTER THEN PRESS <ESC>", 25, EndKind::restart_formdeck},
        {27, "INSERT PAPER THEN PRESS  <ESC>  ", 25, EndKind::restart_formdeck},
        {61, "  DISK IS FULL - INSERT NEW DISK THEN PRESS <ESC>     ", 14,
         EndKind::restart_formdeck},
        {68, " ERROR DETECTED - CHECK DISK DRIVE THEN PRESS <ESC>   ", 14,
         EndKind::restart_formdeck},
        {70, " DISK IS WRITE PROTECTED - CORRECT THEN PRESS <ESC>   ", 14,
         EndKind::restart_formdeck},
        {71, "DRIVE DOOR IS OPEN  CLOSE DRIVE DOOR AND PRESS <ESC>  ", 14,
         EndKind::restart_formdeck},
        {72, "DISK MEDIA IS FLAWED - REPLACE DISK THEN PRESS <ESC>  ", 14,
         EndKind::restart_formdeck},
        {75, "SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP", 14, EndKind::start_casedesk},
        {76, "SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP", 14, EndKind::start_casedesk},
        {53, "UNDEFINED ERROR  53  PRESS ANY KEY", 25, EndKind::start_casedesk},
        {5, "UNDEFINED ERROR  5  PRESS ANY KEY", 25, EndKind::start_casedesk},
        {62, "UNDEFINED ERROR  62  PRESS ANY KEY", 25, EndKind::start_casedesk},
        {26, "UNDEFINED ERROR  26  PRESS ANY KEY", 25, EndKind::start_casedesk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ErrorMessage msg = error_message(c.code);
        EXPECT_EQ(msg.text, c.text);
        EXPECT_EQ(msg.row, 25);
        EXPECT_EQ(msg.col, c.col);
        EXPECT_EQ(msg.restart, c.restart);
    }
}

// A missing case folder: the path message on the status row, then CASEDESK.
TEST(ErrorRecovery, PathMessageThenCasedesk) {
    TestMachine t;
    write_file(t.path("SETUP.DAT"), setup_record({.data_path = "NOWHERE\\"}));
    const ProgramEnd waiting = run_program(t.m);
    EXPECT_EQ(waiting.status, 3);
    const Screen& s = t.m.screen;
    EXPECT_EQ(s.row_text(25), std::string(13, ' ') +
                                  "SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP" +
                                  std::string(13, ' '));
    for (int c = 14; c <= 67; ++c) EXPECT_TRUE(has_colour(s, 25, c, 0, 15)) << c;
    EXPECT_TRUE(has_colour(s, 25, 13, 7, 0));
    EXPECT_TRUE(has_colour(s, 25, 68, 7, 0));

    TestMachine again;
    write_file(again.path("SETUP.DAT"), setup_record({.data_path = "NOWHERE\\"}));
    again.m.script_keys("x");
    EXPECT_EQ(run_program(again.m).kind, EndKind::start_casedesk);
    EXPECT_FALSE(std::filesystem::exists(again.path("NOWHERE")));
    EXPECT_EQ(again.m.screen.row_text(25), std::string(80, ' '));
    EXPECT_TRUE(has_colour(again.m.screen, 25, 1, 0, 11));
}

// A drive whose host directory is missing restarts FORMDECK: start-up runs again and the
// key script goes on.
TEST(ErrorRecovery, MissingDriveRestartsFormdeck) {
    for (const int keys : {0, 1, 3}) {
        SCOPED_TRACE(keys);
        TestMachine t;
        write_case(t);
        t.m.files.drive_root[2] = t.path("NO-DRIVE-C");
        t.m.script_keys(std::string(static_cast<std::size_t>(keys), 'x'));
        const ProgramEnd end = run_program(t.m);
        EXPECT_EQ(end.kind, EndKind::exit);
        EXPECT_EQ(end.status, 3);
        const Screen& s = t.m.screen;
        EXPECT_EQ(screen_text(s, 25, 14, 54),
                  " ERROR DETECTED - CHECK DISK DRIVE THEN PRESS <ESC>   ");
        EXPECT_EQ(screen_text(s, 12, 28, 25), "INITIALIZING FILE INDICES");
        EXPECT_TRUE(has_colour(s, 1, 1, 7, 0));  // text mode again, rows 1-4 untouched
        EXPECT_FALSE(std::filesystem::exists(t.path("NO-DRIVE-C")));
    }
}

struct Fault {
    const char* what;
    std::function<void(TestMachine&)> destination;
    std::string message;
    int col;
};

std::vector<Fault> printer_faults() {
    return {
        {"command fails", [](TestMachine& t) { t.m.printer.use_pipe("cat >/dev/null; exit 1"); },
         "CHECK PRINTER THEN PRESS <ESC>", 25},
        {"command gone", [](TestMachine& t) { t.m.printer.use_pipe("exit 1"); },
         "CHECK PRINTER THEN PRESS <ESC>", 25},
        {"device full", [](TestMachine& t) { t.m.printer.use_file("/dev/full"); },
         "  DISK IS FULL - INSERT NEW DISK THEN PRESS <ESC>     ", 14},
        {"file in a missing folder",
         [](TestMachine& t) { t.m.printer.use_file(t.path("NO-SUCH-DIR/LPT1.PRN")); },
         "CHECK PRINTER THEN PRESS <ESC>", 25},
    };
}

// A comment and a mark, then the marked matrix fails on the printer.
const std::string comment_mark_and_print =
    "S<ENTER>HELLO<ENTER>B+Q<ENTER>" + std::string(matrix_keys);

TEST(ErrorRecovery, PrinterFaultShowsItsMessage) {
    for (const Fault& f : printer_faults()) {
        SCOPED_TRACE(f.what);
        TestMachine t;
        write_case(t);
        f.destination(t);
        t.m.script_keys(comment_mark_and_print);
        const ProgramEnd end = run_program(t.m);
        EXPECT_EQ(end.status, 3);
        const Screen& s = t.m.screen;
        EXPECT_EQ(screen_text(s, 25, f.col, static_cast<int>(f.message.size())), f.message);
        EXPECT_TRUE(has_colour(s, 25, f.col, 0, 15));
        EXPECT_EQ(screen_text(s, 25, 1, 9), "ESC=Quit\xB0");  // the rest of the status row stays
        EXPECT_FALSE(t.m.printer.in_job());
    }
}

// What reached the printer before the fault stays printed.
TEST(ErrorRecovery, OutputBeforeTheFaultStaysPrinted) {
    TestMachine t;
    write_case(t);
    const std::filesystem::path out = t.path("printed.txt");
    t.m.printer.use_pipe("cat > '" + out.string() + "'; exit 1");
    t.m.script_keys("Q<ENTER>");
    EXPECT_EQ(run_program(t.m).status, 3);
    EXPECT_EQ(screen_text(t.m.screen, 25, 25, 30), "CHECK PRINTER THEN PRESS <ESC>");
    EXPECT_NE(read_file(out).find(verification_text), std::string::npos);
}

// After the key FORMDECK starts afresh: menu redrawn, no marks, no comment.
TEST(ErrorRecovery, RestartAfterPrinterFaultIsFresh) {
    for (const Fault& f : printer_faults()) {
        SCOPED_TRACE(f.what);
        TestMachine t;
        write_case(t);
        f.destination(t);
        t.m.script_keys(comment_mark_and_print + "<ESC>S<ENTER>");
        EXPECT_EQ(run_program(t.m).status, 3);
        const Screen& s = t.m.screen;
        EXPECT_EQ(screen_text(s, 22, 3, 34), "Enter a comment then press <ENTER>");
        EXPECT_EQ(screen_text(s, 22, 38, 25), std::string(25, ' '));
        EXPECT_EQ(screen_text(s, menu_item_row(2), menu_mark_col(2), 10), std::string(10, ' '));
        EXPECT_EQ(s.row_text(25), "ESC=Quit\xB0" + std::string(71, ' '));
        EXPECT_EQ(t.m.beeps, 2);

        // No item is marked any more: ENTER on QUIT quits.
        TestMachine u;
        write_case(u);
        f.destination(u);
        u.m.script_keys(comment_mark_and_print + "<ESC>T<ENTER>");
        EXPECT_EQ(run_program(u.m).kind, EndKind::start_casedesk);
    }
}

// The petition without its form text in the installation directory: file not found (53)
// takes the undefined-error line, then CASEDESK.
TEST(ErrorRecovery, MissingFormTextIsAnUndefinedError) {
    TestMachine t;
    write_case(t);
    t.m.script_keys("S<ENTER>HELLO<ENTER>A<ENTER>N");
    EXPECT_EQ(run_program(t.m).status, 3);
    EXPECT_EQ(screen_text(t.m.screen, 25, 25, 34), "UNDEFINED ERROR  53  PRESS ANY KEY");
    EXPECT_TRUE(has_colour(t.m.screen, 25, 25, 0, 15));

    TestMachine u;
    write_case(u);
    u.m.script_keys("A<ENTER>Nx");
    EXPECT_EQ(run_program(u.m).kind, EndKind::start_casedesk);
    EXPECT_FALSE(u.m.printer.in_job());
}

TEST(ErrorRecovery, TenRestartsLeakNoDescriptors) {
    // Restarts at start-up (a missing drive) and from a form that fails on the printer with
    // its work files open.
    const auto descriptors_after = [](int restarts, bool from_form) {
        TestMachine t;
        write_case(t);
        std::string keys;
        if (from_form) {
            t.m.printer.use_pipe("cat >/dev/null; exit 1");
            for (int i = 0; i < restarts; ++i) keys += "B<ENTER>" + std::string(matrix_keys) + "x";
        } else {
            t.m.files.drive_root[2] = t.path("NO-DRIVE-C");
            keys = std::string(static_cast<std::size_t>(restarts), 'x');
        }
        t.m.script_keys(keys);
        EXPECT_EQ(run_program(t.m).status, 3);
        EXPECT_EQ(t.m.beeps, from_form ? restarts + 1 : 0);
        return open_descriptors();
    };
    for (const bool from_form : {false, true}) {
        SCOPED_TRACE(from_form);
        const int after_one = descriptors_after(1, from_form);
        EXPECT_EQ(descriptors_after(10, from_form), after_one);
    }
}

}  // namespace
}  // namespace fd::test
