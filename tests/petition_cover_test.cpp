// The petition's first half: the estimates prompt, the working copy of the case record, the
// fee values, the attorney lines and the boxed cover sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/petition/cover_sheet.hpp"
#include "forms/petition/petition.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;
using test::Lines;

// Expects n of zero or more: a negative n would turn into a huge size in the cast and make the
// string constructor throw.
std::string dash(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

// Frame rows as the visible description draws them.
const std::string row_a = "|" + b(102) + "|" + b(27) + "|";
// Every frame row and rule adds up to 132 columns, here 1 + 102 + 1 + 27 + 1. A ^ in a rule ends a
// column bar of the row above it and a T starts one for the row below, so each has to stand at the
// same offset as that bar; in this rule the ^ is at offset 103, like the middle bar of row_a.
const std::string rule_a = "[" + dash(102) + "^" + dash(27) + "]";
const std::string row_b = "|" + b(130) + "|";
const std::string rule_b = "[" + dash(66) + "T" + dash(63) + "]";
const std::string row_c = "|" + b(66) + "|" + b(63) + "|";
const std::string rule_c = "[" + dash(99) + "T" + dash(30) + "]";
const std::string row_d = "|" + b(99) + "|" + b(30) + "|";
// Changes from two columns to three: the ^ at offset 100 ends the bar of row_d, while the T marks
// at offsets 38 and 76 start the two inner bars of row_e.
const std::string rule_d = "[" + dash(37) + "T" + dash(37) + "T" + dash(23) + "^" + dash(30) + "]";
const std::string row_e = "|" + b(37) + "|" + b(37) + "|" + b(54) + "|";
const std::string row_f = "|" + b(30) + "|" + b(40) + "|" + b(58) + "|";
const std::string separator(132, '=');

// Form texts of the petition's later pages, long enough for whatever they read.
std::string text_lines(char prefix, int count) {
    // Lines are numbered from 1 behind the prefix, so text_lines('A', 80) gives A1 to A80, and a
    // printed line tells which text file it came from.
    std::string s;
    for (int n = 1; n <= count; ++n) s += prefix + std::to_string(n) + "\r\n";
    return s;
}

// A typical joint chapter 7 case of wage earners.
Fields typical_case() {
    // The keys are field numbers of the case record. Box 68 (50-99 creditors) is stored as marked,
    // which a small creditor file does not give, so a sheet with box 66 marked shows that the
    // estimate replaced the stored answer.
    return {
        {3, "123-45-6789"}, {4, "88-01234-RGM"}, {6, "NONE"},
        {7, "SMITH"},       {8, "JOHN"},         {9, "QUINCY"},
        {10, "JACK SMITH"}, {11, "J Q SMITH"},   {12, "NONE"},
        {13, "NONE"},       {14, "NONE"},        {16, "12 ELM STREET"},
        {17, "APT 4"},      {18, "RICHMOND"},    {19, "VA"},
        {20, "23219"},      {21, "HENRICO"},     {28, "987-65-4321"},
        {29, "SMITH"},      {30, "MARY"},        {31, "ROSE"},
        {32, "MARY JONES"}, {33, "NONE"},        {34, "NONE"},
        {35, "NONE"},       {36, "NONE"},        {38, "12 ELM STREET"},
        {39, "NONE"},       {40, "RICHMOND"},    {41, "VA"},
        {42, "23219"},      {43, "HENRICO"},     {50, "Y"},
        {51, "N"},          {52, "Y"},           {61, "X"},
        {65, "NONE"},       {68, "X"},           {81, "NONE"},
        {82, "NONE"},       {83, "NONE"},        {85, "NONE"},
        {86, "NONE"},       {87, "NONE"},        {88, "NONE"},
        {89, "NONE"},       {96, "X"},           {102, "X"},
        {105, "NONE"},
    };
}

// A case folder ready for printing the whole petition, not just its cover sheet. The constructor
// writes the form texts and the disclosure files for all three chapters; creditors, property,
// holders and the attorney's record are left for each test to add, because several tests depend on
// one of those files being absent.
struct CoverCase : test::SmithCase {
    explicit CoverCase(const std::string& printer_type = "VISIBLE",
                       const std::string& chapter = "07")
        : SmithCase(printer_type, chapter) {
        test::write_file(t.path("PETITON7.OVL"), text_lines('A', 80));
        test::write_file(t.path("PETITION.OVL"), text_lines('B', 80));
        test::write_file(t.path("PETITI13.OVL"), text_lines('C', 80));
        test::write_file(t.path("NOTICE.OVL"), text_lines('N', 120));
        for (const char* ch : {"07", "11", "13"}) {
            test::write_file(t.path(std::string("DISCLS") + ch + ".DAT"), pad("NONE", 79 * 15));
        }
    }
    // Replaces ATTORNEY.DAT with a single record. A test that does not call this runs without the
    // file, which gives blank attorney lines.
    void attorney(const Fields& f) {
        test::write_records(t.path("ATTORNEY.DAT"),
                            {test::record_with(attorney_layout(), reclen::attorney, f)});
    }
    // The printed lines, the initialisation line first.
    Lines print(const std::string& keys) {
        // The keys must be queued before the call, since the prompt reads them while
        // print_petition runs. A RuntimeError becomes a test failure and the lines printed so far
        // are still returned, so tests that expect an exception call print_petition themselves.
        t.m.script_keys(keys);
        try {
            print_petition(t.m, cv);
        } catch (const RuntimeError& e) {
            ADD_FAILURE() << "run-time error " << e.code;
        }
        return test::printed_lines(t.m.printer.captured());
    }
    // Works out the values without printing; the flag stands for the Y or N answer at the prompt.
    PetitionValues prepare(bool estimate) { return prepare_petition(t.m, cv, estimate); }
};

// The marked box of a five-box group ("" when none or several are marked).
int marked_box(const PetitionValues& v, int first) {
    // Returns the field number of the single marked box, 0 when none is marked and -1 for two or
    // more. With first = 66 and an X in 68 alone the result is 68. The special results are never
    // positive, so they cannot equal an expected box number.
    int found = 0;
    for (int k = first; k < first + 5; ++k) {
        const std::string f = working_field(v, k);
        if (f == "X")
            found = found == 0 ? k : -1;
        else if (f != " ")
            return -2;  // boxes are cleared to one blank
    }
    return found;
}

// The cover sheet's lines: from after the initialisation to its page end.
Lines cover_lines(const Lines& all) {
    // Starts at 1 to skip the initialisation line and keeps the line that carries the page end. If
    // no line ends with those codes, everything after the first line is returned; empty input
    // gives an empty result.
    Lines out;
    for (std::size_t i = 1; i < all.size(); ++i) {
        out.push_back(all[i]);
        if (all[i].ends_with("<17><11>")) break;
    }
    return out;
}

// Compares the complete sheet, blanks included. The property adds up to 105000.00, which belongs
// in the 100-499 box; the two claims make 49749.99, and even with the 250.00 balance added they
// stay at 49999.99, in the Under-50 box. The three holders must leave no mark because the chapter
// is 07.
TEST(PetitionCover, TypicalJointChapter7SheetLineByLine) {
    CoverCase c;
    c.case_record(typical_case());
    c.creditors(5, "750.00", "250.00", {{3, "20000.00"}, {4, "29749.99"}});
    c.property({"60000.00", "45000"});
    c.holders(3);
    // Field 4 holds NONE and is expected as four blanks. The text of field 5 appears nowhere in
    // the expected sheet: the telephone number from field 6 takes the fifth line of the attorney
    // block.
    c.attorney({{1, "ANN LAWYER"},
                {2, "LAWYER & LAWYER"},
                {3, "1 COURT SQUARE"},
                {4, "NONE"},
                {5, "UNUSED"},
                {6, "(804) 555-0100"}});
    const Lines all = c.print("Y");
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "<INIT>");

    // Text fields are printed at their full width, so the trailing blanks belong to the expected
    // line.
    const auto f40 = [](const std::string& s) { return pad(s, 40); };
    const auto f30 = [](const std::string& s) { return pad(s, 30); };
    Lines e;
    // Appends one section of the sheet at a time, in printing order. Texts and frame rows are
    // separate entries, so adding or dropping either shifts all the lines after it.
    auto add = [&](std::initializer_list<std::string> ls) { e.insert(e.end(), ls); };
    add({"<16><7>F" + dash(102) + "T" + dash(27) + "7",
         "<3>" + b(104) + "CASE NUMBER  Court use only<4>", "", row_a, "",
         "|<14>      BANKRUPTCY PETITION COVER SHEET<15>" + b(28) + "|" + b(4) +
             pad("88-01234-RGM", 21) + b(2) + "|",
         "", row_a, "", rule_a, "", row_b, "", row_b, rule_b});
    // Texts of the right-hand column start after 68 characters, and the blanks in between depend
    // on the width of the left text: 19 + 49 for this name, 1 + 40 + 27 for a 40-wide field and 1
    // + 30 + 37 for a 30-wide one.
    add({"<3> NAME OF DEBTOR (Last, First, Middle) " + b(28) +
             "  NAME OF JOINT DEBTOR (Spouse) (Last, First, Middle)<4>",
         row_c, "", row_c, row_c, " SMITH, JOHN QUINCY" + b(49) + "SMITH, MARY ROSE", row_c, "",
         row_c, rule_b});
    add({"<3> ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE" + b(16) +
             "ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE<4>",
         row_c,
         "<3> DEBTOR IN THE LAST 6 YEARS                         " + b(16) +
             "JOINT DEBTOR IN THE LAST 6 YEARS<4>",
         row_c, row_c, row_c});
    // Other names that hold NONE come out as 50 blanks, not 40, so the gap shrinks from 27 to 17
    // to keep the right column in place: 1 + 50 + 17 = 68.
    add({" " + f40("JACK SMITH") + b(27) + f40("MARY JONES"), row_c, row_c,
         " " + f40("J Q SMITH") + b(27) + b(50), row_c, row_c});
    for (int i = 0; i < 3; ++i) add({" " + b(50) + b(17) + b(50), row_c, row_c});
    // Field 6 is NONE, so the social security number stands alone, without the slash and second
    // number that a real value there would add.
    add({rule_b,
         "<3> SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.   " + b(16) +
             "SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.<4>",
         row_c, row_c, row_c, " 123-45-6789 " + b(55) + "987-65-4321", row_c, row_c, rule_b});
    add({"<3> ADDRESS OF DEBTOR (Street, City, State, and Zip Code)" + b(14) +
             "ADDRESS OF JOINT DEBTOR (Street, City, State, and Zip Code)<4>",
         row_c, row_c, row_c, " " + f30("12 ELM STREET") + b(37) + f30("12 ELM STREET"), row_c,
         row_c, " " + f30("APT 4") + b(37) + b(4), row_c, row_c,
         " RICHMOND VA 23219" + b(50) + "RICHMOND VA 23219", row_c, row_c, rule_b});
    add({"<3> NAME OF COUNTY                                     " + b(16) + "NAME OF COUNTY<4>",
         row_c, row_c, row_c, " " + f30("HENRICO") + b(37) + f30("HENRICO"), row_c, row_c, rule_b,
         row_b});
    add({"<18>" + b(58) + "CHECK PROPER BOXES<19>", row_b, row_b, rule_b, row_c,
         "<18> TYPE OF PETITION                                   " + b(16) +
             "NATURE OF DEBTOR<19>",
         row_c, "", row_c,
         "   [X] Voluntary Petition    [o] Involuntary Petition" + b(18) +
             "[o] Business - Complete A,B,C below    [X] Wage Earner",
         row_c, "", row_c, "", row_c});
    add({b(80) + "A. FORM OF ORGANIZATION (Check One Box)", row_c, "", row_c,
         " CHAPTER OF THE BANKRUPTCY CODE UNDER WHICH         " + b(16) +
             " [o] Individual                 [o] Partnership",
         row_c, row_c, " THE PETITION IS FILED (Indicate below)             ", row_c,
         b(68) + " [o] Corporation Publicly Held  [o] Corporation Closely Held", row_c, "", row_c,
         "", row_c});
    add({b(80) + "B. TYPE OF BUSINESS (Check One Box)", row_c, "", row_c,
         "   [X] Chapter 07" + b(52) + "[o] Farmer       [o] Transportation      [o] Construction",
         row_c, "", row_c, b(69) + "[o] Professional [o] Manufacture/Mining  [o] Real Estate",
         row_c, "", row_c, b(69) + "[o] Retail/Wholesale                     [o] Other Business",
         row_c, "", row_c, "", row_c});
    // Here the word NONE is printed as it stands, unlike in the rows of other names, where it
    // turns into blanks.
    add({b(80) + "C. BRIEFLY DESCRIBE NATURE OF BUSINESS", row_c, "", row_c, b(73) + f40("NONE"),
         row_c, row_c, separator, "", row_b});
    add({"<18>" + b(57) + "DEBTOR'S ESTIMATES<19>", row_b, row_b, rule_b,
         "<3> ESTIMATED NUMBER OF CREDITORS                      <4>", row_c, "", row_c,
         b(6) + "01-15" + b(4) + "16-49" + b(4) + "50-99" + b(4) + "100-999" + b(4) + "1000-OVER" +
             b(15) + "[X] No Assets will be available for distribution to creditors",
         row_c, "", row_c,
         b(6) + "[X]" + b(6) + "[o]" + b(6) + "[o]" + b(7) + "[o]" + b(9) + "[o]" + b(19) +
             "[o] Assets will be available for distribution to creditors",
         row_c, row_c, rule_b});
    const std::string labels = b(5) + "Under-50" + b(4) + "50-99" + b(4) + "100-499" + b(4) +
                               "500-999" + b(4) + "1000-OVER" + b(14) + "0" + b(4) + "01-19" +
                               b(4) + "20-99" + b(4) + "100-999" + b(4) + "1000-OVER";
    // Builds a row of ten boxes: five for dollar amounts, with marked as the offset from 0 to 4,
    // and five for employees or holders. The second five are fixed as unmarked because they stay
    // blank outside chapter 11. The uneven gaps place each box under its label.
    auto boxes = [&](int marked) {
        std::string s;
        const int before[5] = {6, 8, 7, 8, 9};
        for (int i = 0; i < 5; ++i) s += b(before[i]) + (i == marked ? "[X]" : "[o]");
        return s + b(17) + "[o]" + b(4) + "[o]" + b(6) + "[o]" + b(7) + "[o]" + b(9) + "[o]";
    };
    add({"<3> ESTIMATED ASSETS (IN THOUSANDS OF DOLLARS)         " + b(16) +
             "ESTIMATED NUMBER OF EMPLOYEES - CHAPTER 11 AND 12 ONLY<4>",
         row_c, "", row_c, labels, row_c, "", row_c, boxes(2), row_c, row_c, rule_b});
    add({"<3> ESTIMATED LIABILITIES (IN THOUSANDS OF DOLLARS)    " + b(16) +
             "ESTIMATED NO. OF EQUITY SECURITY HOLDERS - CH. 11 AND 12 ONLY<4>",
         row_c, "", row_c, labels, row_c, "", row_c, boxes(0), row_c, row_c, separator, "", row_c});
    // The petitioner's side keeps the word NONE on its first line and has four blanks on the next
    // three. The fifth line carries the debtor's attorney alone and ends after his 40 characters.
    add({"<3> ATTORNEY FOR THE DEBTOR (Firm Name, Address, Tel. No.)" + b(13) +
             "ATTORNEY FOR THE PETITIONER (IF INVOLUNTARY PETITION)        <4>",
         row_c,
         "<3>" + b(68) + "(Firm Name, Address, Tel. No.)<4>",
         row_c,
         "",
         row_c,
         " " + f40("ANN LAWYER") + b(27) + f40("NONE"),
         row_c,
         row_c,
         " " + f40("LAWYER & LAWYER") + b(27) + b(4),
         row_c,
         row_c,
         " " + f40("1 COURT SQUARE") + b(27) + b(4),
         row_c,
         row_c,
         " " + b(4) + b(63) + b(4),
         row_c,
         row_c,
         " " + f40("(804) 555-0100"),
         row_c,
         row_c,
         rule_b});
    add(
        {"<3> FILING FEE        Filing Fee     Filing fee to be paid installments by individuals "
         "only.  Must attach application for the court's<4>",
         row_b, "<3> (Check Box)   [X]" + b(12) + "[ ]<4>", row_b,
         "<3>" + b(19) +
             "Attached       consideration indicating that the debtor is unable to pay fee "
             "except in installments. Rule1006(b)<4>",
         row_b, "", row_b, separator, "", row_b});
    add({"<18>" + b(52) + "RELATED BANKRUPTCY CASE (IF ANY)<19>",
         row_b,
         row_b,
         rule_c,
         "<3> DEBTOR" + b(94) + "CASE NO.<4>",
         row_d,
         "",
         row_d,
         " " + f40("NONE") + b(60) + f30("NONE"),
         row_d,
         row_d,
         rule_d,
         "<3> DISTRICT" + b(30) + "DIVISIONAL OFFICE" + b(21) + "NAME OF JUDGE<4>",
         row_e,
         "",
         row_e,
         " " + f30("NONE") + b(8) + b(30) + b(8) + f40("NONE"),
         row_e,
         row_e,
         separator});
    // The attorney's first line is used a second time here, as the printed name beside the
    // signature. The last entry starts with the 25-character comment and ends with the page-end
    // codes at which cover_lines stops.
    add({"<3>" + row_f,
         " DATE" + b(27) + "PRINT NAME OF ATTORNEY" + b(19) + "SIGNATURE OF ATTORNEY<4>", row_f, "",
         row_f, b(32) + f40("ANN LAWYER"), row_f, "", row_f,
         "L" + dash(30) + "^" + dash(40) + "^" + dash(58) + "J", "",
         pad("FIRST DRAFT", 25) + "<3>" + b(52) +
             "      Tidewell Ink    -FULL DOCKET DESK- (555) 014-2290<4><17><11>"});

    const Lines got = cover_lines(all);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), e.size());
    for (std::size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(got[i], e[i]) << "cover sheet line " << i + 1;
    // The voluntary petition follows the cover sheet; no end-of-form code for this printer.
    EXPECT_GT(all.size(), e.size() + 1);
    // The extra 1 in the check above stands for the initialisation line, which cover_lines leaves
    // out.
    EXPECT_NE(all.back(), "<6>");
}

