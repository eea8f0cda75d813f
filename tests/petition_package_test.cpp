// The whole petition package as menu item 1 prints it: cover sheet, voluntary petition with
// its declaration and exhibit B, fee disclosure statement and notice, in one stream; and the
// package cut short by a missing or short form text.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/petition/petition.hpp"
#include "output/page_footer.hpp"
#include "shell/program.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::b;
using test::Fields;
using test::Lines;

// The cast to int keeps differences such as 67 - len(left) signed. With an unsigned size, a text
// longer than the column would wrap to a huge count.
int len(const std::string& s) {
    return static_cast<int>(s.size());
}
// Field texts at their stored widths.
std::string w(const std::string& s, int n) {
    // Fields print with their trailing blanks, so the expected text must carry them too. w("NONE",
    // 40) is the word followed by 36 blanks, and a bare "NONE" would not compare equal.
    return pad(s, n);
}
std::string under(int n) {
    return std::string(static_cast<std::size_t>(n), '_');
}

// What the visible description prints for a line-drawing code, and H x n.
std::string lc(int k) {
    // k indexes the table directly and is not checked, so pass only line-drawing codes that the
    // table covers.
    return std::string(1, test::visible_line_char[k]);
}
std::string hz(int n) {
    return std::string(static_cast<std::size_t>(n), test::visible_line_char[code::horizontal]);
}
// Only a capital X gives the marked box. Any other character gives the empty one, so the "o" in
// the mark strings is just a readable filler.
std::string marked(char m) {
    return m == 'X' ? lc(code::marked_box) : lc(code::empty_box);
}

const std::string V = lc(code::vertical);
const std::string maker =
    "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone);

std::string two_column(const std::string& left, const std::string& right) {
    // The right text always starts at offset 1 + 67 = 68, directly after the middle divider of the
    // two-column frame row, which sits at offset 67. The left text may be at most 67 characters
    // long.
    return " " + left + b(67 - len(left)) + right;
}

// ---- the cover sheet, laid out line by line; the case's own texts come in CoverFacts ----

struct CoverFacts {
    // Selects the laser printer's title line, which has no frame after the title and a different
    // run of blanks before the case number.
    bool hp = false;
    std::string case_number;  // field 4 as the title line shows it
    std::string names;        // the two-column debtor | joint-debtor line
    Lines other_names;        // five two-column lines
    std::string ssn;
    Lines address;  // three two-column lines
    std::string county;
    // Each character is one box in the order named here. cover_sheet picks them by position
    // without a length check, so this needs at least 4 characters, as does organisation, and
    // business needs 8.
    std::string petition;      // Voluntary, Involuntary, Business, Wage Earner: "X" or "o"
    std::string organisation;  // Individual, Partnership, Publicly Held, Closely Held
    std::string business;      // Farmer, Transportation, Construction, Professional, Manufacture,
                               // Real Estate, Retail, Other
    std::string chapter;
    std::string nature;                  // field 65
    // These are ready-made box texts from marked(), not X or o characters like the mark strings
    // around them, because the code 0 case must print nothing between the brackets.
    std::string no_assets, assets;       // the mark printed inside, "" for code 0
    std::string creditors;               // five marks
    std::string asset_boxes, employees;  // five marks each
    std::string liabilities, holders;
    Lines attorney;  // four two-column lines and the fifth line
    std::string related, related_court;
    std::string attorney_name;  // attorney line 1 as printed under the date
    std::string comment;
};

// Puts before[i] blanks ahead of box i, so the gaps alone decide which label a box stands under.
// marks must hold at least five characters. With gaps {6, 6, 6, 7, 9} the row is 34 blanks plus 5
// boxes of 3, or 49 columns.
std::string boxes_of(const std::string& marks, const int (&before)[5]) {
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += b(before[i]) + "[" + marked(marks[static_cast<std::size_t>(i)]) + "]";
    return s;
}

