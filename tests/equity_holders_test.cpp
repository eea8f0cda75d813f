/*
 * Drives print_equity_holders on small case folders and compares the captured printer output line
 * by line with expected pages. A Fixture writes the case record, a test adds holder records if it
 * needs them, and print() runs the form and returns its lines, which pages_of cuts at the page
 * ends. Helpers supply the expected title, later headings and footer, while the first page's
 * caption is borrowed from a run of print_statement_of_intent on an equal fixture. Page lengths
 * follow the form's own counter, which values a heading differently from the lines it prints, so
 * the two kinds of number must be kept apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/equity_holders.hpp"
#include "forms/creditors/statement_of_intent.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;
using test::Lines;

using test::pages_of;

// The debtor's name is set in cv and again in field 105 of the case record, and the expected
// footer repeats it, so a change of name has to reach these places together. No holder file is
// written here, which lets a test run the form without one.
struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "11", "AMENDED") {
        cv.debtor_caption = "ACME TOOL CORP";
        test::write_records(t.path("CASES/SMITH.BSC"),
                            {test::record_with(bsc_table(), reclen::bsc,
                                               {{3, "NONE"},
                                                {4, "93-10442"},
                                                {10, "ACME TOOLS"},
                                                {11, "NONE"},
                                                {28, "NONE"},
                                                {29, "NONE"},
                                                {32, "NONE"},
                                                {105, "ACME TOOL CORP"}})});
    }
    // Makes one record of reclen::esh bytes from each field map, in the order given, which is also
    // the order the tests expect the names to print in.
    void holders(const std::vector<Fields>& records) {
        std::vector<std::string> recs;
        for (const Fields& f : records)
            recs.push_back(test::record_with(esh_layout(), reclen::esh, f));
        test::write_records(t.path("CASES/SMITH.ESH"), recs);
    }
    // Call this after holders(), because the form reads the holder file during the run.
    Lines print() {
        print_equity_holders(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// Field 1 is the name, 2 and 3 are the address lines, 4 is the class, 5 the number and 6 the kind
// of interest. A test changes single fields of the returned map to get its variant.
Fields holder(const std::string& name) {
    return {{1, name}, {2, "1 MAIN ST"}, {3, "NORFOLK VA"},
            {4, "A"},  {5, "1000"},      {6, "COMMON STOCK"}};
}

// These are printed lines, not counter values: 43 of caption and 13 of title put the first holder
// at index 56 of page one, and a later page starts its holders at index 20. In the flat list from
// print() one line comes before the page, hence the "1 +" in the slices below.
constexpr int caption_lines = 43, first_heading = 56, later_heading = 20;

Lines footer() {
    return test::footer_lines("ACME TOOL CORP", "11");
}

// The first page's heading after the caption: the title and the column heads.
Lines title_lines(bool hp) {
    // The indent alone depends on the printer. The 13 lines must equal first_heading -
    // caption_lines, or the checks after them look in the wrong place.
    return {"<18><14>" + b(hp ? 24 : 18) + "LIST OF EQUITY SECURITY HOLDERS",
            "<15>",
            "<19>",
            "<3>",
            std::string(132, '-'),
            "",
            "Registered name of holder of security" + b(80) + "Kind of ",
            "",
            "Last known address or place of business" + b(61) + "Class     Number interest",
            "",
            std::string(132, '-'),
            "",
            "<4>"};
}

// The heading of page `page` after the first, its district line given.
Lines continuation_heading(const std::string& district_line, int page) {
    // The number of lines here must agree with later_heading. The caller pads the district line so
    // that PAGE starts at index 122: "EASTERN DISTRICT OF VIRGINIA" has 28 characters and needs 94
    // blanks.
    const Lines heading = {
        "<7><18>UNITED STATES BANKRUPTCY COURT" + b(76) + "EQUITY SECURITY HOLDERS",
        b(50) + "AMENDED                  ",
        "",
        district_line + "PAGE  " + std::to_string(page),
        "",
        "",
        right_justify("93-10442", 21),
        "",
        b(36) + "               LIST OF EQUITY SECURITY HOLDERS",
        "<19>",
        "",
        "",
        "",
        "",
        std::string(133, '-'),
        "",
        "",
        "",
        "",
        ""};
    return heading;
}

// The first printed line of every holder on a page.
Lines names_on(const Lines& page, int heading, int holders) {
    // A holder takes four lines, its text and three empty ones, so name k stands at heading + 4 *
    // k. The name column is 40 wide and loses its padding here.
    Lines out;
    for (int k = 0; k < holders; ++k)
        out.push_back(rtrim(page[static_cast<std::size_t>(heading + 4 * k)].substr(0, 40)));
    return out;
}

TEST(EquityHolders, HeadingIsTheIntentCaptionThenItsOwnTitle) {
    for (const std::string printer : {"VISIBLE ", "HPDSKJET"}) {
        SCOPED_TRACE(printer);
        Fixture intent(printer);
        print_statement_of_intent(intent.t.m, intent.cv);
        const Lines intent_lines = test::printed_lines(intent.t.m.printer.captured());

        Fixture f(printer);
        f.holders({holder("FIRST HOLDER")});
        const Lines lines = f.print();
        // Stops the test if the output is too short, since the slices below would otherwise run
        // past its end.
        ASSERT_GT(lines.size(), static_cast<std::size_t>(first_heading));
        // The same caption line for line, with the case record's own texts in it.
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 1 + caption_lines),
                  Lines(intent_lines.begin(), intent_lines.begin() + 1 + caption_lines));
        // Two captions could be equal and both wrong, so two of their lines are also checked
        // against the texts written by the Fixture.
        EXPECT_EQ(lines[11], pad("ACME TOOL CORP", 45) + b(15) + "NONE" + b(7) + "  |");
        EXPECT_EQ(lines[25], pad("ACME TOOLS", 40) + "  " + b(10));

        EXPECT_EQ(Lines(lines.begin() + 1 + caption_lines, lines.begin() + 1 + first_heading),
                  title_lines(printer == "HPDSKJET"));
    }
}

// The address lines are joined by one blank, NONE counts as empty, and the result is cut at 60: 35
// Qs, a blank and 24 of the 35 Rs. The blank stays when a line is NONE; in front it moves the text
// by one, at the end it merges with the padding.
TEST(EquityHolders, HolderLineColumnsAndAddress) {
    struct Case {
        const char* what;
        std::string line_1, line_2, address;
    };
    const std::string long_line(35, 'Q');
    const std::vector<Case> cases = {
        {"both lines", "1 MAIN ST", "NORFOLK VA", "1 MAIN ST NORFOLK VA"},
        {"first line NONE: one blank, then the second", "NONE", "NORFOLK VA", " NORFOLK VA"},
        {"second line NONE", "1 MAIN ST", "NONE", "1 MAIN ST "},
        {"both NONE", "NONE", "NONE", " "},
        {"longer than 60: cut", long_line, std::string(35, 'R'),
         long_line + " " + std::string(24, 'R')},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        Fields h = holder("JONES, MARY");
        h[2] = k.line_1;
        h[3] = k.line_2;
        h[5] = "250";
        f.holders({h});
        const Lines page = pages_of(f.print())[0];
        ASSERT_LE(k.address.size(), 60u);
        const std::string expected = pad("JONES, MARY", 40) + " " + pad(k.address, 60) + " " + "A" +
                                     " " + pad("250", 10) + "   " + pad("COMMON STOCK", 13);
        EXPECT_EQ(page[first_heading], expected);
        // Pins the columns as plain numbers: 40 + 1 + 60 + 1 = 102 for the class, then 1 + 1 + 10
        // + 3 more give 117 for the kind.
        EXPECT_EQ(expected.find("A 250"), 102u);
        EXPECT_EQ(expected.find("COMMON"), 117u);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(page[first_heading + i], "");
    }
}

// NONE in the first record empties the list whatever follows, while a later one drops just its own
// record. The later name is NONE LEFT, so beginning with NONE is enough there.
TEST(EquityHolders, NoneNamesAndTheEmptyList) {
    struct Case {
        const char* what;
        std::vector<Fields> records;
        Lines names;  // empty: the "no holders" page
    };
    const std::vector<Case> cases = {
        {"no file", {}, {}},
        {"first record NONE empties the list", {holder("NONE"), holder("SECOND")}, {}},
        {"a later NONE is passed over",
         {holder("FIRST"), holder("NONE LEFT"), holder("THIRD")},
         {"FIRST", "THIRD"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        // Without this call no holder file is written, and the check after the run expects the
        // form to have made one.
        if (!k.records.empty()) f.holders(k.records);
        std::vector<Lines> pages = pages_of(f.print());
        EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.ESH")));
        // One printed page gives two pieces: its lines, and an empty remainder after the page end.
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[1], Lines{});
        const Lines& page = pages[0];
        EXPECT_EQ(Lines(page.end() - 7, page.end()), footer());
        if (k.names.empty()) {
            // The lines around the message hold one blank, unlike the fill lines further down,
            // which are empty.
            Lines body(5, " ");
            body.push_back("THERE ARE NO EQUITY SECURITY HOLDERS");
            body.insert(body.end(), 10, " ");
            EXPECT_EQ(Lines(page.begin() + first_heading, page.begin() + first_heading + 16), body);
            // Counted as 45 + 22: empty lines for the counts 67 to 220.
            EXPECT_EQ(page.size(), static_cast<std::size_t>(first_heading + 16 + 154 + 7));
        } else {
            // With two holders this is 56 + 8 + 168 + 7 = 239. A holder adds 4 to the text and
            // takes 4 from the fill, so the length does not depend on n.
            const int n = static_cast<int>(k.names.size());
            EXPECT_EQ(names_on(page, first_heading, n), k.names);
            EXPECT_EQ(page.size(),
                      static_cast<std::size_t>(first_heading + 4 * n + (221 - 45 - 4 * n) + 7));
        }
    }
}

TEST(EquityHolders, APieceOfARecordAfterTheLastIsNotPrinted) {
    Fixture f;
    f.holders({holder("FIRST")});
    std::string bytes = test::read_file(f.t.path("CASES/SMITH.ESH"));
    // The file now holds one whole record and 50 bytes of a second, so a record count that is
    // rounded up would print PIECE.
    bytes += test::record_with(esh_layout(), reclen::esh, holder("PIECE")).substr(0, 50);
    test::write_file(f.t.path("CASES/SMITH.ESH"), bytes);
    const Lines page = pages_of(f.print())[0];
    EXPECT_EQ(names_on(page, first_heading, 1), Lines{"FIRST"});
    // An extra holder would not change this length, so the loop after it also checks that the rest
    // of the page is empty.
    EXPECT_EQ(page.size(), static_cast<std::size_t>(first_heading + 4 + (221 - 49) + 7));
    for (std::size_t i = first_heading + 1; i < page.size() - 7; ++i) EXPECT_EQ(page[i], "") << i;
}

// The counter moves in fours from 45 on page one and from 1 on later pages, so on both it steps
// from 213 to 217: 42 holders give 45 + 168 = 213 and no break, 43 give 217. The break comes
// whether or not another holder follows, which is why 43 holders leave a second page without
// names.
TEST(EquityHolders, PagesBreakAfterTheCounterPasses215) {
    struct Case {
        int holders;
        std::vector<int> on_page;  // the last page may hold none: the break follows a holder
    };
    const std::vector<Case> cases = {
        {42, {42}}, {43, {43, 0}}, {44, {43, 1}}, {97, {43, 54, 0}}, {98, {43, 54, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.holders);
        Fixture f("CANNONLR");
        std::vector<Fields> records;
        Lines names;
        for (int i = 1; i <= k.holders; ++i) {
            names.push_back("HOLDER " + std::to_string(i));
            records.push_back(holder(names.back()));
        }
        f.holders(records);
        std::vector<Lines> pages = pages_of(f.print());
        // This printer gets a <6> after the last page end. It comes back as one more piece and is
        // removed before the pages are matched with on_page.
        ASSERT_EQ(pages.back(), Lines{"<6>"});
        pages.pop_back();
        ASSERT_EQ(pages.size(), k.on_page.size());
        Lines printed;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const int heading = p == 0 ? first_heading : later_heading;
            const Lines on = names_on(pages[p], heading, k.on_page[p]);
            printed.insert(printed.end(), on.begin(), on.end());
            EXPECT_EQ(Lines(pages[p].end() - 7, pages[p].end()), footer());
            // The page runs to count 220 whatever it holds: 239 lines on the first page, 247
            // on the others (their 20-line heading counted as 1).
            EXPECT_EQ(pages[p].size(), p == 0 ? 239u : 247u);
            const std::size_t after = static_cast<std::size_t>(heading + 4 * k.on_page[p]);
            for (std::size_t i = after; i < pages[p].size() - 7; ++i)
                EXPECT_EQ(pages[p][i], "") << i;
        }
        EXPECT_EQ(printed, names);
    }
}

// Whole printouts: the first page counts its heading as 45 and a later page as 1, each holder
// 4; a page ends once the counter reaches 215, filled with empty lines for each count up to
// 220. 43 holders fill page 1 (217), a later page holds 54 (1 + 54 x 4 = 217).
TEST(EquityHolders, WholePrintoutsByTheFormsCounts) {
    struct Case {
        int holders;
        std::vector<int> on_page;
        std::vector<int> counters;  // at each page's end
    };
    const std::vector<Case> cases = {
        {43, {43, 0}, {217, 1}}, {44, {43, 1}, {217, 5}}, {98, {43, 54, 1}, {217, 217, 5}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.holders);
        Fixture intent;
        print_statement_of_intent(intent.t.m, intent.cv);
        const Lines intent_lines = test::printed_lines(intent.t.m.printer.captured());

        Fixture f;
        std::vector<Fields> records;
        for (int i = 1; i <= k.holders; ++i)
            records.push_back(holder("HOLDER " + std::to_string(i)));
        f.holders(records);

        test::LineList want;
        want.add(Lines(intent_lines.begin(), intent_lines.begin() + 1 + caption_lines))
            .add(title_lines(false));
        // Runs on across the pages, so a holder lost or repeated at a break shows up as a wrong
        // number.
        int n = 0;
        for (std::size_t p = 0; p < k.on_page.size(); ++p) {
            if (p > 0)
                want.add(continuation_heading("EASTERN DISTRICT OF VIRGINIA" + b(94),
                                              static_cast<int>(p) + 1));
            for (int i = 0; i < k.on_page[p]; ++i) {
                want({pad("HOLDER " + std::to_string(++n), 40) + " " +
                      pad("1 MAIN ST NORFOLK VA", 60) + " A " + pad("1000", 10) + "   " +
                      pad("COMMON STOCK", 13)})
                    .E(3);
            }
            // Fills the counts from the page's counter to 220: 4 lines after 217, 216 after 5, and
            // 220 on a later page that holds no one.
            want.E(221 - k.counters[p]).add(footer());
        }
        EXPECT_EQ(f.print(), want.lines);
    }
}

TEST(EquityHolders, RulesSendCode21WholeEveryTime) {
    Fixture f;
    // Code 21 of two characters: this list sends the code itself, not its first character.
    std::string d = test::visible_codes_description();
    d.replace(d.find("D045'   "), 8, "D045L~- '");
    test::write_file(f.t.path("VISIBLE.DEV"), d);
    // 44 holders force a second page, so the rules of both headings are printed.
    f.holders(std::vector<Fields>(44, holder("SAME")));
    const std::vector<Lines> pages = pages_of(f.print());
    ASSERT_EQ(pages.size(), 3u);
    std::string rule_132, rule_133;
    // The two-character code is repeated 132 times, which makes a rule of 264 characters; the
    // later heading repeats it once more.
    for (int i = 0; i < 132; ++i) rule_132 += "-~";
    rule_133 = rule_132 + "-~";
    EXPECT_EQ(pages[0][caption_lines + 4], rule_132);
    EXPECT_EQ(pages[0][caption_lines + 10], rule_132);
    EXPECT_EQ(pages[1][14], rule_133);
}

TEST(EquityHolders, ContinuationHeading) {
    Fixture f;
    f.cv.state = "NORTH CAROLINA";
    f.cv.district = "MIDDLE";
    f.holders(std::vector<Fields>(44, holder("SAME")));
    const std::vector<Lines> pages = pages_of(f.print());
    ASSERT_EQ(pages.size(), 3u);
    // 33 characters of text, 4 blanks and another 85 make 122, so PAGE keeps the column it has
    // with a shorter district name.
    const Lines heading = continuation_heading("MIDDLE DISTRICT OF NORTH CAROLINA    " + b(85), 2);
    ASSERT_EQ(heading.size(), static_cast<std::size_t>(later_heading));
    EXPECT_EQ(Lines(pages[1].begin(), pages[1].begin() + later_heading), heading);
    EXPECT_EQ(pages[1][later_heading].substr(0, 4), "SAME");
    EXPECT_EQ(heading[3].find("PAGE"), 122u);
}

}  // namespace
}  // namespace fd
