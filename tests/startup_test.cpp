/*
 * Checks start-up from the drawing of its box to the arrival at the menu. Tests of single values
 * call start_up or the text helpers directly, while tests of screens and endings call run_program
 * on a machine whose files and keys were prepared first. When the scripted keys run out, the
 * program ends with status 3 and its screen stays readable, which is how a waiting message or menu
 * is inspected. Each machine has its own directory, so files created by one run do not reach the
 * next.
 */
#include <gtest/gtest.h>

#include <random>

#include "output/case_files.hpp"
#include "shell/program.hpp"
#include "shell/screen_box.hpp"
#include "shell/startup.hpp"
#include "tests/screen_fixture.hpp"

namespace fd::test {
namespace {

// A screen whose every cell shows a different letter in 2 on 5, so that a box's effect on
// each cell is visible.
Screen patterned_screen() {
    Screen s;
    s.colour(2, 5);
    for (int r = 1; r <= Screen::rows; ++r)
        for (int c = 1; c <= Screen::cols; ++c)
            s.print_at(r, c, std::string(1, static_cast<char>('a' + (r * 7 + c) % 26)));
    return s;
}

// The three boxes of the program: start-up's progress box, the print menu, comment entry.
TEST(StartupBox, FrameShadowAndUntouchedCells) {
    const struct {
        int top, bottom, left, right;
    } boxes[] = {{11, 14, 27, 54}, {6, 19, 2, 79}, {21, 24, 2, 64}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message()
                     << "box " << b.top << " " << b.bottom << " " << b.left << " " << b.right);
        const Screen before = patterned_screen();
        // The untouched copy is the reference for what the shadow must keep and what lies outside
        // the box.
        Screen s = before;
        draw_box(s, b.top, b.bottom, b.left, b.right);

        // Drawing also leaves the current colours at 7 on 0, replacing the 2 on 5 set by the
        // pattern.
        EXPECT_EQ(s.fg(), 7);
        EXPECT_EQ(s.bg(), 0);
        // Right and bottom are the shadow's column and row, not the frame's. For the box 11, 14,
        // 27, 54 the frame covers columns 27 to 53 and rows 11 to 13, which leaves 25 columns
        // between the borders.
        const int inner = b.right - b.left - 2;
        const std::string top = "\xDA" + std::string(inner, '\xC4') + "\xBF";
        const std::string mid = "\xB3" + std::string(inner, ' ') + "\xB3";
        const std::string bottom = "\xC0" + std::string(inner, '\xC4') + "\xD9";
        EXPECT_EQ(screen_text(s, b.top, b.left, inner + 2), top);
        for (int r = b.top + 1; r <= b.bottom - 2; ++r)
            EXPECT_EQ(screen_text(s, r, b.left, inner + 2), mid) << r;
        EXPECT_EQ(screen_text(s, b.bottom - 1, b.left, inner + 2), bottom);
        for (int r = 1; r <= Screen::rows; ++r) {
            for (int c = 1; c <= Screen::cols; ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << " col " << c);
                const bool frame =
                    r >= b.top && r <= b.bottom - 1 && c >= b.left && c <= b.right - 1;
                // The shadow is offset by one cell both ways: the right column starts one row
                // below the top, and the bottom row starts one column after the left edge. The
                // corner at bottom and right belongs to both.
                const bool shadow = (c == b.right && r >= b.top + 1 && r <= b.bottom) ||
                                    (r == b.bottom && c >= b.left + 1 && c <= b.right);
                if (frame) {
                    ASSERT_TRUE(has_colour(s, r, c, 0, 7));
                } else if (shadow) {
                    // A shadow recolours its cell but keeps the character beneath, so text behind
                    // the box remains readable.
                    ASSERT_EQ(s.char_at(r, c), before.char_at(r, c));
                    ASSERT_TRUE(has_colour(s, r, c, 7, 0));
                } else {
                    // Outside the box the whole cell is compared, so a change of colour alone also
                    // fails.
                    ASSERT_EQ(s.cell(r, c), before.cell(r, c));
                }
            }
        }
    }
}

