#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/schedules_b.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;

// Entry counts and lines per entry of the three sections of the form text.
int first_lines(int e) {
    return e == 19 ? 5 : (e == 2 || e == 7 || e == 18) ? 2 : 1;
}
int caption_lines(int c) {
    const std::map<int, int> more{{3, 3}, {12, 3}, {15, 3}, {21, 3}, {5, 2},  {6, 2},
                                  {9, 2}, {13, 2}, {16, 2}, {18, 2}, {10, 4}, {20, 5}};
    const auto it = more.find(c);
    return it == more.end() ? 1 : it->second;
}

// A form text whose every line says where it stands: "LAW1 E2 L1", "CAPTION 3 LINE 2", "LAW2 E5".
std::vector<std::string> form_text_lines() {
    std::vector<std::string> lines;
    for (int e = 1; e <= 23; ++e)
        for (int k = 1; k <= first_lines(e); ++k)
            lines.push_back("LAW1 E" + std::to_string(e) + " L" + std::to_string(k));
    for (int c = 1; c <= 22; ++c)
        for (int k = 1; k <= caption_lines(c); ++k)
            lines.push_back("CAPTION " + std::to_string(c) + " LINE " + std::to_string(k));
    for (int e = 1; e <= 33; ++e) lines.push_back("LAW2 E" + std::to_string(e));
    return lines;
}

// A caption or wording line as printed: blank-padded to its slot.
std::string law1(int e, int k = 1) {
    return pad("LAW1 E" + std::to_string(e) + " L" + std::to_string(k), 36);
}
std::string law2(int e) {
    return pad("LAW2 E" + std::to_string(e), 36);
}
std::string caption(int c, int k = 1) {
    return pad("CAPTION " + std::to_string(c) + " LINE " + std::to_string(k), 53);
}

// A property item: category, description lines, and the amounts and codes by field.
Fields item(const std::string& category, const std::vector<std::string>& description,
            const Fields& more = {}) {
    std::string d;
    for (const auto& l : description) d += pad(l, 31);
    Fields f{{3, category}, {4, d}};
    for (const auto& [k, v] : more) f[k] = v;
    return f;
}

struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "07", "AMENDED") {
        std::string text;
        for (const auto& l : form_text_lines()) text += l + "\r\n";
        test::write_file(t.path("PRPEXMPT.OVL"), text);
    }
    std::vector<std::string> run(const std::vector<Fields>& items) {
        std::vector<std::string> recs;
        for (const Fields& f : items)
            recs.push_back(test::record_with(exp_layout(), reclen::exp, f));
        test::write_records(t.path("CASES/SMITH.EXP"), recs);
        print_schedules_b(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// Pages of a printed stream: the lines after the initialisation up to each code 11 line.
std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        pages.back().push_back(lines[i]);
        if (lines[i] == "<11>") pages.emplace_back();
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

const std::string column_head_1 =
    "                                    SECURED       MARKET                     AMOUNT        "
    "            ";
const std::string column_head_2 =
    "DESCRIPTION OF PROPERTY             INTEREST      VALUE         EQUITY       EXEMPT  "
    "EXEMPTION ELECTION";
constexpr int first_heading_lines = 52, continuation_heading_lines = 26;

// A page's title lines, from the court's line to the empty lines after code 19; the court's
// line and the page number's line differ between the first page and the later ones.
std::vector<std::string> page_title(const std::string& court, const std::string& page) {
    return {court,
            b(50) + "AMENDED                  ",
            "",
            page,
            "",
            "",
            b(13) + "93-10442",
            "<14>",
            b(20) + "PROPERTY AND EXEMPTION ELECTION",
            "",
            "<15>",
            b(52) + "SCHEDULES B-1 / B-2 / B-3 / B-4",
            "<19>",
            "",
            "",
            ""};
}

// The column heads and the empty lines after their rule; `lead` goes in front of the first.
std::vector<std::string> column_heads(const std::string& lead) {
    return {lead + column_head_1, "", "", column_head_2, "", std::string(132, '-'), "", "", "", ""};
}

std::vector<std::string> footer() {
    return test::footer_lines("SMITH, JOHN Q", "07");
}

// The lines of a category after its rule line, for categories without items.
std::vector<std::string> empty_category(int c) {
    std::vector<std::string> out;
    for (int k = 1; k <= caption_lines(c); ++k) {
        out.push_back("");
        out.push_back(caption(c, k));
        out.push_back("");
    }
    for (int i = 0; i < 4; ++i) out.push_back("");
    out.push_back(c == 2 || c == 3 ? "NOMINAL" : "NONE");
    for (int i = 0; i < 5; ++i) out.push_back("");
    return out;
}

// The first page's heading, from the court's line to the empty lines under the column heads.
std::vector<std::string> first_page_heading() {
    test::LineList e;
    e.add(page_title("<7><18>UNITED STATES BANKRUPTCY COURT" + b(80) + "PROPERTY AND EXEMPTIONS",
                     "EASTERN DISTRICT OF VIRGINIA    " + b(78) + "PAGE  1 "));
    e({
        "The property listed below represents all of the Debtor(s) legal and equitable interest in "
        "property of every kind as of the date",
        "",
        "",
        "of filing this petition.",
        "",
        "",
        "",
        "",
        "All property is owned exclusively and is located at the residence of the Debtor(s) "
        "unless otherwise stated." +
            b(20),
        "",
        "",
        "",
        "",
        "Any omissions of property are unintentional and are not omitted to waive any  allowable "
        "exemption.   Property may  be  added or",
        "",
        "",
        "exemption amended at any time allowed by law.",
        "",
        "",
        "",
        "",
        "Creditors may be found on the attached Schedule of Debts.",
        "",
        "",
        "",
        "",
    });
    e.add(column_heads(""));
    return e.lines;
}

TEST(SchedulesB, FirstPageHeadingLineByLine) {
    Fixture f;
    const auto lines = f.run({item(" 1", {"HOUSE"})});
    ASSERT_GE(lines.size(), 60u);
    EXPECT_EQ(lines[0], "<INIT>");
    test::LineList e;
    e.add(first_page_heading());
    e({
        // Code 4 goes out without a line end, in front of the first category's rule.
        "<4>" + std::string(53, '-'),
        "",
        caption(1),
        "",
        "",
        "",
        "",
        "",
    });
    const std::vector<std::string>& expected = e.lines;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i + 1], expected[i]) << "line " << i + 1;
    // "PAGE" in column 111.
    EXPECT_EQ(lines[4].find("PAGE"), 110u);
}

