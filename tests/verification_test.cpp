/*
 * Prints the creditor matrix verification for several made-up cases and compares the captured
 * stream with the expected page, line by line. Each case writes a record file, prints on a machine
 * set up for one printer type, and splits the output at CR LF. The cases differ in printer, names,
 * caption and case number, so only the lines that depend on these are computed; the others are
 * fixed text at fixed indexes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/creditors/verification.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "13", "AMENDED") {}
    // The record has to be on disk before the print.
    std::vector<std::string> run(const std::map<int, std::string>& fields) {
        test::write_file(t.path("CASES/SMITH.BSC"),
                         test::record_with(bsc_table(), reclen::bsc, fields));
        print_verification(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// The "|" of the caption box closes both name lines in column 74.
std::string name_line(const std::string& name) {
    // 60 + 13 = 73 columns come before the bar: "SMITH, JOHN Q" has 13 characters and gets 47
    // blanks, then 13 more. A name over 60 characters would make the first count negative, so the
    // test builds that line itself.
    return name + blanks(60 - static_cast<int>(name.size())) + blanks(13) + "|";
}

TEST(Verification, PageLineByLine) {
    struct Case {
        std::string printer;
        std::map<int, std::string> fields;
        std::string name_1, name_2, number, joint_line;
    };
    const std::string caption = pad("ACME HOLDINGS, INC.", 45);
    const std::string long_last(30, 'L'), long_first(30, 'F');
    // "NONE" stands for no value: in field 4 the number prints as 21 blanks, in 29 the joint
    // debtor's line stays empty, in 105 the debtor's own name is printed. The last case leaves
    // field 4 out and expects the same blanks.
    const std::vector<Case> cases = {
        {"VISIBLE ",
         {{4, "93-10442"}, {7, "SMITH"}, {8, "JOHN"}, {9, "Q"}, {29, "NONE"}, {105, "NONE"}},
         "SMITH, JOHN Q",
         "    ",
         pad("93-10442", 21),
         ""},
        {"HPLASRII",
         {{4, "NONE"},
          {7, "SMITH"},
          {8, "JOHN"},
          {9, "Q"},
          {29, "SMITH"},
          {30, "MARY"},
          {105, "NONE"}},
         "SMITH, JOHN Q",
         "SMITH, MARY ",
         blanks(21),
         "Joint Debtor_______________________________________________"},
        // The caption replaces the debtor's name but not the joint debtor's.
        {"CANNONLR",
         {{4, "93-10442"},
          {7, "SMITH"},
          {8, "JOHN"},
          {29, "JONES"},
          {30, "MARY"},
          {31, "K"},
          {105, "ACME HOLDINGS, INC."}},
         caption,
         "JONES, MARY K",
         pad("93-10442", 21),
         "Joint Debtor_______________________________________________"},
        // A name line longer than 60 characters is printed whole, the box line after it.
        {"HPDSKJET",
         {{7, long_last}, {8, long_first}, {9, "MIDDLE"}, {29, "NONE"}, {105, "NONE"}},
         long_last + ", " + long_first + " MIDDLE",
         "    ",
         blanks(21),
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.printer + " " + k.name_1);
        // The printer type is fixed at construction, so each case needs its own fixture.
        Fixture f(k.printer);
        const auto lines = f.run(k.fields);
        const bool canon = k.printer == "CANNONLR";
        // This must be an ASSERT: the checks below index up to the last line, and a shorter vector
        // would be read past its end.
        ASSERT_EQ(lines.size(), canon ? 225u : 224u);
        EXPECT_EQ(lines[0], "<INIT>");
        EXPECT_EQ(lines[1],
                  "<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA");
        EXPECT_EQ(lines[2], blanks(75) + "AMENDED                  ");
        EXPECT_EQ(lines[3], "<19>");
        EXPECT_EQ(lines[6], "<3>");
        EXPECT_EQ(lines[7], "IN RE:");
        EXPECT_EQ(lines[10], "<4>");
        const std::string& n1 = k.name_1;
        // The long name has 30 + 2 + 30 + 7 = 69 characters, which moves the bar from column 74 to
        // 83.
        EXPECT_EQ(lines[11], n1.size() > 60 ? n1 + blanks(13) + "|" : name_line(n1));
        EXPECT_EQ(lines[13], blanks(73) + "|" + blanks(30) + k.number);
        EXPECT_EQ(lines[14], name_line(k.name_2));
        EXPECT_EQ(lines[15], blanks(100) + std::string(28, '_') + "<3>");
        EXPECT_EQ(lines[18], blanks(100) + "        CASE NUMBER");
        EXPECT_EQ(lines[21], "<4><14><18>");
        EXPECT_EQ(lines[42], blanks(k.printer == "HPLASRII" || k.printer == "HPDSKJET" ? 20 : 14) +
                                 "VERIFICATION OF CREDITOR MATRIX<19><15>");
        EXPECT_EQ(lines[63],
                  "    The above named Debtor(s) hereby verifies that the attached list of "
                  "creditors is true and correct to the best of");
        EXPECT_EQ(lines[68], "my(our) knowledge and belief.");
        EXPECT_EQ(lines[89], "Date:" + std::string(43, '_'));
        EXPECT_EQ(lines[110], "Debtor " + std::string(53, '_'));
        EXPECT_EQ(lines[131], k.joint_line);
        // These loops cover the indexes between the printed lines, so text on a line that should
        // be empty fails too.
        for (int i : {4, 5, 8, 9, 12, 16, 17, 19, 20}) EXPECT_EQ(lines[i], "") << i;
        for (int from : {22, 43, 69, 90, 111})
            for (int i = from; i < from + 20; ++i) EXPECT_EQ(lines[i], "") << i;
        for (int i = 64; i < 68; ++i) EXPECT_EQ(lines[i], "") << i;
        for (int i = 132; i < 217; ++i) EXPECT_EQ(lines[i], "") << i;
        // The footer takes its number from cv, not from field 4: it is expected even where the
        // record's number prints blank.
        EXPECT_EQ(lines[217], "CASE # " + f.cv.case_number + blanks(49) +
                                  "      Tidewell Ink    -FULL DOCKET DESK- " +
                                  std::string(maker_telephone));
        EXPECT_EQ(lines[218], "");
        EXPECT_EQ(lines[219], "");
        EXPECT_EQ(lines[220], "<3>");
        // The same name is expected for each case, even where the record holds another debtor or a
        // caption.
        EXPECT_EQ(lines[221], "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 13 *****");
        EXPECT_EQ(lines[222], "<4>");
        EXPECT_EQ(lines[223], "<11>");
        if (canon) {
            EXPECT_EQ(lines[224], "<6>");
        }
    }
}

}  // namespace
}  // namespace fd