// Frame rows and text rows are separate entries in the order they are printed; text is never
// merged into a frame row. The texts therefore fit between the dividers only through their own
// column counts, and the number and order of the empty frame rows are part of what is compared.
Lines cover_sheet(const CoverFacts& f) {
    // Every row and rule built here adds up to 132 columns, for example 1 + 66 + 1 + 63 + 1 for
    // row_c. If one width changes, its neighbour must change by the same amount, or the right edge
    // moves and the dividers no longer meet the rules.
    const std::string row_a = V + b(102) + V + b(27) + V;
    const std::string rule_a = lc(28) + hz(102) + lc(31) + hz(27) + lc(30);
    const std::string row_b = V + b(130) + V;
    const std::string rule_b = lc(28) + hz(66) + lc(29) + hz(63) + lc(30);
    const std::string row_c = V + b(66) + V + b(63) + V;
    const std::string rule_c = lc(28) + hz(99) + lc(29) + hz(30) + lc(30);
    const std::string row_d = V + b(99) + V + b(30) + V;
    // This rule joins two different layouts. Its junctions fall at offsets 38 and 76, the dividers
    // of row_e below it, and at offset 100, the divider of row_d above it.
    const std::string rule_d =
        lc(28) + hz(37) + lc(29) + hz(37) + lc(29) + hz(23) + lc(31) + hz(30) + lc(30);
    const std::string row_e = V + b(37) + V + b(37) + V + b(54) + V;
    const std::string row_f = V + b(30) + V + b(40) + V + b(58) + V;
    const std::string bottom = lc(24) + hz(30) + lc(31) + hz(40) + lc(31) + hz(58) + lc(26);
    const std::string separator(132, test::visible_line_char[code::separator]);
    auto m = [](const std::string& marks, std::size_t i) { return marked(marks[i]); };
    // One label row serves two boxes of the form. The left half takes 57 columns and 14 blanks
    // follow, so the "0" of the right half stands at offset 71.
    const std::string labels = b(5) + "Under-50" + b(4) + "50-99" + b(4) + "100-499" + b(4) +
                               "500-999" + b(4) + "1000-OVER" + b(14) + "0" + b(4) + "01-19" +
                               b(4) + "20-99" + b(4) + "100-999" + b(4) + "1000-OVER";
    // The dollar boxes take 38 blanks plus 15 columns of boxes, or 53. The first people gap of 17
    // then puts a bracket at offset 70 and its mark at 71, right under the "0" of the labels.
    const int dollar_gaps[5] = {6, 8, 7, 8, 9};
    const int people_gaps[5] = {17, 4, 6, 7, 9};

    test::LineList o;
    o({"<16><7>" + lc(25) + hz(102) + lc(29) + hz(27) + lc(23),
       "<3>" + b(104) + "CASE NUMBER  Court use only<4>"})
        .E()({row_a})
        .E();
    const std::string title = V + "<14>      BANKRUPTCY PETITION COVER SHEET<15>";
    // In the framed form the case number's box is 4 + 21 + 2 = 27 columns wide, the same as the
    // right box of row_a, so case_number has to be 21 characters even when it is blank.
    o({f.hp ? title + b(45) + f.case_number + b(2)
            : title + b(28) + V + b(4) + f.case_number + b(2) + V});
    o.E()({row_a}).E()({rule_a}).E()({row_b}).E()({row_b, rule_b});
    o({"<3> NAME OF DEBTOR (Last, First, Middle) " + b(28) +
       "  NAME OF JOINT DEBTOR (Spouse) (Last, First, Middle)<4>"});
    o({row_c}).E()({row_c, row_c, f.names, row_c}).E()({row_c, rule_b});
    o({"<3> ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE" + b(16) +
           "ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE<4>",
       row_c,
       "<3> DEBTOR IN THE LAST 6 YEARS                         " + b(16) +
           "JOINT DEBTOR IN THE LAST 6 YEARS<4>",
       row_c, row_c, row_c});
    // Each name is followed by two empty frame rows, so the five entries make fifteen lines.
    // Unused names must still be passed as blank entries, or everything after them moves up.
    for (const std::string& l : f.other_names) o({l, row_c, row_c});
    o({rule_b,
       "<3> SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.   " + b(16) +
           "SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.<4>",
       row_c, row_c, row_c, f.ssn, row_c, row_c, rule_b});
    o({"<3> ADDRESS OF DEBTOR (Street, City, State, and Zip Code)" + b(14) +
           "ADDRESS OF JOINT DEBTOR (Street, City, State, and Zip Code)<4>",
       row_c, row_c, row_c});
    for (const std::string& l : f.address) o({l, row_c, row_c});
    o({rule_b,
       "<3> NAME OF COUNTY                                     " + b(16) + "NAME OF COUNTY<4>",
       row_c, row_c, row_c, f.county, row_c, row_c, rule_b, row_b});
    o({"<18>" + b(58) + "CHECK PROPER BOXES<19>", row_b, row_b, rule_b, row_c,
       "<18> TYPE OF PETITION                                   " + b(16) + "NATURE OF DEBTOR<19>",
       row_c})
        .E()({row_c});
    o({"   [" + m(f.petition, 0) + "] Voluntary Petition    [" + m(f.petition, 1) +
           "] Involuntary Petition" + b(18) + "[" + m(f.petition, 2) +
           "] Business - Complete A,B,C below    [" + m(f.petition, 3) + "] Wage Earner",
       row_c})
        .E()({row_c})
        .E()({row_c});
    o({b(80) + "A. FORM OF ORGANIZATION (Check One Box)", row_c}).E()({row_c});
    o({" CHAPTER OF THE BANKRUPTCY CODE UNDER WHICH         " + b(16) + " [" +
           m(f.organisation, 0) + "] Individual                 [" + m(f.organisation, 1) +
           "] Partnership",
       row_c, row_c, " THE PETITION IS FILED (Indicate below)             ", row_c,
       b(68) + " [" + m(f.organisation, 2) + "] Corporation Publicly Held  [" +
           m(f.organisation, 3) + "] Corporation Closely Held",
       row_c})
        .E()({row_c})
        .E()({row_c});
    o({b(80) + "B. TYPE OF BUSINESS (Check One Box)", row_c}).E()({row_c});
    // The chapter box is marked in every case. A two-character chapter makes the left part 17
    // columns, and 17 + 52 = 69 lines the Farmer box up with the b(69) rows below, which is why
    // "07" keeps its zero here.
    o({"   [" + lc(code::marked_box) + "] Chapter " + f.chapter + b(52) + "[" + m(f.business, 0) +
           "] Farmer       [" + m(f.business, 1) + "] Transportation      [" + m(f.business, 2) +
           "] Construction",
       row_c})
        .E()({row_c});
    o({b(69) + "[" + m(f.business, 3) + "] Professional [" + m(f.business, 4) +
           "] Manufacture/Mining  [" + m(f.business, 5) + "] Real Estate",
       row_c})
        .E()({row_c});
    o({b(69) + "[" + m(f.business, 6) + "] Retail/Wholesale                     [" +
           m(f.business, 7) + "] Other Business",
       row_c})
        .E()({row_c})
        .E()({row_c});
    o({b(80) + "C. BRIEFLY DESCRIBE NATURE OF BUSINESS", row_c}).E()({row_c});
    o({b(73) + f.nature, row_c, row_c, separator}).E()({row_b});
    o({"<18>" + b(57) + "DEBTOR'S ESTIMATES<19>", row_b, row_b, rule_b,
       "<3> ESTIMATED NUMBER OF CREDITORS                      <4>", row_c})
        .E()({row_c});
    o({b(6) + "01-15" + b(4) + "16-49" + b(4) + "50-99" + b(4) + "100-999" + b(4) + "1000-OVER" +
           b(15) + "[" + f.no_assets +
           "] No Assets will be available for distribution to creditors",
       row_c})
        .E()({row_c});
    // The five boxes end at column 49, and 19 more blanks bring the bracket to offset 68. The "No
    // Assets" bracket above reaches the same offset with 53 columns of labels and 15 blanks.
    o({boxes_of(f.creditors, {6, 6, 6, 7, 9}) + b(19) + "[" + f.assets +
           "] Assets will be available for distribution to creditors",
       row_c, row_c, rule_b});
    o({"<3> ESTIMATED ASSETS (IN THOUSANDS OF DOLLARS)         " + b(16) +
           "ESTIMATED NUMBER OF EMPLOYEES - CHAPTER 11 AND 12 ONLY<4>",
       row_c})
        .E()({row_c, labels, row_c})
        .E()({row_c});
    o({boxes_of(f.asset_boxes, dollar_gaps) + boxes_of(f.employees, people_gaps), row_c, row_c,
       rule_b});
    o({"<3> ESTIMATED LIABILITIES (IN THOUSANDS OF DOLLARS)    " + b(16) +
           "ESTIMATED NO. OF EQUITY SECURITY HOLDERS - CH. 11 AND 12 ONLY<4>",
       row_c})
        .E()({row_c, labels, row_c})
        .E()({row_c});
    o({boxes_of(f.liabilities, dollar_gaps) + boxes_of(f.holders, people_gaps), row_c, row_c,
       separator})
        .E()({row_c});
    o({"<3> ATTORNEY FOR THE DEBTOR (Firm Name, Address, Tel. No.)" + b(13) +
           "ATTORNEY FOR THE PETITIONER (IF INVOLUNTARY PETITION)        <4>",
       row_c, "<3>" + b(68) + "(Firm Name, Address, Tel. No.)<4>", row_c})
        .E()({row_c});
    for (const std::string& l : f.attorney) o({l, row_c, row_c});
    // The filing fee boxes are constants, "Attached" marked and installments empty, so no member
    // of CoverFacts can change them.
    o({rule_b,
       "<3> FILING FEE        Filing Fee     Filing fee to be paid installments by individuals "
       "only.  Must attach application for the court's<4>",
       row_b, "<3> (Check Box)   [" + lc(code::marked_box) + "]" + b(12) + "[ ]<4>", row_b,
       "<3>" + b(19) +
           "Attached       consideration indicating that the debtor is unable to pay fee except "
           "in installments. Rule1006(b)<4>",
       row_b})
        .E()({row_b, separator})
        .E()({row_b});
    o({"<18>" + b(52) + "RELATED BANKRUPTCY CASE (IF ANY)<19>", row_b, row_b, rule_c,
       "<3> DEBTOR" + b(94) + "CASE NO.<4>", row_d})
        .E()({row_d, f.related, row_d, row_d, rule_d,
              "<3> DISTRICT" + b(30) + "DIVISIONAL OFFICE" + b(21) + "NAME OF JUDGE<4>", row_e})
        .E()({row_e, f.related_court, row_e, row_e, separator, "<3>" + row_f,
              " DATE" + b(27) + "PRINT NAME OF ATTORNEY" + b(19) + "SIGNATURE OF ATTORNEY<4>",
              row_f})
        .E()({row_f, b(32) + f.attorney_name, row_f})
        .E()({row_f, bottom})
        .E()({f.comment + "<3>" + b(52) + maker + "<4><17><11>"});
    return o.lines;
}

