// The voluntary petition page: caption, items, declarations, exhibit B and the form texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/petition/petition_values.hpp"
#include "tests/fixtures.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

using test::b;
using test::Lines;

// Services records that name their chapter's file: "07 SERVICE 1" ..
std::string services_record(const std::string& chapter, int n) {
    // Padding with 79 blanks before cutting to 79 gives a record of exactly 79 characters whatever
    // the digits in n. The cut applies to the whole string, so the text always starts at the first
    // column.
    return (chapter + " SERVICE " + std::to_string(n) + std::string(79, ' ')).substr(0, 79);
}

// Joins records 1 to 15 with no separator, giving 15 × 79 = 1185 bytes, the same size the shipped
// DISCLS files are checked for further down. A record is found by its offset alone, so a line
// break anywhere would shift the ones after it.
std::string services_file(const std::string& chapter) {
    std::string s;
    for (int n = 1; n <= 15; ++n) s += services_record(chapter, n);
    return s;
}

// Gives codes 1 to 37 a readable text, so a control sequence sent to the printer shows up in the
// captured lines, for example code 11 as "<11>". The expected lines below depend on this spelling.
PrinterCodes visible_codes() {
    PrinterCodes c;
    for (int k = 1; k < 38; ++k) c[k] = "<" + std::to_string(k) + ">";
    return c;
}

// The common starting point of the tests: a machine with its own directory of form files, and the
// values of a joint chapter 7 petition. A test changes what it needs before calling run(), because
// the form reads the values and files at that time.
struct PetitionCase {
    test::TestMachine t;
    PetitionValues v;
    PrinterCodes codes = visible_codes();

    PetitionCase() {
        t.m.files.use_one_directory(t.dir.path());
        // The form texts are told apart by their letter: A for chapter 7, B for chapter 11, C for
        // chapter 13 and N for the notice. An expected "A14" therefore checks both which file was
        // read and which line of it was printed.
        test::write_file(t.path("PETITON7.OVL"), test::numbered_text('A', 28));
        test::write_file(t.path("PETITION.OVL"), test::numbered_text('B', 28));
        test::write_file(t.path("PETITI13.OVL"), test::numbered_text('C', 28));
        test::write_file(t.path("NOTICE.OVL"), test::numbered_text('N', 57));
        for (const char* ch : {"07", "11", "13"})
            test::write_file(t.path(std::string("DISCLS") + ch + ".DAT"), services_file(ch));

        v.district = "EASTERN";
        v.state = "VIRGINIA";
        v.debtor_line = "SMITH, JOHN QUINCY";
        v.joint_line = "SMITH, MARY ROSE";
        // Several fields work as switches as well as text. A joint petitioner is declared unless
        // field 29 is "NONE", and "Y" in field 52 selects an individual declaration even when a
        // corporation box is marked.
        v.working = Record(test::record_with(bsc_table(), reclen::bsc,
                                             {{3, "123-45-6789"},
                                              {4, "      88-01234-RGM"},
                                              {5, "PRESIDENT"},
                                              {6, "54-1234567"},
                                              {7, "SMITH"},
                                              {8, "JOHN"},
                                              {9, "QUINCY"},
                                              {10, "JACK SMITH"},
                                              {16, "12 ELM STREET"},
                                              {18, "RICHMOND VA 23219"},
                                              {21, "HENRICO"},
                                              {28, "987-65-4321"},
                                              {29, "SMITH"},
                                              {30, "MARY"},
                                              {31, "ROSE"},
                                              {32, "NONE"},
                                              {52, "Y"},
                                              {90, "X"},
                                              {106, "X"}}),
                           bsc_table());
        v.agreed_fee = "750.00";
        v.fee_paid = "       250";
        v.balance_due = "500.00";
        v.attorney_lines = {"JANE DOE                                ", "DOE & ROE", "1 MAIN ST",
                            "RICHMOND VA", "    "};
        v.printer_type = "PLAIN   ";
        v.chapter = "07";
        v.comment = "DRAFT" + b(20);
        // The cover sheet blanks these to texts longer or shorter than their stored width.
        for (int k : {11, 12, 13, 14, 33, 34, 35, 36}) set_working_field(v, k, b(50));
        // Four blanks here, after the form's three-blank indent, make the seven-blank line
        // expected under the street address.
        set_working_field(v, 17, b(4));
        // Set again without padding, because the column of the county heading is worked out from
        // the length of this text: 17 characters leave 66 - 17 = 49 blanks.
        set_working_field(v, 18, "RICHMOND VA 23219");
    }
    // Changes the stored record and the variable-length copy alike.
    void set(int k, const std::string& text) {
        v.working.set_field(k, text);
        // The copy is read back from the record rather than taken from the argument, so it holds
        // the text as the record stores it. The test for an empty vector avoids indexing a copy
        // that has not been filled.
        if (!v.fields.empty()) v.fields[static_cast<std::size_t>(k)] = v.working.field(k);
    }