// One item's printed lines (each followed by two empty lines on paper).
struct ItemCase {
    const char* what;
    Fields fields;
    std::vector<std::string> lines;
};

std::vector<std::string> item_printed(const std::vector<std::string>& lines) {
    // Page 1: heading, category 1's rule, caption block (3 + 4 lines): the item starts there.
    std::vector<std::string> out;
    for (std::size_t i = 1 + first_heading_lines + 8; i < lines.size(); i += 3) {
        if (lines[i].empty()) break;
        out.push_back(lines[i]);
        EXPECT_EQ(lines[i + 1], "");
        EXPECT_EQ(lines[i + 2], "");
    }
    return out;
}

// An amount cell: "$" and the field of 10 as stored.
std::string cell(const std::string& stored) {
    return "$" + pad(stored, 10);
}

TEST(SchedulesB, ItemLines) {
    // Description in 1-31, secured 34-44, market 47-57, equity 60-70, exempt 73-83, law from 86.
    const std::string house = pad("HOUSE", 31), lot = pad("LOT 12", 31);
    const std::string cells =
        "  " + cell("48700.00") + "  " + cell("52000.00") + "  " + cell("3300.00") + "  ";
    const Fields amounts{{5, "52000.00"}, {6, "48700.00"}, {13, "3300.00"}};
    auto with = [&](Fields more) {
        for (const auto& [k, v] : amounts) more.emplace(k, v);
        return more;
    };
    const ItemCase cases[] = {
        {"both exemptions, the first in two lines",
         item(" 1", {"HOUSE", "LOT 12", "COUNTY ROAD"},
              with({{7, "3000.00"}, {8, "300.00"}, {9, " 2"}, {10, " 5"}})),
         {house + cells + cell("3000.00") + "  " + rtrim(law1(2, 1)),
          lot + b(54) + rtrim(law1(2, 2)),
          pad("COUNTY ROAD", 31) + b(41) + cell("300.00") + "  " + rtrim(law1(5))}},
        {"both amounts zero: the first cell as stored and the first law",
         item(" 1", {"HOUSE"}, with({{7, "0"}, {8, "0.00"}, {9, " 4"}, {10, " 5"}})),
         {house + cells + cell("0") + "  " + rtrim(law1(4))}},
        {"market value as text repeated as the equity",
         item(" 1", {"HOUSE"}, {{5, "   UNKNOWN"}, {6, "0"}, {13, "0"}, {7, "100"}, {9, " 1"}}),
         {house + "  " + cell("0") + "  $   UNKNOWN  $   UNKNOWN  " + cell("100") + "  " +
          rtrim(law1(1))}},
        {"a text stored left-aligned is repeated as well",
         item(" 1", {"HOUSE"}, {{5, "UNKNOWN"}, {6, "0"}, {13, "0"}, {7, "100"}, {9, " 1"}}),
         {house + "  " + cell("0") + "  " + cell("UNKNOWN") + "  " + cell("UNKNOWN") + "  " +
          cell("100") + "  " + rtrim(law1(1))}},
        {"a value filling its field keeps its own equity",
         item(" 1", {"HOUSE"}, {{5, "1300000.00"}, {6, "1450000.0"}, {13, "0"}, {7, "0"}}),
         {house + "  " + cell("1450000.0") + "  " + cell("1300000.00") + "  " + cell("0") + "  " +
          "$0"}},
        {"law code 23 takes the second list",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {9, "23"}, {11, " 5"}})),
         {house + cells + cell("10") + "  " + rtrim(law2(5))}},
        {"a blank second description line ends the item",
         item(" 1", {"HOUSE", "", "HIDDEN", "HIDDEN"}, with({{7, "10"}, {9, " 1"}})),
         {house + cells + cell("10") + "  " + rtrim(law1(1))}},
        {"only the second amount: shown first, with its own law",
         item(" 1", {"HOUSE"},
              with({{7, "0"}, {8, "25"}, {9, " 1"}, {10, "23"}, {11, " 3"}, {12, " 7"}})),
         {house + cells + cell("25") + "  " + rtrim(law2(7))}},
        {"a law code without an entry still leaves the next amount its own line",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {8, "20"}, {9, "40"}, {10, " 1"}})),
         {house + cells + "$10", b(31) + b(41) + cell("20") + "  " + rtrim(law1(1))}},
        {"law code 1: the first entry of the first list",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {9, " 1"}})),
         {house + cells + cell("10") + "  " + rtrim(law1(1))}},
        {"law code 22: the last entry of the first list that a code names",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {9, "22"}})),
         {house + cells + cell("10") + "  " + rtrim(law1(22))}},
        {"law code 23 with the second list's first entry",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {9, "23"}, {11, " 1"}})),
         {house + cells + cell("10") + "  " + rtrim(law2(1))}},
        {"law code 23 with the second list's last entry, for both exemptions",
         item(" 1", {"HOUSE"},
              with({{7, "10"}, {8, "20"}, {9, "23"}, {10, "23"}, {11, "33"}, {12, "33"}})),
         {house + cells + cell("10") + "  " + rtrim(law2(33)),
          b(31) + b(41) + cell("20") + "  " + rtrim(law2(33))}},
        {"law code 23 naming no entry of the second list",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {9, "23"}, {11, "34"}})),
         {house + cells + "$10"}},
        {"wording past the description keeps the law column",
         item(" 1", {"HOUSE"}, with({{7, "10"}, {8, "20"}, {9, "19"}, {10, " 7"}})),
         {house + cells + cell("10") + "  " + rtrim(law1(19, 1)),
          b(31) + b(54) + rtrim(law1(19, 2)), b(31) + b(54) + rtrim(law1(19, 3)),
          b(31) + b(54) + rtrim(law1(19, 4)), b(31) + b(54) + rtrim(law1(19, 5)),
          b(31) + b(41) + cell("20") + "  " + rtrim(law1(7, 1)),
          b(31) + b(54) + rtrim(law1(7, 2))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const auto printed = item_printed(f.run({c.fields}));
        EXPECT_EQ(printed, c.lines);
        if (!printed.empty()) {
            EXPECT_EQ(printed[0].find('$'), 33u);
        }
    }
}

