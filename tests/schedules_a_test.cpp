#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/schedules_a.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;

std::string rep(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "07", "AMENDED") {}
    // Writes the creditor file (record 1 first) and prints the form.
    std::vector<std::string> run(const std::vector<Fields>& creditors) {
        std::vector<std::string> recs;
        for (const Fields& f : creditors)
            recs.push_back(test::record_with(mat_table(), reclen::mat, f));
        test::write_records(t.path("CASES/SMITH.MAT"), recs);
        return print();
    }
    std::vector<std::string> print() {
        print_schedules_a(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// A printed page: its lines up to and including the one that ends it with code 11.
struct Page {
    std::string section;  // "A-1", "A-2" or "A-3", from the heading's first line
    std::vector<std::string> lines;
};

constexpr int heading_lines = 31, box_lines = 27, page_end_lines = 8;

std::vector<Page> pages_of(const std::vector<std::string>& lines) {
    std::vector<Page> pages;
    Page p;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        p.lines.push_back(lines[i]);
        if (lines[i].size() >= 4 && lines[i].substr(lines[i].size() - 4) == "<11>") {
            p.section = p.lines.front().substr(p.lines.front().size() - 3);
            pages.push_back(p);
            p = {};
        }
    }
    return pages;
}

// The boxes of a page, 27 lines each, from the line after the heading.
std::vector<std::string> box_of(const Page& p, int k) {
    const auto from = p.lines.begin() + heading_lines + k * box_lines;
    return {from, from + box_lines};
}

// The 31 heading lines of a section page, written out.
std::vector<std::string> expected_heading(const std::string& title, const std::string& centred,
                                          const std::string& subtitle, int indent, int page) {
    std::vector<std::string> h = {
        "<7><18>UNITED STATES BANKRUPTCY COURT" + b(90) + title,
        b(50) + "AMENDED                  ",
        "",
        "EASTERN DISTRICT OF VIRGINIA    " + b(88) + "PAGE  " + std::to_string(page),
        "",
        "",
        b(13) + "93-10442",
        "<14>",
        b(indent) + centred,
        "",
        "",
        "",
        "",
        b(indent) + subtitle,
        "",
        "",
        "<19>",
        "<15>",
        "     All debts are undisputed non-contingent and liquidated unless otherwise specified "
        "in remarks.  In addition all debts are not",
        "",
        "",
        "     subject to setoff,  no judgment exists, and are not incurred as a partner, other "
        "than a spouse or a joint contractor  unless",
        "",
        "",
        "     otherwise specified in remarks.",
        "",
        "",
        "",
        "                              Debtors are jointly and severally liable unless otherwise "
        "specified in remarks.",
        "",
        "<8>",
    };
    return h;
}

// The last eight lines of every page.
const std::vector<std::string> expected_page_end = {
    "",
    "",
    "",
    "<7>CASE # " + b(13) + "93-10442" + b(49) + "      Tidewell Ink    -FULL DOCKET DESK- " +
        std::string(maker_telephone),
    "<3>",
    "",
    "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****",
    "<4><8><11>",
};

void expect_lines(const std::vector<std::string>& actual, std::size_t from,
                  const std::vector<std::string>& expected) {
    ASSERT_GE(actual.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[from + i], expected[i]) << "line " << from + i;
}

void expect_empty(const std::vector<std::string>& lines, std::size_t from, std::size_t n) {
    ASSERT_GE(lines.size(), from + n);
    for (std::size_t i = from; i < from + n; ++i) EXPECT_EQ(lines[i], "") << "line " << i;
}

struct SectionText {
    const char *title, *centred, *subtitle;
    int hp_indent, other_indent;
};
const SectionText section_texts[] = {
    {"SCHEDULE A-1", "      SCHEDULE A-1", "CREDITORS HAVING PRIORITY", 26, 20},
    {"SCHEDULE A-2", "       SCHEDULE A-2", "CREDITORS HOLDING SECURITY", 26, 20},
    {"SCHEDULE A-3", "                 SCHEDULE A-3",
     "CREDITORS HAVING UNSECURED CLAIMS WITHOUT PRIORITY", 14, 8},
};

// A missing creditor file is created empty: every section prints its heading, the "NONE"
// block, which takes one slot, and 6 x 29 filler lines before its page end.
TEST(SchedulesA, EmptySectionsLineByLine) {
    for (const std::string printer : {"VISIBLE ", "HPLASRII", "HPDSKJET", "CANNONLR"}) {
        SCOPED_TRACE(printer);
        Fixture f(printer);
        const auto lines = f.print();
        EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.MAT")));
        EXPECT_EQ(std::filesystem::file_size(f.t.path("CASES/SMITH.MAT")), 0u);
        const bool canon = printer == "CANNONLR";
        const std::size_t page = heading_lines + 29 + 6 * 29 + page_end_lines;
        ASSERT_EQ(lines.size(), 1 + 3 * page + (canon ? 1 : 0));
        EXPECT_EQ(lines[0], "<INIT>");
        const bool hp = printer == "HPLASRII" || printer == "HPDSKJET";
        for (std::size_t s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            const SectionText& t = section_texts[s];
            const std::size_t at = 1 + s * page;
            expect_lines(lines, at,
                         expected_heading(t.title, t.centred, t.subtitle,
                                          hp ? t.hp_indent : t.other_indent, 1));
            expect_empty(lines, at + heading_lines, 2);
            EXPECT_EQ(lines[at + heading_lines + 2], "<18>NONE<19>");
            expect_empty(lines, at + heading_lines + 3, 26 + 6 * 29);
            expect_lines(lines, at + page - page_end_lines, expected_page_end);
        }
        if (canon) {
            EXPECT_EQ(lines.back(), "<6>");
        }
    }
}

// "PAGE" stands in column 121 whatever the lengths of district and state.
TEST(SchedulesA, PageNumberColumn) {
    Fixture f;
    f.cv.district = "MIDDLE";
    f.cv.state = "NORTH CAROLINA";
    const auto lines = f.print();
    EXPECT_EQ(lines[4], "MIDDLE DISTRICT OF NORTH CAROLINA" + b(87) + "PAGE  1");
    EXPECT_EQ(lines[4].find("PAGE"), 120u);
}

const Fields unused_first = {{1, "0001"}, {2, "AAA FIRST RECORD"}, {14, "X"}, {15, "X"}, {16, "X"}};
// The attorney's record, on.
const Fields attorney = {{2, "LAW OFFICE OF A. JONES"},
                         {3, "NONE"},
                         {4, "200 COURT ST"},
                         {5, "NONE"},
                         {6, "NORFOLK VA 23510"},
                         {11, "X"},
                         {14, "X"},
                         {16, "X"},
                         {35, "01/02/93"},
                         {36, "750.00"},
                         {37, "N"},
                         {38, "H"},
                         {39, "NONE"},
                         {40, "BALANCE OF FEE"},
                         {41, "NONE"},
                         {43, "NONE"},
                         {45, "NONE"},
                         {49, "1500.00"}};
// A secured creditor on, with intent flags.
const Fields bank = {{2, "FIRST COMMONWEALTH BANK"},
                     {3, "ACCT 5521-0087"},
                     {4, "PO BOX 2210"},
                     {5, "NONE"},
                     {6, "RICHMOND VA 23218"},
                     {7, "X"},
                     {10, "X"},
                     {15, "X"},
                     {16, "X"},
                     {18, "X"},
                     {20, "X"},
                     {35, "03/15/89"},
                     {36, "54000.00"},
                     {37, "D"},
                     {38, "J"},
                     {39, "JAMES SMITH"},
                     {40, "FIRST LIEN ON RESIDENCE"},
                     {41, "HOUSE AND LOT AT 12 OAK ST"},
                     {43, "NONE"},
                     {45, "NORFOLK VA"},
                     {49, "72500.00"}};

const std::string plain_heads =
    "<3>|        NAME, ADDRESS AND ACCOUNT NUMBER         | CLAIM AMOUNT |VALUE COLLATERAL|   "
    "TYPE  | DATE INCURRED | CONTINGENT/DISPUTED  |<4>";
const std::string fee_heads =
    "<3>|        NAME, ADDRESS AND ACCOUNT NUMBER         |    OWE       |EST. TOTAL FEES |   "
    "TYPE  | DATE INCURRED | CONTINGENT/DISPUTED  |<4>";

std::string without_codes(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Every line of a box that is not empty is 132 columns wide between its codes.
void expect_ruled_width(const std::vector<std::string>& box) {
    for (const std::string& line : box) {
        if (!line.empty()) {
            EXPECT_EQ(without_codes(line).size(), 132u) << line;
        }
    }
}

// The bank as record 2: on A-2 the fee record is a secured box like any other.
TEST(SchedulesA, SecuredBoxLineByLine) {
    Fixture f;
    const auto pages = pages_of(f.run({unused_first, bank, attorney}));
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[1].section, "A-2");
    const auto box = box_of(pages[1], 0);
    const std::string empty_row = "|" + b(49) + "|" + b(80) + "|";
    const std::vector<std::string> expected = {
        "<16><7>F" + rep('-', 49) + "T" + rep('-', 14) + "T" + rep('-', 16) + "T" + rep('-', 9) +
            "T" + rep('-', 15) + "T" + rep('-', 22) + "7",
        plain_heads,
        "",
        "",
        "|" + pad("FIRST COMMONWEALTH BANK", 35) + b(14) + "|$ 54000.00    |$ 72500.00      |" +
            "SECURED  |   03/15/89    |     DISPUTED         |",
        "",
        "",
        "|" + pad("ACCT 5521-0087", 35) + b(14) + "[" + rep('-', 14) + "^" + rep('-', 16) + "^" +
            rep('-', 9) + "^" + rep('-', 15) + "^" + rep('-', 22) + "]",
        "<3>|" + b(49) + "|COLLATERAL (IF ANY)" + b(61) + "|<4>",
        "",
        "|" + pad("PO BOX 2210", 49) + "|" + b(80) + "|",
        "|" + b(49) + "|" + pad("HOUSE AND LOT AT 12 OAK ST", 80) + "|",
        empty_row,
        empty_row,  // address line 2 "NONE"
        empty_row,  // collateral line 2 "NONE"
        empty_row,
        "|" + pad("RICHMOND VA 23218", 49) + "|" + b(80) + "|",
        "|" + b(49) + "|" + pad("NORFOLK VA", 80) + "|",
        empty_row,
        "[" + rep('-', 49) + "^" + rep('-', 80) + "]",
        "<3>|CO-SIGNER (IF ANY)" + b(72) + "INTENT" + b(16) + "HWJ " + b(14) + "|",
        "<4>|" + b(20) + pad("JAMES SMITH", 50) + b(60) + "|",
        "|" + b(130) + "|",
        "<3>|REMARKS" + b(123) + "|",
        "<4>|" + b(20) + pad("FIRST LIEN ON RESIDENCE", 50) + b(20) + "REAFFIRM      " + b(8) +
            "J" + b(17) + "|",
        "",
        "L" + rep('=', 130) + "J<17><8>",
    };
    expect_lines(box, 0, expected);
    // Every ruled line is 132 columns; the letter stands under "HWJ", the intent under
    // "INTENT".
    expect_ruled_width(box);
    EXPECT_EQ(without_codes(box[20]).find("INTENT"), 91u);
    EXPECT_EQ(without_codes(box[24]).find("REAFFIRM"), 91u);
    EXPECT_EQ(without_codes(box[20]).find("HWJ"), 113u);
    EXPECT_EQ(without_codes(box[24])[113], 'J');
    // A one-box page: 6 x 29 filler lines before the page end.
    ASSERT_EQ(pages[1].lines.size(), heading_lines + box_lines + 6 * 29 + page_end_lines);
    expect_empty(pages[1].lines, heading_lines + box_lines, 6 * 29);
}

// The fee heads belong to record 2 on A-1 only, not to the first box listed there; A-3 shows
// the plain heads and no INTENT column, also for a creditor that A-2 shows with one.
TEST(SchedulesA, FeeBoxAndPlainBoxes) {
    Fields priority_bank = bank;
    priority_bank[14] = "X";
    Fixture f;
    const auto pages = pages_of(f.run({unused_first, attorney, priority_bank}));
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].section, "A-1");
    ASSERT_EQ(pages[2].section, "A-3");
    // Record 1 is never listed: hold the bank and then the attorney.
    ASSERT_EQ(pages[0].lines.size(), heading_lines + 2 * box_lines + 5 * 29 + page_end_lines);
    ASSERT_EQ(pages[2].lines.size(), heading_lines + 2 * box_lines + 5 * 29 + page_end_lines);
    EXPECT_EQ(box_of(pages[0], 0)[1], plain_heads);
    EXPECT_EQ(box_of(pages[0], 0)[4].substr(1, 23), "FIRST COMMONWEALTH BANK");
    const auto fee = box_of(pages[0], 1);
    EXPECT_EQ(fee[1], fee_heads);
    EXPECT_EQ(fee[4], "|" + pad("LAW OFFICE OF A. JONES", 49) +
                          "|$ 750.00      |$ 1500.00       |UNSECURED|   01/02/93    |" + b(21) +
                          " |");
    EXPECT_EQ(fee[7].substr(0, 50), "|" + b(49));                   // "NONE" account: blanks
    EXPECT_EQ(fee[11], "|" + b(49) + "|" + pad("NONE", 80) + "|");  // collateral line 1 shows it
    EXPECT_EQ(fee[20], "<3>|CO-SIGNER (IF ANY)" + b(94) + "HWJ " + b(14) + "|");
    EXPECT_EQ(fee[21], "<4>|" + b(20) + pad("NONE", 50) + b(60) + "|");
    EXPECT_EQ(fee[24], "<4>|" + b(20) + pad("BALANCE OF FEE", 50) + b(42) + "H" + b(17) + "|");

    // Name order on A-3: the bank (F...) before the attorney (L...).
    const auto first = box_of(pages[2], 0), second = box_of(pages[2], 1);
    EXPECT_EQ(first[1], plain_heads);
    EXPECT_EQ(second[1], plain_heads);
    EXPECT_EQ(first[4].substr(1, 23), "FIRST COMMONWEALTH BANK");
    EXPECT_EQ(second[4].substr(1, 22), "LAW OFFICE OF A. JONES");
    EXPECT_EQ(first[20], "<3>|CO-SIGNER (IF ANY)" + b(94) + "HWJ " + b(14) + "|");
    EXPECT_EQ(first[24],
              "<4>|" + b(20) + pad("FIRST LIEN ON RESIDENCE", 50) + b(42) + "J" + b(17) + "|");
    for (const auto* box : {&fee, &first, &second}) expect_ruled_width(*box);
}