    // Prints the petition together with the fee disclosure and notice that follow it, then returns
    // everything captured as lines. If printing throws, nothing is returned, but the output so far
    // can still be read from the machine's printer, which the error tests do.
    Lines run() {
        CommonValues cv;
        // PageWriter receives the printer type through CommonValues, so it has to be copied from
        // the petition's values before the writer is built. Otherwise a test's choice of printer
        // would reach only part of the printing.
        cv.printer_type = v.printer_type;
        PageWriter w(t.m, cv, codes);
        print_voluntary_petition(w, v);
        return test::printed_lines(t.m.printer.captured());
    }
};

// The lines up to and including the first page end.
Lines first_page(const Lines& all) {
    Lines page;
    for (const std::string& l : all) {
        page.push_back(l);
        if (l == "<11>") break;
    }
    return page;
}

// Finds the first line at or after from that matches exactly, blanks and codes included. A miss is
// recorded as a non-fatal failure and returns lines.size(). Some tests ignore the result, since
// the search itself is the check.
std::size_t index_of(const Lines& lines, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    ADD_FAILURE() << "line not printed: " << line;
    return lines.size();
}

// The leading "<3>" belongs to the expected line: the printer code is sent on the same line as the
// text.
const std::string executed = "<3>EXECUTED ON ____________________________ 19 __________";
const std::string underline54(54, '_');

