/*
 * Prints the business income schedule into a captured printer and compares the page with lines
 * built by hand. Each test makes a SmithCase, writes the form text, the case record and in most
 * tests the .IN2 record, then calls print_income_business. Field values are "B" and captions "T"
 * plus a number, so a failure shows which field or caption went astray. Blank values do not
 * shorten the page, so the later tests look lines up by a fixed index; a line added to the page
 * moves the indexes after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/statements/income_business.hpp"
#include "output/page_footer.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// The business income record laid out by hand: source 40, 21 fields of 10, five further
// expenses of 50 and 10, three totals of 10; field k holds "B" + k unless given.
std::string in2_record(const std::map<int, std::string>& given = {}) {
    // The widths add up to 40 + 210 + 5 * 60 + 30 = 580 characters; one wrong width would shift
    // all the fields behind it.
    std::string r;
    for (int k = 1; k <= 35; ++k) {
        // From 23 to 31 the odd fields are the 50-wide descriptions and the even ones their
        // amounts: 23 is 50 wide, 24 is 10.
        const int width = k == 1 ? 40 : (k >= 23 && k <= 31 && k % 2 == 1) ? 50 : 10;
        const auto it = given.find(k);
        // A given value is padded like a default one, so an override does not move the fields
        // after it.
        r += pad(it != given.end() ? it->second : "B" + std::to_string(k), width);
    }
    return r;
}
// Expected text of a field left at its default. The width has to be the one in2_record uses, 40
// for field 1 and 50 for the descriptions, or the padding differs.
std::string value(int k, int width = 10) {
    return pad("B" + std::to_string(k), width);
}

// "T1 " to "T23 ": the two titles and the captions, each saying which line it is.
void install_texts(test::SmithCase& c, int lines) {
    std::string text;
    // The blank after the number reaches the printed line, so "T3 " is followed directly by the
    // value of field 3.
    for (int n = 1; n <= lines; ++n) text += "T" + std::to_string(n) + " \r\n";
    test::write_file(c.t.path("INC-CORP.OVL"), text);
}

// Both records must be written before the print call. The values in c.cv go in as the test left
// them, so a test that wants a case number sets it first.
std::vector<std::string> run(test::SmithCase& c, const std::map<int, std::string>& bsc,
                             const std::string& in2) {
    c.case_record(bsc);
    test::write_file(c.file(".IN2"), in2);
    print_income_business(c.t.m, c.cv);
    return test::printed_lines(c.t.m.printer.captured());
}

// With NONE in field 105 the caption name is put together from fields 7 to 9, and the second name
// from 29 to 31.
const std::map<int, std::string> joint_case = {
    {3, "999-01-2345"},  {4, "93-10442"}, {7, "SMITH"}, {8, "JOHN"}, {9, "Q"},
    {28, "999-02-6789"}, {29, "SMITH"},   {30, "MARY"}, {31, "K"},   {105, "NONE"}};

// The caption the business and corporation schedules print alike, from code 7 to code 18.
std::vector<std::string> business_caption(const std::string& name_1, const std::string& name_2,
                                          const std::string& number) {
    // Each row with a bar has 73 characters before it (60 + 11 + 2 beside a name), so the bars
    // line up in column 74. The caption is 23 lines long and follows "<INIT>", which puts the
    // first title at index 24.
    test::LineList l;
    l({"<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA", "<19>",
       blanks(75) + pad("FIRST DRAFT", 25)})
        .E(2)({"<3>", "IN RE:"})
        .E(2)({"<4>", pad(name_1, 60) + blanks(11) + "  |"})
        .E()({blanks(73) + "|" + blanks(30) + number, pad(name_2, 60) + blanks(11) + "  |",
              blanks(100) + std::string(28, '_') + "<3>"})
        .E(2)({blanks(100) + "        CASE NUMBER"})
        .E(2)({"<4>", "<14>", "<18>"});
    return l.lines;
}

// E(n) stands for n empty lines. Captions 3 to 23 carry the number of the field beside them; field
// 2 is in the record but on no line of the page.
std::vector<std::string> joint_page() {
    test::LineList l;
    l({"<INIT>"}).add(business_caption("SMITH, JOHN Q", "SMITH, MARY K", pad("93-10442", 21)));
    l({blanks(13) + "T1 "}).E(4)({blanks(19) + "T2 ", "<15>", "<19>"}).E(6);
    const std::string in = blanks(15);
    l({"<18>" + in + "CURRENT MONTHLY INCOME:<19>"}).E(5);
    l({in + "     Source of income is...> " + value(1, 40)}).E(10);
    l({in + blanks(56) + "Total monthly income   $" + value(33)}).E(10);
    l({"<18>" + in + "CURRENT MONTHLY EXPENSES:<19>"}).E(5);
    // Twenty items of four lines each fill the indexes 72 to 151, so T23 stands at 152.
    for (int k = 3; k <= 22; ++k) l({in + "T" + std::to_string(k) + " " + value(k)}).E(3);
    l({in + "T23 " + value(23, 50) + "..........$" + value(24)}).E(3);
    // These four expenses have no caption from the form text. Their 34 + 50 + 10 characters before
    // the "$" bring the amounts into the column of the totals, while the T23 line above has its
    // "$" further left.
    for (int k = 25; k <= 31; k += 2)
        l({blanks(34) + value(k, 50) + "..........$" + value(k + 1)}).E(k == 31 ? 10 : 3);
    l({in + blanks(54) + "Total monthly expenses   $" + value(34)}).E(5);
    l({in + blanks(48) + "Net monthly profit or (-) loss $" + value(35)}).E(5);
    l({"Executed on" + std::string(38, '_')}).E(15)({"Debtor" + std::string(43, '_')}).E(15);
    l({"Spouse" + std::string(43, '_')}).E(10);
    l({"CASE # " + pad("93-10442", 21) + blanks(49) + "      Tidewell Ink    -FULL DOCKET DESK- " +
       std::string(maker_telephone)})
        .E(2)({"<3>", "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****", "<4>", "<11>"});
    return l.lines;
}

TEST(IncomeBusiness, JointCaseLineByLine) {
    test::SmithCase c;
    c.cv.case_number = pad("93-10442", 21);
    c.cv.debtor_caption = "SMITH, JOHN Q";
    install_texts(c, 23);
    const auto lines = run(c, joint_case, in2_record());
    const auto expected = joint_page();
    // A different length ends the test here, because the loop uses the same index for both
    // vectors.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // The totals and further expenses put their "$" in column 95.
    for (std::size_t i : {55u, 156u, 160u, 164u, 168u, 179u, 185u})
        EXPECT_EQ(lines[i].find('$'), 94u) << i;
}

TEST(IncomeBusiness, CaptionCasesAndPrinters) {
    struct Case {
        const char* what;
        std::string printer;
        std::map<int, std::string> bsc;
        std::string name_1, name_2;
        bool spouse_line;
    };
    const std::vector<Case> cases = {
        {"single debtor: blank name, no spouse signature",
         "VISIBLE",
         {{3, "999-01-2345"},
          {4, "NONE"},
          {7, "DOE"},
          {8, "JANE"},
          {9, "A"},
          {29, "NONE"},
          {105, "NONE"}},
         "DOE, JANE A",
         "    ",
         false},
        {"a spouse without a last name still signs",
         "HPLASRII",
         {{7, "DOE"}, {8, "JANE"}, {29, ""}, {30, "MARY"}, {105, "ACME SUPPLY"}},
         "ACME SUPPLY",
         ", MARY ",
         true},
        {"CANNONLR ends with code 6",
         "CANNONLR",
         {{7, "DOE"}, {8, "JANE"}, {29, "DOE"}, {30, "JIM"}, {105, "NONE"}},
         "DOE, JANE ",
         "DOE, JIM ",
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        test::SmithCase c(k.printer);
        install_texts(c, 23);
        const auto lines = run(c, k.bsc, in2_record({{35, "-125.50"}, {33, "NONE"}, {1, "NONE"}}));
        const bool canon = k.printer == "CANNONLR";
        // Without a spouse the signature line is dropped but the empty lines around it stay,
        // giving 240; the code 6 of CANNONLR is one line more.
        ASSERT_EQ(lines.size(), 240u + (k.spouse_line ? 1 : 0) + (canon ? 1 : 0));
        // No social security number, whatever the case record holds.
        const auto caption = business_caption(k.name_1, k.name_2, blanks(21));
        for (std::size_t i = 0; i < caption.size(); ++i) EXPECT_EQ(lines[i + 1], caption[i]) << i;
        // HPLASRII gets both titles six columns further right.
        const bool hp = k.printer == "HPLASRII";
        EXPECT_EQ(lines[24], blanks(hp ? 19 : 13) + "T1 ");
        EXPECT_EQ(lines[29], blanks(hp ? 25 : 19) + "T2 ");
        // Values print as stored: a negative net result, a NONE source, a NONE total.
        EXPECT_EQ(lines[44], blanks(15) + "     Source of income is...> " + pad("NONE", 40));
        EXPECT_EQ(lines[55], blanks(71) + "Total monthly income   $" + pad("NONE", 10));
        EXPECT_EQ(lines[185], blanks(63) + "Net monthly profit or (-) loss $" + pad("-125.50", 10));
        EXPECT_EQ(lines[207], "Debtor" + std::string(43, '_'));
        EXPECT_EQ(lines[223], k.spouse_line ? "Spouse" + std::string(43, '_') : "");
        EXPECT_EQ(lines.back(), canon ? "<6>" : "<11>");
    }
}

// No .IN2 file is written here. Printing creates it with zero bytes and prints each value as
// blanks of its width, so the page keeps the 241 lines of a joint case.
TEST(IncomeBusiness, MissingRecordPrintsEmptyValues) {
    test::SmithCase c;
    install_texts(c, 23);
    c.case_record(joint_case);
    print_income_business(c.t.m, c.cv);
    const auto lines = test::printed_lines(c.t.m.printer.captured());
    ASSERT_EQ(lines.size(), 241u);
    EXPECT_EQ(lines[55], blanks(71) + "Total monthly income   $" + blanks(10));
    EXPECT_EQ(lines[72], blanks(15) + "T3 " + blanks(10));
    EXPECT_EQ(std::filesystem::file_size(c.file(".IN2")), 0u);
}

// Captions are read while the page prints, so the count of printed lines tells where reading
// stopped. Without the file only "<INIT>" is out; with one line the page ends after T1 at index 24
// and its four empty lines, 29 in all.
TEST(IncomeBusiness, FormTextErrors) {
    struct Case {
        int lines;  // -1: no form text
        int code;
        std::size_t printed;
    };
    // 22 lines: the page stops where line 23 would be read, after the twentieth item.
    for (const Case k : {Case{-1, err::file_not_found, 1}, Case{1, err::input_past_end, 29},
                         Case{22, err::input_past_end, 152}}) {
        SCOPED_TRACE(k.lines);
        test::SmithCase c;
        if (k.lines >= 0) install_texts(c, k.lines);
        c.case_record(joint_case);
        try {
            print_income_business(c.t.m, c.cv);
            // Reports a call that returns normally, which the catch block would not notice; the
            // line count below is still checked.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, k.code);
        }
        EXPECT_EQ(test::printed_lines(c.t.m.printer.captured()).size(), k.printed);
    }
}

}  // namespace
}  // namespace fd