TEST(SchedulesB, CategoriesInOrderWithNominalAndNoneAndTotals) {
    Fixture f;
    const auto lines = f.run({
        item(" 5", {"SOFA"},
             {{5, "100.50"},
              {6, "20"},
              {13, "80.50"},
              {7, "50"},
              {8, "30.25"},
              {9, " 1"},
              {10, " 3"}}),
        item("23", {"NOT LISTED"}, {{5, "9999"}, {6, "9999"}, {13, "9999"}, {7, "9999"}}),
        item(" 0", {"NOT LISTED"}, {{5, "9999"}}),
        item("5 ", {"CHAIR"}, {{5, "UNKNOWN"}, {6, "0"}, {13, "5"}, {7, "1"}, {9, " 1"}}),
    });
    for (const auto& l : lines) EXPECT_EQ(l.find("NOT LISTED"), std::string::npos);
    const auto pages = pages_of(lines);
    // Everything is on the pages in order: category blocks start with their rule.
    std::vector<std::string> body;
    for (const auto& p : pages)
        for (const auto& l : p) body.push_back(l);
    std::vector<int> order;
    for (std::size_t i = 0; i + 2 < body.size(); ++i) {
        if (body[i].find(std::string(53, '-')) != std::string::npos && body[i].size() <= 60 &&
            body[i + 2].rfind("CAPTION ", 0) == 0)
            order.push_back(std::stoi(body[i + 2].substr(8)));
    }
    std::vector<int> all(22);
    for (int c = 1; c <= 22; ++c) all[static_cast<std::size_t>(c - 1)] = c;
    EXPECT_EQ(order, all);
    // Empty categories: category 4 (one caption line) after category 3's block.
    for (int c : {2, 3, 4, 20, 22}) {
        SCOPED_TRACE(c);
        const std::vector<std::string> want = empty_category(c);
        bool found = false;
        for (std::size_t i = 0; i + want.size() < body.size() && !found; ++i) {
            if (body[i + 2] != caption(c, 1) ||
                body[i].find(std::string(53, '-')) == std::string::npos)
                continue;
            found = std::equal(want.begin(), want.end(), body.begin() + static_cast<long>(i) + 1);
        }
        EXPECT_TRUE(found);
    }
    // Category 5: both items, in file order.
    const auto sofa = std::find_if(body.begin(), body.end(),
                                   [](const std::string& l) { return l.rfind("SOFA", 0) == 0; });
    ASSERT_NE(sofa, body.end());
    // SOFA has two lines: its second exemption stands on the second.
    EXPECT_EQ((sofa + 9)->substr(0, 5), "CHAIR");
    // Totals over the listed items: the exempt total adds both amounts.
    const std::string totals =
        "TOTALS FOR ALL LISTED PROPERTY   $        20  $     100.5  "
        "$      85.5  $     81.25";
    const auto& last = pages.back();
    ASSERT_GE(last.size(), 8u);
    const auto at = std::find(last.begin(), last.end(), totals);
    ASSERT_NE(at, last.end());
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(*(at - 2), "");
    EXPECT_EQ(*(at - 3), "");
    const std::vector<std::string> tail(last.end() - 7, last.end());
    EXPECT_EQ(tail, footer());
}

