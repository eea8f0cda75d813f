#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/creditors/summary.hpp"
#include "output/numbers.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// A form text whose lines name their place: the captions end in ": " so that the amounts
// follow them directly.
std::string form_text(int lines) {
    // Numbered captions show which line of the form text was printed where, so a skipped or
    // repeated line is seen at once. The lines end in CR LF, which must not reach the output.
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "TEXT LINE " + std::to_string(i) + ": \r\n";
    return text;
}

// Writes the form text but none of the case files; MissingCaseFilesGiveZeroTotals relies on that.
// A test that needs another form text writes over it or removes it before run().
struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "07", "AMENDED") {
        test::write_file(t.path("DBTPTSUM.OVL"), form_text(30));
    }
    void case_record(const std::map<int, std::string>& fields) {
        test::write_file(t.path("CASES/SMITH.BSC"),
                         test::record_with(bsc_table(), reclen::bsc, fields));
    }
    // Creditors as flags for and A-3 ("X" or blank) and a claim.
    void creditors(const std::vector<std::array<std::string, 4>>& cs) {
        // The four texts of a creditor go to fields 14, 15 and 16, the flags behind the first
        // three debt totals, and 36, the claim.
        std::vector<std::string> recs;
        for (const auto& c : cs)
            recs.push_back(test::record_with(
                mat_table(), reclen::mat,
                {{2, "CREDITOR"}, {14, c[0]}, {15, c[1]}, {16, c[2]}, {36, c[3]}}));
        test::write_records(t.path("CASES/SMITH.MAT"), recs);
    }
    // Property items as category and market value.
    void property(const std::vector<std::pair<std::string, std::string>>& items) {
        std::vector<std::string> recs;
        for (const auto& [category, value] : items)
            recs.push_back(
                test::record_with(exp_layout(), reclen::exp, {{3, category}, {5, value}}));
        test::write_records(t.path("CASES/SMITH.EXP"), recs);
    }
    // When the form throws, nothing is returned; the error tests read the captured printer text
    // themselves.
    std::vector<std::string> run() {
        print_summary(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// The smallest record for a single signer: field 29 at "NONE" is what rules out a joint debtor.
const std::map<int, std::string> individual = {{7, "SMITH"}, {8, "JOHN"}, {9, "Q"}, {29, "NONE"}};

// The amount line of the form text's line `k`.
std::string amount_line(int k, const std::string& cell) {
    // `cell` is the amount set right in ten columns, so a wrong width fails as well as a wrong
    // sum.
    return blanks(21) + "TEXT LINE " + std::to_string(k) + ": " + cell;
}

// at() throws past the end, so output that is too short fails the test instead of reading beyond
// the vector.
void expect_empty(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) EXPECT_EQ(lines.at(i), "") << i;
}

// Debts: flag 14 gives 100 + 200.25 = 300.25, flag 15 gives 1500.5 and flag 16 gives 200.25 + 75 =
// 275.25. Their total is 2076, with the 200.25 in it twice and the unflagged 999 left out.
// Property: 52000 + 50.5 + 5 = 52055.5, without the 1000, 7, 3 and 11 of the other categories.
// Amounts print without trailing zeros.
TEST(Summary, PageLineByLine) {
    Fixture f;
    f.case_record(individual);
    // Records 1 and 2 count like the others; a creditor on counts in both.
    f.creditors({{"X", "", "", "100"},
                 {"", "X", "", "1500.50"},
                 {"X", "", "X", "200.25"},
                 {"", "", "X", "  75"},
                 {"", "", "", "999"}});
    // Category 0 and numbers past 22 belong to no printed total; a text without a number is 0.
    f.property({{" 1", "52000.00"},
                {" 2", "40.00"},
                {" 2", "10.50"},
                {"22", "5"},
                {"23", "1000"},
                {" 0", "7"},
                {"AB", "3"},
                {"-1", "11"}});
    const auto lines = f.run();
    // Fixes the length before the indexes below are used; the last of them is 230.
    ASSERT_EQ(lines.size(), 231u);
    EXPECT_EQ(lines[0], "<INIT>");
    EXPECT_EQ(lines[1],
              "<7><18>UNITED STATES BANKRUPTCY COURT" + blanks(77) + "SUMMARY DEBTS/PROPERTY");
    EXPECT_EQ(lines[2], blanks(50) + "AMENDED" + blanks(18));
    EXPECT_EQ(lines[4], "EASTERN DISTRICT OF VIRGINIA" + blanks(94) + "PAGE 01");
    EXPECT_EQ(lines[4].find("PAGE 01"), 122u);
    EXPECT_EQ(lines[7], blanks(13) + "93-10442");
    EXPECT_EQ(lines[8], "<14>");
    EXPECT_EQ(lines[9], blanks(20) + "SUMMARY OF DEBTS AND PROPERTY");
    EXPECT_EQ(lines[12], "<19>");
    EXPECT_EQ(lines[13], "<15>");
    EXPECT_EQ(lines[14], blanks(41) + "(FROM THE STATEMENTS OF THE DEBTOR IN SCHEDULES A AND B)");
    EXPECT_EQ(lines[17], "<18>");
    EXPECT_EQ(lines[18], blanks(64) + "DEBTS");
    EXPECT_EQ(lines[19], "<19>");
    EXPECT_EQ(lines[25], amount_line(1, "    300.25"));
    EXPECT_EQ(lines[30], amount_line(2, "    1500.5"));
    EXPECT_EQ(lines[35], amount_line(3, "    275.25"));
    EXPECT_EQ(lines[40], amount_line(4, "      2076"));
    EXPECT_EQ(lines[46], "<18>");
    EXPECT_EQ(lines[47], blanks(63) + "PROPERTY");
    EXPECT_EQ(lines[48], "<19>");
    EXPECT_EQ(lines[54], amount_line(5, "     52000"));
    EXPECT_EQ(lines[59], amount_line(6, "      50.5"));
    for (int c = 3; c <= 21; ++c)
        EXPECT_EQ(lines[static_cast<std::size_t>(54 + 5 * (c - 1))],
                  amount_line(c + 4, "         0"));
    EXPECT_EQ(lines[159], amount_line(26, "         5"));
    EXPECT_EQ(lines[164], amount_line(27, "   52055.5"));
    EXPECT_EQ(lines[170], std::string(126, '-'));
    EXPECT_EQ(lines[174], blanks(25) + "TEXT LINE 28: ");
    EXPECT_EQ(lines[180], "INDIVIDUAL:  I, JOHN Q SMITH certify");
    EXPECT_EQ(lines[184], "TEXT LINE 29: ");
    EXPECT_EQ(lines[188], "TEXT LINE 30: ");
    EXPECT_EQ(lines[199], std::string(45, '_'));
    EXPECT_EQ(lines[203], "(Signature)");
    EXPECT_EQ(lines[224], test::footer_case_line(f.cv.case_number));
    EXPECT_EQ(lines[228], "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****");
    EXPECT_EQ(lines[230], "<11>");
    for (std::size_t i : {3u, 5u, 6u, 10u, 11u, 15u, 16u}) EXPECT_EQ(lines[i], "") << i;
    expect_empty(lines, 20, 5);
    for (std::size_t at : {26u, 31u, 36u}) expect_empty(lines, at, 4);
    expect_empty(lines, 41, 5);
    expect_empty(lines, 49, 5);
    for (std::size_t at = 55; at < 164; at += 5) expect_empty(lines, at, 4);
    expect_empty(lines, 165, 5);
    expect_empty(lines, 171, 3);
    expect_empty(lines, 175, 5);
    expect_empty(lines, 181, 3);
    expect_empty(lines, 185, 3);
    expect_empty(lines, 189, 10);
    expect_empty(lines, 200, 3);
    expect_empty(lines, 204, 20);
}

// The case record decides the wording and the number of signatures. Field 62 makes a partnership
// and 63 or 64 a corporation, whose signer is followed by the title in field 5 without its
// trailing blanks. Field 52 at "Y" overrides these boxes. A missing middle name leaves two blanks,
// as in "MARY  SMITH".
TEST(Summary, DeclarationBySignerAndJointCase) {
    const std::string joint_debtor =
        "JOINT INDIVIDUAL:  I, JOHN Q SMITH and I, MARY  SMITH certify";
    struct Case {
        const char* what;
        std::map<int, std::string> fields;
        std::string opening;
        bool joint_signature;
        std::size_t lines;  // with the initialisation line
    };
    const std::vector<Case> cases = {
        {"joint", {{29, "SMITH"}, {30, "MARY"}}, joint_debtor, true, 236},
        {"corporation",
         {{5, "PRESIDENT   "}, {29, "NONE"}, {63, "X"}},
         "CORPORATION:  I, JOHN Q SMITH PRESIDENT certify",
         false,
         231},
        {"corporation by field 64",
         {{5, "SECRETARY"}, {29, "NONE"}, {64, "X"}},
         "CORPORATION:  I, JOHN Q SMITH SECRETARY certify",
         false,
         231},
        // A partnership with a joint debtor: one signature, then the joint case's 8 lines.
        {"partnership, joint",
         {{29, "SMITH"}, {30, "MARY"}, {62, "X"}},
         "PARTNERSHIP:  I, JOHN Q SMITH certify",
         false,
         221},
        // A wage earner is an individual whatever the boxes say.
        {"wage earner",
         {{29, "NONE"}, {52, "Y"}, {63, "X"}},
         "INDIVIDUAL:  I, JOHN Q SMITH certify",
         false,
         231},
        {"wage earner, joint",
         {{29, "SMITH"}, {30, "MARY"}, {52, "Y"}, {62, "X"}},
         joint_debtor,
         true,
         236},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        std::map<int, std::string> fields = {{7, "SMITH"}, {8, "JOHN"}, {9, "Q"}};
        // insert() keeps keys already present, so a case can add fields but not change 7 to 9.
        fields.insert(k.fields.begin(), k.fields.end());
        f.case_record(fields);
        const auto lines = f.run();
        ASSERT_EQ(lines.size(), k.lines);
        EXPECT_EQ(lines[180], k.opening);
        EXPECT_EQ(lines[203], "(Signature)");
        expect_empty(lines, 204, 2);
        // First line after the first signature and its two empty lines. A joint signature takes 15
        // more lines, which moves this to 221.
        std::size_t footer = 206;
        if (k.joint_signature) {
            expect_empty(lines, 206, 10);
            EXPECT_EQ(lines[216], std::string(45, '_'));
            expect_empty(lines, 217, 3);
            EXPECT_EQ(lines[220], "(Signature of joint debtor)");
            footer = 221;
        }
        // What lies between the signatures and the seven footer lines. The partnership case has
        // 221 - 7 - 206 = 8. The length check above keeps this unsigned subtraction from wrapping.
        const std::size_t filler = lines.size() - 7 - footer;
        // The filler follows field 29, not the signatures printed: 18 lines without a joint
        // debtor, 8 with one. That is why the joint partnership, with a single signature, gives
        // the shortest output.
        EXPECT_EQ(filler, fields.at(29) == "NONE" ? 18u : 8u);
        expect_empty(lines, footer, filler);
        EXPECT_EQ(lines[footer + filler], test::footer_case_line(f.cv.case_number));
        EXPECT_EQ(lines.back(), "<11>");
    }
}

// Missing files count as empty ones: the totals are 0, and the run leaves all three files behind
// with no bytes in them. The output has the 236 lines of a joint case plus the "<6>" that CANNONLR
// gets at the end.
TEST(Summary, MissingCaseFilesGiveZeroTotals) {
    Fixture f("CANNONLR");
    const auto lines = f.run();
    ASSERT_EQ(lines.size(), 237u);
    for (int k = 1; k <= 27; ++k) {
        const std::size_t at = k <= 4 ? 25 + 5 * (k - 1) : 54 + 5 * (k - 5);
        EXPECT_EQ(lines[at], amount_line(k, "         0")) << k;
    }
    // Only "NONE" says there is no joint debtor: a blank case record is a joint one.
    EXPECT_EQ(lines[180], "JOINT INDIVIDUAL:  I,    and I,    certify");
    EXPECT_EQ(lines[235], "<11>");
    EXPECT_EQ(lines[236], "<6>");
    for (const char* ext : {".MAT", ".EXP", ".BSC"}) {
        const auto p = f.t.path(std::string("CASES/SMITH") + ext);
        ASSERT_TRUE(std::filesystem::exists(p)) << ext;
        EXPECT_EQ(std::filesystem::file_size(p), 0u) << ext;
    }
}

// The two HP printers get 26 blanks before the title, the plain one 20. Printer names are compared
// with their padding to eight characters.
TEST(Summary, TitleIndentByPrinter) {
    for (const std::string printer : {"HPLASRII", "HPDSKJET", "PLAIN   "}) {
        SCOPED_TRACE(printer);
        Fixture f(printer);
        f.case_record(individual);
        const auto lines = f.run();
        EXPECT_EQ(lines[9],
                  blanks(printer == "PLAIN   " ? 20 : 26) + "SUMMARY OF DEBTS AND PROPERTY");
        EXPECT_EQ(lines.back(), "<11>");
    }
}

// Checks both the error code and what had been printed by then, which shows when the form text is
// opened and read.
TEST(Summary, FormTextErrors) {
    {
        // Nothing but "<INIT>" may come out, so the form text has to be opened before the first
        // line of the page is printed.
        Fixture f;
        f.case_record(individual);
        std::filesystem::remove(f.t.path("DBTPTSUM.OVL"));
        try {
            f.run();
            // FAIL() returns from the test, so the checks after the try block run only when the
            // error was thrown.
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::file_not_found);
        }
        EXPECT_EQ(test::printed_lines(f.t.m.printer.captured()),
                  std::vector<std::string>{"<INIT>"});
    }
    {
        // Ten lines: the debt captions, their total and six categories are printed.
        Fixture f;
        f.case_record(individual);
        test::write_file(f.t.path("DBTPTSUM.OVL"), form_text(10));
        try {
            f.run();
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::input_past_end);
        }
        const auto lines = test::printed_lines(f.t.m.printer.captured());
        ASSERT_EQ(lines.size(), 84u);
        EXPECT_EQ(lines[79], amount_line(10, "         0"));
        expect_empty(lines, 80, 4);
    }
}