TEST(PetitionPage, JointChapter7PrintsEveryLineInPlace) {
    PetitionCase pc;
    const Lines page = first_page(pc.run());

    const std::string debtor = "SMITH, JOHN QUINCY";
    const std::string joint = "SMITH, MARY ROSE";
    // The braces add printed lines and E(n) adds n empty ones, so the list reads down the page in
    // printing order. A changed count shifts every later line.
    test::LineList p;
    // The debtor and joint names are padded to 60 columns so that both numbers start in the same
    // place: 18 characters take 42 blanks and 16 take 44. The joint petitioner's "NONE" in field
    // 32 comes out as ten blanks beside JACK SMITH.
    p({"<18>",
       "UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA" + b(10) + "DRAFT" +
           b(20),
       "<19>"})
        .E(2)({"<3>", "IN RE:"})
        .E(2)({"<4>", debtor + b(60 - 18) + "123-45-6789  <22>"})
        .E(1)({b(73) + "<22>" + b(30) + "      88-01234-RGM   ",
               joint + b(60 - 16) + "987-65-4321  <22>",
               b(100) + "____________________________<3>"})
        .E(2)({b(100) + "        CASE NUMBER", "<4>"})
        .E(1)({"TAX ID # 54-1234567" + b(11)})
        .E(2)({"<3>Other names used by petitioner(s) within the last 6 years.  ", "<4>"})
        .E(2)({"JACK SMITH" + b(30) + "  " + b(10)})
        .E(2);
    // The four remaining rows of other names come from fields 11 to 14 and 33 to 36. They print
    // the 50 blanks set in the fixture, which shows that the variable-length texts are used and
    // not the stored widths.
    for (int k = 0; k < 4; ++k) p({b(50) + "  " + b(50)}).E(2);
    // The text lines are used up in order, but A16 and A17 are missing from the page: they belong
    // to the declaration of a single individual, and the joint one uses A18 and A19. A20 to A25
    // are passed over too, so that exhibit B starts at A26.
    p.E(4)({"<3>A01"})
        .E(2)({"A02"})
        .E(4)({"<4>", "<18><14>" + b(11) + "CHAPTER  7 VOLUNTARY PETITION AND EXHIBIT 'B'",
               "<15><19>"})
        .E(2)({"1. Petitioner's mailing address, including county, is:"})
        .E(4)({"   12 ELM STREET" + b(17)})
        .E(2)({"       "})
        .E(2)({"   RICHMOND VA 23219",
               "<3>" + b(66 - 17) + "COUNTY OF RESIDENCE<4>  HENRICO" + b(23)})
        .E(3)({"2. Petitioner has ", b(20) + "<32>  A03"})
        .E(2)({b(20) + "<34>  A04"})
        .E(2)({b(20) + "<34>  A05"})
        .E(2)({b(20) + "<34>  A06"})
        .E(2)({b(20) + "<34>  A07"})
        .E(2)({b(23) + "A08"})
        .E(2)({b(20) + "<32>  A09"})
        .E(4)({"3. A10"})
        .E(2)({"   A11"})
        .E(4)({"4. A12"})
        .E(2)({"   A13"})
        .E(4)({"5. A14"})
        .E(4)({"A15"})
        .E(5)({"<3>Signed : __________________________________________________"})
        .E(2)({"        (ATTORNEY FOR PETITIONER)"})
        .E(1)({b(9) + "JANE DOE" + b(32)})
        .E(1)({b(9) + "DOE & ROE"})
        .E(1)({b(9) + "1 MAIN ST"})
        .E(1)({b(9) + "RICHMOND VA"})
        .E(1)({b(9) + "    "})
        .E(1)({"<4>"})
        .E(3)({"<18><14>" + b(26) + "DECLARATION", "<15><19>"})
        .E(5)({"JOINT INDIVIDUAL:  I, JOHN QUINCY SMITH and I, MARY ROSE SMITH the"})
        .E(2)({"A18"})
        .E(2)({"A19"})
        .E(2)
        .E(6)({executed})
        .E(8)({underline54})
        .E(2)({"(SIGNATURE OF PETITIONER)"})
        .E(8)({underline54})
        .E(2)({"(SIGNATURE OF JOINT PETITIONER)", "<4>"})
        .E(5)({"<18><14>" + b(26) + "EXHIBIT -B-", "<15><19>"})
        .E(4)({"     I, JANE DOE A26"})
        .E(2)({"A27"})
        .E(2)({"A28"})
        .E(7)({executed})
        .E(6)({underline54})
        .E(2)({"(ATTORNEY FOR PETITIONER)"})
        .E(3)({"<3>" + b(77) + "      Tidewell Ink    -FULL DOCKET DESK- (555) 014-2290", "<4>",
               "<11>"});

    // A length mismatch stops the test here, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(page.size(), p.lines.size());
    for (std::size_t i = 0; i < page.size(); ++i)
        EXPECT_EQ(page[i], p.lines[i]) << "line " << i + 1;
}