// With right at 80 and bottom at 25 the shadow takes the last column and the last row, while the
// frame ends at column 79 and row 24.
TEST(StartupBox, BoxAtTheRightEdgeAndBottomRowStaysOnScreen) {
    Screen s = patterned_screen();
    draw_box(s, 22, 25, 70, 80);
    EXPECT_EQ(s.char_at(22, 70), 0xDA);
    EXPECT_EQ(s.char_at(24, 79), 0xD9);
    EXPECT_TRUE(has_colour(s, 25, 80, 7, 0));
    EXPECT_TRUE(has_colour(s, 23, 80, 7, 0));
    EXPECT_TRUE(has_colour(s, 22, 80, 2, 5));  // the shadow starts one row down
}

// The progress box stays on the screen when start-up fails on the case file.
TEST(Startup, ProgressBoxWhileReadingTheCase) {
    TestMachine t;
    // The folder NOWHERE is never created, so the settings are accepted but the case file cannot
    // be opened or created.
    write_file(t.path("SETUP.DAT"), setup_record(SetupFields{.data_path = "NOWHERE\\"}));
    const ProgramEnd end = run_program(t.m);
    EXPECT_EQ(end.kind, EndKind::exit);
    EXPECT_EQ(end.status, 3);  // waiting for the error message's key
    const Screen& s = t.m.screen;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.row_text(r), std::string(80, ' '));
    for (int r = 5; r <= 24; ++r) EXPECT_TRUE(has_colour(s, r, 1, 0, 11)) << r;
    // The 28 characters are the 27 of the frame and the cell to its right. In this row that cell
    // is still background, 0 on 11; in the two rows below it is shadow.
    EXPECT_EQ(screen_text(s, 11, 27, 28), "\xDA" + std::string(25, '\xC4') + "\xBF" + "\x20");
    EXPECT_EQ(screen_text(s, 12, 27, 28), "\xB3INITIALIZING FILE INDICES\xB3 ");
    EXPECT_EQ(screen_text(s, 13, 27, 28), "\xC0" + std::string(25, '\xC4') + "\xD9 ");
    EXPECT_TRUE(has_colour(s, 12, 27, 0, 7));
    // The message fills the 25 inner columns, 28 to 52, in 0 on 15, while the borders on both
    // sides stay 0 on 7.
    for (int c = 28; c <= 52; ++c) EXPECT_TRUE(has_colour(s, 12, c, 0, 15)) << c;
    EXPECT_TRUE(has_colour(s, 12, 53, 0, 7));
    EXPECT_TRUE(has_colour(s, 12, 54, 7, 0));
    EXPECT_TRUE(has_colour(s, 13, 54, 7, 0));
    EXPECT_TRUE(has_colour(s, 11, 54, 0, 11));
    for (int c = 28; c <= 54; ++c) EXPECT_TRUE(has_colour(s, 14, c, 7, 0)) << c;
    EXPECT_TRUE(has_colour(s, 14, 27, 0, 11));
    // A start-up that succeeds beeps once, as the next test expects; this one fails before that.
    EXPECT_EQ(t.m.beeps, 0);
}

TEST(Startup, CommonValuesFromTheSettingsAndTheCase) {
    TestMachine t;
    SetupFields f;
    f.printer_type = "HPLASRII";
    f.chapter = "13";
    write_case(t, f);
    // This must follow write_case, which writes its own COURT.DAT. The padded names show that
    // trailing blanks are removed from court fields and leading ones are kept.
    write_file(t.path("COURT.DAT"), court_record("NEW MEXICO  ", "  NORTHERN", "SANTA FE"));
    const CommonValues cv = start_up(t.m);
    EXPECT_EQ(cv.case_folder, "C:\\CASES\\SMITH");
    EXPECT_EQ(cv.printer_type, "HPLASRII");
    EXPECT_EQ(cv.chapter, "13");
    EXPECT_EQ(cv.state, "NEW MEXICO");
    EXPECT_EQ(cv.district, "  NORTHERN");
    EXPECT_EQ(cv.division, "SANTA FE");
    // The number is right-aligned in 21 columns: 12 blanks and 9 characters.
    EXPECT_EQ(cv.case_number, std::string(12, ' ') + "123-45678");
    EXPECT_EQ(cv.debtor_caption, "SMITH, JOHN A. ");
    EXPECT_EQ(cv.comment, std::string(25, ' '));
    EXPECT_EQ(t.m.beeps, 1);
}