// ---- the voluntary petition page ----

struct PageFacts {
    bool hp = false;
    // The letter shows which of the three petition texts was read, and the number shows which of
    // its lines, so a wrong file or a skipped line is visible in the first differing line.
    char text = 'A';  // the form text's lines read "A01" to "A28"
    std::string title;
    std::string comment;
    std::string debtor_line, ssn, joint, joint_ssn, case_number;
    std::string tax_id;
    Lines other_names;  // five lines
    std::string street, street_2, city, county;
    std::string marks;  // fields 90 to 94 and 106
    // When this is empty, the item is left out together with its five empty lines, so no gap
    // remains on the page.
    std::string item_6;
    Lines attorney;  // five lines
    std::string attorney_name;
    Lines declaration;
};

Lines petition_page(const PageFacts& f) {
    auto t = [&](int n) { return test::text_line(f.text, n); };
    const std::string executed = "<3>EXECUTED ON ____________________________ 19 __________";
    test::LineList o;
    // The divider stands at offset 73 on three lines: 60 + 11 + 2 beside each of the two names,
    // and 11 + 62 on the line between them. This holds only if both social security numbers are 11
    // characters, so an absent joint debtor needs eleven blanks and not an empty string.
    o({"<18>",
       "UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA" + b(10) + f.comment,
       "<19>"})
        .E(2)({"<3>", "IN RE:"})
        .E(2)({"<4>", f.debtor_line + b(60 - len(f.debtor_line)) + f.ssn + "  " + V})
        .E()({b(len(f.joint_ssn) + 62) + V + b(30) + f.case_number,
              f.joint + b(60 - len(f.joint)) + f.joint_ssn + "  " + V, b(100) + under(28) + "<3>"})
        .E(2)({b(100) + "        CASE NUMBER", "<4>"})
        .E()({f.tax_id})
        .E(2)({"<3>Other names used by petitioner(s) within the last 6 years.  ", "<4>"})
        .E(2);
    for (const std::string& l : f.other_names) o({l}).E(2);
    o.E(4)({"<3>" + t(1)}).E(2)({t(2)}).E(4);
    // The laser printer gets six more blanks before the title, 17 against 11. The two later
    // headings follow the same pattern with 32 against 26.
    o({"<4>", "<18><14>" + b(f.hp ? 17 : 11) + f.title, "<15><19>"})
        .E(2)({"1. Petitioner's mailing address, including county, is:"})
        .E(4)({"   " + f.street})
        .E(2)({"   " + f.street_2})
        .E(2)({"   " + f.city, "<3>" + b(66 - len(f.city)) + "COUNTY OF RESIDENCE<4>  " + f.county})
        .E(3)({"2. Petitioner has "});
    for (int i = 0; i < 5; ++i)
        o({b(20) + marked(f.marks[static_cast<std::size_t>(i)]) + "  " + t(3 + i)}).E(2);
    o({b(23) + t(8)}).E(2)({b(20) + marked(f.marks[5]) + "  " + t(9)}).E(4);
    o({"3. " + t(10)}).E(2)({"   " + t(11)}).E(4);
    o({"4. " + t(12)}).E(2)({"   " + t(13)}).E(4);
    o({"5. " + t(14)}).E(4);
    if (!f.item_6.empty()) o({f.item_6}).E(5);
    o({t(15)}).E(5)({"<3>Signed : " + under(50)}).E(2)({b(8) + "(ATTORNEY FOR PETITIONER)"}).E();
    for (const std::string& l : f.attorney) o({b(9) + l}).E();
    o({"<4>"}).E(3)({"<18><14>" + b(f.hp ? 32 : 26) + "DECLARATION", "<15><19>"}).E(5);
    // Both kinds of declaration used here have nine entries, including their empty lines. The six
    // empty lines that follow come on top of those.
    o.add(f.declaration).E(6);
    o({executed})
        .E(8)({under(54)})
        .E(2)({"(SIGNATURE OF PETITIONER)"})
        .E(8)({under(54)})
        .E(2)({"(SIGNATURE OF JOINT PETITIONER)", "<4>"})
        .E(5)({"<18><14>" + b(f.hp ? 32 : 26) + "EXHIBIT -B-", "<15><19>"})
        .E(4)({"     I, " + f.attorney_name + " " + t(26)})
        .E(2)({t(27)})
        .E(2)({t(28)})
        .E(7)({executed})
        .E(6)({under(54)})
        .E(2)({"(ATTORNEY FOR PETITIONER)"})
        .E(3)({"<3>" + b(77) + maker, "<4>", "<11>"});
    return o.lines;
}

