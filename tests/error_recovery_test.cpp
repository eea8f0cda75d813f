/*
 * Checks what the program does with a run-time error: how a code becomes a message on row 25, a
 * wait for a key and a restart, and how host failures become such codes. The first tests call the
 * functions directly; the later ones run the whole program with scripted keys against broken
 * folders, drives or printer destinations. A script that runs out ends the run at the wait it has
 * reached, which lets a test look at the screen at that moment, and one more key shows what
 * follows. A FORMDECK restart happens inside the same run and reads on in the same script.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "shell/error_recovery.hpp"
#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/fixtures.hpp"
#include "tests/screen_fixture.hpp"

namespace fd::test {
namespace {

// The iterator holds a descriptor of its own while it lists the directory, so the figure is one
// too high. It is meant for comparing two calls, not for use alone.
int open_descriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// The last four codes have no message of their own and take the general line with the number in
// it. Code 26 lies between 25 and 27, so the printer messages cannot be chosen by a range.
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
    // A screen full of "x" in 4 on 2 shows which cells the handler writes.
    const auto filled = [](Machine& m) {
        // 4 on 2 differs from the message's 0 on 15 and from the cleared area's 0 on 11, so the
        // colour of a cell tells who wrote it last.
        m.screen.colour(4, 2);
        for (int r = 1; r <= Screen::rows; ++r) m.screen.print_at(r, 1, std::string(80, 'x'));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ErrorMessage msg = error_message(c.code);
        EXPECT_EQ(msg.text, c.text);
        EXPECT_EQ(msg.row, 25);
        EXPECT_EQ(msg.col, c.col);
        EXPECT_EQ(msg.restart, c.restart);

        // While it waits for its key: the message in 0 on 15, the rest of the screen as it was.
        Machine waiting;
        filled(waiting);
        // With no key in the script the wait throws ProgramEnd, and the screen stays as it was
        // while the handler waited.
        EXPECT_THROW(recover_from_error(waiting, c.code), ProgramEnd);
        const std::size_t len = c.text.size();
        std::string row25(80, 'x');
        // Columns count from 1 and string positions from 0. The blanks around the longer messages
        // belong to them: 54 characters from column 14 cover columns 14 to 67.
        row25.replace(static_cast<std::size_t>(c.col - 1), len, c.text);
        EXPECT_EQ(waiting.screen.row_text(25), row25);
        for (int col = 1; col <= 80; ++col) {
            const bool in_message = col >= c.col && col < c.col + static_cast<int>(len);
            EXPECT_TRUE(in_message ? has_colour(waiting.screen, 25, col, 0, 15)
                                   : has_colour(waiting.screen, 25, col, 4, 2))
                << col;
        }
        EXPECT_EQ(waiting.screen.row_text(24), std::string(80, 'x'));

        // Any key, extended ones too: rows 5 to 25 blank in 0 on 11, rows 1 to 4 untouched.
        Machine after;
        filled(after);
        after.script_keys("<SCAN:59>");
        EXPECT_EQ(recover_from_error(after, c.code), c.restart);
        // The key is gone from the script, so the handler did wait for it and took the extended
        // key as one.
        EXPECT_TRUE(after.script.empty());
        for (int r = 1; r <= Screen::rows; ++r) {
            EXPECT_EQ(after.screen.row_text(r), std::string(80, r <= 4 ? 'x' : ' ')) << r;
            for (int col = 1; col <= 80; ++col)
                EXPECT_TRUE(r <= 4 ? has_colour(after.screen, r, col, 4, 2)
                                   : has_colour(after.screen, r, col, 0, 11))
                    << r << "," << col;
        }
    }
}

// Host failures of the DOS files and the codes they are raised as.
TEST(ErrorRecovery, HostFailuresMapToDosCodes) {
    // The flag is tried both ways for ENOENT: a missing input file is file_not_found, and another
    // missing name is path_not_found. The remaining host codes are listed with one setting.
    const struct {
        int host;
        bool input_file;
        int code;
    } cases[] = {
        {ENOENT, false, err::path_not_found},
        {ENOENT, true, err::file_not_found},
        {ENOTDIR, false, err::path_not_found},
        {ELOOP, false, err::path_not_found},
        {EACCES, false, err::permission_denied},
        {EPERM, false, err::permission_denied},
        {EROFS, true, err::permission_denied},
        {ENOSPC, false, err::disk_full},
        {EIO, false, err::device_io_error},
        {EISDIR, false, err::path_file_access_error},
        {ENAMETOOLONG, false, err::path_file_access_error},
        {EMFILE, true, err::path_file_access_error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.host));
        EXPECT_EQ(dos_error_code(c.host, c.input_file), c.code);
    }
}

// A missing case folder: the path message on the status row, then CASEDESK.
TEST(ErrorRecovery, PathMessageThenCasedesk) {
    TestMachine t;
    // SETUP.DAT names a folder that is not created, so start-up itself meets the error.
    write_file(t.path("SETUP.DAT"), setup_record({.data_path = "NOWHERE\\"}));
    const ProgramEnd waiting = run_program(t.m);
    EXPECT_EQ(waiting.status, 3);
    const Screen& s = t.m.screen;
    EXPECT_EQ(s.row_text(25), std::string(13, ' ') +
                                  "SPECIFIED PATH INVALID - PRESS <ENTER> AND RERUN SETUP" +
                                  std::string(13, ' '));
    for (int c = 14; c <= 67; ++c) EXPECT_TRUE(has_colour(s, 25, c, 0, 15)) << c;
    // Columns 13 and 68 are the neighbours of the message. They keep 7 on 0, so no cell beyond its
    // text is coloured.
    EXPECT_TRUE(has_colour(s, 25, 13, 7, 0));
    EXPECT_TRUE(has_colour(s, 25, 68, 7, 0));

    TestMachine again;
    write_file(again.path("SETUP.DAT"), setup_record({.data_path = "NOWHERE\\"}));
    // The message asks for ENTER, but another key does as well.
    again.m.script_keys("x");
    EXPECT_EQ(run_program(again.m).kind, EndKind::start_casedesk);
    EXPECT_FALSE(std::filesystem::exists(again.path("NOWHERE")));
    EXPECT_EQ(again.m.screen.row_text(25), std::string(80, ' '));
    EXPECT_TRUE(has_colour(again.m.screen, 25, 1, 0, 11));
}

// A case folder that may not be looked into is a permission problem: FORMDECK again.
TEST(ErrorRecovery, UnreadableCaseFolderIsWriteProtected) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may look into any folder";
    TestMachine t;
    write_case(t, {.data_path = "CASES\\SUB\\"});
    // SUB lies below CASES, so without permissions on CASES the look-up is refused before it can
    // find SUB missing. A missing path would give the other message and lead to CASEDESK.
    std::filesystem::permissions(t.path("CASES"), std::filesystem::perms::none);
    // The one key restarts FORMDECK, which meets the same failure and then waits with an empty
    // script; hence status 3 and the message on the screen again.
    t.m.script_keys("x");
    EXPECT_EQ(run_program(t.m).status, 3);
    EXPECT_EQ(screen_text(t.m.screen, 25, 14, 54),
              " DISK IS WRITE PROTECTED - CORRECT THEN PRESS <ESC>   ");
    // Recovery blanks rows 5 to 25, so this text on row 12 was drawn by the second start.
    EXPECT_EQ(screen_text(t.m.screen, 12, 28, 25), "INITIALIZING FILE INDICES");
    // Gives access back while t still exists, because a folder without permissions cannot be
    // listed or emptied. The checks above are EXPECT, so the test gets here even when one of them
    // fails.
    std::filesystem::permissions(t.path("CASES"), std::filesystem::perms::owner_all);
}

// A drive whose host directory is missing restarts FORMDECK: start-up runs again and the
// key script goes on.
TEST(ErrorRecovery, MissingDriveRestartsFormdeck) {
    // A key answers one error wait, and the start-up after it fails at the same drive. So 0, 1 and
    // 3 keys must all end on the same screen.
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

// destination points a machine's printer at a place that fails. It is called again for each new
// machine, since some of the paths lie in that machine's own directory. message and col say what
// must then stand on row 25.
struct Fault {
    const char* what;
    std::function<void(TestMachine&)> destination;
    std::string message;
    int col;
};

std::vector<Fault> printer_faults() {
    // The two commands fail at different moments: one reads the whole job and then exits with 1,
    // the other exits without reading. /dev/full can be opened but refuses writes for lack of
    // space, so it gives the disk message, while a printer file that cannot be opened gives the
    // printer message and not the one for an invalid path.
    const std::string check = "CHECK PRINTER THEN PRESS <ESC>";
    return {
        {"command fails", [](TestMachine& t) { t.m.printer.use_pipe("cat >/dev/null; exit 1"); },
         check, 25},
        {"command gone", [](TestMachine& t) { t.m.printer.use_pipe("exit 1"); }, check, 25},
        {"device full", [](TestMachine& t) { t.m.printer.use_file("/dev/full"); },
         "  DISK IS FULL - INSERT NEW DISK THEN PRESS <ESC>     ", 14},
        {"file in a missing folder",
         [](TestMachine& t) { t.m.printer.use_file(t.path("NO-SUCH-DIR/LPT1.PRN")); }, check, 25},
        // Fails for root too, unlike a folder without write permission.
        {"file under a regular file",
         [](TestMachine& t) {
             write_file(t.path("NOT-A-DIR"), "x");
             t.m.printer.use_file(t.path("NOT-A-DIR/LPT1.PRN"));
         },
         check, 25},
    };
}

// The status row of the menu with a message over it.
std::string status_row_with(const std::string& message, int col) {
    // Nine characters and 71 blanks fill the 80 columns. The message replaces just its own span,
    // so the menu's text at the left stays visible.
    std::string row = "ESC=Quit\xB0" + std::string(71, ' ');
    row.replace(static_cast<std::size_t>(col - 1), message.size(), message);
    return row;
}

// A comment and a mark, then the marked matrix fails on the printer.
const std::string comment_mark_and_print =
    "S<ENTER>HELLO<ENTER>B+Q<ENTER>" + std::string(matrix_keys);

void expect_message_shown(const Fault& f) {
    TestMachine t;
    write_case(t);
    f.destination(t);
    t.m.script_keys(comment_mark_and_print);
    const ProgramEnd end = run_program(t.m);
    EXPECT_EQ(end.status, 3);
    const Screen& s = t.m.screen;
    EXPECT_EQ(s.row_text(25), status_row_with(f.message, f.col));
    EXPECT_TRUE(has_colour(s, 25, f.col, 0, 15));
    // The failed job must be closed by the time the run has ended, or a later print would find one
    // still open.
    EXPECT_FALSE(t.m.printer.in_job());
}

// After the key FORMDECK starts afresh: menu redrawn, item 1 current, no marks, no comment.
void expect_fresh_restart(const Fault& f) {
    // This is the measure of a fresh start: a machine with no printer fault and no keys, stopped
    // at its first menu.
    TestMachine fresh;
    write_case(fresh);
    EXPECT_EQ(run_program(fresh.m).status, 3);

    TestMachine r;
    write_case(r);
    f.destination(r);
    r.m.script_keys(comment_mark_and_print + "<ESC>");
    EXPECT_EQ(run_program(r.m).status, 3);
    // Equal dumps mean that nothing of the comment, the mark or the message is left on the screen.
    EXPECT_EQ(screen_dump(r.m.screen), screen_dump(fresh.m.screen));
    EXPECT_EQ(current_menu_item(r.m.screen), 1);
    // The menu beeps once per start: the first start and the restart after ESC make 2.
    EXPECT_EQ(r.m.beeps, 2);

    TestMachine t;
    write_case(t);
    f.destination(t);
    // The screen could look fresh while the old comment is still held, so the prompt is opened
    // again and must come up empty. Item 2, the matrix marked before the fault, must show no mark.
    t.m.script_keys(comment_mark_and_print + "<ESC>S<ENTER>");
    EXPECT_EQ(run_program(t.m).status, 3);
    const Screen& s = t.m.screen;
    EXPECT_EQ(screen_text(s, 22, 3, 34), "Enter a comment then press <ENTER>");
    EXPECT_EQ(screen_text(s, 22, 38, 25), std::string(25, ' '));
    EXPECT_EQ(screen_text(s, menu_item_row(2), menu_mark_col(2), 10), std::string(10, ' '));
    EXPECT_EQ(s.row_text(25), "ESC=Quit\xB0" + std::string(71, ' '));

    // No item is marked any more: ENTER on QUIT quits.
    TestMachine u;
    write_case(u);
    f.destination(u);
    // With an item still marked, ENTER would print it instead of quitting. Reaching CASEDESK
    // therefore shows that the mark is gone from the program's state as well as from the screen.
    u.m.script_keys(comment_mark_and_print + "<ESC>T<ENTER>");
    EXPECT_EQ(run_program(u.m).kind, EndKind::start_casedesk);
}

TEST(ErrorRecovery, PrinterFaultShowsItsMessage) {
    for (const Fault& f : printer_faults()) {
        SCOPED_TRACE(f.what);
        expect_message_shown(f);
    }
}

TEST(ErrorRecovery, RestartAfterPrinterFaultIsFresh) {
    for (const Fault& f : printer_faults()) {
        SCOPED_TRACE(f.what);
        expect_fresh_restart(f);
    }
}

TEST(ErrorRecovery, PrinterFileInReadOnlyFolder) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder; the printer file under a "
                        "regular file stands in for it";
    const Fault f{"read-only folder",
                  [](TestMachine& t) {
                      // Runs once per machine, so the folder is made in a new directory each time.
                      // Read and execute without write let the path be followed but no file be
                      // created in it.
                      std::filesystem::create_directory(t.path("RO"));
                      std::filesystem::permissions(
                          t.path("RO"),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
                      t.m.printer.use_file(t.path("RO/LPT1.PRN"));
                  },
                  "CHECK PRINTER THEN PRESS <ESC>", 25};
    expect_message_shown(f);
    expect_fresh_restart(f);
}

// What reached the printer before the fault stays printed.
TEST(ErrorRecovery, OutputBeforeTheFaultStaysPrinted) {
    TestMachine t;
    write_case(t);
    const std::filesystem::path out = t.path("printed.txt");
    // cat stores the job first and the shell then exits with 1, so the data arrives although the
    // job counts as failed.
    t.m.printer.use_pipe("cat > '" + out.string() + "'; exit 1");
    t.m.script_keys("Q<ENTER>");
    EXPECT_EQ(run_program(t.m).status, 3);
    EXPECT_EQ(screen_text(t.m.screen, 25, 25, 30), "CHECK PRINTER THEN PRESS <ESC>");
    EXPECT_NE(read_file(out).find(verification_text), std::string::npos);
}

// The petition without its form text in the installation directory: file not found (53)
// takes the undefined-error line, then CASEDESK.
TEST(ErrorRecovery, MissingFormTextIsAnUndefinedError) {
    TestMachine t;
    write_case(t);
    t.m.script_keys("S<ENTER>HELLO<ENTER>A<ENTER>N");
    EXPECT_EQ(run_program(t.m).status, 3);
    EXPECT_EQ(t.m.screen.row_text(25), status_row_with("UNDEFINED ERROR  53  PRESS ANY KEY", 25));
    EXPECT_TRUE(has_colour(t.m.screen, 25, 25, 0, 15));

    // The first run stopped at the wait. This one has a further key, x, which answers the message
    // and leads to CASEDESK, not back to the menu.
    TestMachine u;
    write_case(u);
    u.m.script_keys("A<ENTER>Nx");
    EXPECT_EQ(run_program(u.m).kind, EndKind::start_casedesk);
    EXPECT_FALSE(u.m.printer.in_job());
}

// Ten restarts leave the process as one does: the same open descriptors, no child process
// left behind, the same fresh screen; under the leak checker, no memory kept.
TEST(ErrorRecovery, TenRestartsLeakNothing) {
    // The variants fail at three points: before the menu, at the end of a job and in the middle of
    // a form. keys_per_restart leads from a fresh start to the error and answers it, so n copies
    // of it give n restarts.
    const struct {
        const char* what;
        std::function<void(TestMachine&)> set_up;
        std::string keys_per_restart;
        bool form_runs;
        bool mid_form;  // the form fails before it deletes its work files
    } variants[] = {
        {"a missing drive at start-up",
         [](TestMachine& t) { t.m.files.drive_root[2] = t.path("NO-DRIVE-C"); }, "x", false, false},
        {"a printer command failing at the job's end",
         [](TestMachine& t) { t.m.printer.use_pipe("cat >/dev/null; exit 1"); },
         "B<ENTER>" + std::string(matrix_keys) + "x", true, false},
        // Enough creditors that the full disk is hit mid-form, its work files open.
        {"a full disk while the matrix prints",
         [](TestMachine& t) {
             std::vector<std::string> mat;
             for (int i = 0; i < 400; ++i)
                 mat.push_back(record_with(mat_table(), reclen::mat,
                                           {{2, "CREDITOR " + std::to_string(i)}, {33, "T"}}));
             write_records(t.path("CASES/SMITH.MAT"), mat);
             t.m.printer.use_file("/dev/full");
         },
         "B<ENTER>" + std::string(matrix_keys) + "x", true, true},
    };
    struct After {
        int descriptors;
        std::string screen;
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.what);
        const auto run = [&](int restarts) {
            TestMachine t;
            write_case(t);
            v.set_up(t);
            std::string keys;
            for (int i = 0; i < restarts; ++i) keys += v.keys_per_restart;
            t.m.script_keys(keys);
            // After the last restart the script is empty and the run stops at the next wait: the
            // menu, or the error message again when the drive is missing.
            EXPECT_EQ(run_program(t.m).status, 3);
            // Start-up, the menu and the failing form ran once per restart.
            EXPECT_EQ(t.m.beeps, v.form_runs ? restarts + 1 : 0);
            EXPECT_EQ(t.m.printer.jobs_ended(), v.form_runs ? restarts : 0);
            // waitpid returns -1 when there is no child at all; a running child would give 0 and a
            // zombie its process number.
            EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no child left, not even a zombie
            // A form that fails midway leaves its work file on disk, so the run with ten restarts
            // also shows that the next print copes with the leftover.
            EXPECT_EQ(std::filesystem::exists(t.path("MATTEMP.DAT")), v.mid_form);
            // Counted while t still exists, so files the machine itself holds open are in both
            // figures and cancel out in the comparison.
            return After{open_descriptors(), screen_dump(t.m.screen)};
        };
        const After one = run(1);
        const After ten = run(10);
        EXPECT_EQ(ten.descriptors, one.descriptors);
        EXPECT_EQ(ten.screen, one.screen);
    }
}

}  // namespace
}  // namespace fd::test
