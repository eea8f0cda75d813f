#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/menu.hpp"
#include "shell/program.hpp"
#include "tests/screen_fixture.hpp"

namespace fd::test {
namespace {

struct MenuRun {
    TestMachine t;
    ProgramEnd end{EndKind::exit, 0};
    explicit MenuRun(const std::string& keys,
                     const std::function<void(TestMachine&)>& prepare = nullptr) {
        write_case(t);
        if (prepare) prepare(t);
        t.m.script_keys(keys);
        end = run_program(t.m);
    }
    const Screen& screen() const { return t.m.screen; }
    bool still_in_menu() const { return end.kind == EndKind::exit && end.status == 3; }
    bool comment_box_open() const {
        return screen_text(screen(), 22, 3, 34) == "Enter a comment then press <ENTER>";
    }
    std::string mark(int item) const {
        return screen_text(screen(), menu_item_row(item), menu_mark_col(item), 10);
    }
};

// The menu as drawn at the end of start-up, checked cell by cell against its layout.
const char* const menu_golden =
#include "tests/menu_golden.inc"
    ;

TEST(Menu, ScreenAfterStartup) {
    MenuRun run("");
    EXPECT_TRUE(run.still_in_menu());
    EXPECT_EQ(screen_dump(run.screen()), menu_golden);
}

TEST(Menu, HighlightMoves) {
    const struct {
        const char* keys;
        int current;
    } cases[] = {
        {"", 1},
        {"<DOWN>", 2},
        {"<UP>", 20},
        {"T<DOWN>", 1},
        {"<DOWN><DOWN><UP>", 2},
        {"<RIGHT>", 11},
        {"<RIGHT><RIGHT>", 11},
        {"O<RIGHT>", 15},
        {"J<RIGHT>", 20},
        {"K<LEFT>", 1},
        {"<LEFT>", 1},
        {"T<LEFT>", 10},
        {"j", 10},
        {"s", 19},
        {"Ma", 1},
        {"u", 1},
        {"Cz9", 3},
        {"D<HOME><END><INS><DEL><SCAN:59>", 4},
        {"E<TAB>", 5},
        {"F<BS><CHR:0>", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MenuRun run(c.keys);
        EXPECT_TRUE(run.still_in_menu());
        EXPECT_FALSE(run.comment_box_open());
        EXPECT_EQ(current_menu_item(run.screen()), c.current);
        for (int i = 1; i <= menu::items; ++i) {
            if (i == c.current) continue;
            EXPECT_TRUE(has_colour(run.screen(), menu_item_row(i), menu_item_col(i), 0, 15)) << i;
            EXPECT_TRUE(has_colour(run.screen(), menu_item_row(i), menu_item_col(i) + 26, 0, 15));
        }
    }
}

TEST(Menu, MarksAreShownAndBlanked) {
    MenuRun run("+K+R+<DOWN>+T+C+-B-");
    const Screen& s = run.screen();
    EXPECT_EQ(run.mark(1), "<-SELECTED");
    EXPECT_EQ(run.mark(11), "SELECTED->");
    EXPECT_EQ(run.mark(18), "SELECTED->");
    EXPECT_EQ(run.mark(3), std::string(10, ' '));
    EXPECT_EQ(run.mark(2), std::string(10, ' '));
    for (int c = 30; c <= 39; ++c) {
        EXPECT_TRUE(has_colour(s, 7, c, 0, 15));
        EXPECT_TRUE(has_colour(s, 9, c, 0, 15));  // item 3, blanked in the menu's colours
    }
    EXPECT_TRUE(has_colour(s, 8, 30, 0, 15));
    // Items 19 and 20 take no mark: their rows are as drawn.
    MenuRun plain("");
    for (int item : {19, 20}) {
        const int row = menu_item_row(item);
        EXPECT_EQ(s.row_text(row), plain.screen().row_text(row));
        for (int c = 1; c <= 80; ++c)
            EXPECT_EQ(s.cell(row, c).bg, plain.screen().cell(row, c).bg) << row << "," << c;
    }
}

// The count decides whether ENTER on QUIT prints a batch or quits. Item Q prints without
// questions.
TEST(Menu, MarkCountDecidesWhatEnterDoes) {
    const struct {
        const char* keys;
        bool quits;
        bool prints;
    } cases[] = {
        {"T<ENTER>", true, false},
        {"Q+T<ENTER>", false, true},         // ENTER with marks prints them; it does not quit
        {"Q++-T<ENTER>", true, false},       // marked twice counts once
        {"Q+<DOWN>-T<ENTER>", false, true},  // "-" on an unmarked item leaves the count alone
        {"Q+-+T<ENTER>", false, true},
        {"Q+T<ENTER><ENTER>", true, true},  // the batch cleared the marks
        {"S+T<ENTER>", true, false},        // "+" on items 19 and 20 marks nothing
        {"T+<ENTER>", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MenuRun run(c.keys);
        EXPECT_EQ(run.end.kind, c.quits ? EndKind::start_casedesk : EndKind::exit);
        EXPECT_EQ(run.t.m.printer.captured().find(verification_text) != std::string::npos,
                  c.prints);
    }
}

// Q (17) marked before B (2): B prints first, each form in a print job of its own (the
// pipe destination brackets every job), every mark is blanked and the highlight stays.
TEST(Menu, BatchPrintsInAscendingOrderOneJobEach) {
    MenuRun before("Q+B+");
    EXPECT_EQ(before.mark(17), "SELECTED->");
    EXPECT_EQ(before.mark(2), "<-SELECTED");

    std::filesystem::path jobs;
    MenuRun run("Q+B+<ENTER>" + std::string(matrix_keys), [&](TestMachine& t) {
        jobs = t.path("jobs.txt");
        t.m.printer.use_pipe("(echo '[JOB'; cat; echo 'JOB]') >> '" + jobs.string() + "'");
    });
    EXPECT_TRUE(run.still_in_menu());
    EXPECT_EQ(run.mark(2), std::string(10, ' '));
    EXPECT_EQ(run.mark(17), std::string(10, ' '));
    EXPECT_EQ(current_menu_item(run.screen()), 2);
    const std::string out = read_file(jobs);
    const auto first_end = out.find("JOB]");
    const auto second_start = out.find("[JOB", 1);
    ASSERT_EQ(out.rfind("[JOB", 0), 0u);
    ASSERT_NE(second_start, std::string::npos);
    EXPECT_LT(first_end, second_start);
    EXPECT_EQ(out.find("[JOB", second_start + 1), std::string::npos);
    // The first job is the matrix, the second the verification.
    EXPECT_EQ(out.substr(0, first_end).find(verification_text), std::string::npos);
    EXPECT_NE(out.find(verification_text, second_start), std::string::npos);
}

// Three forms marked against their order (Q, B, A): printed A, B, Q.
TEST(Menu, BatchOfThreeInMenuOrder) {
    std::filesystem::path jobs;
    MenuRun run("Q+B+A+<ENTER>N" + std::string(matrix_keys), [&](TestMachine& t) {
        for (const char* name : {"PETITON7.OVL", "NOTICE.OVL", "DISCLS07.DAT"})
            write_file(t.path(name),
                       read_file(std::filesystem::path(FORMDECK_SOURCE_DIR) / "install" / name));
        jobs = t.path("jobs.txt");
        t.m.printer.use_pipe("(echo '[JOB'; cat; echo 'JOB]') >> '" + jobs.string() + "'");
    });
    EXPECT_TRUE(run.still_in_menu());
    const std::string out = read_file(jobs);
    std::vector<std::string> job;
    for (std::size_t at = out.find("[JOB"); at != std::string::npos; at = out.find("[JOB", at + 1))
        job.push_back(out.substr(at, out.find("JOB]", at) - at));
    ASSERT_EQ(job.size(), 3u);
    EXPECT_NE(job[0].find("VOLUNTARY PETITION"), std::string::npos);
    EXPECT_EQ(job[1].find("VOLUNTARY PETITION"), std::string::npos);
    EXPECT_EQ(job[1].find(verification_text), std::string::npos);
    EXPECT_NE(job[2].find(verification_text), std::string::npos);
    for (int item : {1, 2, 17}) EXPECT_EQ(run.mark(item), std::string(10, ' ')) << item;
}

// Items 7, 2 and 12 marked in that order print 2, 7, 12: each form is called inside a job of
// its own letter, so the job letters show the calls even of forms that print nothing. The
// batch leaves no mark and no count: the next ENTER prints the current item alone. The case
// has no plan on file, so the plan summary (item 12) shows its no-plan message, takes one key
// and prints nothing.
TEST(Menu, BatchOfSevenTwoTwelveRunsTwoSevenTwelve) {
    MenuRun marked("G+B+L+");
    for (int item : {7, 2, 12}) EXPECT_NE(marked.mark(item), std::string(10, ' ')) << item;

    const auto prepare = [](TestMachine& t) {
        write_file(t.path("CASES/SMITH.PLD"), "000");
        const auto text = std::filesystem::path(FORMDECK_SOURCE_DIR) / "install" / "STATEMNT.OVL";
        if (std::filesystem::exists(text)) write_file(t.path("STATEMNT.OVL"), read_file(text));
    };
    const std::string no_plan_key = " ";
    MenuRun run("G+B+L+<ENTER>" + std::string(matrix_keys) + no_plan_key + "<ENTER>" + no_plan_key,
                prepare);
    EXPECT_TRUE(run.still_in_menu());
    EXPECT_EQ(run.t.m.printer.job_letters(), "BGLL");
    EXPECT_EQ(run.t.m.printer.jobs_ended(), 4);
    EXPECT_EQ(current_menu_item(run.screen()), 12);
    for (int item = 1; item <= menu::forms; ++item)
        EXPECT_EQ(run.mark(item), std::string(10, ' ')) << item;
    // What was printed is each form once, as it prints alone, in menu order.
    MenuRun matrix_only("B<ENTER>" + std::string(matrix_keys), prepare);
    MenuRun seven_only("G<ENTER>", prepare);
    MenuRun plan_only("L<ENTER>" + no_plan_key, prepare);
    EXPECT_FALSE(matrix_only.t.m.printer.captured().empty());
    EXPECT_TRUE(plan_only.still_in_menu());
    EXPECT_TRUE(plan_only.t.m.printer.captured().empty());
    EXPECT_EQ(run.t.m.printer.captured(),
              matrix_only.t.m.printer.captured() + seven_only.t.m.printer.captured());
}

TEST(Menu, BatchOrderIsAscending) {
    MenuState st;
    for (int item : {12, 7, 2, 18}) st.marked[static_cast<std::size_t>(item)] = true;
    EXPECT_EQ(marked_items(st), (std::vector<int>{2, 7, 12, 18}));
    EXPECT_TRUE(marked_items(MenuState{}).empty());
}

TEST(Menu, QuitStartsCasedesk) {
    for (const char* keys : {"<ESC>", "T<ENTER>", "S<ESC>", "+<ESC>", "t<ENTER>", "<UP><ENTER>"}) {
        SCOPED_TRACE(keys);
        MenuRun run(keys);
        EXPECT_EQ(run.end.kind, EndKind::start_casedesk);
        EXPECT_EQ(run.screen().cursor_row(), 12);
        EXPECT_EQ(run.screen().cursor_col(), 1);
        EXPECT_EQ(run.screen().fg(), 15);
        EXPECT_EQ(run.screen().bg(), 0);
    }
}

TEST(Menu, CommentItemOpensOnAnyOneCharacterKey) {
    const struct {
        const char* keys;
        bool opens;
    } cases[] = {
        {"S<ENTER>", true}, {"Su", true},       {"S9", true},           {"S%", true},
        {"S<TAB>", true},   {"S<CHR:0>", true}, {"A+S<ENTER>", true},   {"S+", false},
        {"S-", false},      {"Sa", false},      {"S<DOWN><UP>", false}, {"S<SCAN:59>", false},
        {"S<HOME>", false}, {"u", false},       {"A<TAB>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MenuRun run(c.keys);
        EXPECT_TRUE(run.still_in_menu());
        EXPECT_EQ(run.comment_box_open(), c.opens);
    }
}

}  // namespace
}  // namespace fd::test