TEST(Startup, EveryDriveFromAToF) {
    for (const char* drive : {"A", "B", "C", "D", "E", "F"}) {
        TestMachine t;
        // The drive letter changes only the settings record; write_case places the case file by
        // data path alone, so the same host folder serves all six letters.
        write_case(t, SetupFields{.drive = drive});
        EXPECT_EQ(start_up(t.m).case_folder, std::string(drive) + ":\\CASES\\SMITH");
    }
}

// Unlike the court names, these two keep their stored width: PLAIN is padded to 8 characters and
// chapter 7 to 2.
TEST(Startup, PrinterTypeAndChapterKeptAsStored) {
    TestMachine t;
    SetupFields f;
    f.printer_type = "PLAIN";
    f.chapter = "7";
    write_case(t, f);
    const CommonValues cv = start_up(t.m);
    EXPECT_EQ(cv.printer_type, "PLAIN   ");
    EXPECT_EQ(cv.chapter, "7 ");
}

TEST(Startup, EmptyDataPathGivesTheDriveRootAndMissingFilesAreCreatedEmpty) {
    TestMachine t;
    write_file(t.path("SETUP.DAT"), setup_record(SetupFields{.data_path = ""}));
    const CommonValues cv = start_up(t.m);
    EXPECT_EQ(cv.case_folder, "C:\\SMITH");
    EXPECT_TRUE(std::filesystem::exists(t.path("SMITH.BSC")));
    EXPECT_EQ(std::filesystem::file_size(t.path("SMITH.BSC")), 0u);
    EXPECT_TRUE(std::filesystem::exists(t.path("COURT.DAT")));
    // An empty court file gives an empty state, but an empty case record still gives a case number
    // of full width, all blanks.
    EXPECT_EQ(cv.state, "");
    EXPECT_EQ(cv.case_number, std::string(21, ' '));
}

