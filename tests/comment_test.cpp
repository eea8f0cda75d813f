/*
 * Drives the comment line editor at two levels, with scripted keys in place of a person. The lower
 * tests call edit_field directly on a bare Machine and look at the returned text, the result code,
 * the cursor and the coloured cells. The upper tests start run_program on a written case, walk the
 * menu to item 19 and read what the screen or the captured printer output holds. A key script that
 * runs out raises ProgramEnd, which freezes the machine in the state it had while waiting, so a
 * script's last key decides what a test can see.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/comment.hpp"
#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/screen_fixture.hpp"

namespace fd::test {
namespace {

// One finished edit. The constructor loads the script before calling edit_field, which changes
// text in place and returns the ending code. The machine stays alive as a member so that a test
// can inspect the screen afterwards.
struct Edit {
    std::string text;
    int result = 0;
    Machine m;
    Edit(std::string initial, int length, std::string_view keys, int row = 3, int col = 10)
        : text(std::move(initial)) {
        m.script_keys(keys);
        result = edit_field(m, row, col, length, text);
    }
};

const std::string alphabet25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// The text comes back exactly length characters long, padded or cut, with 2 after ENTER and 8
// after ESC. Typing past the last column wraps to the first. Insert pushes the last character out:
// "ABCDE" with xy inserted gives "xyABC". A text starting with none in any letter case becomes
// "NONE" plus blanks, while "non e" is left alone.
TEST(CommentEditField, Keys) {
    const struct {
        const char* what;
        std::string initial;
        int length;
        const char* keys;
        std::string text;
        int result;
    } cases[] = {
        {"typing overwrites", "HELLO", 5, "J<ENTER>", "JELLO", 2},
        {"short text padded", "", 5, "ab<ENTER>", "ab   ", 2},
        {"long text cut", "ABCDEFG", 5, "<ENTER>", "ABCDE", 2},
        {"ESC ends with 8", "", 5, "abc<ESC>", "abc  ", 8},
        {"26th character overwrites the first", "", 25, "ABCDEFGHIJKLMNOPQRSTUVWXYZ<ENTER>",
         "ZBCDEFGHIJKLMNOPQRSTUVWXY", 2},
        {"insert at the first column of a full text", alphabet25, 25, "<INS>!<ENTER>",
         "!ABCDEFGHIJKLMNOPQRSTUVWX", 2},
        {"insert twice", "ABCDE", 5, "<INS>xy<ENTER>", "xyABC", 2},
        {"insert in the middle", "ABCDE", 5, "<RIGHT><INS>x<ENTER>", "AxBCD", 2},
        {"insert at the last column replaces", "ABCDE", 5, "<END><INS>x<ENTER>", "ABCDx", 2},
        {"insert at the last column wraps", "ABCDE", 5, "<END><INS>xy<ENTER>", "yABCD", 2},
        {"Ins toggles back", "ABCDE", 5, "<INS><INS>x<ENTER>", "xBCDE", 2},
        {"Del pulls the rest left", "ABCDE", 5, "<RIGHT><DEL><ENTER>", "ACDE ", 2},
        {"Del at the end", "ABCDE", 5, "<END><DEL><DEL><ENTER>", "ABCD ", 2},
        {"Del keeps the cursor", "ABCDE", 5, "<DEL>x<ENTER>", "xCDE ", 2},
        {"Del of length one", "A", 1, "<DEL><ENTER>", " ", 2},
        {"Backspace blanks the left character", "ABCDE", 5, "<RIGHT><RIGHT><BS><ENTER>", "A CDE",
         2},
        {"Backspace wraps", "ABCDE", 5, "<BS>x<ENTER>", "ABCDx", 2},
        {"left wraps", "ABCDE", 5, "<LEFT>x<ENTER>", "ABCDx", 2},
        {"right wraps", "ABCDE", 5, "<END><RIGHT>x<ENTER>", "xBCDE", 2},
        {"Home", "ABCDE", 5, "<END><HOME>x<ENTER>", "xBCDE", 2},
        {"refused characters", "ABCDE", 5, "%\"[]{}|<CHR:7><TAB><CHR:0><CHR:200><SCAN:59><ENTER>",
         "ABCDE", 2},
        {"accepted punctuation", "", 12, "()\\/?`~';:<LT>><ENTER>", "()\\/?`~';:<>", 2},
        {"the rest of the accepted set", "", 23, "!@#$^&*_+-=.,1234567890<ENTER>",
         "!@#$^&*_+-=.,1234567890", 2},
        {"blank accepted", "ABCDE", 5, " <ENTER>", " BCDE", 2},
        {"none in lower case", "", 25, "none<ENTER>", "NONE" + std::string(21, ' '), 2},
        {"NoNe with more text", "", 25, "NoNe at all<ENTER>", "NONE" + std::string(21, ' '), 2},
        {"NONE cut to a short field", "", 6, "nOnE<ESC>", "NONE  ", 8},
        {"not quite none", "", 5, "non e<ENTER>", "non e", 2},
        {"length one insert", "A", 1, "<INS>b<ENTER>", "b", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Edit e(c.initial, c.length, c.keys);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.result, c.result);
        // A leftover key would mean that the edit ended too early, even if text and result happen
        // to match.
        EXPECT_TRUE(e.m.script.empty());
    }
}

// Traced: RIGHT and an inserted x give "AxBCD", DEL removes the B for "AxCD ", END and q give
// "AxCDq" and wrap the cursor to the first column. LEFT wraps back to the last column, and
// Backspace blanks the D to its left, leaving "AxC q".
TEST(CommentEditField, ScreenShowsTheText) {
    Edit e("ABCDE", 5, "<RIGHT><INS>x<DEL><END>q<LEFT><BS><ENTER>", 4, 20);
    EXPECT_EQ(e.text, "AxC q");
    // Reads seven cells from column 19, one on each side of the five-column field, so a write
    // outside the field would show.
    EXPECT_EQ(screen_text(e.m.screen, 4, 19, 7), " AxC q ");
    for (int c = 20; c <= 24; ++c) EXPECT_TRUE(has_colour(e.m.screen, 4, c, 0, 15)) << c;
    EXPECT_TRUE(has_colour(e.m.screen, 4, 25, 7, 0));
}

// Where the cursor stands and what shape it has while the editor waits for a key.
TEST(CommentEditField, CursorShapeAndPlace) {
    const struct {
        const char* keys;
        int start, end, col;
    } cases[] = {
        {"", 0, 13, 10},       {"<INS>", 12, 12, 10},    {"<INS><INS>", 0, 13, 10},
        {"ab", 0, 13, 12},     {"<INS>abc", 12, 12, 13}, {"<END>", 0, 13, 14},
        {"<END>z", 0, 13, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Machine m;
        m.script_keys(c.keys);
        std::string text = "HELLO";
        // None of these scripts ends the edit, so the editor asks for one more key and ProgramEnd
        // leaves the cursor as it stood at that moment.
        EXPECT_THROW(edit_field(m, 3, 10, 5, text), ProgramEnd);
        EXPECT_EQ(m.screen.cursor_start(), c.start);
        EXPECT_EQ(m.screen.cursor_end(), c.end);
        EXPECT_TRUE(m.screen.cursor_on());
        EXPECT_EQ(m.screen.cursor_row(), 3);
        EXPECT_EQ(m.screen.cursor_col(), c.col);
    }
    // Each edit starts overwriting, whatever the last one ended with.
    Machine m;
    // The first edit ends in insert mode and uses up the script; the second then stops at its
    // first wait and shows its starting cursor.
    m.script_keys("<INS><ENTER>");
    std::string text = "HELLO";
    edit_field(m, 3, 10, 5, text);
    EXPECT_THROW(edit_field(m, 3, 10, 5, text), ProgramEnd);
    EXPECT_EQ(m.screen.cursor_start(), 0);
}

// A whole program run over a prepared case. The case has to be written before run_program starts,
// and end holds a placeholder only until that call returns.
struct CommentRun {
    TestMachine t;
    ProgramEnd end{EndKind::exit, 0};
    explicit CommentRun(std::string_view keys) {
        write_case(t);
        t.m.script_keys(keys);
        end = run_program(t.m);
    }
    const Screen& screen() const { return t.m.screen; }
};

TEST(CommentEntry, BoxWhileEditing) {
    CommentRun run("S<ENTER>");
    const Screen& s = run.screen();
    EXPECT_EQ(screen_text(s, 21, 2, 63), "\xDA" + std::string(60, '\xC4') + "\xBF" + " ");
    // The left border is a separate literal because a hex escape would otherwise swallow the E of
    // "Enter" as another digit. The prompt fills columns 3 to 37, the 25-character field 38 to 62,
    // and the right border stands at 63.
    EXPECT_EQ(screen_text(s, 22, 2, 64),
              "\xB3"
              "Enter a comment then press <ENTER> " +
                  std::string(25, ' ') + "\xB3  ");
    EXPECT_EQ(screen_text(s, 23, 2, 63), "\xC0" + std::string(60, '\xC4') + "\xD9" + " ");
    for (int c = 3; c <= 64; ++c) EXPECT_TRUE(has_colour(s, 24, c, 7, 0)) << c;
    EXPECT_TRUE(has_colour(s, 22, 3, 0, 15));
    EXPECT_TRUE(has_colour(s, 22, 38, 0, 15));
    EXPECT_TRUE(has_colour(s, 22, 64, 7, 0));
    // Item 19 is shown plain while its comment is edited.
    EXPECT_EQ(current_menu_item(s), 0);
    EXPECT_TRUE(has_colour(s, menu_item_row(19), menu_item_col(19), 0, 15));
}

// The comment as shown when comment entry opens again.
TEST(CommentEntry, KeptErasedOrNone) {
    // Each script finishes with comment entry open again, so the field at row 22, column 38 shows
    // what was remembered. Leaving with ESC drops an earlier comment too: HELLO followed by BYE
    // and ESC shows blanks.
    const std::string none(25, ' ');
    const struct {
        const char* keys;
        std::string shown;
    } cases[] = {
        {"S<ENTER>HELLO<ENTER><ENTER>", "HELLO" + std::string(20, ' ')},
        {"Sxnone<ENTER><ENTER>", none},
        {"S<ENTER>NoNe and more<ENTER><ENTER>", none},
        {"S<ENTER>HELLO<ENTER><ENTER>BYE<ESC><ENTER>", none},
        {"S<ENTER>HELLO<ENTER><ENTER><END>X<ENTER><ENTER>", "HELLO" + std::string(19, ' ') + "X"},
        {"S<ENTER>HELLO<ENTER>A<DOWN>S<DOWN><UP>x", "HELLO" + std::string(20, ' ')},
        {"S<ENTER>HELLO<ENTER>+<ENTER>", "HELLO" + std::string(20, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        CommentRun run(c.keys);
        EXPECT_EQ(screen_text(run.screen(), 22, 38, 25), c.shown);
    }
}

// Compares the full screen with that of a run which only selected the item, so any remnant of the
// box would count as a difference.
TEST(CommentEntry, BoxClearedAfterwards) {
    CommentRun run("S<ENTER>HELLO<ENTER>");
    CommentRun plain("S");
    EXPECT_EQ(screen_dump(run.screen()), screen_dump(plain.screen()));
}

// The forms receive the comment: the verification prints it in its heading.
TEST(CommentEntry, ReachesTheForms) {
    // The third script prints twice. Its first form carries FILED; reopening the entry and
    // inserting RE at the front gives REFILED, which shows that printing does not use the comment
    // up.
    const struct {
        const char* keys;
        std::string comment;
    } cases[] = {
        {"S<ENTER>FILED IN PERSON<ENTER>Q<ENTER>", "FILED IN PERSON" + std::string(10, ' ')},
        {"S<ENTER>FILED<ESC>Q<ENTER>", std::string(25, ' ')},
        {"S<ENTER>FILED<ENTER>Q<ENTER>S<ENTER><HOME><INS>RE<ENTER>Q<ENTER>",
         "REFILED" + std::string(18, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        CommentRun run(c.keys);
        const auto lines = printed_lines(run.t.m.printer.captured());
        // The comment is sought as a complete line of 75 blanks and 25 comment columns, so a
        // shifted or trimmed field would not match.
        const std::string want = std::string(75, ' ') + c.comment;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), want), 1);
    }
}

}  // namespace
}  // namespace fd::test