// The cells of one A-2 box: type word, contingency words and intent word, the last set flag
// winning.
TEST(SchedulesA, CellWords) {
    struct Case {
        Fields flags;
        std::string type, contingency, intent;
    };
    const std::vector<Case> cases = {
        {{}, b(9), b(21), b(14)},
        {{{7, "X"}, {37, "C"}, {17, "X"}}, "MORTGAGE ", "    CONTINGENT       ", "OFFSET        "},
        {{{8, "X"}, {37, "D"}, {19, "X"}}, "PRIORITY ", "     DISPUTED        ", "REDEEM        "},
        {{{9, "X"}, {37, "B"}, {21, "X"}}, "SPECIAL  ", "CONTINGENT & DISPUTED", "AVOID         "},
        {{{10, "X"}, {37, "N"}, {22, "X"}}, "SECURED  ", b(21), "SURRENDER     "},
        {{{11, "X"}, {37, "c"}, {23, "X"}}, "UNSECURED", b(21), "ASSUME        "},
        {{{12, "X"}, {37, "Z"}, {24, "X"}}, "CONTRACT ", b(21), "REJECT        "},
        {{{25, "X"}}, b(9), b(21), "DISCHARGE     "},
        {{{7, "X"}, {12, "X"}, {17, "X"}, {26, "X"}}, "CONTRACT ", b(21), "JUDICIAL AVOID"},
        {{{8, "X"}, {9, "X"}, {18, "X"}, {20, "X"}}, "SPECIAL  ", b(21), "REAFFIRM      "},
        // Only "X" sets a flag.
        {{{7, "X"}, {10, "x"}, {18, "X"}, {19, "Y"}}, "MORTGAGE ", b(21), "RETAIN        "},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        Fields rec = {{2, "CREDITOR"}, {15, "X"}, {35, "12/31/92"},
                      {36, "1.00"},    {38, "W"}, {49, "2.00"}};
        rec.insert(cases[k].flags.begin(), cases[k].flags.end());
        Fixture f;
        const auto pages = pages_of(f.run({unused_first, {{2, "NONE"}}, rec}));
        ASSERT_EQ(pages.size(), 3u);
        const auto box = box_of(pages[1], 0);
        EXPECT_EQ(box[4], "|" + pad("CREDITOR", 49) + "|$ " + pad("1.00", 12) + "|$ " +
                              pad("2.00", 14) + "|" + cases[k].type + "|   12/31/92    |" +
                              cases[k].contingency + " |");
        EXPECT_EQ(box[24], "<4>|" + b(70) + b(20) + cases[k].intent + b(8) + "W" + b(17) + "|");
    }
}

