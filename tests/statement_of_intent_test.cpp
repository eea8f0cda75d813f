/*
 * Runs the statement of intentions form on small case files written for each test and compares the
 * captured printer lines with expected text, position by position. The fixture writes the case
 * record, creditors() the creditor file, and print() runs the form and returns its lines, so
 * whatever a test wants on disk must be written before print(). A page is treated as a heading of
 * fixed length, a fixed number of 21-line entry slots and a closing part. entry() and names_on()
 * find a creditor by that arithmetic alone, so a change in the layout has to reach the line
 * constants as well as the expected texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/statement_of_intent.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;
using test::Lines;

using test::pages_of;

// Case record by field number. Fields 7 to 9 give the printed name "SMITH, JOHN Q", 3 the number
// beside it and 4 the case number. "NONE" marks an empty field: with 105 at "NONE" the caption is
// built from the name, and with 29 at "NONE" the joint debtor's line stays blank.
const Fields single_debtor = {
    {3, "123-45-6789"}, {4, "93-10442"}, {7, "SMITH"}, {8, "JOHN"},  {9, "Q"},     {10, "NONE"},
    {11, "NONE"},       {12, "NONE"},    {13, "NONE"}, {14, "NONE"}, {28, "NONE"}, {29, "NONE"},
    {32, "NONE"},       {33, "NONE"},    {34, "NONE"}, {35, "NONE"}, {36, "NONE"}, {105, "NONE"}};

// Starts each test with the single debtor's record on disk but no creditor file. A test that
// leaves out creditors() therefore runs the form without SMITH.MAT, which
// NoCreditorFileGivesTheBlankForm depends on.
struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "07", "AMENDED") {
        case_record(single_debtor);
    }
    // Called by the constructor and again by a test that needs another debtor; that second call
    // has to come before print().
    void case_record(const Fields& f) {
        test::write_records(t.path("CASES/SMITH.BSC"),
                            {test::record_with(bsc_table(), reclen::bsc, f)});
    }
    // Records 1 to 3 carry every flag the form looks at; they must never be listed.
    void creditors(const std::vector<Fields>& listed) {
        // The listed creditors start at record 4, behind the three flagged ones. If the form began
        // reading too early, an "AAA RECORD" name would sort to the top of page 1 and upset the
        // checks on names and entries.
        std::vector<std::string> recs;
        for (int r = 1; r <= 3; ++r)
            recs.push_back(test::record_with(
                mat_table(), reclen::mat,
                {{2, "AAA RECORD " + std::to_string(r)}, {12, "X"}, {15, "X"}, {17, "X"}}));
        for (const Fields& f : listed)
            recs.push_back(test::record_with(mat_table(), reclen::mat, f));
        test::write_records(t.path("CASES/SMITH.MAT"), recs);
    }
    Lines print() {
        print_statement_of_intent(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// A secured creditor with its name, everything else "NONE" but what `more` sets.
Fields secured(const std::string& name, Fields more = {}) {
    // Field 15 is the flag that gets this creditor listed. Fields 2 to 6 fill the left column of
    // the entry, 41, 43, 45 and 47 the property column, and 36 is the claim. No intention flag is
    // set, so the intention stays empty unless `more` adds one.
    Fields f = {{2, name},     {3, "NONE"}, {4, "NONE"},  {5, "NONE"},  {6, "NONE"}, {15, "X"},
                {36, "  100"}, {41, "CAR"}, {43, "NONE"}, {45, "NONE"}, {47, "NONE"}};
    // Assignment through [] lets `more` replace a default, such as the name in field 2 or the flag
    // in field 15; insert() would keep the default.
    for (const auto& [k, v] : more) f[k] = v;
    return f;
}

// Heading lengths are counted without "<INIT>". Page 1 has 10 lines of court and title, 33 of
// caption and 16 of form title and column heads, 59 in all; later pages have 15 + 8 + 4 = 27. An
// entry is five text rows of three lines each, a rule and five empty lines: 15 + 1 + 5 = 21.
constexpr int first_heading = 59, later_heading = 27, entry_lines = 21;

// Entry k (from 0) of a page whose heading has `heading` lines.
Lines entry(const Lines& page, int heading, int k) {
    // Entry 2 of page 1 starts at 59 + 2 * 21 = 101. The page must hold all 21 lines from there
    // on, because iterator arithmetic does not check the end.
    const auto from = page.begin() + heading + k * entry_lines;
    return Lines(from, from + entry_lines);
}

// The first printed line of every entry on a page.
Lines names_on(const Lines& page, int heading, int entries) {
    // Reads slots by position, whether or not they hold a creditor; an empty filler line gives an
    // empty string, since substr from 0 is valid on it.
    Lines out;
    for (int k = 0; k < entries; ++k) out.push_back(entry(page, heading, k)[0].substr(0, 35));
    return out;
}

// Names are compared with their padding, so that a cell of the wrong width fails too.
std::string name_cell(const std::string& name) {
    return pad(name, 35);
}

// Seven lines, the length that the page tests cut off with tail(page, 7).
const Lines footer = test::footer_lines("SMITH, JOHN Q", "07");

// Needs n no larger than the page. The cast keeps the iterator offset signed.
Lines tail(const Lines& page, std::size_t n) {
    return Lines(page.end() - static_cast<long>(n), page.end());
}

// Eight lines shared by the first heading and the later ones. The heads stand over the entry
// columns: names from column 1, property from column 37 (24 characters and 12 blanks before it),
// amount and intention from column 117 (36 + 22 + 58 = 116 characters before them).
const Lines column_heads = {
    std::string(132, '-'),
    "",
    "Name/Address of Creditor            Decription of Property" + b(58) + "Amount of Claim",
    "",
    b(116) + "Intention",
    "",
    std::string(132, '-'),
    ""};

// Compares the lines before the first entry in three runs that follow each other without a gap: 1
// to 10, 11 to 43 and 44 to 59.
TEST(StatementOfIntent, FirstPageCaptionLineByLine) {
    struct Case {
        const char* what;
        std::string printer;
        Fields fields;
        Lines names;   // lines 9 to 13 of the caption: the names and the numbers
        Lines others;  // the five lines of other names
        // Indent of the form title, which depends on the printer: 18 for VISIBLE, 24 for HPLASRII.
        int title_blanks;
    };
    // The joint case changes a copy of the single debtor. Field 4 at "NONE" must leave the case
    // number's 21 columns blank, 105 must take the place of the debtor's name, and 10 and 12 with
    // 32 and 33 give the other names of the two debtors side by side.
    Fields joint = single_debtor;
    for (const auto& [k, v] : Fields{{4, "NONE"},
                                     {10, "JOHNNY SMITH"},
                                     {12, "J Q SMITH"},
                                     {28, "987-65-4321"},
                                     {29, "SMITH"},
                                     {30, "MARY"},
                                     {31, "K"},
                                     {32, "MARY JONES"},
                                     {33, "M K JONES"},
                                     {105, "SMITH HOLDINGS"}})
        joint[k] = v;
    // The bar stands in column 74 on each line that has one: 60 columns of name, 11 of number and
    // 2 blanks come before it.
    const std::string bar = "|";
    const std::vector<Case> cases = {
        {"single debtor: the joint lines blank, the first other name NONE",
         "VISIBLE ",
         single_debtor,
         {"SMITH, JOHN Q" + b(47) + "123-45-6789" + "  " + bar, "",
          b(73) + bar + b(30) + pad("93-10442", 21), b(5) + b(55) + b(11) + "  " + bar,
          b(100) + std::string(28, '_') + "<3>"},
         {"NONE" + b(46) + "  " + b(10), b(50) + "  " + b(50), b(50) + "  " + b(50),
          b(50) + "  " + b(50), b(50) + "  " + b(50)},
         18},
        {"joint debtor, caption and other names as stored",
         "HPLASRII",
         joint,
         {pad("SMITH HOLDINGS", 45) + b(15) + "123-45-6789" + "  " + bar, "",
          b(73) + bar + b(30) + b(21), "SMITH, MARY K" + b(47) + "987-65-4321" + "  " + bar,
          b(100) + std::string(28, '_') + "<3>"},
         {pad("JOHNNY SMITH", 40) + "  " + pad("MARY JONES", 40),
          b(50) + "  " + pad("M K JONES", 40), pad("J Q SMITH", 40) + "  " + b(50),
          b(50) + "  " + b(50), b(50) + "  " + b(50)},
         24},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f(k.printer);
        f.case_record(k.fields);
        // An empty list still writes the three leading records, so the form finds a creditor file
        // that has nobody to list.
        f.creditors({});
        const Lines lines = f.print();
        // Stops the case here if output is short, because the ranges below reach up to begin() +
        // 60.
        ASSERT_GE(lines.size(), 61u);
        EXPECT_EQ(lines[0], "<INIT>");
        const Lines top = {
            "<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA",
            b(75) + "AMENDED                  ",
            "<19>",
            "",
            "",
            "<3>",
            "IN RE:",
            "",
            "",
            "<4>"};
        EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 11), top);
        // Each line of other names is followed by two empty lines, the last by six.
        test::LineList caption;
        caption.add(k.names)
            .E(2)({b(100) + "        CASE NUMBER"})
            .E(2)({"Other names used by petitioner(s) within the last 6 years.  ", "<4>"})
            .E(2);
        for (const std::string& o : k.others) caption({o}).E(2);
        caption.E(4);
        // Checks the expected list itself, so that a miscounted blank line shows up here and not
        // as a shifted comparison.
        ASSERT_EQ(caption.lines.size(), 33u);
        EXPECT_EQ(Lines(lines.begin() + 11, lines.begin() + 44), caption.lines);
        // Five title lines, eight of column heads and three closing lines make the 16 lines that
        // end the first heading.
        Lines title = {"<18><14>" + b(k.title_blanks) + "    STATEMENT OF INTENTIONS    ", "<15>",
                       "", "<19>", "<3>"};
        title.insert(title.end(), column_heads.begin(), column_heads.end());
        title.insert(title.end(), {"<4>", "", ""});
        EXPECT_EQ(Lines(lines.begin() + 44, lines.begin() + 60), title);
    }
}

// Fills each text field of one creditor with a different value, so that two fields printed in each
// other's place cannot go unnoticed. The claim "   2500.50" must lose its leading blanks behind
// the "$ ", and field 19 must give REDEEM padded to 14 characters on the account number's line.
// The fifth address row has no property text beside it.
TEST(StatementOfIntent, EntryLinesAndColumns) {
    Fixture f;
    f.creditors({secured("FIRST BANK", {{3, "ACCT 77"},
                                        {4, "1 MAIN ST"},
                                        {5, "SUITE 2"},
                                        {6, "NORFOLK VA"},
                                        {36, "   2500.50"},
                                        {41, "1990 SEDAN"},
                                        {43, "SERIAL 1234"},
                                        {45, "GARAGED AT HOME"},
                                        {47, "TITLE HELD BY BANK"},
                                        {19, "X"}})});
    const Lines page = pages_of(f.print())[0];
    const Lines expected = {
        name_cell("FIRST BANK") + " " + pad("1990 SEDAN", 60) + b(19) + " " + "$ 2500.50",
        "",
        "",
        name_cell("ACCT 77") + " " + pad("SERIAL 1234", 60) + b(19) + " " + "REDEEM        ",
        "",
        "",
        name_cell("1 MAIN ST") + " " + pad("GARAGED AT HOME", 60) + b(19),
        "",
        "",
        name_cell("SUITE 2") + " " + pad("TITLE HELD BY BANK", 60) + b(19),
        "",
        "",
        name_cell("NORFOLK VA"),
        "",
        "",
        std::string(132, '-'),
        "",
        "",
        "",
        "",
        ""};
    EXPECT_EQ(entry(page, first_heading, 0), expected);
    // The amount and the intention stand in column 117.
    EXPECT_EQ(expected[0].find('$'), 116u);
    EXPECT_EQ(expected[3].find("REDEEM"), 116u);
}

// The creditors are written out of order, so the expected list shows sorting by name, with "ALPHA"
// before the longer "ALPHA CONTRACT". Flag 12 or 15 lists a creditor and 16 alone does not. Both
// CHARLIE records must appear, as equal names are not merged.
TEST(StatementOfIntent, WhoIsListedAndInWhatOrder) {
    Fixture f;
    f.creditors({
        secured("DELTA"),
        secured("ALPHA CONTRACT", {{15, " "}, {12, "X"}}),   // a contract, not on A-2
        secured("BRAVO UNSECURED", {{15, " "}, {16, "X"}}),  // on A-3 only
        secured("CHARLIE"),
        secured("ALPHA"),
        secured("CHARLIE"),
    });
    const Lines page = pages_of(f.print())[0];
    EXPECT_EQ(names_on(page, first_heading, 5),
              (Lines{name_cell("ALPHA"), name_cell("ALPHA CONTRACT"), name_cell("CHARLIE"),
                     name_cell("CHARLIE"), name_cell("DELTA")}));
    // Three blocks of filler after the five entries, then the signature lines.
    const int after = first_heading + 5 * entry_lines;
    for (int i = after; i < after + 3 * entry_lines; ++i)
        EXPECT_EQ(page[static_cast<std::size_t>(i)], "") << i;
}

// Flags 17 to 26 each stand for one word, and the highest numbered one set to "X" wins: 17, 23 and
// 24 together give REJECT, the word of 24. Any other mark does not count, so 20 with "X" and 21
// with "Y" gives REAFFIRM, not AVOID.
TEST(StatementOfIntent, IntentWordIsTheLastFlagSet) {
    struct Case {
        Fields flags;
        std::string word;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{{17, "X"}}, "OFFSET        "},
        {{{18, "X"}, {21, "X"}}, "AVOID         "},
        {{{20, "X"}, {21, "Y"}}, "REAFFIRM      "},
        {{{17, "X"}, {23, "X"}, {24, "X"}}, "REJECT        "},
        {{{22, "X"}, {25, "X"}}, "DISCHARGE     "},
        {{{23, "X"}}, "ASSUME        "},
        {{{22, "X"}, {26, "X"}}, "JUDICIAL AVOID"},
        {{{18, "X"}}, "RETAIN        "},
        {{{22, "X"}}, "SURRENDER     "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.word);
        Fixture f;
        f.creditors({secured("BANK", k.flags)});
        const Lines page = pages_of(f.print())[0];
        // The account number and the second property line are "NONE" here, so the 116 columns
        // before the word are blank, also when no flag is set.
        EXPECT_EQ(entry(page, first_heading, 0)[3], b(35) + " " + b(79) + " " + k.word);
    }
}

// The expected cells fit one pass down the column in which a blank cell pulls up everything below
// it once and the pass then moves on. Fields 3 and 5 blank are two separate gaps and both close.
// Fields 3 and 4 blank leave one gap, since the blank pulled into the account number's row is not
// looked at again.
TEST(StatementOfIntent, EmptyAddressLinesCloseUpOnce) {
    struct Case {
        const char* what;
        Fields fields;
        Lines left;  // the 35-character cells of lines 1, 4, 7, 10 and 13 of the entry
    };
    const std::vector<Case> cases = {
        {"first address line blank",
         {{3, "ACCT"}, {4, "NONE"}, {5, "LINE 2"}, {6, "LINE 3"}},
         {"BANK", "ACCT", "LINE 2", "LINE 3", ""}},
        {"account number and first address line blank: the second blank moves up untested",
         {{3, "NONE"}, {4, "NONE"}, {5, "LINE 2"}, {6, "LINE 3"}},
         {"BANK", "", "LINE 2", "LINE 3", ""}},
        {"a field of blanks counts like NONE",
         {{3, ""}, {4, "LINE 1"}, {5, "NONE"}, {6, "LINE 3"}},
         {"BANK", "LINE 1", "LINE 3", "", ""}},
        {"a blank name lets the account number up",
         {{2, "NONE"}, {3, "ACCT"}, {4, "LINE 1"}},
         {"ACCT", "LINE 1", "", "", ""}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        f.creditors({secured("BANK", k.fields)});
        const Lines e = entry(pages_of(f.print())[0], first_heading, 0);
        Lines left;
        // The first line of each three-line row; the two lines between rows are empty.
        for (int i : {0, 3, 6, 9, 12})
            left.push_back(rtrim(e[static_cast<std::size_t>(i)].substr(0, 35)));
        EXPECT_EQ(left, k.left);
    }
}

// Page 1 has room for 8 entries and later pages for 9. The counts stand on both sides of each
// limit: 8 and 17 fill the last page exactly without starting another, while 9 and 18 put a single
// entry on a new one.
TEST(StatementOfIntent, PagesOfEightThenNine) {
    struct Case {
        int creditors;
        std::vector<int> on_page;
    };
    // One entry short of a full page leaves one entry's filler: 7 on page 1, 8 on page 2.
    const std::vector<Case> cases = {{7, {7}},     {8, {8}},     {9, {8, 1}},
                                     {16, {8, 8}}, {17, {8, 9}}, {18, {8, 9, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.creditors);
        Fixture f;
        std::vector<Fields> listed;
        Lines names;
        for (int i = 0; i < k.creditors; ++i) {
            // Letters 'A' to 'R' at most, already in sorted order, so `names` can be compared with
            // the printed sequence as it stands.
            const std::string name = "CREDITOR " + std::string(1, static_cast<char>('A' + i));
            listed.push_back(secured(name));
            names.push_back(name_cell(name));
        }
        f.creditors(listed);
        std::vector<Lines> pages = pages_of(f.print());
        ASSERT_EQ(pages.back(), Lines{});  // nothing after the last page end
        pages.pop_back();
        ASSERT_EQ(pages.size(), k.on_page.size());
        Lines printed;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const Lines& page = pages[p];
            const int heading = p == 0 ? first_heading : later_heading;
            const int room = p == 0 ? 8 : 9;
            const Lines on = names_on(page, heading, k.on_page[p]);
            printed.insert(printed.end(), on.begin(), on.end());
            EXPECT_EQ(tail(page, 7), footer);
            const bool last = p + 1 == pages.size();
            // The same for a full and a partly filled page, because unused slots are printed as
            // empty lines. On page 1 this is 59 + 8 * 21 = 227, on a later page 27 + 9 * 21 = 216.
            const std::size_t body = static_cast<std::size_t>(heading + room * entry_lines);
            // The date and signature lines belong to the last page alone. They take 9 lines where
            // other pages have 10 empty ones, so the last page is one line shorter than a full
            // page with the same heading.
            if (last) {
                EXPECT_EQ(page.size(), body + 9 + 7);
                EXPECT_EQ(Lines(page.begin() + static_cast<long>(body), page.end() - 7),
                          (Lines{"DATE_________________________", "", "", "", "",
                                 "Signature of Debtor_____________________________  Joint Debtor "
                                 "(Spouse) ____________________________",
                                 "", "", ""}));
            } else {
                // A full page: ten empty lines before the footer.
                EXPECT_EQ(page.size(), body + 10 + 7);
                EXPECT_EQ(Lines(page.begin() + static_cast<long>(body), page.end() - 7),
                          Lines(10, ""));
            }
        }
        // Joined over all pages, the names show that no creditor is lost, repeated or moved at a
        // page break.
        EXPECT_EQ(printed, names);
    }
}

// Nine creditors are the fewest that give a second page. The three parts are the two pages and the
// empty remainder after the last page end.
TEST(StatementOfIntent, ContinuationHeading) {
    Fixture f;
    // Other names than the default district and state, to show that the page number keeps its
    // place: 34 characters of text, 4 blanks and 84 more put "PAGE" at index 122.
    f.cv.district = "WESTERN";
    f.cv.state = "NORTH CAROLINA";
    std::vector<Fields> listed(9, secured("BANK"));
    f.creditors(listed);
    const std::vector<Lines> pages = pages_of(f.print());
    ASSERT_EQ(pages.size(), 3u);
    Lines heading = {"<7><18>UNITED STATES BANKRUPTCY COURT" + b(76) + "STATEMENT OF INTENTIONS",
                     b(50) + "AMENDED                  ",
                     "",
                     "WESTERN DISTRICT OF NORTH CAROLINA    " + b(84) + "PAGE  2",
                     "",
                     "",
                     right_justify("93-10442", 21),
                     "",
                     b(36) + "                   STATEMENT OF INTENTIONS",
                     "<19>",
                     "",
                     "",
                     "",
                     "",
                     "<3>"};
    heading.insert(heading.end(), column_heads.begin(), column_heads.end());
    heading.insert(heading.end(), {"<4>", "", "", ""});
    ASSERT_EQ(heading.size(), static_cast<std::size_t>(later_heading));
    EXPECT_EQ(Lines(pages[1].begin(), pages[1].begin() + later_heading), heading);
    EXPECT_EQ(heading[3].find("PAGE"), 122u);
}

// Gives the printer description a longer text for the code and expects the rules to remain exactly
// 132 dashes.
TEST(StatementOfIntent, RulesTakeTheFirstCharacterOfCode21) {
    Fixture f;
    std::string d = test::visible_codes_description();
    // replace() throws when find() has no match, so a change in the shared description stops the
    // test instead of leaving it to run on unaltered codes.
    d.replace(d.find("D045'   "), 8, "D045L~- '");
    test::write_file(f.t.path("VISIBLE.DEV"), d);
    f.creditors(std::vector<Fields>(9, secured("BANK")));
    const std::vector<Lines> pages = pages_of(f.print());
    ASSERT_EQ(pages.size(), 3u);
    // Page and line of the two rules in each heading: 59 - 11 = 48 and six lines on for page 1, 15
    // and 21 for page 2. The first pair names its type so that the braced ones after it can
    // convert to it.
    for (const auto& [page, at] : {std::pair{0, 48}, {0, 54}, {1, 15}, {1, 21}})
        EXPECT_EQ(pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(at)],
                  std::string(132, '-'))
            << page << " " << at;
}

// With no creditors the form still prints one page with eight empty slots and the signature lines,
// and it leaves a SMITH.MAT behind. CANNONLR gets a closing "<6>" after the last page end, VISIBLE
// nothing.
TEST(StatementOfIntent, NoCreditorFileGivesTheBlankForm) {
    for (const std::string printer : {"VISIBLE ", "CANNONLR"}) {
        SCOPED_TRACE(printer);
        Fixture f(printer);
        const Lines lines = f.print();
        EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.MAT")));
        std::vector<Lines> pages = pages_of(lines);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[1], printer == "CANNONLR" ? Lines{"<6>"} : Lines{});
        const Lines& page = pages[0];
        ASSERT_EQ(page.size(), static_cast<std::size_t>(first_heading + 8 * entry_lines + 9 + 7));
        for (int i = first_heading; i < first_heading + 8 * entry_lines; ++i)
            EXPECT_EQ(page[static_cast<std::size_t>(i)], "") << i;
        EXPECT_EQ(page[first_heading + 8 * entry_lines], "DATE_________________________");
    }
}

}  // namespace
}  // namespace fd