// The field is trimmed first, then right-aligned in 21 columns. Text that begins with NONE in
// capitals gives blanks, so NONE-X does too but none is printed. A longer number loses its front:
// of 25 digits the last 21 remain.
TEST(Startup, CaseNumber) {
    const struct {
        std::string field;
        std::string number;
    } cases[] = {
        {"   123-45678    ", std::string(12, ' ') + "123-45678"},
        {"NONE", std::string(21, ' ')},
        {"  NONE-X", std::string(21, ' ')},
        {"none", std::string(17, ' ') + "none"},
        {"", std::string(21, ' ')},
        {" 1234567890123456789012345 ", "567890123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(case_number_text(c.field), c.number);
    }
}

// Only the first letter of the middle name is used, and an empty one leaves a blank before the
// full stop. A spouse is added unless field 29 begins with NONE, even if field 30 holds a name. A
// business name in field 105 replaces both people.
TEST(Startup, DebtorCaption) {
    const std::string business = "ACME HARDWARE AND FEED, A TEXAS CORPORATION";
    const struct {
        std::map<int, std::string> fields;
        std::string caption;
    } cases[] = {
        {{{7, "DOE"}, {8, "JOHN"}, {9, ""}, {29, "NONE"}, {105, "NONE"}}, "DOE, JOHN  . "},
        {{{7, "DOE"},
          {8, "JOHN"},
          {9, "QUINCY"},
          {29, "DOE"},
          {30, "JANE"},
          {31, "B"},
          {105, "NONE"}},
         "DOE, JOHN Q. - DOE, JANE B. "},
        {{{7, "DOE"}, {8, "JOHN"}, {9, "Q"}, {29, "NONE OF THEM"}, {30, "JANE"}, {105, "NONE"}},
         "DOE, JOHN Q. "},
        {{{7, "DOE"}, {8, "JOHN"}, {9, "Q"}, {29, "DOE"}, {30, "JANE"}, {105, business}},
         business + "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(debtor_caption(Record(bsc_record(c.fields), bsc_table())), c.caption);
    }
}

// A bad SETUP.DAT shows the settings error screen, then ends the program after a key.
TEST(Startup, SettingsErrorScreen) {
    const struct {
        const char* what;
        std::string record;  // what SETUP.DAT holds; "-" for no file at all
    } cases[] = {
        {"drive G", setup_record({.drive = "G"})},
        {"blank drive", setup_record({.drive = " "})},
        {"lower-case drive", setup_record({.drive = "c"})},
        {"drive byte 0", setup_record({.drive = std::string(1, '\0')})},
        {"path without backslash", setup_record({.data_path = "CASES"})},
        {"path without backslash on drive A", setup_record({.drive = "A", .data_path = "CASES"})},
        {"blank case name", setup_record({.case_name = ""})},
        {"missing file", "-"},
        {"empty file", ""},
        {"one byte", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each bad file is run twice: without a key the program stops at the message with status
        // 3, and with one it ends with status 0 and a cleared screen.
        for (const bool key : {false, true}) {
            TestMachine t;
            if (c.record != "-") write_file(t.path("SETUP.DAT"), c.record);
            if (key) t.m.script_keys("x");
            const ProgramEnd end = run_program(t.m);
            EXPECT_EQ(end.kind, EndKind::exit);
            EXPECT_EQ(end.status, key ? 0 : 3);
            const Screen& s = t.m.screen;
            for (int r = 1; r <= Screen::rows; ++r) {
                std::string want(80, ' ');
                if (!key) {
                    // Offsets count from 0, so this text starts in column 31. Each replaced length
                    // equals the length of its text, which keeps the row at 80 characters.
                    if (r == 10) want.replace(30, 20, "SETUP.DAT FILE ERROR");
                    if (r == 12) want.replace(35, 10, "RUN  SETUP");
                    if (r == 14) want.replace(29, 22, "THEN RETURN TO PROGRAM");
                    if (r == 16) want.replace(27, 25, "PRESS ANY KEY TO CONTINUE");
                }
                EXPECT_EQ(s.row_text(r), want) << "row " << r;
                // The colours hold in both runs: clearing the screen after the key leaves it 0 on
                // 15.
                for (int col = 1; col <= Screen::cols; ++col)
                    ASSERT_TRUE(has_colour(s, r, col, 0, 15)) << r << "," << col;
            }
            EXPECT_EQ(t.m.beeps, 0);
        }
    }
}

TEST(Startup, BadInputNeverCrashes) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(1234);
    const auto random_bytes = [&](std::size_t n) {
        std::string s(n, ' ');
        for (char& c : s) c = static_cast<char>(rng() & 0xFF);
        return s;
    };
    // In the hand-built records the drive takes 1 byte and the path 60, so the printer type starts
    // at offset 61 and the case name at 69. They cover empty and cut files, a path that climbs out
    // of its folder, a case name of NULs and bytes past the record's end.
    const std::string setups[] = {
        "",
        "C",
        std::string(91, '\0'),
        std::string(91, '\xFF'),
        "C" + std::string(60, '\\'),
        "C..\\..\\..\\" + std::string(51, ' ') + "PLAIN   SMITH   07",
        "CCASES\\" + std::string(54, ' ') + "PLAIN   " + std::string(8, '\0') + "07",
        setup_record({}) + random_bytes(500),
        "D" + random_bytes(90),
    };
    for (const std::string& setup : setups) {
        TestMachine t;
        // The valid files come first and are then overwritten, so PLAIN.DEV is still there for
        // settings that get as far as using it.
        write_case(t);
        write_file(t.path("SETUP.DAT"), setup);
        write_file(t.path("COURT.DAT"), random_bytes(100));
        write_file(t.path("CASES/SMITH.BSC"), random_bytes(3000));
        t.m.script_keys("x+<ENTER><DOWN>x");
        const ProgramEnd end = run_program(t.m);
        // Random settings may stop at an error or go further, so either way of ending passes; the
        // test is about returning at all.
        EXPECT_TRUE(end.kind == EndKind::exit || end.kind == EndKind::start_casedesk);
    }
}

// A SETUP.DAT shorter than its record reads as its bytes followed by blanks: cut before the
// case name it is a settings error, cut inside the case name it names a shorter case.
TEST(Startup, ShortSetupReadsAsBlanksPastItsEnd) {
    const std::string full = setup_record({});
    for (std::size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(n);
        TestMachine t;
        // Start-up creates a missing case file but needs its folder; without this the longer cuts
        // would fail as in the NOWHERE test.
        std::filesystem::create_directory(t.path("CASES"));
        write_file(t.path("SETUP.DAT"), full.substr(0, n));
        t.m.script_keys("x");
        const ProgramEnd end = run_program(t.m);
        EXPECT_EQ(end.kind, EndKind::exit);
        // The case name begins at offset 69, so up to 69 bytes leave it blank. The key x then
        // dismisses the settings error and the program ends with status 0.
        if (n <= 69) {
            EXPECT_EQ(end.status, 0);
            EXPECT_EQ(t.m.beeps, 0);
            continue;
        }
        EXPECT_EQ(end.status, 3);
        EXPECT_EQ(current_menu_item(t.m.screen), 1);
        // At 70 bytes the name is S, at 72 SMI, and from 74 on SMITH. The file created under that
        // name proves which case was opened.
        const std::string name = std::string("SMITH").substr(0, std::min<std::size_t>(n - 69, 5));
        EXPECT_TRUE(std::filesystem::exists(t.path("CASES/" + name + ".BSC"))) << name;
    }
}

// A NUL inside the case name is a bad file name (64, the undefined-error path back to
// CASEDESK); it never opens or creates the file named by the part before it.
TEST(Startup, NulInTheCaseNameOpensNoOtherFile) {
    TestMachine t;
    write_case(t);
    // The explicit length of 5 keeps the NUL and the letters after it; built from the literal
    // alone, the string would end at SM.
    write_file(t.path("SETUP.DAT"), setup_record({.case_name = std::string("SM\0TH", 5)}));
    const ProgramEnd end = run_program(t.m);
    EXPECT_EQ(end.status, 3);  // waiting for the message's key
    EXPECT_EQ(screen_text(t.m.screen, 25, 25, 34), "UNDEFINED ERROR  64  PRESS ANY KEY");
    // Had the name been cut at the NUL, an SM.BSC would appear here beside the file from
    // write_case.
    for (const auto& e : std::filesystem::directory_iterator(t.path("CASES")))
        EXPECT_EQ(e.path().filename(), "SMITH.BSC");
}

// Settings and court file are valid here and only the case record is random, at its exact length.
// Its content must not stop start-up: with no keys scripted, the program waits at the menu with
// item 1 current. The generator runs on between rounds, so each round draws fresh bytes.
TEST(Startup, RandomCaseRecordReachesTheMenu) {
    std::mt19937 rng(99);
    for (int round = 0; round < 5; ++round) {
        TestMachine t;
        write_case(t);
        std::string bsc(reclen::bsc, ' ');
        for (char& c : bsc) c = static_cast<char>(rng() & 0xFF);
        write_file(t.path("CASES/SMITH.BSC"), bsc);
        const ProgramEnd end = run_program(t.m);
        EXPECT_EQ(end.status, 3);
        EXPECT_EQ(current_menu_item(t.m.screen), 1);
    }
}

}  // namespace
}  // namespace fd::test