// Names sort on all 35 characters in byte order, equal names keeping their places; "NONE"
// in the name, account and address lines prints as blanks, "none" as it stands; the second
// and third collateral lines beginning with "NONE" are blank.
TEST(SchedulesA, NameOrderAndNoneLines) {
    auto creditor = [](const std::string& name, const std::string& tag) {
        return Fields{{1, tag}, {2, name}, {3, "ACCT " + tag}, {16, "X"}};
    };
    Fields lower = creditor("acme lower", "0005");
    lower[4] = "none";
    lower[5] = "NONE OF THESE";
    lower[6] = "NONEXISTENT ST";
    lower[41] = "TRUCK";
    lower[43] = "NONE";
    lower[45] = "NONE AT ALL";
    Fields no_name = creditor("NONE", "0007");
    no_name[3] = "NONE";
    const std::vector<Fields> recs = {
        unused_first,
        creditor("ZETA", "0002"),
        creditor("BETA", "0003"),
        creditor(" ALPHA", "0004"),
        lower,
        creditor("BETA", "0006"),
        no_name,
        creditor("BETA ", "0008"),
    };
    Fixture f;
    const auto pages = pages_of(f.run(recs));
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[2].section, "A-3");
    // Byte order: " ALPHA", "BETA" (3, 6, 8 in file order: trailing blanks are equal),
    // "NONE", "ZETA", "acme lower".
    const std::vector<std::string> accounts = {"ACCT 0004", "ACCT 0003", "ACCT 0006", "ACCT 0008",
                                               "",          "ACCT 0002", "ACCT 0005"};
    ASSERT_EQ(pages[2].lines.size(), heading_lines + 7 * box_lines + page_end_lines);
    for (std::size_t k = 0; k < accounts.size(); ++k)
        EXPECT_EQ(box_of(pages[2], static_cast<int>(k))[7].substr(0, 50),
                  "|" + pad(accounts[k], 49))
            << k;
    EXPECT_EQ(box_of(pages[2], 4)[4].substr(0, 50), "|" + b(49));  // "NONE" name
    const auto box = box_of(pages[2], 6);
    EXPECT_EQ(box[10], "|" + pad("none", 49) + "|" + b(80) + "|");
    EXPECT_EQ(box[11], "|" + b(49) + "|" + pad("TRUCK", 80) + "|");
    EXPECT_EQ(box[13], "|" + b(49) + "|" + b(80) + "|");
    EXPECT_EQ(box[14], "|" + b(49) + "|" + b(80) + "|");
    EXPECT_EQ(box[16], "|" + b(49) + "|" + b(80) + "|");
    EXPECT_EQ(box[17], "|" + b(49) + "|" + b(80) + "|");
}