TEST(PetitionCover, EscapeAtThePromptPrintsAndCreatesNothing) {
    CoverCase c;
    // Taken before printing, so that any file added to the folder changes the count. The iterator
    // does not go into subfolders, which is why CASES is checked separately below.
    const auto before = std::distance(std::filesystem::directory_iterator(c.t.dir.path()),
                                      std::filesystem::directory_iterator());
    // The x and the 7 have to be passed over and the escape taken. The empty script shows that all
    // three keys were read, and the empty output that not even the initialisation was sent.
    const Lines got = c.print("x7<ESC>");
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(c.t.m.script.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.t.dir.path()),
                            std::filesystem::directory_iterator()),
              before);
    EXPECT_TRUE(std::filesystem::is_empty(c.t.path("CASES")));
    // The prompt is 36 characters long and starts in column 21, so it covers columns 21 to 56.
    for (int col = 21; col < 21 + 36; ++col) EXPECT_EQ(c.t.m.screen.char_at(25, col), ' ');
}

TEST(PetitionCover, PromptWaitsOnRow25InBlackOnWhiteAndIsBlankedInWhiteOnBlack) {
    const std::string prompt = "CALCULATE DEBTOR'S ESTIMATES    Y/N ";
    {
        CoverCase c;
        c.case_record(typical_case());
        // With no keys left the wait at the prompt ends in ProgramEnd, which leaves the prompt on
        // the screen for the checks below.
        c.t.m.script_keys("");
        EXPECT_THROW(print_petition(c.t.m, c.cv), ProgramEnd);
        // Screen columns count from 1 and string offsets from 0, so column 21 is offset 20.
        EXPECT_EQ(c.t.m.screen.row_text(25).substr(20, prompt.size()), prompt);
        for (int col = 21; col < 21 + 36; ++col) {
            EXPECT_EQ(c.t.m.screen.cell(25, col).fg, 0) << col;
            EXPECT_EQ(c.t.m.screen.cell(25, col).bg, 15) << col;
        }
        EXPECT_TRUE(c.t.m.printer.captured().empty());
    }
    // Each way of leaving the prompt must restore the colours as well as the characters: blanks
    // left in black on white would still show as a white bar.
    for (const char* keys : {"<ESC>", "Y", "n"}) {
        CoverCase c;
        c.case_record(typical_case());
        (void)c.print(keys);
        for (int col = 21; col < 21 + 36; ++col) {
            EXPECT_EQ(c.t.m.screen.char_at(25, col), ' ') << keys << " " << col;
            EXPECT_EQ(c.t.m.screen.cell(25, col).fg, 15) << keys << " " << col;
            EXPECT_EQ(c.t.m.screen.cell(25, col).bg, 0) << keys << " " << col;
        }
    }
}