// The shipped form text: 30 lines, and the amounts of all captions stand in one column.
TEST(Summary, ShippedFormTextLinesUpTheAmounts) {
    // Without creditor and property files each total is 0, so the amount cells are alike and a
    // difference in line length can only come from the captions.
    Fixture f;
    f.case_record(individual);
    // Replaces the numbered text that the fixture wrote.
    test::write_file(
        f.t.path("DBTPTSUM.OVL"),
        test::read_file(std::filesystem::path(FORMDECK_SOURCE_DIR) / "install" / "DBTPTSUM.OVL"));
    const auto lines = f.run();
    ASSERT_EQ(lines.size(), 231u);
    std::vector<std::size_t> amounts;
    for (std::size_t at = 25; at <= 40; at += 5) amounts.push_back(at);
    for (std::size_t at = 54; at <= 164; at += 5) amounts.push_back(at);
    for (std::size_t at : amounts) {
        // Equal lengths together with a ten-character cell at the end of the line mean that the
        // amounts start in the same column.
        EXPECT_EQ(lines[at].size(), lines[25].size()) << at;
        EXPECT_EQ(lines[at].substr(lines[at].size() - 10), "         0") << at;
    }
    EXPECT_LE(lines[25].size(), 132u);
    for (std::size_t at : {174u, 184u, 188u}) {
        EXPECT_NE(lines[at], "") << at;
        EXPECT_LE(lines[at].size(), 132u) << at;
    }
}

}  // namespace
}  // namespace fd