TEST(SchedulesB, ZeroTotalsAndCannonEndCode) {
    Fixture f("CANNONLR");
    const auto lines = f.run({item("22", {"NOTHING OF VALUE"})});
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "TOTALS FOR ALL LISTED PROPERTY   $         0  $         0  $         0  "
                        "$         0"),
              lines.end());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "<11>");
    EXPECT_EQ(lines.back(), "<6>");
}

TEST(SchedulesB, HpTitleIndent) {
    for (const char* type : {"HPLASRII", "HPDSKJET"}) {
        SCOPED_TRACE(type);
        Fixture f(type);
        const auto lines = f.run({item(" 1", {"HOUSE"})});
        EXPECT_EQ(lines[9], b(26) + "PROPERTY AND EXEMPTION ELECTION");
        EXPECT_NE(lines.back(), "<6>");
    }
}

// Twenty-four one-line items fill the first page: the counter goes from 67 by 6 to 211.
TEST(SchedulesB, PageBreakRepeatsTheCategoryAndCountsTheLines) {
    Fixture f;
    std::vector<Fields> items;
    for (int i = 1; i <= 25; ++i)
        items.push_back(item(" 1", {"ITEM " + std::to_string(i)}, {{7, "1"}, {9, " 1"}}));
    const auto pages = pages_of(f.run(items));
    ASSERT_GE(pages.size(), 2u);
    // Heading 52, category block 8, 24 items of 6, filler 217 - 211, footer 7.
    const auto& p1 = pages[0];
    ASSERT_EQ(p1.size(), 52u + 8 + 24 * 6 + 6 + 7);
    EXPECT_EQ(p1[60].substr(0, 7), "ITEM 1 ");
    EXPECT_EQ(p1[60 + 23 * 6].substr(0, 8), "ITEM 24 ");
    for (std::size_t i = 60 + 24 * 6; i < p1.size() - 7; ++i) EXPECT_EQ(p1[i], "");
    EXPECT_EQ(std::vector<std::string>(p1.end() - 7, p1.end()), footer());

    const auto& p2 = pages[1];
    test::LineList h;
    h.add(page_title("<18>UNITED STATES BANKRUPTCY COURT" + b(79) + "PROPERTY AND EXEMPTIONS",
                     "EASTERN DISTRICT OF VIRGINIA    " + b(77) + "PAGE  2"));
    h.add(column_heads("<3>"));
    h({
        // The repeated category block: caption first, then the rule.
        "<4>" + caption(1),
        "",
        "",
        std::string(53, '-'),
        "",
        "",
        "",
        "",
    });
    const std::vector<std::string>& heading = h.lines;
    ASSERT_GE(p2.size(), heading.size() + 1);
    EXPECT_EQ(std::vector<std::string>(p2.begin(), p2.begin() + static_cast<long>(heading.size())),
              heading);
    EXPECT_EQ(p2[3].find("PAGE"), 109u);
    EXPECT_EQ(p2[heading.size()].substr(0, 8), "ITEM 25 ");
    // Then category 2 (counter 29 + 6 = 35) and the rest on the same page.
    EXPECT_EQ(p2[heading.size() + 6], std::string(53, '-'));
    EXPECT_EQ(pages.size(), 3u);
}