// ---- the fee disclosure caption and statement, and the notice ----

struct FeeFacts {
    bool hp = false;
    std::string comment;
    std::string debtor_line, joint, case_number, ssn, joint_ssn_line, tax_id;
    Lines other_names;
    std::string agreed, paid, balance;
    Lines services, further;  // the services records that print, 1 to 12 and 13 to 15
    Lines attorney;
};

const int emphasised_notice_lines[] = {1, 3, 12, 27, 40, 46};

// Joins the caption, the statement page and the notice. The caption is laid out here, while the
// statement comes from the shared fixture helper, so a change in that helper also changes what
// these tests expect.
Lines fee_pages(const FeeFacts& f) {
    test::LineList o;
    // The caption's divider is at offset 65 throughout: 6 + 59 after "In re:", 4 + 61 for the
    // debtor's number, and blanks that fill the joint number line up to 65. An absent joint number
    // is passed as 15 blanks, the width of "SSN " and 11 digits and dashes.
    o({"<18>",
       "United States Bankruptcy Court for the EASTERN District of VIRGINIA" + b(10) + f.comment})
        .E(3)({"<19>In re:" + b(59) + V})
        .E()({b(65) + V, f.debtor_line + b(65 - len(f.debtor_line))})
        .E()({b(65) + V, f.joint + b(65 - len(f.joint))})
        .E()({b(65) + V + b(10) + f.case_number, "<3>" + b(70) + under(34)})
        .E()({b(65) + V, b(70) + "           CASE NUMBER", "<4>",
              "SSN " + f.ssn + b(61 - len(f.ssn)) + V})
        .E()({b(65) + V})
        .E()({f.joint_ssn_line + b(65 - len(f.joint_ssn_line)) + V})
        .E(2)({f.tax_id})
        .E()({"<3>", "Include here all names used by debtor within the last 6 years.", "<4>"})
        .E();
    for (const std::string& l : f.other_names) o({l}).E(2);
    o.E(20);

    // The facts are matched by position, and agreed, paid and balance are all strings, so swapping
    // two of them would still compile and only show up as differing lines.
    o.add(test::statement_page(
        {f.hp, f.agreed, f.paid, f.balance, f.services, f.further, f.attorney}));

    o.E(10);
    // The notice always takes 57 text lines, each followed by two empty ones. An emphasised line
    // has <18> in front of the text, but its <19> comes after the empty lines as an entry of its
    // own, so it adds one more line to the stream.
    for (int n = 1; n <= 57; ++n) {
        bool emphasised = false;
        for (int e : emphasised_notice_lines) emphasised = emphasised || e == n;
        if (emphasised)
            o({"<18>" + test::text_line('N', n)}).E(2)({"<19>"});
        else
            o({test::text_line('N', n)}).E(2);
    }
    o({"<11>"});
    return o.lines;
}

// ---- the case ----

// A services file of 15 records from the given texts (record n at index n - 1).
std::string services_file(const std::vector<std::string>& records) {
    // A record's number is its place in the file. Padding to the full record length turns an empty
    // text into a blank record, so the records after it keep their numbers.
    std::string s;
    for (const std::string& r : records) s += pad(r, reclen::discls);
    return s;
}

// The texts cover the cases of leaving a record out. "NONE" does not print, and neither does
// record 13, which only begins with that word. The empty record 3 does print, as a blank line.
// Record 12 belongs to the first group and record 14 to the second.
const std::vector<std::string> joint_services = {
    "Analysis of the debtors' financial situation and advice on the chapter to file",
    "NONE",
    "",
    "Preparation and filing of the petition, schedules and statement of affairs",
    "NONE",
    "NONE",
    "NONE",
    "NONE",
    "NONE",
    "NONE",
    "NONE",
    "Representation of the debtors at the meeting of creditors",
    "NONE OF THE FEE COVERS ADVERSARY PROCEEDINGS",
    "Adversary proceedings and contested matters are not covered by this fee.",
    "NONE",
};