// Each row changes the chapter, printer and keys together. The chapter picks the text file, the
// title and the services file, while the printer type affects only how far titles are indented.
TEST(PetitionPage, ChapterChoosesFormTextTitleAndItemSix) {
    struct Row {
        std::string chapter, printer_type;
        char text;
        std::string title;
        // The keys scripted for the plan question, which is put for chapter 13 only. In "qn" the q
        // is read and passed over, and the lower-case n is accepted as an answer.
        std::string keys;
        std::string item6;  // empty: no item 6
    };
    const std::string title = " VOLUNTARY PETITION AND EXHIBIT 'B'";
    const std::string intends =
        "6. Petitioner intends to file a plan pursuant to Chapter 13 of Title Eleven, United "
        "States Code.";
    const std::string attached =
        "6. A copy of petitioner's proposed plan dated ___________________________ is attached.";
    // A one-digit chapter keeps its column, with "07" printed as "CHAPTER  7". The two printer
    // types starting with HP move the title from 11 to 17 blanks; CANNONLR stays at 11.
    const Row rows[] = {
        {"07", "PLAIN   ", 'A', b(11) + "CHAPTER  7" + title, "", ""},
        {"11", "CANNONLR", 'B', b(11) + "CHAPTER 11" + title, "", ""},
        {"13", "HPLASRII", 'C', b(17) + "CHAPTER 13" + title, "qn", intends},
        {"13", "HPDSKJET", 'C', b(17) + "CHAPTER 13" + title, "y", attached},
        {"13", "PLAIN   ", 'C', b(11) + "CHAPTER 13" + title, "N", intends},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chapter + " " + r.printer_type + " keys " + r.keys);
        PetitionCase pc;
        pc.v.chapter = r.chapter;
        pc.v.printer_type = r.printer_type;
        pc.t.m.script_keys(r.keys);
        const Lines page = first_page(pc.run());
        // An empty script proves that each key was read, including the q that is no answer, and
        // that chapters 7 and 11 finish with no key at all.
        EXPECT_TRUE(pc.t.m.script.empty());

        const std::size_t t = index_of(page, "<18><14>" + r.title);
        EXPECT_EQ(page[t - 1], "<4>");
        EXPECT_EQ(page[t - 6], std::string(1, r.text) + "02");
        const std::size_t item5 = index_of(page, std::string("5. ") + r.text + "14");
        if (r.item6.empty()) {
            EXPECT_EQ(page[item5 + 5], std::string(1, r.text) + "15");
        } else {
            EXPECT_EQ(page[item5 + 5], r.item6);
            EXPECT_EQ(page[item5 + 11], std::string(1, r.text) + "15");
        }
        // The same six extra blanks as in the title, 32 instead of 26, apply to both headings
        // lower on the page.
        const std::string indent = b(r.printer_type[0] == 'H' ? 32 : 26);
        index_of(page, "<18><14>" + indent + "DECLARATION");
        index_of(page, "<18><14>" + indent + "EXHIBIT -B-");
        // The statement lists the services of the chapter's own file.
        const Lines all = test::printed_lines(pc.t.m.printer.captured());
        const std::size_t first =
            index_of(all, "The services rendered or to be rendered include the following:");
        // The introducing sentence is followed by two empty lines, so the first service is three
        // lines on. Its text carries the chapter, so reading another chapter's file would show
        // here.
        EXPECT_EQ(all[first + 3], services_record(r.chapter, 1));
    }
}

// No keys are scripted for the first case, so waiting for one ends the run with ProgramEnd. The
// screen is then still as it was when the question was put, and can be examined.
TEST(PetitionPage, PlanQuestionWaitsOnRow25BeforeAnythingPrints) {
    PetitionCase pc;
    pc.v.chapter = "13";
    try {
        pc.run();
        FAIL() << "the question did not wait for a key";
    } catch (const ProgramEnd&) {
    }
    const std::string prompt = "WILL PLAN BE FILED WITH PETITION? Y/N ";
    // Screen columns count from 1 and string positions from 0, so position 20 is column 21, the
    // cell whose colours are checked next.
    EXPECT_EQ(pc.t.m.screen.row_text(25).substr(20, prompt.size()), prompt);
    EXPECT_EQ(pc.t.m.screen.cell(25, 21).fg, 0);
    EXPECT_EQ(pc.t.m.screen.cell(25, 21).bg, 15);
    EXPECT_TRUE(pc.t.m.printer.captured().empty());

    // ESC does not cancel; the answer blanks 43 cells from column 21 in white on black.
    PetitionCase answered;
    answered.v.chapter = "13";
    // Filling the row with x beforehand makes the blanked range visible: 20 kept, 43 blanked and
    // 17 kept make 80. The blanks therefore end at column 63, five beyond the 38-character
    // question, and column 64 keeps its earlier colour.
    answered.t.m.screen.print_at(25, 1, std::string(80, 'x'));
    answered.t.m.script_keys("<ESC><DOWN>Y");
    answered.run();
    EXPECT_TRUE(answered.t.m.script.empty());
    EXPECT_EQ(answered.t.m.screen.row_text(25),
              std::string(20, 'x') + b(43) + std::string(17, 'x'));
    EXPECT_EQ(answered.t.m.screen.cell(25, 63).fg, 15);
    EXPECT_EQ(answered.t.m.screen.cell(25, 63).bg, 0);
    EXPECT_EQ(answered.t.m.screen.cell(25, 64).fg, 7);
}