// Seven boxes fill a page with no filler; the eighth starts a new page whose number counts on
// from 1 within the section; the next section starts again at page 1.
TEST(SchedulesA, PagesOfSevenBoxes) {
    struct Case {
        int creditors;
        std::vector<int> boxes_per_page;
    };
    const std::vector<Case> cases = {{1, {1}},    {6, {6}},     {7, {7}},
                                     {8, {7, 1}}, {14, {7, 7}}, {15, {7, 7, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creditors);
        std::vector<Fields> recs = {unused_first};
        for (int i = 0; i < c.creditors; ++i) {
            const std::string name = "CREDITOR " + std::string(1, static_cast<char>('Z' - i));
            recs.push_back({{2, name}, {14, "X"}});
        }
        Fixture f;
        const auto pages = pages_of(f.run(recs));
        ASSERT_EQ(pages.size(), c.boxes_per_page.size() + 2);
        int name_index = c.creditors - 1;  // names descend in the file: the last prints first
        for (std::size_t p = 0; p < c.boxes_per_page.size(); ++p) {
            SCOPED_TRACE(p);
            const Page& page = pages[p];
            EXPECT_EQ(page.section, "A-1");
            EXPECT_EQ(page.lines[3].substr(120), "PAGE  " + std::to_string(p + 1));
            const int boxes = c.boxes_per_page[p];
            const int filler = (7 - boxes) * 29;
            ASSERT_EQ(page.lines.size(),
                      static_cast<std::size_t>(heading_lines + boxes * box_lines + filler +
                                               page_end_lines));
            for (int k = 0; k < boxes; ++k, --name_index) {
                const auto box = box_of(page, k);
                EXPECT_EQ(box[0].substr(0, 8), "<16><7>F");
                EXPECT_EQ(box[4].substr(1, 10),
                          "CREDITOR " + std::string(1, static_cast<char>('Z' - name_index)));
            }
            expect_empty(page.lines, heading_lines + boxes * box_lines, filler);
            expect_lines(page.lines, page.lines.size() - page_end_lines, expected_page_end);
        }
        EXPECT_EQ(pages[pages.size() - 2].lines[3].substr(120), "PAGE  1");
        EXPECT_EQ(pages.back().lines[3].substr(120), "PAGE  1");
        EXPECT_EQ(pages.back().lines[heading_lines + 2], "<18>NONE<19>");
    }
}

// A file of one record lists nothing, even with its section flags set; nor does a piece of a
// record after it, though its flags are set too.
TEST(SchedulesA, OneRecordPrintsThreeNoneSections) {
    const std::string first = test::record_with(mat_table(), reclen::mat, unused_first);
    const Fields flagged = {{2, "PIECE OF A RECORD"}, {14, "X"}, {15, "X"}, {16, "X"}};
    const std::string piece =
        test::record_with(mat_table(), reclen::mat, flagged).substr(0, reclen::mat / 2);
    for (const std::string& file : {first, first + piece}) {
        SCOPED_TRACE(file.size());
        Fixture f;
        test::write_file(f.t.path("CASES/SMITH.MAT"), file);
        const auto pages = pages_of(f.print());
        ASSERT_EQ(pages.size(), 3u);
        for (const Page& p : pages) {
            EXPECT_EQ(p.lines[heading_lines + 2], "<18>NONE<19>");
            EXPECT_EQ(p.lines.size(), heading_lines + 29 + 6 * 29 + page_end_lines);
        }
    }
}

// A rule needs the first character of its line-drawing code.
TEST(SchedulesA, EmptyRuleCodeIsAnError) {
    Fixture f;
    std::string d = test::visible_codes_description();
    d.replace(d.find("D045'   "), 8, "'       ");  // code 21 left empty
    test::write_file(f.t.path("VISIBLE.DEV"), d);
    try {
        f.run({unused_first, {{2, "ONE"}, {16, "X"}}});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::illegal_function_call);
    }
}

}  // namespace
}  // namespace fd