// A complete case directory for one printer and one chapter. Each test builds its own, so removing
// or shortening a file in one run does not reach the next.
struct Package : test::SmithCase {
    Package(const std::string& printer_type, const std::string& chapter)
        : SmithCase(printer_type, chapter) {
        // Exactly as long as the forms read, and one notice line more than the notice prints.
        test::write_file(t.path("PETITON7.OVL"), test::numbered_text('A', 28));
        // Chapter 7 is expected to print from the A text, chapter 11 from this B text and chapter
        // 13 from the C text. All three exist in every case, so picking the wrong one gives a
        // wrong letter and not an error.
        test::write_file(t.path("PETITION.OVL"), test::numbered_text('B', 28));
        test::write_file(t.path("PETITI13.OVL"), test::numbered_text('C', 28));
        test::write_file(t.path("NOTICE.OVL"), test::numbered_text('N', 58));
        test::write_file(t.path("DISCLS07.DAT"), services_file(joint_services));
        test::write_file(t.path("DISCLS11.DAT"),
                         services_file(std::vector<std::string>(15, "NONE")));
        test::write_file(t.path("DISCLS13.DAT"), services_file(joint_services));
        // Field 5 holds a text that none of the expected attorney blocks contains, so printing it
        // by mistake would show up as a difference.
        test::write_records(t.path("ATTORNEY.DAT"),
                            {test::record_with(attorney_layout(), reclen::attorney,
                                               {{1, "ANN LAWYER"},
                                                {2, "LAWYER & LAWYER, P.C."},
                                                {3, "1 COURT SQUARE"},
                                                {4, "RICHMOND VA 23219"},
                                                {5, "NOT PRINTED"},
                                                {6, "(804) 555-0100"}})});
    }
    // Calls the printing directly, without the menu. The keys must be scripted first, because the
    // prompts take them while the package prints. If they run out, ProgramEnd passes through to
    // the caller and the printer must be read separately.
    Lines print(const std::string& keys) {
        t.m.script_keys(keys);
        print_petition(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// A joint case of two wage earners; CASEDESK's stored estimate boxes are recomputed.
Fields joint_case() {
    // "NONE" is the stored form of an empty field, and what it prints depends on the place: field
    // 4 becomes 21 blanks, while field 65 prints the word itself. Boxes 66 and 76 are stored as
    // the first of their groups although the recomputed ones are the second, which shows that the
    // stored marks are not used.
    return {{3, "123-45-6789"}, {4, "NONE"},       {6, "NONE"},
            {7, "SMITH"},       {8, "JOHN"},       {9, "QUINCY"},
            {10, "JACK SMITH"}, {11, "J Q SMITH"}, {12, "NONE"},
            {13, "NONE"},       {14, "NONE"},      {16, "12 ELM STREET"},
            {17, "NONE"},       {18, "RICHMOND"},  {19, "VA"},
            {20, "23219"},      {21, "HENRICO"},   {28, "987-65-4321"},
            {29, "SMITH"},      {30, "MARY"},      {31, "ROSE"},
            {32, "MARY JONES"}, {33, "NONE"},      {34, "NONE"},
            {35, "NONE"},       {36, "NONE"},      {38, "12 ELM STREET"},
            {39, "NONE"},       {40, "RICHMOND"},  {41, "VA"},
            {42, "23219"},      {43, "HENRICO"},   {50, "Y"},
            {51, "N"},          {52, "Y"},         {65, "NONE"},
            {66, "X"},          {71, "X"},         {76, "X"},
            {81, "NONE"},       {82, "NONE"},      {83, "NONE"},
            {85, "NONE"},       {86, "NONE"},      {87, "NONE"},
            {88, "NONE"},       {89, "NONE"},      {90, "X"},
            {92, "X"},          {96, "X"},         {101, "X"},
            {105, "NONE"}};
}

// The creditor file: 25 records (23 creditors, 20 by the estimate: "16-49"); claims of
// exactly 50,000.00 with the attorney's balance in record 2 ("50-99").
void joint_case_files(Package& p) {
    p.case_record(joint_case());
    // The claims are 30000.00 + 19549.50 = 49549.50, and the balance of 450.50 brings them to
    // exactly 50000.00. Without the balance, or with the limit counted into the lower group, the
    // first liabilities box would be marked instead of the second.
    p.creditors(25, "1200.00", "450.50", {{3, "30000.00"}, {4, "19549.50"}});
    // The sum is 45000.50, which belongs in the "Under-50" box of the asset estimate.
    p.property({"30000.00", "15000.50"});
    p.holders(4);
}

// Five lines for six stored fields: field 5 is left out, and the telephone number moves up to the
// fifth line.
const Lines attorney_lines = {w("ANN LAWYER", 40), w("LAWYER & LAWYER, P.C.", 40),
                              w("1 COURT SQUARE", 40), w("RICHMOND VA 23219", 40),
                              w("(804) 555-0100", 40)};
// The cover sheet's attorney block for the attorney file, as both cases print it.
const Lines cover_attorney = {two_column(attorney_lines[0], w("NONE", 40)),
                              two_column(attorney_lines[1], b(4)),
                              two_column(attorney_lines[2], b(4)),
                              two_column(attorney_lines[3], b(4)), " " + attorney_lines[4]};

// Gives the expected stream for the joint case in chapter 7 or 13. Any chapter other than "07"
// gets the letter C of the chapter 13 text, so chapter 11 cannot be built with it.
Lines joint_stream(const std::string& chapter, bool hp, const std::string& comment) {
    CoverFacts c;
    c.hp = hp;
    c.case_number = b(21);
    c.names = two_column("SMITH, JOHN QUINCY", "SMITH, MARY ROSE");
    c.other_names = {two_column(w("JACK SMITH", 40), w("MARY JONES", 40)),
                     two_column(w("J Q SMITH", 40), b(50)), two_column(b(50), b(50)),
                     two_column(b(50), b(50)), two_column(b(50), b(50))};
    // One blank, 11 characters, one more blank and 55 blanks make 68, the start of the right
    // column, as two_column would give.
    c.ssn = " 123-45-6789 " + b(55) + "987-65-4321";
    c.address = {two_column(w("12 ELM STREET", 30), w("12 ELM STREET", 30)), two_column(b(4), b(4)),
                 two_column("RICHMOND VA 23219", "RICHMOND VA 23219")};
    c.county = two_column(w("HENRICO", 30), w("HENRICO", 30));
    c.petition = "XooX";
    c.organisation = "oooo";
    c.business = "oooooooo";
    c.chapter = chapter;
    c.nature = w("NONE", 40);
    c.no_assets = marked('X');
    c.assets = marked('o');
    c.creditors = "oXooo";
    c.asset_boxes = "Xoooo";
    // The case stores an X in fields 96 and 101 and has four holders on file, yet no employee or
    // holder box is marked here. The form asks for these two estimates in chapters 11 and 12 only.
    c.employees = "ooooo";
    c.liabilities = "oXooo";
    c.holders = "ooooo";
    c.attorney = cover_attorney;
    c.related = " " + w("NONE", 40) + b(60) + w("NONE", 30);
    // The texts start at offsets 1, 39 and 77, each right after a divider of row_e. Field 84 is
    // not set in this case, so the middle column is 30 blanks and not the word "NONE".
    c.related_court = " " + w("NONE", 30) + b(8) + b(30) + b(8) + w("NONE", 40);
    c.attorney_name = attorney_lines[0];
    c.comment = comment;

    const Lines other_names = {w("JACK SMITH", 40) + "  " + w("MARY JONES", 40),
                               w("J Q SMITH", 40) + "  " + b(50), b(50) + "  " + b(50),
                               b(50) + "  " + b(50), b(50) + "  " + b(50)};
    PageFacts p;
    p.hp = hp;
    p.text = chapter == "07" ? 'A' : 'C';
    // The petition title prints chapter 7 with two blanks and no zero, while the cover sheet
    // prints the stored "07".
    p.title = (chapter == "07" ? "CHAPTER  7" : "CHAPTER " + chapter) +
              " VOLUNTARY PETITION AND EXHIBIT 'B'";
    p.comment = comment;
    p.debtor_line = "SMITH, JOHN QUINCY";
    p.ssn = "123-45-6789";
    p.joint = "SMITH, MARY ROSE";
    p.joint_ssn = "987-65-4321";
    p.case_number = b(21);
    p.tax_id = b(10);
    p.other_names = other_names;
    p.street = w("12 ELM STREET", 30);
    p.street_2 = b(4);
    p.city = "RICHMOND VA 23219";
    p.county = w("HENRICO", 30);
    p.marks = "XoXooo";
    if (chapter == "13")
        p.item_6 =
            "6. Petitioner intends to file a plan pursuant to Chapter 13 of Title Eleven, United "
            "States Code.";
    p.attorney = attorney_lines;
    p.attorney_name = "ANN LAWYER";
    const char t = p.text;
    p.declaration = {"JOINT INDIVIDUAL:  I, JOHN QUINCY SMITH and I, MARY ROSE SMITH the",
                     "",
                     "",
                     test::text_line(t, 18),
                     "",
                     "",
                     test::text_line(t, 19),
                     "",
                     ""};

    FeeFacts f;
    f.hp = hp;
    f.comment = comment;
    f.debtor_line = "SMITH, JOHN QUINCY";
    f.joint = "SMITH, MARY ROSE";
    f.case_number = b(21);
    f.ssn = "123-45-6789";
    f.joint_ssn_line = "SSN 987-65-4321";
    f.tax_id = b(10);
    f.other_names = other_names;
    f.agreed = w("1200.00", 10);
    // Agreed fee less balance: 1200.00 - 450.50 = 749.50. It is expected right-aligned in ten
    // columns without the last zero, unlike the two amounts beside it, which print as stored and
    // padded.
    f.paid = "     749.5";
    f.balance = w("450.50", 10);
    // These are records 1, 3, 4 and 12 of the services file. The blank line is the empty record 3,
    // which is kept where the "NONE" records are dropped.
    f.services = {w(joint_services[0], 79), b(79), w(joint_services[3], 79),
                  w(joint_services[11], 79)};
    f.further = {w(joint_services[13], 79)};
    f.attorney = attorney_lines;

    test::LineList all;
    // The printer's start code comes once, before the cover sheet, and the three parts follow in
    // the order they are printed.
    all({"<INIT>"}).add(cover_sheet(c)).add(petition_page(p)).add(fee_pages(f));
    return all.lines;
}

void expect_lines(const Lines& got, const Lines& expected) {
    // Compares only the lines both lists have, so a short stream is not read past its end. The
    // sizes are checked afterwards, and a failure names the line counted from 1.
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), expected.size());
}

TEST(PetitionPackage, TypicalJointChapter7EndToEnd) {
    Package p("VISIBLE", "07");
    joint_case_files(p);
    const std::string bsc = test::read_file(p.file(".BSC"));
    const Lines got = p.print("Y");
    expect_lines(got, joint_stream("07", false, pad("FIRST DRAFT", 25)));
    // An empty script shows that the one key was used. A prompt too few would leave it behind, and
    // a prompt too many would have ended the run with ProgramEnd.
    EXPECT_TRUE(p.t.m.script.empty());
    // The case record is only read; the property file with records stays.
    EXPECT_EQ(test::read_file(p.file(".BSC")), bsc);
    EXPECT_TRUE(std::filesystem::exists(p.file(".EXP")));
}

TEST(PetitionPackage, Chapter13OnALaserPrinterAsksThePlanQuestionAfterTheCoverSheet) {
    {
        // No answer yet: the cover sheet is printed, nothing of the petition.
        Package p("HPLASRII", "13");
        joint_case_files(p);
        // The Y answers the estimates question, and the script is empty when the plan question
        // comes, so the run ends there.
        EXPECT_THROW(p.print("Y"), ProgramEnd);
        const Lines whole = joint_stream("13", true, pad("FIRST DRAFT", 25));
        const Lines got = test::printed_lines(p.t.m.printer.captured());
        // The next check calls back(), which needs a list that is not empty, so the test stops
        // here if almost nothing was printed.
        ASSERT_GT(got.size(), 2U);
        // The comparison below takes as many expected lines as were printed and would accept a
        // stop at any point. The cover sheet's closing codes, 8 characters long, fix the stop at
        // the end of that sheet.
        EXPECT_EQ(got.back().substr(got.back().size() - 8), "<17><11>");
        expect_lines(got, Lines(whole.begin(), whole.begin() + static_cast<long>(got.size())));
        // The text starts at index 20, which is screen column 21, and the 38 characters include
        // the blank after "Y/N".
        EXPECT_EQ(p.t.m.screen.row_text(25).substr(20, 38),
                  "WILL PLAN BE FILED WITH PETITION? Y/N ");
    }
    Package p("HPLASRII", "13");
    joint_case_files(p);
    // The second key is a lower-case n. Item 6 about the plan is still expected on the petition
    // after this answer.
    const Lines got = p.print("Yn");
    expect_lines(got, joint_stream("13", true, pad("FIRST DRAFT", 25)));
    // The prompt row must be blank over its full 80 columns once the question has been answered.
    EXPECT_EQ(p.t.m.screen.row_text(25), b(80));
    // No form feed and no bold-off of the other printers on the laser printer.
    for (const std::string& l : got) {
        EXPECT_EQ(l.find("<20>"), std::string::npos);
        EXPECT_EQ(l.find("<5>"), std::string::npos);
    }
}

// A single debtor, a partnership in business under chapter 11 with a caption, on the Canon
// printer: stored estimate boxes kept (answer N), employees and holders shown, every
// services record "NONE", the end-of-form code after the package.
TEST(PetitionPackage, Chapter11PartnershipOnTheCanonPrinter) {
    Package p("CANNONLR", "11");
    // The 41-character caption takes the place of the debtor's name in the cover sheet and both
    // captions, padded to 45. The declaration still names the person from fields 7 to 9, with the
    // title from field 5.
    const std::string caption = "SMITH ENTERPRISES, A VIRGINIA PARTNERSHIP";
    // The joint debtor is "NONE" in fields 28 and 29, yet fields 38 and 40 still hold an address.
    // The expected pages contain neither of them, so leftover joint data must not be printed.
    p.case_record({{3, "123-45-6789"},
                   {4, "88-01234-RGM"},
                   {5, "GENERAL PARTNER"},
                   {6, "54-1234567"},
                   {7, "SMITH"},
                   {8, "JOHN"},
                   {9, "QUINCY"},
                   {10, "NONE"},
                   {11, "NONE"},
                   {12, "NONE"},
                   {13, "NONE"},
                   {14, "NONE"},
                   {16, "400 MAIN STREET"},
                   {17, "SUITE 200"},
                   {18, "NORFOLK"},
                   {19, "VA"},
                   {20, "23510"},
                   {21, "NORFOLK CITY"},
                   {28, "NONE"},
                   {29, "NONE"},
                   {32, "NONE"},
                   {33, "NONE"},
                   {34, "NONE"},
                   {35, "NONE"},
                   {36, "NONE"},
                   {38, "1 OTHER ROAD"},
                   {40, "HAMPTON"},
                   {50, "Y"},
                   {51, "Y"},
                   {52, "N"},
                   {58, "X"},
                   {62, "X"},
                   {65, "RENTAL PROPERTY"},
                   {67, "X"},
                   {73, "X"},
                   {78, "X"},
                   {81, "SMITH HOLDINGS"},
                   {82, "87-00012-SSM"},
                   {83, "EASTERN"},
                   {84, "NORFOLK"},
                   {85, "JUDGE ROE"},
                   {86, "NONE"},
                   {87, "NONE"},
                   {88, "NONE"},
                   {89, "NONE"},
                   {91, "X"},
                   {96, "X"},
                   {101, "X"},
                   {105, caption},
                   {106, "X"}});
    p.creditors(2, "5000", "5000");
    p.holders(2);
    // One key is enough, since the plan question is expected for chapter 13 only. Fields 67, 73
    // and 78 hold the estimates that N keeps; recomputing from the two creditor records would not
    // give the second creditor box.
    const Lines got = p.print("N");
    // No property records were added to this case, so no property file may be left behind after
    // printing.
    EXPECT_FALSE(std::filesystem::exists(p.file(".EXP")));

    CoverFacts c;
    c.case_number = w("88-01234-RGM", 21);
    c.names = two_column(w(caption, 45), "NONE");
    c.other_names = {two_column(w("NONE", 40), w("NONE", 40))};
    for (int i = 0; i < 4; ++i) c.other_names.push_back(two_column(b(50), b(50)));
    // With a tax number the left part is 15 + 21 = 36 columns, and 32 blanks bring the right
    // column to offset 68 again.
    c.ssn = " 123-45-6789 / " + w("54-1234567", 21) + b(32) + w("NONE", 11);
    c.address = {two_column(w("400 MAIN STREET", 30), "NONE"), two_column(w("SUITE 200", 30), b(4)),
                 two_column("NORFOLK VA 23510", b(2))};
    c.county = two_column(w("NORFOLK CITY", 30), b(30));
    c.petition = "XoXo";
    c.organisation = "oXoo";
    c.business = "oooooXoo";
    c.chapter = "11";
    c.nature = w("RENTAL PROPERTY", 40);
    c.no_assets = marked('o');
    c.assets = marked('X');
    c.creditors = "oXooo";
    c.asset_boxes = "ooXoo";
    c.employees = "oXooo";
    c.liabilities = "ooXoo";
    c.holders = "oXooo";
    c.attorney = cover_attorney;
    c.related = " " + w("SMITH HOLDINGS", 40) + b(60) + w("87-00012-SSM", 30);
    c.related_court = " " + w("EASTERN", 30) + b(8) + w("NORFOLK", 30) + b(8) + w("JUDGE ROE", 40);
    c.attorney_name = attorney_lines[0];
    c.comment = pad("FIRST DRAFT", 25);

    // A first other name of "NONE" prints as the word, while the four "NONE" names after it print
    // as 50 blanks. The right part of this first line is only ten blanks wide, unlike the lines
    // that follow.
    Lines other_names = {"NONE" + b(46) + "  " + b(10)};
    for (int i = 0; i < 4; ++i) other_names.push_back(b(50) + "  " + b(50));
    PageFacts g;
    g.text = 'B';
    g.title = "CHAPTER 11 VOLUNTARY PETITION AND EXHIBIT 'B'";
    g.comment = c.comment;
    g.debtor_line = w(caption, 45);
    g.ssn = "123-45-6789";
    g.joint = b(35);
    // Eleven blanks stand in for the number, so the caption's divider stays at offset 73.
    g.joint_ssn = b(11);
    g.case_number = w("88-01234-RGM", 21);
    g.tax_id = "TAX ID # " + w("54-1234567", 21);
    g.other_names = other_names;
    g.street = w("400 MAIN STREET", 30);
    g.street_2 = w("SUITE 200", 30);
    g.city = "NORFOLK VA 23510";
    g.county = w("NORFOLK CITY", 30);
    g.marks = "oXoooX";
    g.attorney = attorney_lines;
    g.attorney_name = "ANN LAWYER";
    g.declaration = {"PARTNERSHIP:  I, JOHN QUINCY SMITH, GENERAL PARTNER B23",
                     "",
                     "",
                     "B24",
                     "",
                     "",
                     "B25",
                     "",
                     ""};

    FeeFacts f;
    f.comment = c.comment;
    f.debtor_line = w(caption, 45);
    f.joint = b(35);
    f.case_number = w("88-01234-RGM", 21);
    f.ssn = "123-45-6789";
    f.joint_ssn_line = b(15);
    f.tax_id = "TAX ID # " + w("54-1234567", 21);
    f.other_names = other_names;
    f.agreed = w("5000", 10);
    // Agreed fee and balance are both 5000, so nothing has been paid. The zero is printed
    // right-aligned in ten columns and not left blank.
    f.paid = b(9) + "0";
    f.balance = w("5000", 10);
    // services and further stay empty because all 15 records of the chapter 11 file are "NONE".
    f.attorney = attorney_lines;

    test::LineList e;
    // The <6> belongs to the Canon printer's stream and follows the notice's page end. The streams
    // for the other two printers end without it.
    e({"<INIT>"}).add(cover_sheet(c)).add(petition_page(g)).add(fee_pages(f))({"<6>"});
    expect_lines(got, e.lines);
}

// Through the menu: a form text missing, or a notice one line short, ends the package in the
// undefined-error line and CASEDESK; what was printed before stays printed, whole.
TEST(PetitionPackage, MissingOrShortFormTextEndsInTheUndefinedErrorPath) {
    // Through the menu the comment is expected as 25 blanks, where the direct calls print "FIRST
    // DRAFT".
    const Lines whole = joint_stream("07", false, b(25));
    // The loop stops on the index of the cover sheet's last line, and the extra step turns that
    // index into a count of lines. It relies on cover_sheet ending with <17><11>; if those codes
    // change, change them here too.
    std::size_t cover_end = 0;
    while (cover_end < whole.size() && !whole[cover_end].ends_with("<17><11>")) ++cover_end;
    ++cover_end;
    struct Row {
        const char* what;
        const char* file;
        int lines;  // lines left in it; -1: the file is removed
        std::string message;
        std::size_t printed;  // lines of the whole stream printed before the error
    };
    const Row rows[] = {
        {"no PETITON7.OVL", "PETITON7.OVL", -1, "UNDEFINED ERROR  53  PRESS ANY KEY", cover_end},
        // The notice prints its 56 lines; line 57, its empty lines and the page end are lost.
        {"56-line NOTICE.OVL", "NOTICE.OVL", 56, "UNDEFINED ERROR  62  PRESS ANY KEY",
         whole.size() - 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row runs twice. Without a further key the run ends while the message is still
        // waiting, so the screen can be checked. With the x the message is answered and the
        // program goes on to CASEDESK.
        for (const bool key_after_message : {false, true}) {
            Package p("VISIBLE", "07");
            joint_case_files(p);
            // A shortened file is always written with the letter N, which fits the notice. A row
            // that shortens a petition text would need that text's own letter.
            if (r.lines < 0)
                std::filesystem::remove(p.t.path(r.file));
            else
                test::write_file(p.t.path(r.file), test::numbered_text('N', r.lines));
            const std::string bsc = test::read_file(p.file(".BSC"));
            const std::string mat = test::read_file(p.file(".MAT"));
            // Keys up to the ENTER are taken by the menu, the Y answers the estimates question,
            // and the x answers the error message.
            p.t.m.script_keys(key_after_message ? "A<ENTER>Yx" : "A<ENTER>Y");
            const ProgramEnd end = run_program(p.t.m);

            const Lines got = test::printed_lines(p.t.m.printer.captured());
            expect_lines(got, Lines(whole.begin(), whole.begin() + static_cast<long>(r.printed)));
            // The print job must be closed although the package broke off in the middle.
            EXPECT_FALSE(p.t.m.printer.in_job());
            EXPECT_EQ(test::read_file(p.file(".BSC")), bsc);
            EXPECT_EQ(test::read_file(p.file(".MAT")), mat);
            EXPECT_TRUE(std::filesystem::exists(p.file(".EXP")));
            EXPECT_TRUE(std::filesystem::exists(p.file(".ESH")));
            if (key_after_message) {
                EXPECT_EQ(end.kind, EndKind::start_casedesk);
            } else {
                EXPECT_EQ(end.status, 3);
                // Index 24 is screen column 25, the same cell whose colours are checked next, so
                // the message has to start exactly there.
                EXPECT_EQ(p.t.m.screen.row_text(25).substr(24, r.message.size()), r.message);
                EXPECT_EQ(p.t.m.screen.cell(25, 25).fg, 0);
                EXPECT_EQ(p.t.m.screen.cell(25, 25).bg, 15);
            }
        }
    }
}

}  // namespace
}  // namespace fd