TEST(PetitionCover, PromptTakesLowerCaseAnswersAndIgnoresOtherKeys) {
    Fields f = typical_case();
    // The stored mark moves to 66 while the 60 records lead to box 68, so the two answers give
    // different rows. Without the move both would mark 68 and the test could not tell y from n.
    f[66] = "X";
    f[68] = " ";
    // 60 records: 55 creditors by the estimate ("50-99"); CASEDESK stored "01-15".
    const std::pair<const char*, std::string> cases[] = {
        {"qy", "[o]" + b(6) + "[o]" + b(6) + "[X]"},
        {"7n", "[X]" + b(6) + "[o]" + b(6) + "[o]"},
    };
    for (const auto& [keys, marks] : cases) {
        CoverCase c;
        c.case_record(f);
        c.creditors(60);
        const Lines cover = cover_lines(c.print(keys));
        EXPECT_TRUE(c.t.m.script.empty()) << keys;
        // Looks at the first three boxes only. The gap of six blanks after the first box singles
        // out the creditors' row, as the rows of dollar amounts have eight there.
        EXPECT_NE(
            std::find_if(cover.begin(), cover.end(),
                         [&, m = marks](const std::string& l) { return l.starts_with(b(6) + m); }),
            cover.end())
            << keys;
        for (int col = 21; col < 21 + 36; ++col) EXPECT_EQ(c.t.m.screen.char_at(25, col), ' ');
    }
}

