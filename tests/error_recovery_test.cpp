#include <gtest/gtest.h>

#include <filesystem>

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

TEST(ErrorRecovery, TenRestartsLeakNoDescriptors) {
    const auto descriptors_after = [](int restarts) {
        TestMachine t;
        write_case(t);
        t.m.files.drive_root[2] = t.path("NO-DRIVE-C");
        t.m.script_keys(std::string(static_cast<std::size_t>(restarts), 'x'));
        EXPECT_EQ(run_program(t.m).status, 3);
        return open_descriptors();
    };
    const int after_one = descriptors_after(1);
    EXPECT_EQ(descriptors_after(10), after_one);
}

}  // namespace
}  // namespace fd::test