// The last item of a category that fills the page: no repeated block, the next category's
// block follows the heading.
TEST(SchedulesB, PageBreakAfterTheLastItemOfACategory) {
    Fixture f;
    std::vector<Fields> items;
    for (int i = 1; i <= 24; ++i)
        items.push_back(item(" 1", {"ITEM " + std::to_string(i)}, {{7, "1"}, {9, " 1"}}));
    const auto pages = pages_of(f.run(items));
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 52u + 8 + 24 * 6 + 6 + 7);
    EXPECT_EQ(pages[1][continuation_heading_lines], "<4>" + std::string(53, '-'));
    EXPECT_EQ(pages[1][continuation_heading_lines + 2], caption(2));
}

// A category whose block would pass the limit starts a new page first.
TEST(SchedulesB, CategoryThatDoesNotFitStartsANewPage) {
    Fixture f;
    // 23 items: counter 67 + 138 = 205; category 2 needs 3 + 205 + 4 = 212 > 209.
    std::vector<Fields> items;
    for (int i = 1; i <= 23; ++i)
        items.push_back(item(" 1", {"ITEM " + std::to_string(i)}, {{7, "1"}, {9, " 1"}}));
    const auto pages = pages_of(f.run(items));
    ASSERT_GE(pages.size(), 2u);
    // Filler 217 - 205.
    EXPECT_EQ(pages[0].size(), 52u + 8 + 23 * 6 + 12 + 7);
    EXPECT_EQ(pages[1][continuation_heading_lines], "<4>" + std::string(53, '-'));
    EXPECT_EQ(pages[1][continuation_heading_lines + 2], caption(2));
}

// A category block from its rule line, for a category without items; `lead` goes in front of
// the rule (code 4 right after a heading).
std::vector<std::string> empty_block(int c, const std::string& lead = "") {
    std::vector<std::string> out{lead + std::string(53, '-')};
    for (const std::string& l : empty_category(c)) out.push_back(l);
    return out;
}

// The continuation heading of page `page`, up to the code 4 that leads the next line.
std::vector<std::string> continuation_heading(int page) {
    test::LineList h;
    h.add(page_title("<18>UNITED STATES BANKRUPTCY COURT" + b(79) + "PROPERTY AND EXEMPTIONS",
                     "EASTERN DISTRICT OF VIRGINIA    " + b(77) + "PAGE  " + std::to_string(page)));
    h.add(column_heads("<3>"));
    return h.lines;
}

