/*
 * Checks line for line what print_exhibit_a sends to the printer, and which run-time errors it
 * raises when its input is missing or short. Each test builds a Fixture, writes the files its case
 * calls for and calls run(), which prints and returns the captured stream as lines. For a complete
 * page, expected_page builds the wanted lines from the same answers and from numbered form text,
 * so a misplaced text line, answer or gap shows up by its index. The files have to be written
 * before run(), because printing reads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/chapter13/exhibit_a.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "platform/run_time_error.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

using test::text_line;

// The printer type is eight characters wide, so short names carry trailing blanks, as in "VISIBLE
// ". The capture belongs to the machine in t: two run() calls on one Fixture add up in the same
// stream, which NoExhibitRecordIsAnError relies on.
struct Fixture : test::FooterCase {
    explicit Fixture(const std::string& printer_type = "VISIBLE ")
        : FooterCase(printer_type, "11", "AMENDED") {}
    void case_files(const std::map<int, std::string>& bsc, const std::map<int, std::string>& exa) {
        test::write_file(t.path("CASES/SMITH.BSC"),
                         test::record_with(bsc_table(), reclen::bsc, bsc));
        test::write_file(t.path("CASES/SMITH.EXA"),
                         test::record_with(exa_table(), reclen::exa, exa));
    }
    // If printing throws, no lines are returned; a test that expects an error has to read
    // t.m.printer itself.
    std::vector<std::string> run() {
        print_exhibit_a(t.m, cv);
        return test::printed_lines(t.m.printer.captured());
    }
};

// "NONE" marks an unused entry. Fields 29 to 31 hold the spouse's name and 105 a caption that
// replaces the debtor's name, so with these values the page shows the debtor alone under his own
// name.
const std::map<int, std::string> single_debtor = {
    {4, "93-10442"},     {6, "31-0000002"}, {7, "SMITH"},       {8, "JOHN"},  {9, "Q"},
    {10, "J. Q. SMITH"}, {11, "NONE"},      {12, "JACK SMITH"}, {13, "NONE"}, {14, "NONE"},
    {29, "NONE"},        {30, "NONE"},      {31, "NONE"},       {32, "NONE"}, {33, "NONE"},
    {34, "NONE"},        {35, "NONE"},      {36, "NONE"},       {105, "NONE"}};

// Every answer filled in; lists with a missing entry in the middle.
std::map<int, std::string> full_answers() {
    std::map<int, std::string> a = {{3, "ROAD PARTNERS"}, {4, "31-0000002"}, {5, "12"}};
    // Each of these answers carries its own field number, "V6" to "V17", so two swapped halves of
    // a pair cannot compare equal.
    for (int f = 6; f <= 17; ++f) a[f] = "V" + std::to_string(f);
    a[18] = "OWNS AN OFFICE BUILDING";
    a[19] = "AND LEASES IT";
    a[20] = "NONE";
    a[21] = "LOSS OF TENANTS";
    a[22] = "AND OF RENT";
    // From here the lists take three fields an entry: 23 to 34 make the four entries of the first
    // list, 35 to 49 the five of the second. "NONE" in an entry's first field marks the whole
    // entry as unused.
    a[23] = "FIRST BANK";
    a[24] = "1,450,000.00  ";
    a[25] = "MORTGAGE";
    a[26] = "NONE";
    a[29] = "SECOND BANK";
    // An empty middle part keeps its separator: the entry is expected as "SECOND BANK  LIEN", with
    // two blanks.
    a[30] = "";
    a[31] = "LIEN";
    a[32] = "NONE";
    a[35] = "ROADWAY, PAT";
    a[36] = "60 PERCENT";
    a[37] = "GENERAL PARTNER";
    for (int f : {38, 41, 44, 47}) a[f] = "NONE";
    return a;
}

// The width comes from the exhibit's own field table, because most answers are expected with their
// trailing blanks, not trimmed.
std::string pad_field(int f, const std::string& s) {
    return pad(s, exa_table().width(f));
}

// The name line of the caption box: the "|" in column 74 unless the name is longer than 60.
std::string name_line(const std::string& name) {
    // "SMITH, JOHN Q" has 13 characters, so 47 + 13 blanks follow and the "|" lands in column 74.
    // For the 69-character name the first count is -9, which must give no blanks; the "|" then
    // lands in column 69 + 13 + 1 = 83.
    return name + blanks(60 - static_cast<int>(name.size())) + blanks(13) + "|";
}

// The whole page as the form describes it, after the "<INIT>" line.
test::LineList expected_page(const Fixture& f, const std::string& name_1, const std::string& name_2,
                             const std::string& number, const std::map<int, std::string>& a,
                             bool wide_title, const std::vector<std::string>& first_list,
                             const std::vector<std::string>& second_list) {
    // A field absent from the map counts as blank at full width, so none_lists can leave out
    // everything but the list markers.
    auto field = [&](int k) {
        const auto it = a.find(k);
        return pad_field(k, it == a.end() ? "" : it->second);
    };
    // A continuation line of "NONE" becomes an empty line but still takes its place, so the
    // spacing below does not move. Other text is indented by 48 blanks.
    auto cont = [&](int k) { return is_none(field(k)) ? std::string() : blanks(48) + field(k); };
    test::LineList l;
    l({"<7><18>UNITED STATES BANKRUPTCY COURT FOR THE EASTERN DISTRICT OF VIRGINIA",
       blanks(75) + "AMENDED                  ", "<19>", "<3>", "IN RE:"})
        .E(2)({"<4>", name_line(name_1)})
        .E(1)({blanks(73) + "|" + blanks(30) + number, name_line(name_2),
               blanks(100) + std::string(28, '_') + "<3>"})
        .E(2)({blanks(100) + "        CASE NUMBER"})
        .E(2)({"Debtor (include here all names used by Debtor within last 6 years)", "<4>"})
        .E(2);
    // Names used: the debtor's beside the spouse's, NONE lines as blanks of the field's width.
    const int w = bsc_table().width(10);
    // In this first row the unused right side is only 4 blanks; in the rows below it is 50.
    l({pad("J. Q. SMITH", w) + "  " + blanks(4)}).E(2);
    l({blanks(50) + "  " + blanks(50)}).E(2);
    l({pad("JACK SMITH", w) + "  " + blanks(50)}).E(2);
    l({blanks(50) + "  " + blanks(50)}).E(2);
    l({blanks(50) + "  " + blanks(50)}).E(2);
    l.E(2)({"<3>", text_line('X', 1)}).E(1)({text_line('X', 2)}).E(5);
    l({"<4><18><14>" + blanks(wide_title ? 32 : 26) + text_line('X', 3) + "<15><19>"}).E(5);
    // The number is a literal because it comes from field 6 of the debtor's record. It is expected
    // even in the cases whose exhibit answers have no field 4, where the same number would
    // otherwise stand.
    l({text_line('X', 4) + " 31-0000002."}).E(4)({text_line('X', 5)}).E(2);
    // Trimming puts the full stop right behind the answer. With a blank field the line ends in "
    // .".
    l({text_line('X', 6) + " " + rtrim(field(3)) + "."}).E(6);
    l({text_line('X', 7) + " " + rtrim(field(4)) + "."}).E(6);
    l({text_line('X', 8) + " " + field(5)}).E(3);
    l({text_line('X', 9)}).E(2)({text_line('X', 10)}).E(2);
    const int pair_lines[] = {11, 12, 13, 14, 16, 17};
    for (int i = 0; i < 6; ++i) {
        if (pair_lines[i] == 16) l({text_line('X', 15)}).E(2);
        l({text_line('X', pair_lines[i]) + " " + field(6 + 2 * i) + "      " + field(7 + 2 * i)})
            .E(3);
    }
    l({text_line('X', 18) + " " + field(18)}).E(2)({cont(19)}).E(2)({cont(20)}).E(6);
    l({text_line('X', 19) + " " + field(21)}).E(2)({cont(22)}).E(6);
    l({text_line('X', 20)}).E(2)({text_line('X', 21)}).E(4);
    // Unused entries arrive here as "" and still print three blanks and their gap, so the page
    // length does not depend on how many entries are filled.
    for (const auto& e : first_list) l({"   " + e}).E(3);
    l.E(4)({text_line('X', 22)}).E(2)({text_line('X', 23)}).E(4);
    for (const auto& e : second_list) l({"   " + e}).E(3);
    // The footer names the debtor from his name fields in every case, even where a caption
    // replaces him at the top of the page.
    l.E(40)({"CASE # " + f.cv.case_number + blanks(49) +
             "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone)})
        .E(2)({"<3>", "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 11 *****", "<4>", "<11>"});
    return l;
}

TEST(ExhibitA, PageLineByLine) {
    struct Case {
        std::string printer;
        std::map<int, std::string> bsc_changes;
        std::map<int, std::string> answers;
        std::string name_1, name_2, number;
        std::vector<std::string> first_list, second_list;
    };
    const std::string long_last(30, 'L'), long_first(30, 'F');
    // When a whole list is unused, only its first entry prints "NONE" and the others stay empty.
    // In a partly filled list an unused entry prints as empty, as full_answers shows.
    const std::vector<std::string> all_none_4 = {"NONE", "", "", ""};
    const std::vector<std::string> all_none_5 = {"NONE", "", "", "", ""};
    std::map<int, std::string> none_lists;
    // Steps through the first field of each entry, 23, 26 and so on to 47: nine markers, four for
    // the first list and five for the second.
    for (int f = 23; f <= 47; f += 3) none_lists[f] = "NONE";
    const std::vector<Case> cases = {
        {"VISIBLE ",
         {},
         full_answers(),
         "SMITH, JOHN Q",
         "    ",
         pad("93-10442", 21),
         {"FIRST BANK 1,450,000.00 MORTGAGE", "", "SECOND BANK  LIEN", ""},
         {"ROADWAY, PAT 60 PERCENT GENERAL PARTNER", "", "", "", ""}},
        // A caption replaces the debtor's name; a spouse; no case number; every list empty.
        {"HPLASRII",
         {{4, "NONE"}, {29, "SMITH"}, {30, "MARY"}, {31, "K"}, {105, "SMITH ENTERPRISES"}},
         none_lists,
         pad("SMITH ENTERPRISES", bsc_table().width(105)),
         "SMITH, MARY K",
         blanks(21),
         all_none_4,
         all_none_5},
        // A name longer than 60 characters pushes the box line to the right.
        {"CANNONLR",
         {{7, long_last}, {8, long_first}, {9, "MIDDLE"}},
         none_lists,
         long_last + ", " + long_first + " MIDDLE",
         "    ",
         pad("93-10442", 21),
         all_none_4,
         all_none_5},
        {"HPDSKJET",
         {},
         none_lists,
         "SMITH, JOHN Q",
         "    ",
         pad("93-10442", 21),
         all_none_4,
         all_none_5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.printer + " " + k.name_1);
        Fixture f(k.printer);
        // A fresh copy for each case keeps the changes of one from reaching the next.
        std::map<int, std::string> bsc = single_debtor;
        for (const auto& [field, value] : k.bsc_changes) bsc[field] = value;
        f.case_files(bsc, k.answers);
        test::write_file(f.t.path("EXHAPRNT.OVL"), test::numbered_text('X', 23));
        const auto lines = f.run();
        // For these two types the title is indented by 32 blanks, for the others by 26.
        const bool wide = k.printer == "HPLASRII" || k.printer == "HPDSKJET";
        test::LineList want;
        want({"<INIT>"})
            .add(expected_page(f, k.name_1, k.name_2, k.number, k.answers, wide, k.first_list,
                               k.second_list)
                     .lines);
        // This printer type gets one more code after the page has been closed, hence 241 lines
        // instead of 240 and the "<11>" in the last line but one.
        if (k.printer == "CANNONLR") want({"<6>"});
        // Sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(lines.size(), want.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], want.lines[i]) << i;
        // One page: the code 11 closes it, nothing else in the stream does.
        EXPECT_EQ(lines[k.printer == "CANNONLR" ? lines.size() - 2 : lines.size() - 1], "<11>");
        // The page is 239 lines: caption and names 40, the text with its answers 152, 40 empty
        // lines, footer 7.
        EXPECT_EQ(lines.size(), k.printer == "CANNONLR" ? 241u : 240u);
    }
}

TEST(ExhibitA, FormTextMissingOrShort) {
    struct Case {
        bool present;
        int lines;
        int code;
    };
    // Code 53 stands for a text file that is not there, 62 for one that ends too early, whether
    // after 22 of its 23 lines or at once.
    for (const Case& k : {Case{false, 0, 53}, Case{true, 22, 62}, Case{true, 0, 62}}) {
        SCOPED_TRACE(k.lines);
        Fixture f;
        f.case_files(single_debtor, full_answers());
        if (k.present)
            test::write_file(f.t.path("EXHAPRNT.OVL"), test::numbered_text('X', k.lines));
        try {
            f.run();
            // FAIL() leaves the test by returning, not by throwing, so the handler below sees only
            // errors raised by the run.
            FAIL() << "no run-time error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, k.code);
        }
        const auto lines = test::printed_lines(f.t.m.printer.captured());
        if (!k.present) {
            // The text is opened before anything of the page is printed.
            EXPECT_EQ(lines, std::vector<std::string>{"<INIT>"});
        } else if (k.lines == 22) {
            // Everything up to the 22nd text line went out; the second list did not.
            ASSERT_GE(lines.size(), 5u);
            EXPECT_EQ(lines[lines.size() - 3], text_line('X', 22));
            EXPECT_EQ(lines.back(), "");
        }
    }
}

TEST(ExhibitA, NoExhibitRecordIsAnError) {
    Fixture f;
    test::write_file(f.t.path("CASES/SMITH.BSC"),
                     test::record_with(bsc_table(), reclen::bsc, single_debtor));
    test::write_file(f.t.path("EXHAPRNT.OVL"), test::numbered_text('X', 23));
    // An empty file and a record one character short are both refused with 62: a partial record is
    // not padded out with blanks.
    for (const std::string& exa : {std::string(), std::string(reclen::exa - 1, ' ')}) {
        test::write_file(f.t.path("CASES/SMITH.EXA"), exa);
        try {
            f.run();
            FAIL() << "no run-time error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, 62);
        }
    }
    // Nothing but the printer's initialisation went out.
    EXPECT_EQ(test::printed_lines(f.t.m.printer.captured()),
              (std::vector<std::string>{"<INIT>", "<INIT>"}));
}

}  // namespace
}  // namespace fd
