/*
 * Tests the printed creditor matrix and its text-file variant by running print_matrix on a
 * scripted test machine and comparing what it leaves behind. A fixture writes a printer
 * description and a creditor file, feeds the answers as keys, and hands back the captured printer
 * stream or the text file. Beside it stands a second model of the form, written out plainly:
 * matrix_order picks and sorts the creditors, block_line lays them into columns, and
 * expected_printout and expected_text add everything around them. Some tests check chosen lines
 * against literal text, others compare whole streams with the model. The creditor file has to be
 * written before the run unless its absence is the point of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/creditors/matrix.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/printer_setup.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// The test lists fill this by position, so the order of the members is part of every brace list:
// flag, name, account, then the three address lines.
struct Creditor {
    std::string flag, name, account, address_1, address_2, address_3;
};

// Field 1 is the same "0001" in each record, so records with equal names can be told apart only by
// their account or address. The flag sits far behind the rest, in field 33, and decides whether
// and where the creditor appears.
std::string mat_record(const Creditor& c) {
    return test::record_with(mat_table(), reclen::mat,
                             {{1, "0001"},
                              {2, c.name},
                              {3, c.account},
                              {4, c.address_1},
                              {5, c.address_2},
                              {6, c.address_3},
                              {33, c.flag}});
}

// 35 characters is the width of one creditor line. Sorting, block layout and the expected text all
// go through this padding, so that positions can be computed and names compared byte by byte.
std::string p35(const std::string& s) {
    return pad(s, 35);
}

// Holds one test machine and the case values for one or more runs. A test may change cv or the
// files after construction, but must do so before run, which reads both. The printer type "VISIBLE
// " goes with the file VISIBLE.DEV; changing the one needs the other.
struct Fixture {
    test::TestMachine t;
    CommonValues cv;

    // `layout_line` replaces the description's first line (the layout numbers).
    explicit Fixture(const std::string& layout_line = "000000000") {
        test::install_settings(t);
        std::string d = test::visible_codes_description();
        // The first nine characters hold three layout numbers of three digits each, so layout_line
        // must be nine long or the rest of the description shifts. "045050010" gives 45 for the
        // three-column pitch, 50 for the two-column pitch and 10 for the one-column indent.
        d.replace(0, 9, layout_line);
        test::write_file(t.path("VISIBLE.DEV"), d);
        cv = test::footer_case_values("VISIBLE ", "07", "FILED WITH PETITION");
    }
    // Records go out in list order. That order matters: "T" creditors keep it on the matrix, and
    // it is the starting point of the exchange sort for the "Y" creditors.
    void write_mat(const std::vector<Creditor>& cs) {
        std::vector<std::string> recs;
        for (const Creditor& c : cs) recs.push_back(mat_record(c));
        test::write_records(t.path("CASES/SMITH.MAT"), recs);
    }
    // Answers: output (A/P), columns, headings, account numbers.
    std::vector<std::string> run(const std::string& keys) {
        // The keys must answer all four questions. When the script runs dry, print_matrix throws
        // ProgramEnd, which the prompt tests use on purpose.
        t.m.script_keys(keys);
        print_matrix(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
    std::vector<std::string> text_file() const {
        return test::printed_lines(test::read_file(t.path("CASES/SMITH.ASC")));
    }
};

// The literal exchange sort, written out plainly on places in the list: the order the matrix
// must reproduce. Names are all 35 bytes; memcmp compares them as unsigned bytes.
std::vector<std::size_t> reference_exchange_order(const std::vector<std::string>& names) {
    // The list holds places in names, not names, so the result says which record ended up where:
    // idx[k] is the original place of the k-th entry. This is what lets a test tell equal names
    // apart.
    std::vector<std::size_t> idx(names.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    const std::string* name = names.data();
    std::size_t* at = idx.data();
    // After pass i, place i holds the smallest name left. Writing i + 1 < size instead of i < size
    // - 1 matters for an empty list, where the subtraction would wrap to a huge unsigned value.
    for (std::size_t i = 0; i + 1 < idx.size(); ++i) {
        for (std::size_t j = i + 1; j < idx.size(); ++j) {
            // The strict comparison leaves equal names where they are, yet the sort is not stable,
            // because a swap can carry a name past its equal. With B1, B2, A the first pass swaps
            // B1 with A and gives A, B2, B1; the second pass finds B2 and B1 equal and stops
            // there. A library sort would therefore not do as a reference. memcmp reads 35 bytes
            // from each name, so shorter strings must be padded first.
            if (std::memcmp(name[at[i]].data(), name[at[j]].data(), 35) > 0) {
                const std::size_t t = at[i];
                at[i] = at[j];
                at[j] = t;
            }
        }
    }
    return idx;
}

// The creditors in matrix order: "T" in file order, then "Y" in exchange order.
std::vector<Creditor> matrix_order(const std::vector<Creditor>& cs) {
    // The flag is compared exactly, so "y", "N", "X" and a blank all leave the creditor off. "T"
    // creditors are not sorted at all.
    std::vector<Creditor> out, ys;
    for (const Creditor& c : cs)
        if (c.flag == "T") out.push_back(c);
    for (const Creditor& c : cs)
        if (c.flag == "Y") ys.push_back(c);
    std::vector<std::string> names;
    // Padding here meets the sort's need for 35 bytes in each name, and makes names that differ
    // only in trailing blanks equal.
    for (const Creditor& c : ys) names.push_back(p35(c.name));
    for (std::size_t k : reference_exchange_order(names)) out.push_back(ys[k]);
    return out;
}

// A case of 30 creditors: 26 on the matrix, duplicate names, a leading blank, both cases,
// "NONE" lines in any case, "T" records out of name order.
std::vector<Creditor> realistic_case() {
    // Three records are flagged "T" and 23 "Y"; the other four carry "N", a blank, "y" and "X" and
    // must not appear. The 26 that remain leave one slot of a three-column page empty, and need
    // two pages in two columns and three in one. The CITY BANK records differ in account and
    // street, so their order among themselves can be seen.
    return {
        {"Y", "ZENITH CARD SERVICES", "4411-0001", "PO BOX 100", "DENVER CO 80201", "NONE"},
        {"T", "WESTSIDE MEDICAL GROUP", "MED-77", "12 OAK ST", "SUITE 4", "NORFOLK VA 23510"},
        {"Y", "acme finance", "NONE", "1 MAIN ST", "none", "RICHMOND VA 23219"},
        {"N", "LEFT OFF ONE", "X-1", "1 NOWHERE", "NONE", "NONE"},
        {"Y", " ALPHA LEADING BLANK", "A-55", "NONE", "P O BOX 9", "HAMPTON VA 23669"},
        {"T", "BETA HOSPITAL", "B-1", "NONE", "NONE", "NONE"},
        {"Y", "CITY BANK", "CB-1", "100 BANK ST", "NORFOLK VA 23510", "NONE"},
        {"Y", "CITY BANK", "CB-2", "200 BANK ST", "NORFOLK VA 23510", "NONE"},
        {"Y", "ACME FINANCE", "AF-9", "9 ELM ST", "None", "RICHMOND VA 23219"},
        {" ", "BLANK FLAG CO", "BF-1", "2 PINE ST", "NONE", "NONE"},
        {"Y", "MERCHANTS CREDIT", "MC-310", "310 HIGH ST", "NONE", "SUFFOLK VA 23434"},
        {"Y", "CITY BANK", "CB-3", "300 BANK ST", "NORFOLK VA 23510", "NONE"},
        {"Y", "BAYSIDE AUTO", "BA-7", "7 SHORE DR", "VIRGINIA BEACH VA 23451", "NONE"},
        {"y", "LOWER FLAG CO", "LF-1", "3 ASH ST", "NONE", "NONE"},
        {"T", "ANCHOR LOANS", "AL-2", "44 DOCK ST", "NORFOLK VA 23510", "NONE"},
        {"Y", "DELTA DENTAL", "DD-5", "5 TOOTH LN", "NONE", "CHESAPEAKE VA 23320"},
        {"Y", "EASTERN POWER", "EP-66", "66 GRID RD", "NONE", "NORFOLK VA 23510"},
        {"Y", "FIRST CAPITAL", "FC-12", "12 CAPITOL SQ", "NONE", "RICHMOND VA 23219"},
        {"Y", "GATEWAY PHONE", "GP-3", "3 LINE ST", "NONE", "NORFOLK VA 23510"},
        {"Y", "HARBOR WATER", "HW-8", "8 PIPE RD", "NONE", "NORFOLK VA 23510"},
        {"Y", "IRONWORKS SUPPLY", "IS-4", "4 FORGE AVE", "NONE", "PORTSMOUTH VA 23704"},
        {"Y", "JONES, MARY", "NONE", "17 ELM CT", "NONE", "NORFOLK VA 23510"},
        {"Y", "KEYSTONE COLLECTIONS", "KC-99", "99 KEY ST", "FLOOR 2", "BALTIMORE MD 21201"},
        {"Y", "LAKESIDE CLINIC", "LC-2", "2 LAKE DR", "NONE", "SUFFOLK VA 23434"},
        {"Y", "mid atlantic gas", "MAG-1", "1 FLAME WAY", "NONE", "NORFOLK VA 23510"},
        {"Y", "NORTHERN LEASING", "NL-40", "40 WALL ST", "NONE", "NEW YORK NY 10005"},
        {"Y", "OCEAN VIEW APTS", "OV-1", "1 OCEAN AVE", "NONE", "NORFOLK VA 23503"},
        {"Y", "PENINSULA TIRE", "PT-6", "6 RUBBER RD", "NONE", "NEWPORT NEWS VA 23601"},
        {"X", "QUALITY HOME REPAIR", "QH-1", "1 FIX ST", "NONE", "NORFOLK VA 23510"},
        {"Y", "RIVERSIDE HOSPITAL", "RH-22", "22 RIVER RD", "NONE", "NEWPORT NEWS VA 23601"},
    };
}

// Line 2 of a creditor's block: the first of account (when wanted) and address lines that
// is not "NONE" in any case.
std::string second_line(const Creditor& c, bool accounts) {
    std::vector<std::string> kept;
    if (accounts) kept.push_back(c.account);
    kept.push_back(c.address_1);
    kept.push_back(c.address_2);
    kept.push_back(c.address_3);
    for (const std::string& s : kept)
        if (!is_none_any_case(s)) return p35(s);
    return p35("");
}

// A creditor's block as the form describes it: the name, then the account number (when
// wanted) and the address lines that are not "NONE" in any case, closed up under the name,
// blank lines at the bottom; five lines of 35 characters.
std::string expected_block(const Creditor& c, bool accounts) {
    // The name goes in without the "NONE" test: a creditor actually called NONE keeps its first
    // line.
    std::vector<std::string> lines{c.name};
    std::vector<std::string> rest;
    if (accounts) rest.push_back(c.account);
    rest.insert(rest.end(), {c.address_1, c.address_2, c.address_3});
    for (const std::string& s : rest)
        if (!is_none_any_case(s)) lines.push_back(s);
    // One name, at most one account and three address lines make five at the most, so this only
    // adds blank lines and never cuts one. The block is thus 5 * 35 = 175 characters, the same
    // length block_line uses for an empty slot.
    lines.resize(5);
    std::string block;
    for (const std::string& l : lines) block += p35(l);
    return block;
}

// Line i (0 to 4) of block row `row` on page p: the columns' creditor blocks in matrix order,
// blanks past the last creditor, `gap` between the columns.
std::string block_line(const std::vector<Creditor>& order, int columns, bool accounts, int p,
                       int row, int i, const std::string& gap) {
    const int per_page = 9 * columns;
    std::string s;
    for (int c = 0; c < columns; ++c) {
        // Entries run down a column before moving to the next, and pages count from 1 while the
        // entry counts from 0. In three columns, page 2, second column, third row is 1 * 27 + 1 *
        // 9 + 2 = 38. The first row of page 1 holds entries 0, 9 and 18.
        const std::size_t entry = (p - 1) * per_page + c * 9 + row;
        const std::string block =
            entry < order.size() ? expected_block(order[entry], accounts) : blanks(175);
        if (c > 0) s += gap;
        // Cuts line i out of the 175-character block. An empty slot goes through the same cut and
        // gives 35 blanks, so a printed row has its full width even past the last creditor.
        s += block.substr(35 * i, 35);
    }
    return s;
}

// The printer stream of the matrix written out step by step from the form's layout, for the
// fixture's case, the visible description with layout numbers `l` and creditors in matrix
// order.
std::string expected_printout(const Fixture& f, const std::vector<Creditor>& order, int columns,
                              bool headings, bool accounts, const LayoutNumbers& l) {
    auto line = [](const std::string& s) { return s + "\r\n"; };
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    auto empties = [&](int n) { return repeat("\r\n", n); };
    const int per_page = 9 * columns;
    // Rounds up to whole pages: 26 creditors give (26 + 26) / 27 = 1 page in three columns, (26 +
    // 17) / 18 = 2 in two and (26 + 8) / 9 = 3 in one. No creditors give no pages.
    const int pages = (static_cast<int>(order.size()) + per_page - 1) / per_page;
    // With one column the pitch has no effect, since block_line adds the gap only from the second
    // column on; the indent l[2] is used there instead. A pitch under 35 makes the gap count
    // negative, which has to come out as no blanks.
    const int pitch = columns == 3 ? l[0] : l[1];
    // A code added without a line end joins whatever is printed next. "<7>" therefore appears at
    // the front of the first page's first line, as "<7><18>...". The same rule explains the runs
    // of codes the tests expect elsewhere.
    std::string out = line("<INIT>") + line("<35>") + "<7>";
    for (int p = 1; p <= pages; ++p) {
        out += "<18>";
        if (headings) {
            out += line(
                "UNITED STATES BANKRUPTCY COURT EASTERN DISTRICT OF VIRGINIA NORFOLK "
                "DIVISION" +
                blanks(44) + "MATRIX");
            out += line(blanks(75) + f.cv.comment) + empties(3);
            out += line("DEBTOR : SMITH, JOHN Q" + blanks(77) + f.cv.case_number);
        } else {
            // A page without headings still takes up the space. One column prints lines holding a
            // blank, the wider layouts print empty lines, and the counts differ: 16 against 14.
            out += columns == 1 ? repeat(line(" "), 16) : empties(14);
        }
        out += "<19>";
        out += columns == 1 ? repeat(line(" "), 6) : empties(6);
        // Sent once a page, before the first row, and joined to that row's "<1>". Only row 1 of a
        // one- or two-column page starts with "<8><20><1>"; the other rows start with "<1>" alone.
        if (columns < 3) out += "<8><20>";
        // A row takes 24 lines: five block lines with three empty lines after each make 20, then
        // the "<2>" line, whose end is the first of the four line ends, and three more. Nine rows
        // are 216 lines.
        for (int row = 0; row < 9; ++row) {
            out += "<1>";
            for (int i = 0; i < 5; ++i) {
                const std::string indent = columns == 1 ? blanks(l[2]) : "  ";
                out += line(indent +
                            block_line(order, columns, accounts, p, row, i, blanks(pitch - 35))) +
                       empties(3);
            }
            out += "<2>" + empties(4);
        }
        if (columns < 3) out += "<5><7>";
        out += "<18>";
        if (headings) {
            out +=
                line(blanks(114) + "PAGE  " + std::to_string(p) + " OF  " + std::to_string(pages)) +
                empties(3);
        } else if (columns > 1) {
            // Here the page ends with "<11>" before "<19>" is sent. That "<19>" has no line end of
            // its own, so it lands in front of the next page's first line, or in front of "<36>"
            // after the last page.
            out += line("<11>");
        }
        out += "<19>";
        if (headings) {
            out += line("CASE # " + f.cv.case_number + blanks(49) +
                        "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone));
            out += empties(2) + line("<3>") +
                   line("DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****") + line("<4>") +
                   line("<11>");
        } else if (columns == 1) {
            out += line("<11>");
        }
    }
    // Sent once after the last page. With no creditors the loop does nothing and the whole stream
    // is "<INIT>", "<35>" and "<7><36>".
    return out + line("<36>");
}

// The text file written out from the form's layout: rows of five lines and a separator,
// three-column gaps from the one-column indent 43, two-column gaps from the pitch 40.
std::string expected_text(const std::vector<Creditor>& order, int columns, bool accounts) {
    const int per_page = 9 * columns;
    const int pages = (static_cast<int>(order.size()) + per_page - 1) / per_page;
    const std::string gap = blanks(columns == 3 ? 8 : 5);
    std::string out;
    for (int p = 1; p <= pages; ++p) {
        for (int row = 0; row < 9; ++row) {
            for (int i = 0; i < 5; ++i) {
                out += block_line(order, columns, accounts, p, row, i, gap) + "\r\n";
            }
            // The separator line is a single blank in three columns but two blanks otherwise. It
            // closes each row, including rows with no creditor, so a page is 9 * 6 = 54 lines.
            out += columns == 3 ? " \r\n" : "  \r\n";
        }
    }
    return out;
}

// Compares two streams line by line, naming the first lines that differ.
void expect_same_lines(const std::string& actual, const std::string& expected) {
    const auto a = test::printed_lines(actual);
    const auto e = test::printed_lines(expected);
    EXPECT_EQ(a.size(), e.size());
    // Stops after five differing lines, since one missing line would otherwise report nearly
    // everything behind it.
    int reported = 0;
    for (std::size_t i = 0; i < std::min(a.size(), e.size()) && reported < 5; ++i) {
        if (a[i] != e[i]) {
            ADD_FAILURE() << "line " << i << "\n  printed: [" << a[i] << "]\n  expected: [" << e[i]
                          << "]";
            ++reported;
        }
    }
    // The byte count catches differences that splitting into lines could hide, such as in the line
    // ends.
    EXPECT_EQ(actual.size(), expected.size());
}

// Where the printed lines of a page are, for each column count and heading answer.
struct Shape {
    int first_block;  // index of row 1, block line 1 within the page
    int page_length;
};
// The numbers follow from expected_printout. With headings, six heading lines and six empty ones
// put row 1 at 12; 216 lines of rows and 11 closing lines make 239. Without them one column starts
// at 16 + 6 = 22 and closes with one line, 239 again; the wider layouts start at 14 + 6 = 20 and
// end at 237.
Shape shape(int columns, bool headings) {
    if (headings) return {12, 239};
    return columns == 1 ? Shape{22, 239} : Shape{20, 237};
}

// Offset of column c (from 0) in a printed row line (after its printer codes).
int column_offset(int columns, int c, const LayoutNumbers& l) {
    if (columns == 1) return l[2];
    const int pitch = columns == 3 ? l[0] : l[1];
    // The two blanks are the fixed indent of the wider layouts. With a pitch of 45 the third
    // column starts at 2 + 2 * 45 = 92. A pitch of 30 leaves no gap, so the second column starts
    // at 2 + 35 = 37 rather than 32.
    return 2 + c * (35 + std::max(0, pitch - 35));
}

TEST(MatrixBlock, LinesCloseUpUnderTheName) {
    struct Case {
        Creditor c;
        bool accounts;
        std::vector<std::string> lines;
    };
    // A line is dropped when it begins with NONE in any case, not just when it equals it: "NoNe OF
    // THESE" and "NONESUCH LANE" both go. "NON" is too short and stays. The name is exempt, and an
    // empty address line prints as a blank one.
    const std::vector<Case> cases = {
        {{"Y", "CITY BANK", "CB-1", "100 BANK ST", "SUITE 9", "NORFOLK VA 23510"},
         true,
         {"CITY BANK", "CB-1", "100 BANK ST", "SUITE 9", "NORFOLK VA 23510"}},
        {{"Y", "CITY BANK", "CB-1", "100 BANK ST", "SUITE 9", "NORFOLK VA 23510"},
         false,
         {"CITY BANK", "100 BANK ST", "SUITE 9", "NORFOLK VA 23510", ""}},
        {{"Y", "ACME", "none", "NoNe OF THESE", "2 ELM", "nONE"},
         true,
         {"ACME", "2 ELM", "", "", ""}},
        {{"Y", "NONE", "NONE", "NONE", "NONE", "NONE"}, true, {"NONE", "", "", "", ""}},
        {{"Y", "NON", "NON", "NONESUCH LANE", "X", ""}, true, {"NON", "NON", "X", "", ""}},
    };
    for (const Case& k : cases) {
        std::string want;
        for (const std::string& l : k.lines) want += p35(l);
        EXPECT_EQ(creditor_block(mat_record(k.c), k.accounts), want) << k.c.name;
    }
}

TEST(MatrixPrinter, ThreeColumnPageLineByLine) {
    Fixture f("045050010");
    const std::vector<Creditor> cs = realistic_case();
    f.write_mat(cs);
    const std::vector<Creditor> order = matrix_order(cs);
    ASSERT_EQ(order.size(), 26u);
    const auto lines = f.run("P3YY");
    // Two lines before the first page, one page of 239 lines, and the closing "<36>". The fixed
    // indexes below all count from the start of the stream, so a page line n stands at 2 + n.
    ASSERT_EQ(lines.size(), 2u + 239u + 1u);
    EXPECT_EQ(lines[0], "<INIT>");
    EXPECT_EQ(lines[1], "<35>");
    EXPECT_EQ(lines[2],
              "<7><18>UNITED STATES BANKRUPTCY COURT EASTERN DISTRICT OF VIRGINIA NORFOLK "
              "DIVISION" +
                  std::string(44, ' ') + "MATRIX");
    EXPECT_EQ(lines[3], std::string(75, ' ') + "FILED WITH PETITION      ");
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(lines[i], "");
    // The caption has 90 places after "DEBTOR : ", of which this name uses 13. The second run of
    // 13 blanks belongs to the case number value itself.
    EXPECT_EQ(lines[7], "DEBTOR : SMITH, JOHN Q" + std::string(90 - 13, ' ') +
                            std::string(13, ' ') + "93-10442");
    EXPECT_EQ(lines[8], "<19>");
    for (int i = 9; i <= 13; ++i) EXPECT_EQ(lines[i], "");
    // Row 1: entries 1, 10 and 19 of the page, ten blanks between the columns.
    const std::string gap(10, ' ');
    EXPECT_EQ(lines[14], "<1>  " + p35("WESTSIDE MEDICAL GROUP") + gap + p35(order[9].name) + gap +
                             p35(order[18].name));
    // Checks the same line as before with the names spelled out, so that an error in matrix_order
    // shared with the program would still be noticed.
    EXPECT_EQ(lines[14], "<1>  " + p35("WESTSIDE MEDICAL GROUP") + gap + p35("DELTA DENTAL") + gap +
                             p35("MERCHANTS CREDIT"));
    EXPECT_EQ(lines[18], "  " + p35("MED-77") + gap + p35("DD-5") + gap + p35("MC-310"));
    EXPECT_EQ(lines[22],
              "  " + p35("12 OAK ST") + gap + p35("5 TOOTH LN") + gap + p35("310 HIGH ST"));
    EXPECT_EQ(lines[26], "  " + p35("SUITE 4") + gap + p35("CHESAPEAKE VA 23320") + gap +
                             p35("SUFFOLK VA 23434"));
    // Only WESTSIDE fills all five lines. DELTA DENTAL and MERCHANTS CREDIT each lose one "NONE"
    // address line, so their last line is blank.
    EXPECT_EQ(lines[30], "  " + p35("NORFOLK VA 23510") + gap + p35("") + gap + p35(""));
    for (int i : {15, 16, 17, 31, 32, 33}) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[34], "<2>");
    for (int i = 35; i <= 37; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[38].substr(0, 5), "<1>  ");
    // Row 9: entries 9, 18 and an empty slot 27.
    const int row9 = 2 + 12 + 8 * 24;
    EXPECT_EQ(lines[row9],
              "<1>  " + p35(order[8].name) + gap + p35(order[17].name) + gap + p35(""));
    // The empty slot 27 still prints 35 blanks on each of its lines; nothing is trimmed at the
    // right edge. Its column starts after the indent and two pitches of 45.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(lines[row9 + 4 * i].substr(2 + 45 + 45), p35("")) << i;
    EXPECT_EQ(lines[row9 + 20], "<2>");
    EXPECT_EQ(lines[230], "<18>" + std::string(114, ' ') + "PAGE  1 OF  1");
    for (int i = 231; i <= 233; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[234].substr(0, 11), "<19>CASE # ");
    EXPECT_EQ(lines[238], "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****");
    EXPECT_EQ(lines[240], "<11>");
    EXPECT_EQ(lines[241], "<36>");
    EXPECT_TRUE(f.t.m.printer.captured().ends_with("<36>\r\n"));
}

TEST(MatrixPrinter, OrderTFirstThenExchangeOrder) {
    Fixture f;
    const std::vector<Creditor> cs = realistic_case();
    f.write_mat(cs);
    f.run("A1NN");
    const auto text = f.text_file();
    std::vector<std::string> names;
    // In one column the text file has six lines to a slot, the name first, so each sixth line is a
    // name. The 162 lines of three pages give 27 slots.
    for (std::size_t i = 0; i + 5 < text.size(); i += 6) names.push_back(rtrim(text[i]));
    // 26 entries on 3 pages of 9 slots: one empty slot at the end.
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names.back(), "");
    const std::vector<std::string> head = {"WESTSIDE MEDICAL GROUP",
                                           "BETA HOSPITAL",
                                           "ANCHOR LOANS",
                                           " ALPHA LEADING BLANK",
                                           "ACME FINANCE",
                                           "BAYSIDE AUTO",
                                           "CITY BANK",
                                           "CITY BANK",
                                           "CITY BANK"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9), head);
    // Upper case sorts before lower case.
    EXPECT_EQ(names[22], "RIVERSIDE HOSPITAL");
    EXPECT_EQ(names[23], "ZENITH CARD SERVICES");
    EXPECT_EQ(names[24], "acme finance");
    EXPECT_EQ(names[25], "mid atlantic gas");
    const std::vector<Creditor> order = matrix_order(cs);
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(names[k], order[k].name) << k;
        EXPECT_EQ(text[6 * k + 1], second_line(order[k], false)) << k;
    }
}

TEST(MatrixPrinter, IdenticalNamesTakeTheExchangeOrder) {
    // The exchange sort swaps the first "B" behind the second when it meets "A".
    Fixture f;
    f.write_mat({{"Y", "B", "FIRST", "NONE", "NONE", "NONE"},
                 {"Y", "B", "SECOND", "NONE", "NONE", "NONE"},
                 {"Y", "A", "THIRD", "NONE", "NONE", "NONE"}});
    f.run("A1NY");
    const auto text = f.text_file();
    ASSERT_EQ(text.size(), 54u);
    EXPECT_EQ(text[0], p35("A"));
    EXPECT_EQ(text[1], p35("THIRD"));
    EXPECT_EQ(text[7], p35("SECOND"));
    EXPECT_EQ(text[13], p35("FIRST"));
}

TEST(MatrixPrinter, OneYRecordComesAfterAllTRecords) {
    struct Case {
        std::vector<Creditor> cs;
        std::vector<std::string> names;
    };
    // AAA would come first by name, so its place at the end shows that the flag counts before the
    // name. With a single "Y" record the sort has nothing to compare, and the record must still be
    // printed.
    const std::vector<Case> cases = {
        {{{"Y", "AAA", "", "", "", ""}, {"T", "ZZZ", "", "", "", ""}, {"T", "MMM", "", "", "", ""}},
         {"ZZZ", "MMM", "AAA"}},
        {{{"N", "AAA", "", "", "", ""}, {"Y", "ZZZ", "", "", "", ""}}, {"ZZZ"}},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.write_mat(k.cs);
        f.run("A1NN");
        const auto text = f.text_file();
        for (std::size_t i = 0; i < k.names.size(); ++i) EXPECT_EQ(text[6 * i], p35(k.names[i]));
        // The slot after the last expected name must be blank, which shows that nothing more was
        // printed, such as the "N" record.
        EXPECT_EQ(text[6 * k.names.size()], p35(""));
    }
}

TEST(MatrixPrinter, SlotsRunDownTheColumnsOnEveryLayout) {
    struct Case {
        int columns;
        bool headings, accounts;
        int pages;
        std::string layout_line;  // "000000000": the defaults 25, 40 and 43 stay
    };
    const std::vector<Case> cases = {
        {3, true, true, 1, "045050010"},
        {3, false, false, 1, "045050010"},
        {2, true, false, 2, "045050010"},
        {2, false, true, 2, "045050010"},
        {1, true, true, 3, "045050010"},
        {1, false, false, 3, "045050010"},
        {3, false, true, 1, "000000000"},
        {2, true, true, 2, "000000000"},
        {1, true, false, 3, "000000000"},
        // One number changed alone; a two-column pitch under 35 prints no gap.
        {3, true, true, 1, "060000000"},
        {2, true, true, 2, "000030000"},
        {2, false, false, 2, "000030000"},
        {1, false, true, 3, "000000040"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.columns * 100 + k.headings * 10 + k.accounts) + " " +
                     k.layout_line);
        LayoutNumbers l{25, 40, 43};
        for (int n = 0; n < 3; ++n) {
            // A group of zeros means the default stays, so "060000000" gives 60, 40 and 43. The
            // expected numbers are worked out here from the same string that goes into the
            // description.
            const int given = std::stoi(k.layout_line.substr(3 * n, 3));
            if (given != 0) l[n] = given;
        }
        Fixture f(k.layout_line);
        const std::vector<Creditor> cs = realistic_case();
        f.write_mat(cs);
        const std::vector<Creditor> order = matrix_order(cs);
        const std::string keys = std::string("P") + char('0' + k.columns) +
                                 (k.headings ? "Y" : "N") + (k.accounts ? "Y" : "N");
        const auto lines = f.run(keys);
        const Shape s = shape(k.columns, k.headings);
        ASSERT_EQ(static_cast<int>(lines.size()), 2 + k.pages * s.page_length + 1);
        const int per_page = 9 * k.columns;
        for (int p = 0; p < k.pages; ++p) {
            const int page = 2 + p * s.page_length;
            // From the second page on, the wider layouts without headings start with the "<19>"
            // left over from the page before. The other layouts end their pages with a complete
            // line and carry nothing over.
            const bool carried_19 = !k.headings && k.columns > 1 && p > 0;
            const std::string first = lines[page];
            if (k.headings) {
                EXPECT_EQ(first.substr(0, 8), p == 0 ? "<7><18>U" : "<18>UNIT");
                // "PAGE  1 OF  3" is 13 characters long. The check holds as long as both numbers
                // have one digit, which they do in these cases.
                EXPECT_EQ(lines[page + 228].substr(lines[page + 228].size() - 13),
                          "PAGE  " + std::to_string(p + 1) + " OF  " + std::to_string(k.pages));
                EXPECT_EQ(lines[page + 238], "<11>");
            } else {
                EXPECT_EQ(first, std::string(p == 0 ? "<7>" : (carried_19 ? "<19>" : "")) + "<18>" +
                                     (k.columns == 1 ? " " : ""));
                EXPECT_EQ(lines[page + s.page_length - 1],
                          k.columns == 1 ? "<5><7><18><19><11>"
                                         : (k.columns == 2 ? "<5><7><18><11>" : "<18><11>"));
            }
            for (int slot = 0; slot < per_page; ++slot) {
                const int entry = p * per_page + slot;
                // The inverse of the model's formula: slot 13 is row 4 of the second column.
                const int row = slot % 9, col = slot / 9;
                const int at = page + s.first_block + row * 24;
                const std::string codes = row == 0 && k.columns < 3 ? "<8><20><1>" : "<1>";
                ASSERT_EQ(lines[at].substr(0, codes.size()), codes);
                const std::string& l1 = lines[at];
                const std::string& l2 = lines[at + 4];
                const std::size_t x = codes.size() + column_offset(k.columns, col, l);
                const std::size_t x2 = column_offset(k.columns, col, l);
                if (entry < static_cast<int>(order.size())) {
                    EXPECT_EQ(l1.substr(x, 35), p35(order[entry].name)) << entry;
                    EXPECT_EQ(l2.substr(x2, 35), second_line(order[entry], k.accounts)) << entry;
                } else {
                    EXPECT_EQ(l1.substr(x, 35), p35("")) << entry;
                }
                EXPECT_EQ(l1.size(),
                          codes.size() + column_offset(k.columns, k.columns - 1, l) + 35);
                EXPECT_EQ(lines[at + 20], "<2>");
            }
        }
        // Without headings in two or three columns the last page's "<19>" has no next page to join
        // and ends up in front of "<36>".
        EXPECT_EQ(lines.back(), k.headings || k.columns == 1 ? "<36>" : "<19><36>");
        expect_same_lines(f.t.m.printer.captured(),
                          expected_printout(f, order, k.columns, k.headings, k.accounts, l));
    }
}

TEST(MatrixPrinter, TwentyEightCreditorsInThreeColumnsMakeTwoPages) {
    Fixture f;  // layout number 1 stays 25: the gaps are negative and print no blanks
    std::vector<Creditor> cs;
    for (int i = 1; i <= 28; ++i) {
        char name[8];
        // Two digits keep the order of the names equal to the order of the numbers, so the slots
        // can be read off directly: C10 opens the second column and C28 the second page.
        std::snprintf(name, sizeof name, "C%02d", i);
        cs.push_back({"Y", name, "NONE", "NONE", "NONE", "NONE"});
    }
    f.write_mat(cs);
    const auto lines = f.run("P3YN");
    ASSERT_EQ(lines.size(), 2u + 2 * 239u + 1u);
    EXPECT_EQ(lines[2 + 12], "<1>  " + p35("C01") + p35("C10") + p35("C19"));
    EXPECT_EQ(lines[2 + 12 + 8 * 24], "<1>  " + p35("C09") + p35("C18") + p35("C27"));
    const int page2 = 2 + 239;
    EXPECT_EQ(lines[page2].substr(0, 8), "<18>UNIT");
    EXPECT_EQ(lines[page2 + 12], "<1>  " + p35("C28") + p35("") + p35(""));
    for (int r = 1; r < 9; ++r)
        EXPECT_EQ(lines[page2 + 12 + r * 24], "<1>  " + p35("") + p35("") + p35(""));
    EXPECT_EQ(lines[2 + 228], "<18>" + std::string(114, ' ') + "PAGE  1 OF  2");
    EXPECT_EQ(lines[page2 + 228], "<18>" + std::string(114, ' ') + "PAGE  2 OF  2");
}

// A page holds 27 entries in three columns, 18 in two and 9 in one: the count that fills a
// page exactly prints one page, one more entry opens a second page holding that entry alone.
TEST(MatrixPrinter, PageHoldsExactlyNineRowsOfEntries) {
    const struct {
        int columns, creditors, pages;
        bool headings;
    } cases[] = {
        {3, 27, 1, true}, {3, 28, 2, true},  {2, 18, 1, true},  {2, 19, 2, false},
        {1, 9, 1, true},  {1, 10, 2, false}, {3, 27, 1, false}, {1, 10, 2, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.columns) + " columns, " + std::to_string(k.creditors) +
                     " creditors" + (k.headings ? ", headings" : ""));
        Fixture f("045050010");
        std::vector<Creditor> cs;
        // Adding 100 gives each name three digits, so the names are already in sorted order and cs
        // can serve as the expected order without matrix_order. Plain numbers would put C10 before
        // C9.
        for (int i = 1; i <= k.creditors; ++i)
            cs.push_back({"Y", "C" + std::to_string(100 + i), "ACCT", "1 MAIN ST", "NONE", "NONE"});
        f.write_mat(cs);
        const auto lines =
            f.run(std::string("P") + char('0' + k.columns) + (k.headings ? "YN" : "NN"));
        const Shape s = shape(k.columns, k.headings);
        EXPECT_EQ(static_cast<int>(lines.size()), 2 + k.pages * s.page_length + 1);
        expect_same_lines(f.t.m.printer.captured(),
                          expected_printout(f, cs, k.columns, k.headings, false, {45, 50, 10}));
    }
}

TEST(MatrixPrinter, CaptionWiderThanItsRoomMeetsTheCaseNumber) {
    Fixture f;
    // Five characters more than the 90 places. Nothing is cut and no blanks are added, so the case
    // number follows at once, with only its own leading blanks between.
    f.cv.debtor_caption = std::string(95, 'C');
    f.write_mat({{"Y", "ONLY ONE", "A-1", "1 MAIN ST", "NONE", "NONE"}});
    const auto lines = f.run("P3YN");
    ASSERT_EQ(lines.size(), 2u + 239u + 1u);
    EXPECT_EQ(lines[7], "DEBTOR : " + std::string(95, 'C') + f.cv.case_number);
}

TEST(MatrixTextFile, OnlyTextInRowsOfFiveLinesAndASeparator) {
    struct Case {
        int columns;
        std::string gap, separator;
        int lines;
        bool accounts;
    };
    // Both three-column gaps take the one-column indent of 43; two columns the pitch of 40.
    const std::vector<Case> cases = {{3, std::string(8, ' '), " ", 54, true},
                                     {3, std::string(8, ' '), " ", 54, false},
                                     {2, std::string(5, ' '), "  ", 108, false},
                                     {1, "", "  ", 162, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.columns);
        // These layout numbers differ from the defaults on purpose of the check: with 45 and 50
        // the gaps would be 10 and 15 blanks, not the 8 and 5 expected here.
        Fixture f("045050010");  // the description file is not read in text-file mode
        // The old contents are all "x", a letter that none of the creditors on this matrix
        // contains. If the run added to the file instead of replacing it, the search for "x" below
        // would find them; "<" and ">" would betray printer codes.
        test::write_file(f.t.path("CASES/SMITH.ASC"), std::string(5000, 'x'));
        const std::vector<Creditor> cs = realistic_case();
        f.write_mat(cs);
        f.run(std::string("a") + char('0' + k.columns) + "y" + (k.accounts ? "y" : "n"));
        EXPECT_EQ(f.t.m.printer.captured(), "");
        const std::string raw = test::read_file(f.t.path("CASES/SMITH.ASC"));
        EXPECT_EQ(raw.find_first_of("<>x"), std::string::npos);
        const auto text = test::printed_lines(raw);
        ASSERT_EQ(static_cast<int>(text.size()), k.lines);
        EXPECT_TRUE(raw.ends_with(k.separator + "\r\n"));
        const std::vector<Creditor> order = matrix_order(cs);
        if (k.columns == 3 && k.accounts) {
            EXPECT_EQ(text[0], p35("WESTSIDE MEDICAL GROUP") + k.gap + p35("DELTA DENTAL") + k.gap +
                                   p35("MERCHANTS CREDIT"));
            EXPECT_EQ(text[1], p35("MED-77") + k.gap + p35("DD-5") + k.gap + p35("MC-310"));
            EXPECT_EQ(text[4], p35("NORFOLK VA 23510") + k.gap + p35("") + k.gap + p35(""));
        }
        if (k.columns == 3 && !k.accounts) {
            EXPECT_EQ(text[1],
                      p35("12 OAK ST") + k.gap + p35("5 TOOTH LN") + k.gap + p35("310 HIGH ST"));
            EXPECT_EQ(text[4], p35("") + k.gap + p35("") + k.gap + p35(""));
        }
        expect_same_lines(raw, expected_text(order, k.columns, k.accounts));
        for (int row = 0; row < k.lines / 6; ++row) {
            EXPECT_EQ(text[6 * row + 5], k.separator);
            const int page = row / 9;
            for (int c = 0; c < k.columns; ++c) {
                // The row counts through the whole file, so the page and the row on it are taken
                // out of it first. In two columns, row 11 and second column give 18 + 9 + 2 = 29,
                // past the 26 creditors, so the slot must be blank.
                const std::size_t entry = page * 9 * k.columns + c * 9 + row % 9;
                const std::size_t x = c * (35 + k.gap.size());
                const std::string want = entry < order.size() ? p35(order[entry].name) : p35("");
                EXPECT_EQ(text[6 * row].substr(x, 35), want) << row << " " << c;
                EXPECT_EQ(text[6 * row].size(), k.columns * 35 + (k.columns - 1) * k.gap.size());
            }
        }
    }
}

TEST(MatrixPrinter, WorkFilesAreReplacedAndDeleted) {
    Fixture f;
    {
        // A run that stops on an error (here a missing printer description) leaves its work
        // files; the next run builds them anew.
        Fixture e;
        // Five old creditors against one new one: any old entries left in the work files would
        // show up as extra blocks in the second run.
        std::vector<Creditor> five(5, {"T", "STALE", "S-1", "NONE", "NONE", "NONE"});
        e.write_mat(five);
        std::filesystem::remove(e.t.path("VISIBLE.DEV"));
        e.t.m.script_keys("P1NY");
        // The work files are already complete when the missing description stops the run. Their
        // sizes show it: five records of 626 bytes, and five blocks of 175.
        EXPECT_THROW(print_matrix(e.t.m, e.cv), RuntimeError);
        EXPECT_EQ(std::filesystem::file_size(e.t.path("MATTEMP.DAT")), 5u * 626u);
        EXPECT_EQ(std::filesystem::file_size(e.t.path("TRANSFER.MAT")), 5u * 175u);
        test::write_file(e.t.path("VISIBLE.DEV"), test::visible_codes_description());
        e.write_mat({{"T", "FRESH", "F-1", "NONE", "NONE", "NONE"}});
        const auto lines = e.run("P1NY");
        EXPECT_EQ(e.t.m.printer.captured().find("STALE"), std::string::npos);
        ASSERT_EQ(lines.size(), 2u + 239u + 1u);
        EXPECT_EQ(lines[2 + 22], "<8><20><1>" + std::string(43, ' ') + p35("FRESH"));
        EXPECT_FALSE(std::filesystem::exists(e.t.path("MATTEMP.DAT")));
        EXPECT_FALSE(std::filesystem::exists(e.t.path("TRANSFER.MAT")));
    }
    // What an interrupted run left behind.
    test::write_file(f.t.path("MATTEMP.DAT"), std::string(626 * 5, 'J'));
    test::write_file(f.t.path("TRANSFER.MAT"), std::string(175 * 5, 'J'));
    f.write_mat({{"Y", "ONLY ONE", "A-1", "1 MAIN ST", "NONE", "NONE"}});
    const auto lines = f.run("P1NY");
    EXPECT_FALSE(std::filesystem::exists(f.t.path("MATTEMP.DAT")));
    EXPECT_FALSE(std::filesystem::exists(f.t.path("TRANSFER.MAT")));
    // This works only because headings are off: the debtor line would print SMITH, JOHN Q and
    // bring in a J of its own.
    EXPECT_EQ(f.t.m.printer.captured().find('J'), std::string::npos);
    ASSERT_EQ(lines.size(), 2u + 239u + 1u);
    EXPECT_EQ(lines[2 + 22], "<8><20><1>" + std::string(43, ' ') + p35("ONLY ONE"));
    EXPECT_EQ(lines[2 + 22 + 24], "<1>" + std::string(43, ' ') + p35(""));
    f.run("A2NN");
    EXPECT_FALSE(std::filesystem::exists(f.t.path("MATTEMP.DAT")));
    EXPECT_FALSE(std::filesystem::exists(f.t.path("TRANSFER.MAT")));
}

TEST(MatrixPrinter, MissingCreditorFileGivesOnlyStartAndEnd) {
    Fixture f;
    // A missing creditor file counts as an empty one and is created by the run. No page is
    // printed, so the "<7>" meant for the first page runs straight into "<36>".
    EXPECT_EQ(f.run("P3YY"), (std::vector<std::string>{"<INIT>", "<35>", "<7><36>"}));
    EXPECT_TRUE(std::filesystem::exists(f.t.path("CASES/SMITH.MAT")));
    Fixture g;
    g.run("A3YY");
    EXPECT_EQ(test::read_file(g.t.path("CASES/SMITH.ASC")), "");
    EXPECT_EQ(g.t.m.printer.captured(), "");
    for (const Fixture* x : {&f, &g}) {
        EXPECT_FALSE(std::filesystem::exists(x->t.path("MATTEMP.DAT")));
        EXPECT_FALSE(std::filesystem::exists(x->t.path("TRANSFER.MAT")));
    }
}

TEST(MatrixPrinter, CanonPrinterStartsItsOwnWayAndDropsHeadingsInNarrowLayouts) {
    struct Case {
        char columns;
        bool headings;
    };
    for (const Case& k : std::vector<Case>{{'1', false}, {'2', false}, {'3', true}}) {
        SCOPED_TRACE(k.columns);
        Fixture f;
        // The description is looked up under the name of the printer type, so the fixture's
        // VISIBLE.DEV does not serve here.
        test::write_file(f.t.path("CANNONLR.DEV"), test::visible_codes_description());
        f.cv.printer_type = "CANNONLR";
        f.write_mat({{"T", "ONLY ONE", "A-1", "1 MAIN ST", "NONE", "NONE"}});
        const auto lines = f.run(std::string("P") + k.columns + "YY");
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "<INIT>");
        // The string is split because a hex escape takes in all hex digits that follow; written in
        // one piece, the 1 and the 5 would become part of the character code.
        EXPECT_EQ(lines[1],
                  "\x9b"
                  "15`");
        EXPECT_EQ(lines[2], "<35>");
        const bool has_heading =
            lines[3].find("UNITED STATES BANKRUPTCY COURT") != std::string::npos;
        // The answer to the headings question is "Y" in all three cases, yet headings appear only
        // in three columns. The two-column stream also ends as it does without headings, with the
        // left-over "<19>" before "<36>".
        EXPECT_EQ(has_heading, k.headings);
        EXPECT_EQ(f.t.m.printer.captured().find("CASE # ") != std::string::npos, k.headings);
        EXPECT_EQ(lines[lines.size() - 1], "<6>");
        EXPECT_EQ(lines[lines.size() - 2], k.headings || k.columns == '1' ? "<36>" : "<19><36>");
    }
}

TEST(MatrixPrompts, EachQuestionInTurnInBlackOnWhite) {
    struct Case {
        std::string keys, question;
        bool text_file;  // created right after the first answer
    };
    const std::vector<Case> cases = {
        {"", "SEND TO PRINTER OR ASCII FILE  A/P  ", false},
        {"a", "PRESS 1,2 OR 3 FOR NUMBER OF COLUMNS", true},
        {"P", "PRESS 1,2 OR 3 FOR NUMBER OF COLUMNS", false},
        {"p3", "INCLUDE HEADER/FOOTER   Y/N         ", false},
        {"A2n", "INCLUDE ACCOUNT NUMBERS Y/N         ", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        Fixture f;
        f.write_mat({{"Y", "ONLY ONE", "A-1", "1 MAIN ST", "NONE", "NONE"}});
        f.t.m.script_keys(k.keys);
        // The script ends while a question is waiting, so the exception leaves the screen just as
        // the user would see it at that moment.
        EXPECT_THROW(print_matrix(f.t.m, f.cv), ProgramEnd);
        const Screen& s = f.t.m.screen;
        // 20 blanks, 36 characters of question and 24 blanks fill the 80 columns of row 25.
        // Shorter questions are padded to 36, which covers the one before. The white ground spans
        // columns 21 to 56, and 57 is black again.
        EXPECT_EQ(s.row_text(25), blanks(20) + k.question + blanks(24));
        EXPECT_EQ(s.cell(25, 57).bg, 0);
        for (int c = 21; c <= 56; ++c) {
            EXPECT_EQ(s.cell(25, c).fg, 0) << c;
            EXPECT_EQ(s.cell(25, c).bg, 15) << c;
        }
        EXPECT_EQ(s.fg(), 15);
        EXPECT_EQ(s.bg(), 0);
        EXPECT_EQ(std::filesystem::exists(f.t.path("CASES/SMITH.ASC")), k.text_file);
        EXPECT_EQ(f.t.m.printer.captured(), "");
    }
}

TEST(MatrixPrompts, TakeOnlyTheirKeysAndBlankTheRow) {
    Fixture f;
    f.write_mat({{"Y", "ONLY ONE", "A-1", "1 MAIN ST", "NONE", "NONE"}});
    // Keys that a question does not take are ignored.
    f.t.m.script_keys("x1Y9p4A0yZ2nqN");
    print_matrix(f.t.m, f.cv);
    EXPECT_TRUE(f.t.m.script.empty());
    EXPECT_EQ(f.t.m.printer.captured().substr(0, 10), "<INIT>\r\n<3");
    const auto lines = test::printed_lines(f.t.m.printer.captured());
    // Two columns without headings, account number left out.
    ASSERT_EQ(lines.size(), 2u + 237u + 1u);
    EXPECT_EQ(lines[2 + 20], "<8><20><1>  " + p35("ONLY ONE") + std::string(5, ' ') + p35(""));
    EXPECT_EQ(lines[2 + 24], "  " + p35("1 MAIN ST") + std::string(5, ' ') + p35(""));
    EXPECT_EQ(f.t.m.screen.row_text(25).substr(20, 36), std::string(36, ' '));
    EXPECT_EQ(f.t.m.screen.cell(25, 21).fg, 15);
    EXPECT_EQ(f.t.m.screen.cell(25, 21).bg, 0);
}

TEST(MatrixPrinter, TenThousandCreditorsKeepTheLiteralExchangeOrder) {
    Fixture f;
    // "\x8e" (a letter of code page 437) sorts after every ASCII letter.
    const std::vector<std::string> names = {"SMITH BANK",
                                            "ACME",
                                            " LEADING",
                                            "acme",
                                            "ZED",
                                            "MIDDLE CO",
                                            "ACME ",
                                            "SMITH BANK",
                                            "\x8e"
                                            "BERG"};
    std::vector<std::string> recs, sort_names;
    for (int i = 0; i < 10000; ++i) {
        // Scatters nine names over the records, so that each occurs many times and far apart:
        // records 0, 1 and 2 take names 0, 8 and 7. "ACME" and "ACME " are the same once padded,
        // so they too are ordered only by the swaps.
        const std::string name = names[(i * 7919 + i / 13) % names.size()];
        const std::string id = std::to_string(i);
        recs.push_back(mat_record({"Y", name, id, "NONE", "NONE", "NONE"}));
        sort_names.push_back(p35(name));
    }
    test::write_records(f.t.path("CASES/SMITH.MAT"), recs);
    const auto start = std::chrono::steady_clock::now();
    f.run("A1NY");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto text = f.text_file();
    const std::vector<std::size_t> want = reference_exchange_order(sort_names);
    // 10000 creditors at nine a page need 1112 pages, which is 10008 slots of six lines.
    ASSERT_EQ(text.size(), 6u * 10008u);
    for (std::size_t k = 0; k < want.size(); ++k) {
        ASSERT_EQ(text[6 * k], sort_names[want[k]]) << k;
        // The account number is the record's place in the file, so this line checks which of many
        // equal names stands here, not just that the name is right.
        ASSERT_EQ(text[6 * k + 1], p35(std::to_string(want[k]))) << k;
    }
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer build runs several times slower; the limit is for the program as shipped.
    EXPECT_LT(seconds, 5.0);
#else
    (void)seconds;
#endif
}

}  // namespace
}  // namespace fd