// The kinds use different stretches of the form text: 16 to 17 for an individual, 18 to 19 for a
// joint one, 20 to 22 for a corporation and 23 to 25 for a partnership. Lines of other kinds must
// still be read past, or exhibit B would not start at 26.
TEST(PetitionPage, EachDeclarationKindPrintsItsOwnLinesAndEndsAtLine25) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, std::string>> fields;
        Lines declaration;  // the lines between the heading's five empty lines and the six
    };
    // The third row marks a corporation box but keeps "Y" in field 52, and expects the
    // individual's declaration: the wage earner is decided before the boxes. Only with "N" do
    // fields 64 and 62 lead to the corporation and partnership texts.
    const Row rows[] = {
        {"single individual",
         {{29, "NONE"}, {52, "Y"}},
         {"INDIVIDUAL:  I, JOHN QUINCY SMITH A16", "", "", "A17", "", ""}},
        {"joint, wage earner",
         {{52, "Y"}},
         {"JOINT INDIVIDUAL:  I, JOHN QUINCY SMITH and I, MARY ROSE SMITH the", "", "", "A18", "",
          "", "A19", "", ""}},
        {"wage earner with a corporation box",
         {{29, "NONE"}, {52, "Y"}, {63, "X"}},
         {"INDIVIDUAL:  I, JOHN QUINCY SMITH A16", "", "", "A17", "", ""}},
        {"corporation",
         {{29, "NONE"}, {52, "N"}, {64, "X"}},
         {"CORPORATION:  I, JOHN QUINCY SMITH PRESIDENT A20 SMITH, JOHN QUINCY", "", "", "A21", "",
          "", "A22", "", ""}},
        {"partnership",
         {{29, "NONE"}, {52, "N"}, {62, "X"}},
         {"PARTNERSHIP:  I, JOHN QUINCY SMITH, PRESIDENT A23", "", "", "A24", "", "", "A25", "",
          ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PetitionCase pc;
        for (const auto& [k, text] : r.fields) pc.set(k, text);
        const Lines page = first_page(pc.run());
        // Seven lines on from the heading: one for the heading itself, one for "<15><19>" and five
        // empty lines.
        const std::size_t start = index_of(page, "<18><14>" + b(26) + "DECLARATION") + 7;
        // Makes sure that the last of the seven lines compared after the declaration, at start +
        // size + 6, is on the page before iterators are built from these positions.
        ASSERT_LT(start + r.declaration.size() + 6, page.size());
        const Lines printed(page.begin() + static_cast<long>(start),
                            page.begin() + static_cast<long>(start + r.declaration.size()));
        EXPECT_EQ(printed, r.declaration);
        const std::size_t after = start + r.declaration.size();
        EXPECT_EQ(Lines(page.begin() + static_cast<long>(after),
                        page.begin() + static_cast<long>(after + 7)),
                  (Lines{"", "", "", "", "", "", executed}));
        // Searching from after, not from the top, also proves that exhibit B follows the
        // declaration.
        index_of(page, "     I, JANE DOE A26", after);
    }
}

// "NONE" in the joint line, the joint number and the tax number has to print as blanks and not as
// a word. In field 10 it is printed as it stands.
TEST(PetitionPage, NoJointDebtorAndNoOtherNames) {
    PetitionCase pc;
    pc.v.joint_line = "NONE";
    pc.set(28, "NONE");
    pc.set(6, "NONE");
    pc.set(10, "NONE");
    pc.set(32, "MARY JONES");
    const Lines all = pc.run();
    const Lines page = first_page(all);
    const std::size_t in_re = index_of(page, "IN RE:");
    EXPECT_EQ(page[in_re + 6], b(73) + "<22>" + b(30) + "      88-01234-RGM   ");
    // The line keeps its shape without a joint petitioner: 60 blanks for the name and 11 for the
    // number, so that "<22>" stays in its column.
    EXPECT_EQ(page[in_re + 7], b(60) + b(11) + "  <22>");
    // The label "TAX ID # " goes together with the number, leaving ten blanks alone.
    EXPECT_EQ(page[in_re + 14], b(10));
    const std::size_t names =
        index_of(page, "<3>Other names used by petitioner(s) within the last 6 years.  ");
    EXPECT_EQ(page[names + 4], "NONE" + b(46) + "  MARY JONES" + b(30));
    // The signature block of the joint petitioner stays on the form.
    index_of(page, "(SIGNATURE OF JOINT PETITIONER)");

    // The fee disclosure's caption receives the copy as the petition left it.
    const Lines caption(all.begin() + static_cast<long>(page.size()), all.end());
    ASSERT_GT(caption.size(), 30U);
    EXPECT_EQ(caption[0], "<18>");
    EXPECT_EQ(caption[11], b(65));
    EXPECT_EQ(caption[23], b(65) + "<22>");
    EXPECT_EQ(caption[26], b(10));
    EXPECT_EQ(caption[32], "NONE" + b(46) + "  MARY JONES" + b(30));
}

// The petition puts the label before the tax number in the copy it hands on, and the caption must
// print that text with the label once. The caption pads to 65 columns, not 60: 16 + 49 for the
// name and 15 + 50 for the labelled SSN.
TEST(PetitionPage, FeeDisclosureFollowsWithTheLabelledTaxId) {
    PetitionCase pc;
    const Lines all = pc.run();
    const Lines caption(all.begin() + static_cast<long>(first_page(all).size()), all.end());
    ASSERT_GT(caption.size(), 30U);
    EXPECT_EQ(caption[1], "United States Bankruptcy Court for the EASTERN District of VIRGINIA" +
                              b(10) + "DRAFT" + b(20));
    EXPECT_EQ(caption[11], "SMITH, MARY ROSE" + b(49));
    EXPECT_EQ(caption[23], "SSN 987-65-4321" + b(50) + "<22>");
    EXPECT_EQ(caption[26], "TAX ID # 54-1234567" + b(11));
    // The fee disclosure (caption and statement on one sheet) and the notice follow the
    // petition, each ended by code 11.
    std::size_t page_ends = 0;
    // The comparison counts as 0 or 1, so this adds up the page ends.
    for (const std::string& l : all) page_ends += l == "<11>";
    EXPECT_EQ(page_ends, 3U);
    EXPECT_EQ(all.back(), "<11>");
}

// The texts are longer than the columns they are padded to: 70 and 65 against 60 for the names,
// and 70 against 66 for the city. The padding must drop to nothing, with no text cut off and no
// negative count of blanks.
TEST(PetitionPage, LongNamesPrintOnWithoutPadding) {
    PetitionCase pc;
    pc.v.debtor_line = std::string(70, 'D');
    pc.v.joint_line = std::string(65, 'J');
    set_working_field(pc.v, 18, std::string(70, 'C'));
    const Lines all = pc.run();
    const Lines page = first_page(all);
    index_of(page, std::string(70, 'D') + "123-45-6789  <22>");
    index_of(page, std::string(65, 'J') + "987-65-4321  <22>");
    index_of(page, "<3>COUNTY OF RESIDENCE<4>  HENRICO" + b(23));
    // The fee disclosure's caption prints them whole too.
    const Lines caption(all.begin() + static_cast<long>(page.size()), all.end());
    ASSERT_GT(caption.size(), 11U);
    EXPECT_EQ(caption[8], std::string(70, 'D'));
    EXPECT_EQ(caption[11], std::string(65, 'J'));
}

TEST(PetitionPage, MissingFormTextEndsTheFormWithWhatCameBefore) {
    PetitionCase pc;
    std::filesystem::remove(pc.t.path("PETITON7.OVL"));
    // Something is sent beforehand so that the check can show two things: earlier output survives
    // the error, and the petition adds nothing before its form text has been opened.
    pc.t.m.printer.send("COVER SHEET\r\n");
    try {
        pc.run();
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::file_not_found);
    }
    EXPECT_EQ(pc.t.m.printer.captured(), "COVER SHEET\r\n");
}