// Whole printout: 23 one-line items of category 1 bring the counter to 205; two items of six
// description lines follow. The first prints whole on page 1 (counter 226, past the page's 216:
// no filler) and only then breaks the page; the second follows the repeated category block on
// page 2, at 29.
TEST(SchedulesB, SixLineItemsAcrossAPageEnd) {
    Fixture f;
    const Fields exempt{{7, "1"}, {9, " 1"}};
    std::vector<Fields> items;
    for (int i = 1; i <= 23; ++i)
        items.push_back(item(" 1", {"ITEM " + std::to_string(i)}, exempt));
    const std::vector<std::string> six = {"BIG 1", "BIG 2", "BIG 3", "BIG 4", "BIG 5", "BIG 6"};
    items.push_back(item(" 1", six, exempt));
    items.push_back(item(" 1", six, exempt));
    const auto lines = f.run(items);

    const std::string cells = "  " + cell("") + "  " + cell("") + "  " + cell("") + "  ";
    auto one_line_item = [&](int i) {
        return std::vector<std::string>{
            rtrim(pad("ITEM " + std::to_string(i), 31) + cells + cell("1") + "  " + law1(1)),
            "",
            "",
            "",
            "",
            ""};
    };
    auto six_line_item = [&] {
        test::LineList l;
        l({rtrim(pad("BIG 1", 31) + cells + cell("1") + "  " + law1(1))}).E(2);
        for (std::size_t k = 1; k < 6; ++k) l({six[k]}).E(2);
        return l.E(3).lines;
    };

    test::LineList want;
    want({"<INIT>"});
    // Page 1: the heading, category 1's block and items.
    want.add(first_page_heading());
    want({"<4>" + std::string(53, '-')}).E(1)({caption(1)}).E(5);
    for (int i = 1; i <= 23; ++i) want.add(one_line_item(i));
    want.add(six_line_item()).add(footer());
    // Page 2: counter 22, the repeated block (29), the second item (50), categories 2 to 11
    // (204); category 12 (3 x 3 + 204 + 4 > 209) starts page 3.
    want.add(continuation_heading(2));
    want({"<4>" + caption(1)}).E(2)({std::string(53, '-')}).E(4);
    want.add(six_line_item());
    for (int c = 2; c <= 11; ++c) want.add(empty_block(c));
    want.E(217 - 204).add(footer());
    // Page 3: categories 12 to 22 from 22 to 204, the totals 208.
    want.add(continuation_heading(3));
    for (int c = 12; c <= 22; ++c) want.add(empty_block(c, c == 12 ? "<4>" : ""));
    want.E(3)(
            {"TOTALS FOR ALL LISTED PROPERTY   $         0  $         0  $         0  $        25"})
        .E(217 - 208)
        .add(footer());
    EXPECT_EQ(lines, want.lines);
    EXPECT_EQ(pages_of(lines).at(0).size(),
              static_cast<std::size_t>(first_heading_lines + 8 + 23 * 6 + 21 + 7));
}