TEST(PetitionCover, CreditorEstimateFromTheMatLength) {
    // The file length is divided by 626 and rounded, with halves going to the even number; N is 2
    // less and the estimate another 3 less. So 21 records give 16 and box 67, while 20.5 records
    // round to 20, give 15 and stay in box 66. The pairs of lengths sit on both sides of each
    // limit.
    struct Case {
        long bytes;
        int box;
    };
    const Case cases[] = {
        {0, 66},                // no file: N = -2
        {20L * 626, 66},        // N = 18, N - 3 = 15
        {21L * 626, 67},        // N - 3 = 16
        {20L * 626 + 313, 66},  // 20.5 records round to 20
        {20L * 626 + 314, 67},  // a little more rounds to 21
        {54L * 626, 67},        // N - 3 = 49
        {54L * 626 + 313, 67},  // 54.5 rounds to 54
        {55L * 626, 68},        // 50
        {104L * 626, 68},       // 99
        {105L * 626, 69},       // 100
        {1004L * 626, 69},      // 999
        {1005L * 626, 70},      // 1000
    };
    for (const Case& k : cases) {
        CoverCase c;
        c.case_record(typical_case());
        if (k.bytes > 0)
            test::write_file(c.file(".MAT"), std::string(static_cast<std::size_t>(k.bytes), ' '));
        // The stored mark in 68 must be cleared by the estimate; if it stayed beside a new one,
        // marked_box would return -1.
        const PetitionValues v = c.prepare(true);
        EXPECT_EQ(marked_box(v, 66), k.box) << k.bytes << " bytes";
    }
}

