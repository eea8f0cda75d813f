/*
 * Prints the income and expenditure schedule of an individual or a couple into a captured printer
 * and compares it with hand-built lines. A full joint case fixes the layout of 244 lines; the
 * other tests reuse its indexes, which hold because empty slots and a missing spouse still take
 * their lines. Form text, case record and .INC record are written first, then
 * print_income_individual runs and the captured lines are examined. With the casefile library
 * built in, the sample cases also go through start_up and are searched for slots printed empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "forms/statements/income_individual.hpp"
#include "output/page_footer.hpp"
#include "shell/startup.hpp"
#include "tests/fixtures.hpp"
#ifdef FORMDECK_HAVE_CASEFILE
#include "tools/casefile/lib/casefile.hpp"
#endif

namespace fd {
namespace {

// A form text whose captions say which line they are: "C1 " to "C19".
void install_captions(test::SmithCase& c, int lines) {
    // A count of 0 writes an empty file, which is not the same as no file: opening works and the
    // first read runs past the end.
    std::string text;
    for (int n = 1; n <= lines; ++n) text += "C" + std::to_string(n) + " \r\n";
    test::write_file(c.t.path("INC-EXP.OVL"), text);
}

// The .INC record is placed by inc_table, the field table of the program, and not laid out by hand
// as in the tests of the other two schedules.
std::vector<std::string> run(test::SmithCase& c, const std::map<int, std::string>& bsc,
                             const std::map<int, std::string>& inc) {
    c.case_record(bsc);
    test::write_records(c.file(".INC"), {test::record_with(inc_table(), reclen::inc, inc)});
    print_income_individual(c.t.m, c.cv);
    return test::printed_lines(c.t.m.printer.captured());
}

// Every field of the income record filled: field k holds "F" + k, cut to its width.
std::map<int, std::string> every_income_field() {
    // The page built below shows each of the fields 3 to 97 exactly once, so a field read from the
    // wrong place turns up as a wrong number.
    std::map<int, std::string> f;
    for (int k = 3; k <= 97; ++k) f[k] = "F" + std::to_string(k);
    return f;
}
// The width matters where it cuts: an age is two characters wide, so field 78 prints as "F7".
std::string field(int k, int width) {
    return pad("F" + std::to_string(k), width);
}
std::string amount(int k) {
    return field(k, 10);
}

// Fields 10 to 14 are the debtor's other names, and 32 and 33 the first of the spouse's. NONE in
// 12 to 14 and in 33 gives blanks, so the last three rows of names are blank throughout.
const std::map<int, std::string> joint_case = {
    {3, "999-01-2345"}, {4, "93-10442"},     {6, "54-1234567"},   {7, "SMITH"}, {8, "JOHN"},
    {9, "Q"},           {10, "JACK SMITH"},  {11, "J. Q. SMITH"}, {12, "NONE"}, {13, "NONE"},
    {14, "NONE"},       {28, "999-02-6789"}, {29, "SMITH"},       {30, "MARY"}, {31, "K"},
    {32, "MARY JONES"}, {33, "NONE"},        {105, "NONE"}};

// The page of a joint case with every income field filled, line by line.
std::vector<std::string> joint_page() {
    // E(n) stands for n empty lines. The first caption is at index 49, the income total at 109 and
    // the closing code at 243.
    test::LineList l;
    l({"<INIT>", "<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA",
       "<19>", blanks(75) + pad("FIRST DRAFT", 25)})
        .E()({"<3>", "IN RE:"})
        .E()({"<4>", pad("SMITH, JOHN Q", 60) + "999-01-2345  |"})
        .E()({blanks(73) + "|" + blanks(30) + pad("93-10442", 21),
              pad("SMITH, MARY K", 60) + "999-02-6789  |",
              blanks(100) + std::string(28, '_') + "<3>"})
        .E(2)({blanks(100) + "        CASE NUMBER", "TAX ID # " + pad("54-1234567", 21)})
        .E(2)({"Other names used by petitioner(s) within the last 6 years.  ", "<4>"})
        .E(2)({pad("JACK SMITH", 40) + "  " + pad("MARY JONES", 40)})
        .E(2)({pad("J. Q. SMITH", 40) + "  " + blanks(50)})
        .E(2)({blanks(92)})
        .E(2)({blanks(92)})
        .E(2)({blanks(92)})
        .E(2)
        .E(3)({"<18><14>        SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES", "<15>",
               std::string(132, '-')})
        .E()({blanks(55) + "CURRENT INCOME", "<19>"})
        .E();
    // An item takes three lines, its own and two empty ones, so C1 to C4 stand at 49, 52, 55 and
    // 58.
    auto item = [&](int line, int k) { l({"C" + std::to_string(line) + " " + amount(k)}).E(2); };
    // Here f is the first of 18 fields, six persons with name, relationship and age. Heading and
    // rows take 7 * 3 = 21 lines.
    auto persons = [&](int f) {
        l({"NAME" + blanks(31) + "RELATIONSHIP" + blanks(13) + "AGE"}).E(2);
        for (int p = f; p < f + 18; p += 3)
            l({field(p, 30) + blanks(5) + field(p + 1, 20) + blanks(5) + field(p + 2, 2)}).E(2);
    };
    // Six pairs of text and amount starting at field f. The 50 + 29 characters before the "$" put
    // it in column 80, under which the totals are lined up as well.
    auto text_amounts = [&](int f) {
        for (int k = f; k < f + 12; k += 2)
            l({field(k, 50) + blanks(29) + "$" + amount(k + 1)}).E(2);
    };
    // Captions 1 to 4 go with fields 3 to 6, caption 7 with field 20, and from caption 8 on the
    // field number is the caption number plus 18. Captions 6 and 19 only head a list and have no
    // amount.
    for (int n = 1; n <= 4; ++n) item(n, n + 2);
    persons(76);
    item(5, 7);
    l({"C6 "}).E(2);
    text_amounts(8);
    l.E(3)({blanks(66) + "TOTAL INCOME $" + amount(97)}).E(2).E(2);
    l({"<18>", blanks(50) + "CURRENT EXPENDITURES", "<19>"}).E(3);
    item(7, 20);
    // HEAT takes field 23 and WATER field 22, so the printed order is not the order of the record.
    l({"ELECTRICITY.$" + amount(21)}).E(2)({"HEAT........$" + amount(23)}).E(2);
    l({"WATER.......$" + amount(22)}).E(2)({"TELEPHONE...$" + amount(24)}).E(2);
    l({"OTHER.......$" + amount(25) + blanks(40) + "TOTAL UTILITIES $" + amount(94)}).E(2);
    for (int n = 8; n <= 13; ++n) item(n, n + 18);
    l({"INSURANCE......"}).E(2)({"                AUTO  $" + amount(37)}).E(2);
    l({"                LIFE  $" + amount(38)}).E(2)({"                HOME  $" + amount(39)}).E(2);
    l({field(40, 20) + "  $" + amount(41)}).E(2)({field(42, 20) + "  $" + amount(43)}).E(2);
    // The group totals, 94 for utilities and 95 for insurance, share the line of the last entry of
    // their group.
    l({field(44, 20) + "  $" + amount(45) + blanks(30) + "TOTAL INSURANCE $" + amount(95)}).E(2);
    for (int n = 14; n <= 17; ++n) item(n, n + 18);
    persons(58);
    item(18, 36);
    l({"C19 "}).E(2);
    text_amounts(46);
    l.E()({blanks(64) + "TOTAL EXPENSES $" + amount(96)}).E();
    l({"CASE #" + blanks(71) + "      Tidewell Ink    -FULL DOCKET DESK- " +
       std::string(maker_telephone)})
        .E(2)({"<3>", "DEBTOR -   ***** CHAPTER 07 *****", "<4>", "<11>"});
    return l.lines;
}

TEST(IncomeIndividual, JointCaseLineByLine) {
    test::SmithCase c;
    install_captions(c, 19);
    // With both values empty the footer shows neither number nor name, while the caption above
    // still has them: it takes them from the case record and not from cv.
    c.cv.debtor_caption = "";
    c.cv.case_number = "";
    const auto lines = run(c, joint_case, every_income_field());
    const auto expected = joint_page();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // The dollar signs of the other income and the totals stand in column 80.
    EXPECT_EQ(lines[88].find('$'), 79u) << lines[88];
    // Before the "$" stand 50 + 29 = 79 characters in a slot and 66 + 13 = 79 in the total line.
    EXPECT_EQ(lines[109].find('$'), 79u) << lines[109];
}

// Edge cases, each checked at its place in the page, which keeps its length whatever is empty.
TEST(IncomeIndividual, EmptySlotsKeepTheirLines) {
    struct Case {
        const char* what;
        std::string printer;
        std::map<int, std::string> bsc, inc;
        // Index into the page of 244 lines; the positions are those of joint_page, though the
        // debtor here is single.
        int line;
        std::string expected;
    };
    auto amounts = every_income_field();
    // NONE in field 29 means there is no spouse. Field 9 holds NONE as well, but a middle name is
    // printed as it is stored.
    const std::map<int, std::string> single = {
        {3, "999-01-2345"}, {6, "NONE"},  {7, "DOE"},   {8, "JANE"},  {9, "NONE"},
        {10, "NONE"},       {28, "NONE"}, {29, "NONE"}, {32, "NONE"}, {105, "NONE"}};
    auto with = [&](std::map<int, std::string> m, int k, const std::string& v) {
        m[k] = v;
        return m;
    };
    // Slots follow each other in steps of three lines: the person in field 79 is at 64 + 3 = 67,
    // the other income in field 10 at 88 + 3 = 91, and the sixth other expense, field 56, at 216 +
    // 5 * 3 = 231. The first person and the first other name are printed even when they are NONE.
    const std::vector<Case> cases = {
        {"no spouse: 10 blanks for the name and 11 for the number", "VISIBLE", single, amounts, 12,
         blanks(60) + blanks(11) + "  |"},
        {"a middle name NONE is printed", "VISIBLE", single, amounts, 9,
         pad("DOE, JANE NONE", 60) + "999-01-2345  |"},
        {"no tax id: 10 blanks", "VISIBLE", single, amounts, 17, blanks(10)},
        {"first other name NONE", "VISIBLE", single, amounts, 24,
         "NONE" + blanks(46) + "  " + blanks(10)},
        {"the caption replaces the debtor's name", "VISIBLE", with(single, 105, "ACME"), amounts, 9,
         pad("ACME", 60) + "999-01-2345  |"},
        {"HP title indent", "HPLASRII", single, amounts, 42,
         "<18><14>" + blanks(14) + "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES"},
        {"an empty income person slot: three empty lines", "VISIBLE", single,
         with(amounts, 79, "NONE"), 67, ""},
        {"the first income person prints even when NONE", "VISIBLE", single,
         with(amounts, 76, "NONE"), 64,
         pad("NONE", 30) + blanks(5) + field(77, 20) + blanks(5) + field(78, 2)},
        {"an empty other-income slot: one empty line", "VISIBLE", single, with(amounts, 10, "NONE"),
         91, ""},
        {"an empty other-expense slot: one empty line", "VISIBLE", single,
         with(amounts, 56, "NONE"), 231, ""},
        {"the total prints as stored", "VISIBLE", single, with(amounts, 97, "-0.01"), 109,
         blanks(66) + "TOTAL INCOME $" + pad("-0.01", 10)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        test::SmithCase c(k.printer);
        install_captions(c, 19);
        const auto lines = run(c, k.bsc, k.inc);
        // The length has to be right before the index of the case is used; it also shows that the
        // empty slot has not pulled the page up.
        ASSERT_EQ(lines.size(), 244u);
        EXPECT_EQ(lines[static_cast<std::size_t>(k.line)], k.expected);
        EXPECT_EQ(lines[243], "<11>");
    }
    // Five empty other-income slots still take fifteen lines: the total stays in its place.
    auto none = amounts;
    // Only the texts become NONE. The amounts in 11 to 19 stay filled, so the text alone decides
    // that a slot is left empty.
    for (int f = 10; f <= 18; f += 2) none[f] = "NONE";
    test::SmithCase c;
    install_captions(c, 19);
    const auto lines = run(c, single, none);
    ASSERT_EQ(lines.size(), 244u);
    // Five slots of three lines cover 91 to 105; three more empty lines lead to the total at 109.
    for (int i = 91; i < 106; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(lines[109], blanks(66) + "TOTAL INCOME $" + amount(97));
}

// Of these three printers only CANNONLR gets a line after "<11>". HPLASRII does not, although it
// ends with code 6 on the corporation schedule.
TEST(IncomeIndividual, CanonEndsWithCode6) {
    for (const std::string printer : {"CANNONLR", "HPLASRII", "HPDSKJET"}) {
        SCOPED_TRACE(printer);
        test::SmithCase c(printer);
        install_captions(c, 19);
        const auto lines = run(c, joint_case, every_income_field());
        ASSERT_EQ(lines.size(), printer == "CANNONLR" ? 245u : 244u);
        EXPECT_EQ(lines.back(), printer == "CANNONLR" ? "<6>" : "<11>");
    }
}

// Without an .INC file the print call creates one of zero bytes. Amounts become 10 blanks, and the
// page keeps its length because the slots take their lines all the same.
TEST(IncomeIndividual, MissingIncomeFilePrintsEmptyAmounts) {
    test::SmithCase c;
    install_captions(c, 19);
    c.case_record(joint_case);
    print_income_individual(c.t.m, c.cv);
    const auto lines = test::printed_lines(c.t.m.printer.captured());
    ASSERT_EQ(lines.size(), 244u);
    EXPECT_EQ(lines[49], "C1 " + blanks(10));
    EXPECT_EQ(lines[109], blanks(66) + "TOTAL INCOME $" + blanks(10));
    EXPECT_TRUE(std::filesystem::exists(c.file(".INC")));
    EXPECT_EQ(std::filesystem::file_size(c.file(".INC")), 0u);
}

// The first caption is wanted at index 49, so an empty form text lets the whole heading out first,
// while a missing one stops the page after "<INIT>".
TEST(IncomeIndividual, FormTextErrors) {
    struct Case {
        int lines;  // -1: no form text
        int code;
        std::size_t printed;  // lines printed before the error
    };
    // 18 lines: the page stops before the 19th caption, after "C18 " and its amount.
    for (const Case k : {Case{-1, err::file_not_found, 1}, Case{0, err::input_past_end, 49},
                         Case{18, err::input_past_end, 213}}) {
        SCOPED_TRACE(k.lines);
        test::SmithCase c;
        if (k.lines >= 0) install_captions(c, k.lines);
        c.case_record(joint_case);
        try {
            print_income_individual(c.t.m, c.cv);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, k.code);
        }
        const auto lines = test::printed_lines(c.t.m.printer.captured());
        ASSERT_EQ(lines.size(), k.printed);
        // C18 at 210 and its two empty lines make 213. Its amount is blank because this test
        // writes no .INC file.
        if (k.lines == 18) {
            EXPECT_EQ(lines[210], "C18 " + blanks(10));
        }
    }
}

#ifdef FORMDECK_HAVE_CASEFILE
// The sample cases keep "NONE" in every empty slot, as the data-entry program does: no slot
// prints as a lone dollar sign, and no person slot as a row of blanks.
TEST(IncomeIndividual, SampleSlotsAreNoneWhenEmpty) {
    namespace fs = std::filesystem;
    const fs::path install = fs::path(FORMDECK_SOURCE_DIR) / "install";
    int printed = 0;
    for (const auto& e : fs::directory_iterator(install / "samples")) {
        std::ifstream in(e.path(), std::ios::binary);
        const auto doc = nlohmann::ordered_json::parse(in);
        // A sample without an income section has nothing to show on this page and is not counted.
        if (!doc.contains("inc")) continue;
        SCOPED_TRACE(e.path().filename().string());
        test::TestMachine t;
        // The case is built first and the installed files are copied in beside it. copy_file
        // throws when the target exists, so an installed file must not share its name with one
        // that build_case wrote.
        casefile::build_case(doc, t.dir.path());
        for (const auto& f : fs::directory_iterator(install))
            if (f.is_regular_file()) fs::copy_file(f.path(), t.path(f.path().filename().string()));
        // The common values come from start_up here and not from a fixture, so the files have to
        // be in place before it runs. The printer is switched to memory ahead of the page so that
        // captured() can return it.
        const CommonValues cv = start_up(t.m);
        t.m.printer.use_memory();
        print_income_individual(t.m, cv);
        const auto lines = test::printed_lines(t.m.printer.captured());
        ASSERT_GE(lines.size(), 243u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Trimmed, a slot with blank text and blank amount would leave just its dollar sign.
            const std::string text = trim(lines[i]);
            EXPECT_NE(text, "$") << "line " << i;
            // A person row is 30 + 5 + 20 + 5 + 2 = 62 characters long. Checking that length tells
            // a person printed as blanks from the empty lines of the page, which have size 0.
            EXPECT_FALSE(text.empty() && lines[i].size() == 62) << "line " << i;
        }
        ++printed;
    }
    // Keeps the test from passing with nothing checked, for example when the samples lose their
    // income sections.
    EXPECT_GE(printed, 2);
}
#endif

}  // namespace
}  // namespace fd
