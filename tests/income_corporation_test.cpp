/*
 * Prints the corporation income schedule into a captured printer and checks it in three ways: one
 * page in full, a table of cases for the parts that vary, and form texts of different lengths. The
 * accounting methods, the declaration and the closing printer code are what change the length of
 * the page. The function body() therefore builds the middle part from the method lines, and the
 * tests work out later positions from its size. The case record selects the declaration, the .IN3
 * record the methods and amounts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/statements/income_corporation.hpp"
#include "output/page_footer.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// The corporation income record laid out by hand: 6, 7, the two method flags, two dates of
// 20, four amounts, two dates, three amounts; field k holds "K" + k unless given.
std::string in3_record(const std::map<int, std::string>& given) {
    // Indexed by k - 1, since fields count from 1. The widths add up to 165 characters; the
    // one-character flags at 3 and 4 would keep only the "K" of their defaults, so the tests give
    // them explicitly.
    const int widths[] = {6, 7, 1, 1, 20, 20, 10, 10, 10, 10, 20, 20, 10, 10, 10};
    std::string r;
    for (int k = 1; k <= 15; ++k) {
        const auto it = given.find(k);
        r += pad(it != given.end() ? it->second : "K" + std::to_string(k), widths[k - 1]);
    }
    return r;
}
// Expected text of a default field; the two-argument form is for the dates, which are 20 wide.
std::string value(int k, int width = 10) {
    return pad("K" + std::to_string(k), width);
}

// "L1" to "L24": each line of the form text says which it is.
void install_texts(test::SmithCase& c, int lines) {
    std::string text;
    // No blank follows the number here, so the blank in an expected "L8 K7" is supplied by the
    // printing code and not by the form text.
    for (int n = 1; n <= lines; ++n) text += "L" + std::to_string(n) + "\r\n";
    test::write_file(c.t.path("INCCORP.OVL"), text);
}

// The .IN3 record must be in place before printing, or the page comes out with blank values as in
// the last test.
std::vector<std::string> run(test::SmithCase& c, const std::map<int, std::string>& bsc,
                             const std::map<int, std::string>& in3) {
    c.case_record(bsc);
    test::write_file(c.file(".IN3"), in3_record(in3));
    print_income_corporation(c.t.m, c.cv);
    return test::printed_lines(c.t.m.printer.captured());
}

// The X in field 63 selects the corporation's declaration, field 5 is the title of the person
// signing, and NONE in 29 leaves the second name of the caption blank. Cases below change single
// fields of this record.
const std::map<int, std::string> corporation = {{3, "999-01-2345"},  {4, "93-10442"},
                                                {5, "PRESIDENT"},    {7, "SMITH"},
                                                {8, "JOHN"},         {9, "Q"},
                                                {28, "999-02-6789"}, {29, "NONE"},
                                                {63, "X"},           {105, "ACME SUPPLY, INC."}};

// The page after the caption (its lines are the business schedule's, tested there) up to
// the declaration, with the method lines given.
std::vector<std::string> body(const std::vector<std::string>& method_lines) {
    // Needs at least one method line, because front() is read below. The method stands at index 22
    // of this part, which is index 46 of the page after the 24 lines of "<INIT>" and caption.
    test::LineList l;
    l({blanks(13) + "L1"}).E(4)({blanks(10) + "L2", "<15>", "<19>"}).E(6)({"L3"}).E(7);
    l.add(method_lines);
    // The method block takes 1 + 4 lines with no method, 1 + 5 with one and 2 + 5 with both, so L5
    // stands at page index 51, 52 or 53 and the rest of the page moves with it.
    l.E(method_lines.front() == "L4" ? 4 : 5);  // no method: line 4 ends with the first
    l({"L5"}).E(2)({"L6"}).E(2)({"L7"}).E(2).E(3);
    l({blanks(20) + "Beginning date > " + value(5, 20) + "    Ending date > " + value(6, 20)}).E(7);
    // Captions are one ahead of the fields here (L8 with field 7) and two ahead further down (L15
    // with field 13): L12 to L14 stand between them, against only the two dates 11 and 12.
    for (int k = 7; k <= 10; ++k) l({"L" + std::to_string(k + 1) + " " + value(k)}).E(4);
    l.E(8)({"L12"}).E(2)({"L13"}).E(2)({"L14"}).E(2).E(3);
    l({blanks(20) + "Beginning date > " + value(11, 20) + "    Ending date > " + value(12, 20)})
        .E(7);
    for (int k = 13; k <= 15; ++k) l({"L" + std::to_string(k + 2) + " " + value(k)}).E(4);
    l.E(8)({"L18"}).E(10);
    return l.lines;
}

TEST(IncomeCorporation, CorporationLineByLine) {
    test::SmithCase c;
    c.cv.case_number = pad("93-10442", 21);
    c.cv.debtor_caption = "ACME SUPPLY, INC.";
    install_texts(c, 24);
    // Flag 3 stands for the cash basis and flag 4 for the accrual method; with both set the page
    // has its longest method block.
    const auto lines = run(c, corporation, {{3, "X"}, {4, "X"}});
    test::LineList l;
    l({"<INIT>", "<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA",
       "<19>", blanks(75) + pad("FIRST DRAFT", 25)})
        .E(2)({"<3>", "IN RE:"})
        .E(2)({"<4>", pad("ACME SUPPLY, INC.", 45) + blanks(15) + blanks(11) + "  |"})
        .E()({blanks(73) + "|" + blanks(30) + pad("93-10442", 21), blanks(60 + 11) + "  |",
              blanks(100) + std::string(28, '_') + "<3>"})
        .E(2)({blanks(100) + "        CASE NUMBER"})
        .E(2)({"<4>", "<14>", "<18>"});
    // Both methods: the second takes a line of its own.
    l.add(body({"L4 cash basis.", " accrual method."}));
    // The declaration takes 16 lines, with its text at offsets 0, 7, 10 and 13; the table test
    // below relies on these offsets.
    l({"L19"}).E(6)({"I, JOHN Q SMITH the PRESIDENT or an authorized agent of"}).E(2);
    l({"L20"}).E(2)({"L21"}).E(2);
    // From here to the footer it is 15 + 1 + 15 + 1 + 35 = 67 lines, printed whether or not a
    // declaration comes before.
    l.E(15)({"Executed on" + std::string(35, '_')}).E(15)({"Signature" + std::string(37, '_')});
    l.E(35)({"CASE # " + pad("93-10442", 21) + blanks(49) +
             "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone)})
        .E(2)({"<3>", "DEBTOR - ACME SUPPLY, INC.  ***** CHAPTER 07 *****", "<4>", "<11>"});
    ASSERT_EQ(lines.size(), l.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], l.lines[i]) << "line " << i;
}

// The method lines, the declaration chosen and its wording, and the end code, from the line
// where the method stands (after the 37 caption and title lines and line 3 with its seven).
TEST(IncomeCorporation, MethodsDeclarationsAndPrinters) {
    struct Case {
        const char* what;
        std::string printer;
        std::map<int, std::string> bsc, in3;
        std::vector<std::string> method;
        std::vector<std::string> declaration;  // empty: none printed
        bool code_6;
    };
    auto with = [](std::map<int, std::string> m, std::map<int, std::string> more) {
        // Assignment replaces a value already in m, where insert would keep the old one; this lets
        // a case clear the X in field 63 with an empty string.
        for (const auto& [k, v] : more) m[k] = v;
        return m;
    };
    // An X in 62 marks a partnership, and one in 63 or 64 a corporation; with both 62 and 63 set
    // the corporation's text is printed. An "N" in a method flag counts as not set. A missing
    // title becomes 18 underscores for a corporation but stays the word NONE for a partnership.
    const std::vector<Case> cases = {
        {"neither method: line 4 alone",
         "VISIBLE",
         corporation,
         {{3, ""}, {4, ""}},
         {"L4"},
         {"L19", "I, JOHN Q SMITH the PRESIDENT or an authorized agent of", "L20", "L21"},
         false},
        {"accrual alone follows line 4",
         "HPLASRII",
         with(corporation, {{63, ""}, {64, "X"}}),
         {{3, "N"}, {4, "X"}},
         {"L4 accrual method."},
         {"L19", "I, JOHN Q SMITH the PRESIDENT or an authorized agent of", "L20", "L21"},
         true},
        {"partnership and corporation: the corporation's",
         "CANNONLR",
         with(corporation, {{62, "X"}}),
         {{3, "X"}, {4, ""}},
         {"L4 cash basis."},
         {"L19", "I, JOHN Q SMITH the PRESIDENT or an authorized agent of", "L20", "L21"},
         true},
        {"a corporation without a title: underscores; NONE names are blanks",
         "HPDSKJET",
         with(corporation, {{5, "NONE"}, {9, "NONE"}, {7, "NONE"}}),
         {{3, "X"}, {4, ""}},
         {"L4 cash basis."},
         {"L19",
          "I, JOHN" + blanks(5) + "the " + std::string(18, '_') + " or an authorized agent of",
          "L20", "L21"},
         false},
        {"partnership",
         "VISIBLE",
         with(corporation, {{62, "X"}, {63, ""}, {5, "GENERAL PARTNER"}}),
         {{3, "X"}, {4, ""}},
         {"L4 cash basis."},
         {"L22", "I, JOHN Q SMITH, GENERAL PARTNER of the partnership named as ", "L23", "L24"},
         false},
        {"a partnership without a title prints NONE",
         "VISIBLE",
         with(corporation, {{62, "X"}, {63, ""}, {5, "NONE"}}),
         {{3, "X"}, {4, ""}},
         {"L4 cash basis."},
         {"L22", "I, JOHN Q SMITH, NONE of the partnership named as ", "L23", "L24"},
         false},
        {"neither: no declaration",
         "VISIBLE",
         with(corporation, {{63, ""}}),
         {{3, "X"}, {4, ""}},
         {"L4 cash basis."},
         {},
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        test::SmithCase c(k.printer);
        install_texts(c, 24);
        const auto lines = run(c, k.bsc, k.in3);
        const auto expected_body = body(k.method);
        // Index of the first line after the body: 24 + 130 = 154 with one method, 153 with none.
        const std::size_t decl = 24 + expected_body.size();
        // The footer with its codes is the 7, and the bool counts as 0 or 1. One method, a
        // declaration and code 6 give 154 + 16 + 67 + 7 + 1 = 245 lines.
        ASSERT_EQ(lines.size(), decl + (k.declaration.empty() ? 0 : 16) + 67 + 7 + k.code_6);
        // Both HP printers shift the titles by six columns, but of the two only HPLASRII ends with
        // code 6.
        const bool hp = k.printer == "HPLASRII" || k.printer == "HPDSKJET";
        EXPECT_EQ(lines[24], blanks(hp ? 19 : 13) + "L1");
        EXPECT_EQ(lines[29], blanks(hp ? 16 : 10) + "L2");
        // Starts behind the titles at 0 and 5, whose indent depends on the printer and which are
        // compared just above.
        for (std::size_t i = 6; i < expected_body.size(); ++i)
            EXPECT_EQ(lines[24 + i], expected_body[i]) << i;
        if (!k.declaration.empty()) {
            EXPECT_EQ(lines[decl], k.declaration[0]);
            EXPECT_EQ(lines[decl + 7], k.declaration[1]);
            EXPECT_EQ(lines[decl + 10], k.declaration[2]);
            EXPECT_EQ(lines[decl + 13], k.declaration[3]);
        }
        // The "<11>" is the last line, or the last but one when "<6>" follows it.
        EXPECT_EQ(lines[lines.size() - 1 - k.code_6], "<11>");
        if (k.code_6) {
            EXPECT_EQ(lines.back(), "<6>");
        }
    }
}

// Captions are read in order and only as far as the page needs them: 18 without a declaration, 21
// for a corporation, 24 for a partnership, which has to pass over 19 to 21 to reach its own. The
// short texts are one line below those limits.
TEST(IncomeCorporation, FormTextErrorsAndMissingRecord) {
    struct Case {
        const char* what;
        int lines;  // -1: no form text
        std::map<int, std::string> bsc;
        int code;  // 0: no error
    };
    auto with = [](std::map<int, std::string> m, int k, const std::string& v) {
        m[k] = v;
        return m;
    };
    // With 63 cleared and neither 62 nor 64 set, no declaration is printed.
    const auto none = with(corporation, 63, "");
    const std::vector<Case> cases = {
        {"missing", -1, corporation, err::file_not_found},
        {"no declaration reads 18 lines", 18, none, 0},
        {"17 lines", 17, none, err::input_past_end},
        {"a corporation reads 21", 21, corporation, 0},
        {"20 lines", 20, corporation, err::input_past_end},
        {"a partnership reads 24", 23, with(none, 62, "X"), err::input_past_end},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        test::SmithCase c;
        if (k.lines >= 0) install_texts(c, k.lines);
        c.case_record(k.bsc);
        // Stays 0 when printing returns normally, so a single comparison covers success and
        // failure.
        int code = 0;
        try {
            print_income_corporation(c.t.m, c.cv);
        } catch (const RuntimeError& e) {
            code = e.code;
        }
        EXPECT_EQ(code, k.code);
        const auto lines = test::printed_lines(c.t.m.printer.captured());
        // Only "<INIT>" has been printed when the missing form text is noticed.
        if (k.code == err::file_not_found) {
            EXPECT_EQ(lines.size(), 1u);
        }
        if (k.code == 0) {
            // No .IN3 file: it is created empty and the values print as blanks, no method.
            EXPECT_EQ(std::filesystem::file_size(c.file(".IN3")), 0u);
            // With no method the block is one line shorter than with one, so the first dates stand
            // at 63 and not at 64.
            EXPECT_EQ(lines[46], "L4");
            EXPECT_EQ(lines[63], blanks(20) + "Beginning date > " + blanks(20) +
                                     "    Ending date > " + blanks(20));
        }
    }
}

}  // namespace
}  // namespace fd