TEST(PetitionCover, DollarEstimatesAtTheirLimits) {
    struct Case {
        std::vector<std::string> amounts;
        int box;  // offset in the group
    };
    // A sum equal to a limit goes into the higher box: 49999.90 and .1 make 50000 and move to
    // offset 1. Amounts are read as far as they are numeric, so "1,000,000" counts as 1, "abc" as
    // 0 and "  75000x" as 75000. Negative amounts are subtracted: -5 and 50004.99 make 49999.99.
    const Case cases[] = {
        {{"49999.99"}, 0},  {{"50000.00"}, 1},  {{"49999.90", ".1"}, 1}, {{"99999.99"}, 1},
        {{"100000"}, 2},    {{"499999.99"}, 2}, {{"500000"}, 3},         {{"999999.99"}, 3},
        {{"1,000,000"}, 0}, {{"1000000"}, 4},   {{"-5", "50004.99"}, 0}, {{"abc", "  75000x"}, 1},
    };
    for (const Case& k : cases) {
        CoverCase c;
        c.case_record(typical_case());
        std::map<int, std::string> claims;
        for (std::size_t i = 0; i < k.amounts.size(); ++i)
            claims[static_cast<int>(i) + 1] = k.amounts[i];
        // The same amounts serve as claims and as property, so each row checks both groups:
        // liabilities in boxes 76 to 80 and assets in 71 to 75. Claims are keyed by record number,
        // starting at 1.
        c.creditors(static_cast<int>(k.amounts.size()), "", "", claims);
        c.property(k.amounts);
        const PetitionValues v = c.prepare(true);
        EXPECT_EQ(marked_box(v, 76), 76 + k.box) << k.amounts[0] << " liabilities";
        EXPECT_EQ(marked_box(v, 71), 71 + k.box) << k.amounts[0] << " assets";
    }
}

TEST(PetitionCover, EquityHolderEstimateOnChapter11Only) {
    // Box 100 is for no holders at all, and the next four start at 1, 20, 100 and 1000.
    const std::pair<int, int> cases[] = {{0, 100},  {1, 101},   {19, 101},  {20, 102},
                                         {99, 102}, {100, 103}, {999, 103}, {1000, 104}};
    for (const auto& [count, box] : cases) {
        CoverCase c("VISIBLE", "11");
        c.case_record(typical_case());
        if (count > 0) c.holders(count);
        const PetitionValues v = c.prepare(true);
        EXPECT_EQ(marked_box(v, 100), box) << count << " holders";
        // Employees are not estimated: the stored box stays.
        EXPECT_EQ(working_field(v, 96), "X");
    }
    // Outside chapter 11 the employee and holder boxes are blanked, although the record has 96 and
    // 102 marked and there are five holders to count.
    for (const char* chapter : {"07", "13"}) {
        CoverCase c("VISIBLE", chapter);
        c.case_record(typical_case());
        c.holders(5);
        const PetitionValues v = c.prepare(true);
        for (int k = 95; k <= 104; ++k) EXPECT_EQ(working_field(v, k), " ") << chapter << " " << k;
    }
}