TEST(PetitionPage, ShortFormTextPrintsUpToItsEndThenFails) {
    PetitionCase pc;
    test::write_file(pc.t.path("PETITON7.OVL"), test::numbered_text('A', 25));
    try {
        pc.run();
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::input_past_end);
    }
    const Lines lines = test::printed_lines(pc.t.m.printer.captured());
    ASSERT_GT(lines.size(), 6U);
    const Lines tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (Lines{"<18><14>" + b(26) + "EXHIBIT -B-", "<15><19>", "", "", "", ""}));
}

// Chapter 12 has no form text assigned, which gives a different error from an assigned file that
// is absent. It too is raised before anything is printed.
TEST(PetitionPage, ChapterWithoutFormTextIsABadFileName) {
    PetitionCase pc;
    pc.v.chapter = "12";
    try {
        pc.run();
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::bad_file_name);
    }
    EXPECT_TRUE(pc.t.m.printer.captured().empty());
}

}  // namespace
}  // namespace fd

namespace fd {
namespace {

// Leads to the files in the source tree's install directory, so these tests check the real texts
// and not the numbered ones written by the fixture.
std::filesystem::path shipped(const std::string& name) {
    return std::filesystem::path(FORMDECK_SOURCE_DIR) / "install" / name;
}

TEST(PetitionInstallData, ShippedTextsHaveTheLineStructureTheFormsRead) {
    for (const auto& [name, lines] : {std::pair<std::string, std::size_t>{"PETITON7.OVL", 28},
                                      {"PETITION.OVL", 28},
                                      {"PETITI13.OVL", 28},
                                      {"NOTICE.OVL", 57}}) {
        SCOPED_TRACE(name);
        const std::string text = test::read_file(shipped(name));
        ASSERT_FALSE(text.empty());
        // The last line must be ended as well. Together with the check below for stray CR or LF
        // characters inside a line, this makes the line count dependable.
        ASSERT_TRUE(text.ends_with("\r\n"));
        const Lines got = test::printed_lines(text);
        EXPECT_EQ(got.size(), lines);
        for (const std::string& l : got) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
    }
    for (const char* ch : {"07", "11", "13"}) {
        SCOPED_TRACE(ch);
        const std::string data = test::read_file(shipped(std::string("DISCLS") + ch + ".DAT"));
        // Fixed records of 79 characters, 15 to a file, with no line ends; an editor that adds a
        // final line break would fail both checks.
        EXPECT_EQ(data.size(), 15U * 79U);
        EXPECT_EQ(data.find_first_of("\r\n"), std::string::npos);
    }
}

// The notice page emphasises lines 1, 3, 12, 27, 40 and 46: the shipped notice has its title
// and headings there and nowhere else.
TEST(PetitionInstallData, ShippedNoticeHasItsHeadingsOnTheEmphasisedLines) {
    const Lines notice = test::printed_lines(test::read_file(shipped("NOTICE.OVL")));
    ASSERT_EQ(notice.size(), 57U);
    for (std::size_t n = 1; n <= notice.size(); ++n) {
        const std::string& line = notice[n - 1];
        // A heading has at least one capital and no small letter, so empty lines and lines of
        // digits or signs do not count. The loop below clears the flag at the first small letter
        // and never sets it again.
        bool heading = line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
        for (const char ch : line) heading = heading && !(ch >= 'a' && ch <= 'z');
        const bool emphasised = n == 1 || n == 3 || n == 12 || n == 27 || n == 40 || n == 46;
        // Equality checks both directions: a heading off the emphasised lines fails, and so does
        // ordinary text on one of them.
        EXPECT_EQ(heading, emphasised) << "line " << n << ": " << line;
    }
}

TEST(PetitionInstallData, ShippedTextsReadOnFromWhatTheFormPrints) {
    for (const char* ch : {"07", "11", "13"}) {
        SCOPED_TRACE(ch);
        PetitionCase pc;
        // The fixture has already written files with these names, and copy_file reports an error
        // for an existing target unless told to overwrite it.
        for (const char* name : {"PETITON7.OVL", "PETITION.OVL", "PETITI13.OVL", "NOTICE.OVL"})
            std::filesystem::copy_file(shipped(name), pc.t.path(name),
                                       std::filesystem::copy_options::overwrite_existing);
        const std::string services = std::string("DISCLS") + ch + ".DAT";
        std::filesystem::copy_file(shipped(services), pc.t.path(services),
                                   std::filesystem::copy_options::overwrite_existing);
        pc.v.chapter = ch;
        pc.set(29, "NONE");
        // Answers the plan question for chapter 13. The other two chapters never ask it and leave
        // the key unread, so the script is not checked here.
        pc.t.m.script_keys("N");
        const Lines all = pc.run();
        index_of(all,
                 "INDIVIDUAL:  I, JOHN QUINCY SMITH the petitioner named in the foregoing "
                 "petition, declare under penalty of perjury");
        index_of(all,
                 "     I, JANE DOE the attorney for the petitioner(s) named in the foregoing "
                 "petition, declare");
        EXPECT_EQ(all.back(), "<11>");
    }
}

}  // namespace
}  // namespace fd