// The longest page: a continuation page of twelve empty categories. Eight one-line items in
// category 7 leave the counter at 205, so category 8 (3 + 205 + 4 > 209) starts page 2; after
// category 19 the counter stands at 211. Heading 26, 189 counted lines and one rule line per
// block more, filler 217 - 211, footer 7: the 240 lines of the page-height table.
TEST(SchedulesB, LongestPageHoldsTwelveCategoryBlocks) {
    Fixture f;
    std::vector<Fields> items;
    for (int i = 1; i <= 8; ++i)
        items.push_back(item(" 7", {"ITEM " + std::to_string(i)}, {{7, "1"}, {9, " 1"}}));
    const auto pages = pages_of(f.run(items));
    ASSERT_EQ(pages.size(), 3u);
    const auto& p2 = pages[1];
    EXPECT_EQ(p2.size(), 240u);
    std::vector<int> blocks;
    for (std::size_t i = 0; i + 2 < p2.size(); ++i)
        if (p2[i].ends_with(std::string(53, '-')) && p2[i].size() <= 56)
            blocks.push_back(std::stoi(p2[i + 2].substr(8)));
    EXPECT_EQ(blocks, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(p2[continuation_heading_lines], "<4>" + std::string(53, '-'));
    // Category 19's "NONE", its five empty lines, six of filler, the footer.
    std::vector<std::string> tail(12, "");
    tail[0] = "NONE";
    EXPECT_EQ(std::vector<std::string>(p2.end() - 19, p2.end() - 7), tail);
    EXPECT_EQ(std::vector<std::string>(p2.end() - 7, p2.end()), footer());
    EXPECT_EQ(pages[2][continuation_heading_lines + 2], caption(20));
}

// The longest page of all: fifteen one-line items in category 1 leave the counter at 202
// after category 4, so category 5 (3 x 2 + 202 + 4 > 209) starts page 2; categories 5 to 15
// without items and category 16's block bring it to 208, and an item of ten lines (two
// five-line exemption wordings) prints whole from there, to 241. Heading 26, 219 counted lines
// and one rule line per block (12) more, no filler, footer 7: the 264 lines of the page-height
// table.
TEST(SchedulesB, LongestPageEndsWithATenLineItem) {
    Fixture f;
    std::vector<Fields> items;
    for (int i = 1; i <= 15; ++i)
        items.push_back(item(" 1", {"ITEM " + std::to_string(i)}, {{7, "1"}, {9, " 1"}}));
    items.push_back(item("16", {"TOOLS"}, {{7, "1"}, {8, "2"}, {9, "19"}, {10, "19"}}));
    const auto pages = pages_of(f.run(items));
    ASSERT_EQ(pages.size(), 3u);
    const auto& p2 = pages[1];
    EXPECT_EQ(p2.size(), 264u);
    EXPECT_EQ(p2[continuation_heading_lines], "<4>" + std::string(53, '-'));
    EXPECT_EQ(p2[continuation_heading_lines + 2], caption(5));
    // The item's ten lines, each with its two empty lines, three more, then the footer.
    const std::size_t tools = p2.size() - 7 - 33;
    EXPECT_EQ(p2[tools].substr(0, 5), "TOOLS");
    EXPECT_EQ(p2[tools + 27], b(31) + b(54) + rtrim(law1(19, 5)));
    EXPECT_EQ(p2[tools - 6], caption(16, 2));
    EXPECT_EQ(std::vector<std::string>(p2.end() - 7, p2.end()), footer());
    EXPECT_EQ(pages[2][continuation_heading_lines + 2], caption(17));
}

// The printout of items of one exemption each (amount 1, law code 1), written out from the
// form's rules: a category starts a page when 3 x its caption lines + the counter + 4 passes
// 209; an empty category's line and an item each add their lines and break the page when the
// counter then passes 209, an item's category block repeated when more of its items follow;
// a page is filled with empty lines up to the count 216.
std::vector<std::string> expected_printout(const std::vector<std::pair<int, int>>& items) {
    const std::string cells = "  " + cell("") + "  " + cell("") + "  " + cell("") + "  ";
    test::LineList out;
    out({"<INIT>"}).add(first_page_heading());
    int counter = 60, page = 1;
    std::string lead = "<4>";  // the code 4 that ends a heading leads the next line
    auto line = [&](const std::string& text) {
        out({lead + text});
        lead.clear();
    };
    auto page_break = [&] {
        out.E(std::max(0, 217 - counter)).add(footer()).add(continuation_heading(++page));
        counter = 22;
        lead = "<4>";
    };
    for (int c = 1; c <= 22; ++c) {
        if (3 * caption_lines(c) + counter + 4 > 209) page_break();
        line(std::string(53, '-'));
        for (int k = 1; k <= caption_lines(c); ++k) out.E(1)({caption(c, k)}).E(1);
        out.E(4);
        counter += 3 * caption_lines(c) + 4;
        std::vector<int> of_category;
        for (const auto& [category, lines] : items)
            if (category == c) of_category.push_back(lines);
        if (of_category.empty()) {
            out({c == 2 || c == 3 ? "NOMINAL" : "NONE"}).E(5);
            counter += 6;
            if (counter > 209) page_break();
        }
        for (std::size_t i = 0; i < of_category.size(); ++i) {
            const int lines = of_category[i];
            line(rtrim(pad("ITEM 1", 31) + cells + cell("1") + "  " + law1(1)));
            out.E(2);
            for (int k = 2; k <= lines; ++k) out({"ITEM " + std::to_string(k)}).E(2);
            out.E(3);
            counter += 3 * lines + 3;
            if (counter > 209) {
                page_break();
                if (i + 1 < of_category.size()) {
                    for (int k = 1; k <= caption_lines(c); ++k) {
                        line(caption(c, k));
                        out.E(2);
                    }
                    out({std::string(53, '-')}).E(4);
                    counter += 3 * caption_lines(c) + 4;
                }
            }
        }
    }
    counter += 4;
    line("");
    out.E(2)({"TOTALS FOR ALL LISTED PROPERTY   $         0  $         0  $         0  $" +
              right_justify(" " + std::to_string(items.size()), 10)})
        .E(std::max(0, 217 - counter))
        .add(footer());
    return out.lines;
}

// Each check of the page, on the count that meets 209 and on the one past it.
TEST(SchedulesB, PageChecksOnBothSidesOf209) {
    using Run = std::vector<std::pair<int, int>>;  // (category, description lines) per item
    struct Group {
        int count, category, lines;
    };
    auto run_of = [](std::initializer_list<Group> groups) {
        Run r;
        for (const Group& g : groups)
            for (int n = 0; n < g.count; ++n) r.push_back({g.category, g.lines});
        return r;
    };
    const struct {
        const char* what;
        Run items;
    } cases[] = {
        {"category 2 at 3 + 202 + 4 = 209 stays on page 1", run_of({{21, 1, 1}, {1, 1, 2}})},
        {"category 3 at 9 + 197 + 4 = 210 starts page 2", run_of({{18, 1, 1}, {1, 1, 2}})},
        {"an item of category 2 bringing 209 keeps the next item on the page",
         run_of({{1, 1, 1}, {1, 2, 2}, {21, 2, 1}})},
        {"an item of category 3 bringing 210 breaks and repeats the block",
         run_of({{1, 3, 2}, {18, 3, 1}})},
        {"category 22's NONE at 209 keeps the totals on its page", run_of({{30, 16, 1}})},
        {"category 22's NONE at 210 sends the totals to a page of their own",
         run_of({{29, 15, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Fields> items;
        for (const auto& [category, lines] : c.items) {
            std::vector<std::string> description;
            for (int k = 1; k <= lines; ++k) description.push_back("ITEM " + std::to_string(k));
            char cat[4];
            std::snprintf(cat, sizeof cat, "%2d", category);
            items.push_back(item(cat, description, {{7, "1"}, {9, " 1"}}));
        }
        Fixture f;
        EXPECT_EQ(f.run(items), expected_printout(c.items));
    }
}

TEST(SchedulesB, NoPropertyShowsTheMessageAndRemovesTheEmptyFile) {
    Fixture f;
    f.t.m.screen.colour(0, 11);
    f.t.m.screen.fill_rows(25, 25);
    const auto lines = f.run({});
    EXPECT_EQ(lines, std::vector<std::string>{"<INIT>"});
    EXPECT_FALSE(std::filesystem::exists(f.t.path("CASES/SMITH.EXP")));
    for (int c = 25; c <= 56; ++c) {
        EXPECT_EQ(f.t.m.screen.char_at(25, c), ' ');
        EXPECT_EQ(f.t.m.screen.cell(25, c).fg, 15);
        EXPECT_EQ(f.t.m.screen.cell(25, c).bg, 0);
    }
    EXPECT_EQ(f.t.m.screen.cell(25, 24).bg, 11);
    EXPECT_EQ(f.t.m.screen.cell(25, 57).bg, 11);
}

TEST(SchedulesB, MissingPropertyFileIsCreatedAndRemovedAgain) {
    Fixture f;
    print_schedules_b(f.t.m, f.cv);
    EXPECT_EQ(test::printed_lines(f.t.m.printer.captured()), std::vector<std::string>{"<INIT>"});
    EXPECT_FALSE(std::filesystem::exists(f.t.path("CASES/SMITH.EXP")));
}

// A file shorter than one record holds no item, but it holds bytes: it is not deleted.
TEST(SchedulesB, PartRecordIsNotDeleted) {
    Fixture f;
    test::write_file(f.t.path("CASES/SMITH.EXP"), std::string(100, 'X'));
    print_schedules_b(f.t.m, f.cv);
    EXPECT_EQ(test::printed_lines(f.t.m.printer.captured()), std::vector<std::string>{"<INIT>"});
    EXPECT_EQ(test::read_file(f.t.path("CASES/SMITH.EXP")), std::string(100, 'X'));
}

TEST(SchedulesB, FormTextErrors) {
    struct Case {
        const char* what;
        int lines;  // lines of the form text written; -1 none
        int code;
    };
    const Case cases[] = {{"missing", -1, 53}, {"one line short", 105, 62}, {"empty", 0, 62}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        std::filesystem::remove(f.t.path("PRPEXMPT.OVL"));
        if (c.lines >= 0) {
            std::string text;
            const auto all = form_text_lines();
            for (int i = 0; i < c.lines; ++i) text += all[static_cast<std::size_t>(i)] + "\r\n";
            test::write_file(f.t.path("PRPEXMPT.OVL"), text);
        }
        try {
            f.run({item(" 1", {"HOUSE"})});
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, c.code);
        }
        // Only the printer's initialisation went out; the property file stays.
        EXPECT_EQ(f.t.m.printer.captured(), "<INIT>\r\n");
        EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.EXP")));
    }
}

// Lines of the form text longer than their slots are cut to them.
TEST(SchedulesB, FormTextLinesAreCutToTheirSlots) {
    Fixture f;
    auto all = form_text_lines();
    all[0] = std::string(40, 'W');   // first list, entry 1
    all[30] = std::string(60, 'C');  // caption of category 1
    std::string text;
    for (const auto& l : all) text += l + "\r\n";
    test::write_file(f.t.path("PRPEXMPT.OVL"), text);
    const auto lines = f.run({item(" 1", {"HOUSE"}, {{7, "1"}, {9, " 1"}})});
    EXPECT_EQ(lines[1 + first_heading_lines + 2], std::string(53, 'C'));
    const auto printed = item_printed(lines);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].substr(85), std::string(36, 'W'));
}

}  // namespace
}  // namespace fd