TEST(PetitionCover, AnswerNoKeepsTheStoredBoxes) {
    Fields f = typical_case();
    // Most of these marks differ from what the estimate would give. Claims of 2000000 belong in
    // box 80, not 79, missing property in 71, not 72, and two holders in 101, not 103, so an
    // estimate made in spite of the answer would show.
    for (int k : {67, 72, 79, 97, 103}) f[k] = "X";
    // Neither X nor a blank: the chapter 11 loop below expects it back unchanged, so stored boxes
    // are not tidied up when the answer is no.
    f[68] = "?";
    {
        CoverCase c("VISIBLE", "11");
        c.case_record(f);
        c.creditors(30, "", "", {{3, "2000000"}});
        c.holders(2);
        const PetitionValues v = c.prepare(false);
        for (int k = 66; k <= 104; ++k) {
            // Fields 81 to 94 lie between the groups of boxes and include texts that the working
            // copy changes, such as NONE turned into blanks, so they cannot be compared with the
            // stored values.
            if (k >= 81 && k <= 94) continue;
            EXPECT_EQ(working_field(v, k), f.contains(k) ? f[k] : " ") << k;
        }
    }
    {
        // The blanking of employee and holder boxes depends on the chapter and not on the answer,
        // so it happens here as well, while the asset box 72 stays.
        CoverCase c("VISIBLE", "13");
        c.case_record(f);
        const PetitionValues v = c.prepare(false);
        EXPECT_EQ(working_field(v, 72), "X");
        for (int k = 95; k <= 104; ++k) EXPECT_EQ(working_field(v, k), " ") << k;
    }
}

TEST(PetitionCover, FeeValuesFromTheAttorneysRecord) {
    struct Case {
        std::string agreed, balance, paid;
    };
    // The fee paid is the agreed fee less the balance, right-aligned in ten characters without a
    // zero before the decimal point: 0.1 - 0.3 gives "-.2". A longer result loses its leading
    // digits: 9999999999 + 999999999 = 10999999998 is kept as 0999999998.
    const Case cases[] = {
        {"750.00", "250.00", "       500"},
        {"1000.25", "   .10", "   1000.15"},
        {"0.1", "0.3", "       -.2"},
        {"100", "250.5", "    -150.5"},
        {"", "", "         0"},
        {"9999999999", "-999999999", "0999999998"},
    };
    for (const Case& k : cases) {
        CoverCase c;
        c.case_record(typical_case());
        c.creditors(2, k.agreed, k.balance);
        const PetitionValues v = c.prepare(false);
        // The two stored amounts keep their text and are only padded to ten characters; the
        // difference alone is formatted as a number.
        EXPECT_EQ(v.agreed_fee, pad(k.agreed, 10));
        EXPECT_EQ(v.balance_due, pad(k.balance, 10));
        EXPECT_EQ(v.fee_paid, k.paid) << k.agreed << " - " << k.balance;
    }
    // No .MAT at all: the attorney's record reads as blanks.
    CoverCase c;
    c.case_record(typical_case());
    const PetitionValues v = c.prepare(false);
    EXPECT_EQ(v.fee_paid, "         0");
    EXPECT_EQ(v.agreed_fee, b(10));
}

TEST(PetitionCover, EmptyPropertyFileIsRemovedButAShortOneIsKept) {
    {
        CoverCase c;
        c.case_record(typical_case());
        (void)c.prepare(true);
        // This test wrote none of the three files. After the estimate .MAT and .ESH are there, and
        // only the property file is taken away again.
        EXPECT_FALSE(std::filesystem::exists(c.file(".EXP")));
        EXPECT_TRUE(std::filesystem::exists(c.file(".MAT")));
        EXPECT_TRUE(std::filesystem::exists(c.file(".ESH")));
    }
    {
        CoverCase c;
        c.case_record(typical_case());
        test::write_file(c.file(".EXP"), "");
        (void)c.prepare(true);
        EXPECT_FALSE(std::filesystem::exists(c.file(".EXP")));
    }
    {
        CoverCase c;
        c.case_record(typical_case());
        // Holds an amount that would mark box 72 if it were counted. Box 71 shows that an
        // incomplete record adds nothing, and the comparison of the contents shows that the file
        // is left as it was.
        const std::string partial = "PART OF A PROPERTY RECORD 90000.00";
        test::write_file(c.file(".EXP"), partial);
        const PetitionValues v = c.prepare(true);
        ASSERT_TRUE(std::filesystem::exists(c.file(".EXP")));
        EXPECT_EQ(test::read_file(c.file(".EXP")), partial);
        EXPECT_EQ(marked_box(v, 71), 71);  // no whole record: no assets
    }
}

TEST(PetitionCover, WorkingCopyAndAttorneyLines) {
    Fields f = typical_case();
    f[4] = "NONE YET";
    f[87] = "NONE";
    f[88] = "PETITIONER LAW FIRM";
    f[89] = "NONEXISTENT";  // begins with NONE too
    CoverCase c;
    c.case_record(f);
    c.attorney({{1, "NONE"}, {2, "NONE"}, {3, "X"}, {4, "NONE"}, {5, "NONE"}, {6, "NONE"}});
    const PetitionValues v = c.prepare(false);
    // A case number that begins with NONE becomes blanks over its full 21 characters, whereas the
    // other fields checked here shrink to four blanks. The test is on the beginning of the text,
    // so NONEXISTENT in field 89 is blanked too.
    EXPECT_EQ(working_field(v, 4), b(21));
    EXPECT_EQ(working_field(v, 87), b(4));
    EXPECT_EQ(working_field(v, 88), pad("PETITIONER LAW FIRM", 30));
    EXPECT_EQ(working_field(v, 89), b(4));
    EXPECT_EQ(v.attorney_lines[0], pad("NONE", 40));  // the first line keeps the word
    EXPECT_EQ(v.attorney_lines[1], b(4));
    EXPECT_EQ(v.attorney_lines[2], pad("X", 40));
    EXPECT_EQ(v.attorney_lines[3], b(4));
    EXPECT_EQ(v.attorney_lines[4], b(4));
    EXPECT_EQ(v.chapter, "07");
    EXPECT_EQ(v.comment, pad("FIRST DRAFT", 25));

    // No ATTORNEY.DAT: blank lines.
    CoverCase d;
    d.case_record(f);
    const PetitionValues w = d.prepare(false);
    // A missing file leaves all lines at their full 40 blanks, unlike a stored NONE, which shrinks
    // a line after the first to four.
    for (const std::string& line : w.attorney_lines) EXPECT_EQ(line, b(40));
}

TEST(PetitionCover, NamesAndAddressesWithoutAJointDebtor) {
    Fields f = typical_case();
    // NONE as the joint debtor's last name rules the whole column: the name and the street both
    // print NONE, and the stored SOMEWHERE and ELSEWHERE must not appear. The joint social
    // security number is still printed.
    f[29] = "NONE";
    f[30] = "";
    f[31] = "";
    f[38] = "SOMEWHERE";
    f[40] = "ELSEWHERE";
    f[6] = "54-1234567";
    CoverCase c;
    c.case_record(f);
    const Lines got = cover_lines(c.print("N"));
    auto has = [&](const std::string& line) {
        return std::find(got.begin(), got.end(), line) != got.end();
    };
    EXPECT_TRUE(has(" SMITH, JOHN QUINCY" + b(49) + "NONE"));
    EXPECT_TRUE(has(" " + pad("12 ELM STREET", 30) + b(37) + "NONE"));
    EXPECT_TRUE(has(" " + pad("APT 4", 30) + b(37) + b(4)));
    // Only two blanks remain of the joint city line, as many as separate city, state and zip code
    // in a full one.
    EXPECT_TRUE(has(" RICHMOND VA 23219" + b(50) + b(2)));
    // With a real value in field 6 the slash and the number, padded to 21, are added on the left:
    // 15 + 21 + 32 again makes 68.
    EXPECT_TRUE(has(" 123-45-6789 / " + pad("54-1234567", 21) + b(32) + "987-65-4321"));
}

TEST(PetitionCover, CaptionLongNamesAndTheAssetDistributionBoxes) {
    Fields f = typical_case();
    // A caption other than NONE takes the place of the debtor's name and is padded to 45
    // characters, so 22 blanks lead to the right column.
    f[105] = "SMITH ENTERPRISES, A VIRGINIA PARTNERSHIP";
    f[51] = " ";
    f[52] = "N";
    f[61] = " ";
    f[62] = "X";
    f[55] = "X";
    f[29] = std::string(30, 'L');
    f[30] = std::string(30, 'F');
    f[31] = std::string(30, 'M');
    CoverCase c;
    c.case_record(f);
    const Lines got = cover_lines(c.print("N"));
    auto has = [&](const std::string& line) {
        return std::find(got.begin(), got.end(), line) != got.end();
    };
    EXPECT_TRUE(has(" " + pad(f[105], 45) + b(22) + f[29] + ", " + f[30] + " " + f[31]));
    EXPECT_TRUE(has(b(6) + "01-15" + b(4) + "16-49" + b(4) + "50-99" + b(4) + "100-999" + b(4) +
                    "1000-OVER" + b(15) +
                    "[] No Assets will be available for distribution to creditors"));
    EXPECT_TRUE(has(b(6) + "[o]" + b(6) + "[o]" + b(6) + "[X]" + b(7) + "[o]" + b(9) + "[o]" +
                    b(19) + "[] Assets will be available for distribution to creditors"));
    EXPECT_TRUE(has("   [X] Voluntary Petition    [o] Involuntary Petition" + b(18) +
                    "[X] Business - Complete A,B,C below    [o] Wage Earner"));
    EXPECT_TRUE(has(" CHAPTER OF THE BANKRUPTCY CODE UNDER WHICH         " + b(16) +
                    " [o] Individual                 [X] Partnership"));
    EXPECT_TRUE(has(b(69) + "[X] Retail/Wholesale                     [o] Other Business"));

    // A debtor line longer than the left column: the joint line follows it directly.
    Fields g = typical_case();
    // The name line comes to 30 + 2 + 30 + 1 + 30 = 93 characters, more than the 67 that fit
    // before the right column, so the gap drops to nothing and no part of the name is cut off.
    g[7] = std::string(30, 'A');
    g[8] = std::string(30, 'B');
    g[9] = std::string(30, 'C');
    CoverCase d;
    d.case_record(g);
    const Lines long_names = cover_lines(d.print("N"));
    const std::string debtor = g[7] + ", " + g[8] + " " + g[9];
    EXPECT_NE(std::find(long_names.begin(), long_names.end(), " " + debtor + "SMITH, MARY ROSE"),
              long_names.end());
}

TEST(PetitionCover, TitleVariantsAndEndOfForm) {
    for (const char* hp : {"HPLASRII", "HPDSKJET"}) {
        CoverCase c(hp);
        c.case_record(typical_case());
        const Lines got = cover_lines(c.print("N"));
        ASSERT_GT(got.size(), 6u);
        // For these printer types the two bars of the title row are missing and the case number
        // stands 12 columns further right, after 45 blanks instead of 28 + 1 + 4. The title is the
        // sixth line of the sheet, hence index 5.
        EXPECT_EQ(got[5], "|<14>      BANKRUPTCY PETITION COVER SHEET<15>" + b(45) +
                              pad("88-01234-RGM", 21) + b(2))
            << hp;
        EXPECT_NE(c.t.m.printer.captured().substr(c.t.m.printer.captured().size() - 5), "<6>\r\n");
    }
    {
        CoverCase c("CANNONLR");
        c.case_record(typical_case());
        const Lines got = c.print("N");
        ASSERT_FALSE(got.empty());
        // The end-of-form code is expected as the last line for this type only; its title row is
        // the same as for the VISIBLE type.
        EXPECT_EQ(got.back(), "<6>");
        EXPECT_EQ(cover_lines(got)[5], "|<14>      BANKRUPTCY PETITION COVER SHEET<15>" + b(28) +
                                           "|" + b(4) + pad("88-01234-RGM", 21) + b(2) + "|");
    }
}

TEST(PetitionCover, Chapter11EmployeeAndHolderBoxesInTheirColumns) {
    Fields f = typical_case();
    // Clears all the boxes, along with the texts between them, so that the five marks set below
    // are the only ones. They sit at different offsets within their groups, which would expose a
    // mix-up of two groups.
    for (int k = 66; k <= 104; ++k) f.erase(k);
    f[67] = "X";
    f[75] = "X";
    f[78] = "X";
    f[97] = "X";
    f[104] = "X";
    CoverCase c("VISIBLE", "11");
    c.case_record(f);
    const Lines got = cover_lines(c.print("N"));
    auto box = [](bool on) { return std::string(on ? "[X]" : "[o]"); };
    auto boxes = [&](int dollars, int people) {
        std::string s;
        const int before[5] = {6, 8, 7, 8, 9};
        for (int i = 0; i < 5; ++i) s += b(before[i]) + box(i == dollars);
        const int between[5] = {17, 4, 6, 7, 9};
        for (int i = 0; i < 5; ++i) s += b(between[i]) + box(i == people);
        return s;
    };
    const std::string creditors = b(6) + "[o]" + b(6) + "[X]" + b(6) + "[o]" + b(7) + "[o]" + b(9) +
                                  "[o]" + b(19) +
                                  "[o] Assets will be available for distribution to creditors";
    // Gives the index of the line, or the number of lines when it is not found.
    auto at = [&](const std::string& line) {
        return std::find(got.begin(), got.end(), line) - got.begin();
    };
    // The assets row shares its line with the employees and the liabilities row with the holders:
    // 75 and 97 make boxes(4, 2), 78 and 104 make boxes(2, 4).
    const auto employees = at(boxes(4, 2));
    const auto holders = at(boxes(2, 4));
    EXPECT_LT(at(creditors), employees);
    EXPECT_LT(employees, holders);
    // Also covers rows that were not found: a missing row has the index got.size(), which fails
    // here or in one of the two comparisons above.
    EXPECT_LT(holders, static_cast<long>(got.size()));
}

TEST(PetitionCover, DescriptionWithoutLineCharactersEndsTheForm) {
    const std::string full = test::visible_codes_description();
    // Section 3 emptied: its end line right after section 2's.
    const std::size_t end_1 = full.find("\r\nE\r\n");
    const std::size_t end_2 = full.find("\r\nE\r\n", end_1 + 1);
    ASSERT_NE(end_2, std::string::npos);
    // One code left empty: its line ends before any byte.
    auto without = [&](const std::string& code_line) {
        // The search begins at the end of section 2, so an equal line in an earlier section is
        // left alone. The offset of 2 steps over the line break that was part of the search text.
        // If the line is missing, a failure is recorded and the description comes back unchanged.
        std::string d = full;
        const std::size_t at = d.find("\r\n" + code_line + "\r\n", end_2);
        EXPECT_NE(at, std::string::npos) << code_line;
        return at == std::string::npos ? d : d.replace(at + 2, code_line.size(), "'   ");
    };
    const std::pair<const char*, std::string> cases[] = {
        {"no line-drawing codes", full.substr(0, end_2 + 5) + "E\r\n"},
        {"no horizontal line (code 21)", without("D045'   ")},
        {"no separator (code 33)", without("L=- '   ")},
    };
    for (const auto& [what, description] : cases) {
        SCOPED_TRACE(what);
        CoverCase c;
        c.case_record(typical_case());
        // Replaces the description set up for this printer type, so it has to come before
        // print_petition.
        test::write_file(c.t.path("VISIBLE.DEV"), description);
        c.t.m.script_keys("N");
        try {
            // Called directly because CoverCase::print would report the expected error as a
            // failure.
            print_petition(c.t.m, c.cv);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::illegal_function_call);
        }
        // Nothing of the sheet was printed.
        EXPECT_EQ(test::printed_lines(c.t.m.printer.captured()), Lines{"<INIT>"});
    }
}

}  // namespace
}  // namespace fd
