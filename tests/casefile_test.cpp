// casefile: names to fields, byte-exact round trips, clear errors, the schema document.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "output/case_files.hpp"
#include "tests/test_support.hpp"
#include "tools/casefile/lib/casefile.hpp"

namespace fd::casefile {
namespace {

using ojson = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Hands out the library's own entry by its key, so the tests use the same table and record length
// as the code that builds and dumps.
const FileKind& kind(std::string_view key) {
    const FileKind* k = find_kind(key);
    EXPECT_NE(k, nullptr) << key;
    return *k;
}

// A record of random bytes with blanks and the awkward bytes 0 and 255 mixed in.
std::string random_record(int length, std::mt19937& rng) {
    // Values 256 to 259 stand for extra blanks. With the ordinary 32 that makes 5 chances in 260,
    // so about one byte in 52 is a blank, enough for blanks at the ends of fields to occur.
    std::uniform_int_distribution<int> d(0, 259);
    std::string r;
    for (int i = 0; i < length; ++i) {
        const int v = d(rng);
        r += static_cast<char>(v >= 256 ? ' ' : v);
    }
    return r;
}

// The defaults place the case files at CASES/SMITH.* below the target directory. An empty path
// puts them next to SETUP.DAT.
ojson setup_json(std::string path = "CASES\\", std::string name = "SMITH") {
    return ojson{{"drive", "C"},
                 {"data_path", path},
                 {"printer_type", "PLAIN"},
                 {"case_name", name},
                 {"chapter", "13"}};
}

// Paths are taken relative to the directory, so two trees can be compared directly, and the set
// removes the order in which the iterator finds them. Directories are not listed, so an empty one
// does not count.
std::set<fs::path> files_under(const fs::path& dir) {
    std::set<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), dir));
    return out;
}

TEST(CasefileText, Cp437IsABijection) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::set<std::string> seen;
    // 256 different texts from 256 bytes show that no two bytes share a character; the conversion
    // back, below, shows that none is lost.
    for (int b = 0; b < 256; ++b) seen.insert(cp437_to_utf8(std::string(1, static_cast<char>(b))));
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(all), "x"), all);
    // Control bytes become the code page's picture characters, so byte 1 is a smiling face, while
    // byte 0 stays a NUL. The lengths are spelled out because a literal with a NUL would otherwise
    // end there.
    EXPECT_EQ(cp437_to_utf8(std::string("\0\x01\xC4\xFF", 4)),
              std::string("\0", 1) + "\u263A\u2500\u00A0");
}

TEST(CasefileText, RejectsCharactersOutsideTheCodePage) {
    EXPECT_THROW(utf8_to_cp437("\u20AC", "x"), Error);
    EXPECT_THROW(utf8_to_cp437("\xC3", "x"), Error);  // cut UTF-8 sequence
    // A continuation byte with no lead byte before it.
    EXPECT_THROW(utf8_to_cp437("\x80", "x"), Error);
}

// Each name lands on its field: the field as cut by the field-width table holds the text.
TEST(CasefileNames, NamesLandOnTheirFields) {
    // Names are written as in the library's messages, with array elements counted from 1, and
    // field is the number in the kind's table.
    struct Case {
        const char* kind;
        const char* name;
        int field;
    };
    // Repeated groups are tested at their first and last elements, which fixes the step between
    // them. The monthly amounts of plo are rows of 60 from field 25: row 4 starts at 25 + 3 * 60 =
    // 205, and the last of row 5 is 25 + 4 * 60 + 59 = 324.
    const Case cases[] = {
        {"bsc", "debtor.ssn", 3},
        {"bsc", "case_number", 4},
        {"bsc", "debtor.last_name", 7},
        {"bsc", "debtor.other_names[5]", 14},
        {"bsc", "debtor.mailing.zip", 20},
        {"bsc", "joint.last_name", 29},
        {"bsc", "joint.residence.zip", 48},
        {"bsc", "wage_earner", 52},
        {"bsc", "organization.partnership", 62},
        {"bsc", "estimated_creditors.16_49", 67},
        {"bsc", "petition_statements[5]", 94},
        {"bsc", "petition_statements[6]", 106},
        {"bsc", "caption", 105},
        {"mat", "name", 2},
        {"mat", "address[3]", 6},
        {"mat", "type.mortgage", 7},
        {"mat", "type.contract", 12},
        {"mat", "schedule.a3", 16},
        {"mat", "intent.reject", 24},
        {"mat", "matrix", 33},
        {"mat", "amount", 36},
        {"mat", "collateral[2]", 43},
        {"mat", "collateral[4]", 47},
        {"mat", "collateral_value", 49},
        {"inc", "other_income[6].amount", 19},
        {"inc", "expenses.line_18", 36},
        {"inc", "income_persons[6].age", 93},
        {"inc", "total_income", 97},
        {"exa", "pairs[1].first", 6},
        {"exa", "second_list[5].line_3", 49},
        {"i13", "rent_or_mortgage", 3},
        {"i13", "dependents[5].age", 89},
        {"i13", "surplus", 94},
        {"s13", "debtor.work_phone", 3},
        {"s13", "spouse.work_phone", 55},
        {"s13", "spouse.past_businesses[6].to", 106},
        {"s13", "question_2[6].status", 173},
        {"s13", "question_3[4].box_number", 197},
        {"s13", "net_monthly_income.spouse", 201},
        {"pl1", "payments[60]", 74},
        {"pl2", "months", 12},
        {"plo", "monthly[1][1]", 25},
        {"plo", "monthly[5][60]", 324},
        {"plo", "remarks", 10},
        {"exp", "category", 3},
        {"exp", "exemptions[2].other_law", 12},
        {"exp", "equity", 13},
        {"attorney", "last_line", 6},
        {"attorney", "lines[3]", 4},
        {"setup", "printer_type", 3},
        {"setup", "chapter", 5},
        {"court", "state", 2},
        {"court", "district", 3},
        {"bsc", "signer_title", 5},
        {"bsc", "debtor.tax_id", 6},
        {"bsc", "debtor.county", 21},
        {"bsc", "debtor.residence.street", 22},
        {"bsc", "joint.ssn", 28},
        {"bsc", "joint.mailing.street", 38},
        {"bsc", "joint.county", 43},
        {"bsc", "business_type.other", 60},
        {"bsc", "organization.corporation_closely_held", 64},
        {"bsc", "estimated_assets.under_50", 71},
        {"bsc", "estimated_liabilities.1000_up", 80},
        {"bsc", "related_case.judge", 85},
        {"bsc", "involuntary_attorney[4]", 89},
        {"bsc", "estimated_employees.1_19", 96},
        {"bsc", "estimated_equity_holders.1000_up", 104},
        {"mat", "schedule.a1", 14},
        {"mat", "intent.offset", 17},
        {"mat", "intent.judicial_avoid", 26},
        {"mat", "date_incurred", 35},
        {"mat", "contingent_disputed", 37},
        {"mat", "whose_debt", 38},
        {"mat", "cosigner", 39},
        {"mat", "remarks", 40},
        {"exp", "market_value", 5},
        {"exp", "exemptions[1].amount", 7},
        {"exp", "exemptions[2].amount", 8},
        {"exp", "exemptions[1].law_code", 9},
        {"exp", "exemptions[1].other_law", 11},
        {"esh", "class", 4},
        {"esh", "kind", 6},
        {"inc", "utilities.water", 22},
        {"inc", "utilities.heat", 23},
        {"inc", "insurance.other[3].amount", 45},
        {"inc", "expense_persons[1].name", 58},
        {"inc", "income_persons[1].name", 76},
        {"in2", "expense_items[20]", 22},
        {"in2", "further_expenses[5].amount", 32},
        {"in2", "net_profit", 35},
        {"in3", "accrual", 4},
        {"in3", "period_2.begin", 11},
        {"in3", "period_2.amounts[3]", 15},
        {"exa", "pairs[6].second", 17},
        {"exa", "line_19[2]", 22},
        {"i13", "utilities.water", 5},
        {"i13", "expenses.absent_dependents", 19},
        {"i13", "support_persons[1].name", 45},
        {"i13", "absent_dependents[1].name", 60},
        {"s13", "debtor.pay_period.monthly", 19},
        {"s13", "debtor.deductions.other", 25},
        {"s13", "debtor.last_year_income", 27},
        {"s13", "spouse.business_income", 82},
        {"s13", "question_1[2].amount", 110},
        {"s13", "question_7[4]", 125},
        {"pl3", "contingent_disputed", 10},
        {"pl1", "payments[1]", 15},
        {"plo", "unsecured_total", 8},
        {"plo", "monthly[4][1]", 205},
        {"pld", "plan[3]", 3},
        {"st2", "next", 3},
        {"ade", "lines[7]", 7},
    };
    for (const auto& c : cases) {
        const FileKind& k = kind(c.kind);
        ojson rec = ojson::object();
        // Turn the dotted name into a JSON pointer (1-based elements become 0-based).
        std::string name = c.name, token;
        // Each separator closes the token gathered so far. address[3] gives "address" at the
        // opening bracket and 3 at the closing one, which makes /address/2; monthly[5][60] makes
        // /monthly/4/59.
        std::string pointer;
        for (std::size_t i = 0; i <= name.size(); ++i) {
            // One step past the end counts as a dot, so the last token is written without a copy
            // of the code after the loop.
            const char ch = i < name.size() ? name[i] : '.';
            if (ch == '.' || ch == '[' || ch == ']') {
                // The token is empty after a closing bracket that is followed by a dot, another
                // bracket or the end; without the test an empty part would go into the pointer.
                if (!token.empty()) {
                    pointer += "/" + (ch == ']' ? std::to_string(std::stoi(token) - 1) : token);
                }
                token.clear();
            } else {
                token += ch;
            }
        }
        // The missing levels are made on the way. A token of digits alone makes an array, with
        // nulls for the elements before it, so build_record has to take a null as left out; a
        // token like 16_49 is an ordinary object key.
        rec[ojson::json_pointer(pointer)] = "Q";
        // Q is no amount and no date, so the value checks would refuse it in some fields;
        // as_stored takes the text as given.
        const std::string bytes = build_record(k, rec, c.kind, {.as_stored = true});
        const Record r(bytes, *k.table);
        EXPECT_EQ(r.field(c.field), pad("Q", k.table->width(c.field))) << c.kind << " " << c.name;
        // The field check above proves that the letter arrived, and the count proves that it went
        // nowhere else. It works because the fillers, blanks and NONE, hold no Q.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'Q'), 1) << c.kind << " " << c.name;
    }
}

// One field may be given as an array of lines, each with a fixed share of the width. The
// description has 186 bytes in lines of 31, so its second line starts at offset 31.
TEST(CasefileNames, SlicesCutTheirField) {
    const ojson rec = {{"description", {"LINE ONE", "LINE TWO"}}};
    const std::string bytes = build_record(kind("exp"), rec, "exp[1]");
    const std::string f4 = Record(bytes, exp_layout()).field(4);
    EXPECT_EQ(f4.substr(0, 31), pad("LINE ONE", 31));
    EXPECT_EQ(f4.substr(31, 31), pad("LINE TWO", 31));
    // An empty first line still fills its 50 bytes; otherwise SECOND would move to the front of
    // the field.
    const ojson pl = {{"remarks", {"", "SECOND"}}};
    EXPECT_EQ(Record(build_record(kind("pl1"), pl, "pl1[1]"), pl_table()).field(14),
              std::string(50, ' ') + pad("SECOND", 50));
}

// Every byte of every kind's record is reached by exactly one name: a record of random
// bytes dumps and builds back unchanged, and so does a blank one (a dump says "" where a
// field left out would take "NONE").
TEST(CasefileRoundTrip, EveryKindKeepsEveryByte) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const auto& k : file_kinds()) {
        for (int round = 0; round < 3; ++round) {
            const std::string bytes = random_record(k.record_length, rng);
            const ojson j = dump_record(k, bytes);
            // Writing JSON text needs valid UTF-8, so this step also shows that the bytes were
            // turned from the code page into characters before they entered the document.
            const ojson reparsed = ojson::parse(j.dump());  // survives being written as text
            // Random bytes would fail the checks on amounts and dates, hence as_stored.
            EXPECT_EQ(build_record(k, reparsed, k.key, {.as_stored = true}), bytes) << k.key;
        }
        const std::string blank(k.record_length, ' ');
        // The blank record is built with the checks and the NONE fillers switched on, so the dump
        // has to name the blank fields that would otherwise be filled.
        EXPECT_EQ(build_record(k, dump_record(k, blank), k.key), blank) << k.key;
    }
}

TEST(CasefileRoundTrip, DumpOfABuiltFolderBuildsTheSameFiles) {
    std::mt19937 rng(11);
    ojson doc = ojson::object();
    for (const auto& k : file_kinds()) {
        // Settings cannot be random: the drive, path and case name in them decide where the other
        // files go.
        if (k.key == "setup") {
            doc["setup"] = setup_json("CASES\\JONES\\", "JONES");
            continue;
        }
        ojson recs = ojson::array();
        // Kinds that allow many records get three in an array, and the others get one as a plain
        // object, the same shapes that dump_case returns.
        for (int r = 0; r < (k.many ? 3 : 1); ++r)
            recs.push_back(dump_record(k, random_record(k.record_length, rng)));
        doc[k.key] = k.many ? recs : recs[0];
    }
    // A wholly blank record keeps its place.
    doc["mat"].push_back(dump_record(kind("mat"), std::string(reclen::mat, ' ')));
    test::TempDir a, b;
    build_case(doc, a.path(), {.as_stored = true});
    // The backslashes of the data path become directories below the target, and the drive letter
    // takes no part in the path.
    EXPECT_TRUE(fs::exists(a.path() / "CASES/JONES/JONES.BSC"));
    EXPECT_TRUE(fs::exists(a.path() / "CASES/JONES/JONES.PL3"));
    EXPECT_TRUE(fs::exists(a.path() / "SETUP.DAT"));
    EXPECT_EQ(fs::file_size(a.path() / "CASES/JONES/JONES.MAT"), 4u * reclen::mat);
    const ojson dumped = dump_case(a.path());
    // ordered_json compares the order of the keys too. Converting both sides to plain json sorts
    // the keys, so just the contents have to agree.
    EXPECT_EQ(nlohmann::json(dumped), nlohmann::json(doc));
    build_case(dumped, b.path(), {.as_stored = true});
    const auto names = files_under(a.path());
    // One file for each kind, SETUP.DAT included, so no two kinds share a file name.
    EXPECT_EQ(names.size(), file_kinds().size());
    EXPECT_EQ(files_under(b.path()), names);
    for (const auto& n : names)
        EXPECT_EQ(test::read_file(b.path() / n), test::read_file(a.path() / n)) << n;
}

TEST(CasefileBuild, WritesExactRecordsAndNoEntryValuesForWhatIsLeftOut) {
    // Each part tests one rule: case_number keeps its leading blanks, the empty caption must stay
    // blank, rest goes to the bytes after the last field, and the first mat record has no names at
    // all.
    ojson doc = {{"setup", setup_json("", "DOE")},
                 {"bsc",
                  {{"debtor", {{"last_name", "DOE"}, {"ssn", "123-45-6789"}}},
                   {"case_number", "  93-1"},
                   {"caption", ""},
                   {"rest", "TAIL"}}},
                 {"mat", ojson::array({ojson::object(), {{"name", "ACME"}, {"matrix", "Y"}}})}};
    test::TempDir d;
    build_case(doc, d.path());
    // Kinds that the document does not mention get no file, not even an empty one.
    EXPECT_EQ(files_under(d.path()), (std::set<fs::path>{"SETUP.DAT", "DOE.BSC", "DOE.MAT"}));
    const std::string setup = test::read_file(d.path() / "SETUP.DAT");
    // The widths are 1, 60, 8, 8, 2 and 12, together 91 bytes. The empty data path is 60 blanks,
    // and DOE is filled up to 8.
    EXPECT_EQ(setup, "C" + std::string(60, ' ') + "PLAIN   DOE     13" + std::string(12, ' '));
    const std::string bsc = test::read_file(d.path() / "DOE.BSC");
    ASSERT_EQ(bsc.size(), static_cast<std::size_t>(reclen::bsc));
    const Record r(bsc, bsc_table());
    EXPECT_EQ(r.field(3), pad("123-45-6789", 11));
    EXPECT_EQ(r.field(4), pad("  93-1", 21));  // leading blanks are kept
    EXPECT_EQ(r.field(7), pad("DOE", 30));
    EXPECT_EQ(r.field(105), std::string(45, ' '));  // "" is blanks, as given
    // The case record has 1779 bytes and its fields end at 1673, which leaves 106 for the tail.
    EXPECT_EQ(bsc.substr(1673), pad("TAIL", 106));
    // Left out: "NONE" where the layouts use it, blanks elsewhere.
    for (const int f : {5,  6,  10, 11, 14, 17, 22, 23, 28, 29, 30, 31, 32,
                        36, 38, 39, 44, 45, 65, 81, 82, 83, 84, 85, 86, 89})
        EXPECT_EQ(r.field(f), pad("NONE", bsc_table().width(f))) << "field " << f;
    // These fields were left out as well but have no NONE filler, so they must be plain blanks.
    for (const int f : {8, 9, 15, 16, 18, 19, 20, 21, 40, 43, 50, 52, 61})
        EXPECT_EQ(r.field(f), std::string(bsc_table().width(f), ' ')) << "field " << f;
    const std::string mat = test::read_file(d.path() / "DOE.MAT");
    // Two records back to back with nothing between them; the empty object still takes a full
    // record.
    ASSERT_EQ(mat.size(), 2u * reclen::mat);
    const Record first(mat.substr(0, reclen::mat), mat_table());
    for (const int f : {2, 3, 4, 5, 6, 39, 40, 41, 43, 45, 47})
        EXPECT_EQ(first.field(f), pad("NONE", mat_table().width(f))) << "field " << f;
    for (const int f : {1, 7, 33, 35, 36, 37, 38, 49})
        EXPECT_EQ(first.field(f), std::string(mat_table().width(f), ' ')) << "field " << f;
    EXPECT_EQ(Record(mat.substr(reclen::mat), mat_table()).field(33), "Y");
    // The dump builds the same bytes again.
    test::TempDir again;
    // No as_stored here: the values in the dump must pass the checks, and a blank caption must
    // come back as blank and not as NONE.
    build_case(dump_case(d.path()), again.path());
    for (const auto& n : files_under(d.path()))
        EXPECT_EQ(test::read_file(again.path() / n), test::read_file(d.path() / n)) << n;
}

// A case file left out of a document is a case without a joint debtor, other names, a
// caption or account numbers: the forms see "NONE", never a blank spouse.
TEST(CasefileBuild, ACaseWithoutAJointDebtorIsASingleCase) {
    const ojson doc = {
        {"setup", setup_json("", "DOE")},
        {"bsc",
         {{"debtor", {{"last_name", "DOE"}, {"first_name", "JOHN"}, {"middle_name", "QUINCY"}}}}}};
    test::TempDir d;
    build_case(doc, d.path());
    const Record bsc(test::read_file(d.path() / "DOE.BSC"), bsc_table());
    // Fields 29, 105 and 10 are the spouse's last name, the caption and the first of the other
    // names. debtor_caption falls back to the debtor's names when 105 says NONE.
    EXPECT_TRUE(is_none(bsc.field(29)));
    EXPECT_TRUE(is_none(bsc.field(105)));
    EXPECT_TRUE(is_none(bsc.field(10)));
}

TEST(CasefileBuild, ValuesTheFormsCannotPrintAreAllReportedAtOnce) {
    // Five faults lie in three kinds, with good values among them: a number instead of a text, a
    // negative amount and one with blanks around it must not be reported.
    ojson doc = {
        {"setup", setup_json("", "DOE")},
        {"mat", ojson::array({{{"amount", "1,200.00"}},
                              {{"amount", 1200.5}, {"collateral_value", "$300"}},
                              {{"amount", "-12.5"}, {"collateral_value", "  75  "}}})},
        {"plo",
         ojson::array({{{"reference_date", "13/01/93"}},
                       {{"reference_date", "03/15/93"}, {"first_payment_date", "3/15/93"}}})}};
    // One digit is the fault here; the field is two wide, so its width alone would let this pass.
    doc["setup"]["chapter"] = "7";
    test::TempDir d;
    try {
        build_case(doc, d.path());
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        const std::string all = e.what();
        // The parts carry the record number, counted from 1, so the list also checks that a fault
        // in a second record is not put down to the first.
        for (const char* part : {"setup.chapter: the chapter is two digits: \"07\"",
                                 "mat[1].amount: \"1,200.00\" is not an amount",
                                 "mat[2].collateral_value: \"$300\" is not an amount",
                                 "plo[1].reference_date: \"13/01/93\" is not a date MM/DD/YY",
                                 "plo[2].first_payment_date: \"3/15/93\" is not a date MM/DD/YY"})
            EXPECT_NE(all.find(part), std::string::npos) << part << "\n  in: " << all;
        // Only those five, one line each: 1200.5, -12.5 and a padded 75 are amounts.
        EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 4) << all;
    }
    // The checks finish before the first file is written, so the good records of this document
    // leave nothing behind either.
    EXPECT_TRUE(files_under(d.path()).empty());
    // A number for an amount is its text; --as-stored takes the texts as given.
    doc["setup"]["chapter"] = "07";
    build_case(doc, d.path(), {.as_stored = true});
    // Skips the first record and takes the second, whose amount was given as the JSON number
    // 1200.5.
    const std::string mat = test::read_file(d.path() / "DOE.MAT");
    EXPECT_EQ(Record(mat.substr(reclen::mat, reclen::mat), mat_table()).field(36),
              pad("1200.5", 10));
}

// Building into a folder that holds a case replaces the case whole: kinds the document no
// longer has are gone, whatever their spelling, and other cases and files stay.
TEST(CasefileBuild, ReplacesTheCaseFilesAsAWhole) {
    test::TempDir d;
    // The first build leaves SMITH.BSC, SMITH.EXA and SMITH.MAT in CASES; the second document
    // names the bsc alone, so the other two have to go.
    build_case(ojson{{"setup", setup_json()},
                     {"bsc", {{"debtor", {{"last_name", "SMITH"}}}}},
                     {"exa", {{"line_6", "OLD EXHIBIT"}}},
                     {"mat", ojson::array({ojson::object()})}},
               d.path());
    // ESH is a case file kind, so this file belongs to the case SMITH in spite of its small
    // letters and must be removed. The next two differ from it in the case name and in the
    // extension, and stay.
    test::write_file(d.path() / "CASES/smith.esh", "OLD HOLDERS");
    test::write_file(d.path() / "CASES/JONES.EXA", "ANOTHER CASE");
    test::write_file(d.path() / "CASES/SMITH.TXT", "NOT A CASE FILE");
    build_case(ojson{{"setup", setup_json()}, {"bsc", {{"debtor", {{"last_name", "SMITH"}}}}}},
               d.path());
    EXPECT_EQ(files_under(d.path()), (std::set<fs::path>{"SETUP.DAT", "CASES/SMITH.BSC",
                                                         "CASES/JONES.EXA", "CASES/SMITH.TXT"}));
    // A fault leaves the case as it was.
    EXPECT_THROW(
        build_case(ojson{{"setup", setup_json()}, {"mat", ojson::array({{{"x", "1"}}})}}, d.path()),
        Error);
    // The document had a mat and no bsc. If the removal ran before the checks, SMITH.BSC would be
    // gone by now.
    EXPECT_TRUE(fs::exists(d.path() / "CASES/SMITH.BSC"));
    EXPECT_FALSE(fs::exists(d.path() / "CASES/SMITH.MAT"));
}

// casefile new: the sample that fills every form, ready to build.
TEST(CasefileBuild, TheNewDocumentIsTheCompleteSample) {
    // The text is compared byte for byte, so a change to the sample must be made both in the
    // install directory and in the library.
    EXPECT_EQ(sample_document(),
              test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "install/samples/joint13.json"));
    const ojson doc = ojson::parse(sample_document());
    for (const char* k : {"setup", "court", "attorney", "bsc", "mat", "exp", "s13", "i13"})
        EXPECT_TRUE(doc.contains(k)) << k;
    test::TempDir d;
    // Built without as_stored, so the sample has to pass the checks on amounts, dates and the
    // chapter.
    build_case(doc, d.path());
    EXPECT_TRUE(fs::exists(d.path() / "SETUP.DAT"));
}

TEST(CasefileBuild, RawRecordAndControlBytes) {
    // raw gives a whole record as one text, here the three bytes 1, 0 and 0xFF. They go through
    // the code page conversion, because a JSON text cannot hold the byte 0xFF by itself.
    const ojson doc = {{"setup", setup_json()},
                       {"pld", {{"raw", cp437_to_utf8(std::string("1\x00\xFF", 3))}}}};
    test::TempDir d;
    build_case(doc, d.path());
    EXPECT_EQ(test::read_file(d.path() / "CASES/SMITH.PLD"), std::string("1\x00\xFF", 3));
    const ojson back = dump_case(d.path());
    // The dump returns named fields even for a record that was given as raw. The NUL stays a text
    // of one character, and 0xFF shows as U+00A0.
    EXPECT_EQ(back["pld"]["plan"], ojson::array({"1", std::string(1, '\0'), "\u00A0"}));
}

TEST(CasefileDump, CaseFolderNamesMatchWithoutRegardToCase) {
    test::TempDir d;
    const ojson doc = {{"setup", setup_json("CASES\\", "SMITH")}, {"pld", {{"plan", {"1"}}}}};
    // build_files returns relative names and contents and writes nothing, which lets the test
    // store the same bytes under names in small letters.
    for (const auto& [rel, bytes] : build_files(doc))
        test::write_file(
            d.path() / (rel == "SETUP.DAT" ? fs::path("setup.dat") : fs::path("cases/smith.pld")),
            bytes);
    EXPECT_EQ(nlohmann::json(dump_case(d.path())), nlohmann::json(doc));
}

TEST(CasefileDump, OneRecordKindsWithOtherCountsRoundTrip) {
    test::TempDir a, b;
    for (const auto& [rel, bytes] : build_files({{"setup", setup_json()}}))
        test::write_file(a.path() / rel, bytes);
    // A case record normally stands alone; two of them make a file of 2 * 1779 bytes.
    const std::string two = pad("FIRST", reclen::bsc) + pad("SECOND", reclen::bsc);
    test::write_file(a.path() / "CASES/SMITH.BSC", two);
    test::write_file(a.path() / "CASES/SMITH.PLD", "");
    const ojson doc = dump_case(a.path());
    // With two records the dump changes from an object to an array, so that neither is lost.
    EXPECT_EQ(doc["bsc"].size(), 2u);
    // An empty file becomes an empty array, which differs from a missing kind: the build below
    // makes a file of 0 bytes from it instead of no file.
    EXPECT_EQ(doc["pld"], ojson::array());
    build_case(doc, b.path());
    EXPECT_EQ(test::read_file(b.path() / "CASES/SMITH.BSC"), two);
    EXPECT_TRUE(fs::exists(b.path() / "CASES/SMITH.PLD"));
    EXPECT_EQ(fs::file_size(b.path() / "CASES/SMITH.PLD"), 0u);
}

TEST(CasefileDump, RefusesAPartialRecord) {
    test::TempDir d;
    for (const auto& [rel, bytes] : build_files({{"setup", setup_json()}}))
        test::write_file(d.path() / rel, bytes);
    // Five bytes too many, 631 instead of 626. Cutting them off or filling them up would break the
    // byte-exact round trip, so the dump has to throw.
    test::write_file(d.path() / "CASES/SMITH.MAT", std::string(reclen::mat + 5, ' '));
    try {
        dump_case(d.path());
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("not a whole number of 626-byte records"),
                  std::string::npos)
            << e.what();
    }
}

// Faults are named by their JSON path, and nothing at all is written.
TEST(CasefileBuild, FaultsNameTheirPathAndWriteNothing) {
    // The message is a part of the expected text, with the path of the fault at its front.
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"mat":[{},{"name":"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF"}]})",
         "mat[2].name: value is 36 characters wide, the field holds 35"},
        {R"({"mat":[{"nam":"X"}]})", "mat[1].nam: unknown field name"},
        {R"({"bsc":{"debtor":{"maiden_name":"X"}}})", "bsc.debtor.maiden_name: unknown field name"},
        {R"({"bsc":{"debtor":"SMITH"}})",
         "bsc.debtor: wrong type: expected an object, found a text"},
        {R"({"mat":[{"name":100}]})", "mat[1].name: wrong type: expected a text, found a number"},
        {R"({"mat":[{"matrix":true}]})", "mat[1].matrix: wrong type: expected a text"},
        {R"({"mat":[{"address":"12 MAIN ST"}]})", "mat[1].address: wrong type: expected an array"},
        {R"({"mat":[{"address":["A","B","C","D"]}]})",
         "mat[1].address: too many entries: 4, at most 3"},
        {R"({"mat":{"name":"X"}})",
         "mat: wrong type: expected an array of records, found an object"},
        {R"({"mat":["X"]})", "mat[1]: wrong type: expected an object (one record), found a text"},
        {R"({"pld":{"raw":"11"}})",
         "pld.raw: record-length mismatch: 2 characters, a .PLD record has 3"},
        {R"({"pld":{"raw":"111","plan":["1"]}})",
         "pld: \"raw\" gives the whole record and stands alone"},
        {R"({"esh":[{"name":"CAF\u20ac"}]})",
         "esh[1].name: character U+20AC is not in code page 437"},
        {R"({"bscx":{}})", "bscx: unknown file kind"},
        {R"({"court":{"state":"X"},"mat":[{}]})",
         "setup: missing: the case files need the settings"},
        {R"({"setup":{"drive":"G","case_name":"X"},"mat":[{}]})",
         "setup.drive: the drive must be one of A to F"},
        {R"({"setup":{"drive":"C","data_path":"CASES","case_name":"X"},"mat":[{}]})",
         "setup.data_path: a data path must end with"},
        {R"({"setup":{"drive":"C","data_path":"..\\..\\","case_name":"X"},"mat":[{}]})",
         "setup.data_path: \"..\" is not a directory name that stays below the drive root"},
        {R"({"setup":{"drive":"C","case_name":""},"mat":[{}]})",
         "setup.case_name: the case name is empty"},
        {R"([1,2])", "(document): wrong type: expected an object"},
    };
    for (const auto& c : cases) {
        // Two kinds of document go in without added settings: an array, which is itself the fault,
        // and one with court alone, where the missing setup is what has to be reported.
        ojson doc = ojson::parse(c.json);
        // A valid setup after the faulty kind: it is built first and still not written.
        if (doc.is_object() && !doc.contains("setup") && !doc.contains("court"))
            doc["setup"] = setup_json();
        // A fresh directory for each case, so files written by one document cannot hide or cause a
        // failure in the next.
        test::TempDir d;
        try {
            build_case(doc, d.path());
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Error& e) {
            // The text is searched for, not compared whole, because some entries give just the
            // beginning of the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << "\n  gave: " << e.what();
        }
        // Checked after every fault, whichever stage found it: the shape of the document, a field
        // or the settings.
        EXPECT_TRUE(files_under(d.path()).empty()) << c.json;
    }
}

TEST(CasefileBuild, SettingsAloneNeedNoValidCaseFolder) {
    // A drive CASEDESK would refuse still makes a SETUP.DAT (to test the settings error).
    const ojson doc = {{"setup", {{"drive", "G"}, {"case_name", "X"}}}};
    test::TempDir d;
    // The same drive G is refused in the list above, where a mat record needs a case folder. With
    // setup alone no folder has to be found, so the drive goes into the first byte unchecked.
    build_case(doc, d.path());
    EXPECT_EQ(test::read_file(d.path() / "SETUP.DAT").substr(0, 1), "G");
}

// The schema document lists every field of every kind with the width of the field-width
// tables, and is the one the library generates.
TEST(CasefileSchema, DocumentWidthsMatchTheFieldTables) {
    const std::string doc =
        test::read_file(fs::path(FORMDECK_SOURCE_DIR) / "docs/casefile-schema.md");
    ASSERT_FALSE(doc.empty());
    // The stored document must equal the generated one to the letter. The rest of the test then
    // reads the tables from it, so an error in the generator itself shows too.
    EXPECT_EQ(doc, schema_markdown()) << "regenerate with: build/casefile schema";
    std::istringstream in(doc);
    std::string line;
    const FileKind* k = nullptr;
    std::map<std::string, std::map<int, int>> sums;  // kind -> field -> widths listed
    std::map<std::string, std::set<std::string>> names;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            // A kind's heading has its key between the hashes and the colon. For another heading
            // find_kind returns null, and the rows under it are skipped.
            k = find_kind(line.substr(3, line.find(':') - 3));
            continue;
        }
        if (!k || line.rfind("| ", 0) != 0 || line.rfind("| field", 0) == 0 ||
            line.rfind("| ---", 0) == 0)
            continue;
        std::vector<std::string> cells;
        std::string cell;
        // The leading bar and blank are taken off first; otherwise the split would begin with an
        // empty cell and move the columns by one.
        std::istringstream row(line.substr(2));
        while (std::getline(row, cell, '|')) cells.push_back(trim(cell));
        // This must stop the test, since cells 2 and 3 are read right after it.
        ASSERT_GE(cells.size(), 4u) << line;
        const int width = std::stoi(cells[2]);
        // The first and last characters are the marks around the name in the table, so they are
        // cut off.
        const std::string name = cells[3].substr(1, cells[3].size() - 2);
        names[k->key].insert(name);
        // A dash in place of a field number marks the bytes behind the last field. For the case
        // record that is 1779 - 1673 = 106.
        if (cells[0] == "-") {
            EXPECT_EQ(width, k->record_length - k->table->covered_bytes()) << line;
            continue;
        }
        // Rows are added up by field, because a field given as several lines can take several
        // rows: six lines of 31 make the 186 of the exp description.
        sums[k->key][std::stoi(cells[0])] += width;
    }
    for (const auto& kk : file_kinds()) {
        const auto& s = sums[kk.key];
        // Equal counts rule out a listed field that the table lacks; the loop below finds a table
        // field that is not listed.
        EXPECT_EQ(static_cast<int>(s.size()), static_cast<int>(kk.table->widths().size())) << kk.key;
        for (int f = kk.table->first_field(); f <= kk.table->last_field(); ++f) {
            // An assertion that stops the test, because at() on the next line would throw for a
            // missing field.
            ASSERT_TRUE(s.count(f)) << kk.key << " field " << f;
            EXPECT_EQ(s.at(f), kk.table->width(f)) << kk.key << " field " << f;
        }
        // Widths can be right while a name is missing or misspelt, so the names are compared on
        // their own.
        for (const auto& fn : kk.names) EXPECT_TRUE(names[kk.key].count(fn.name)) << fn.name;
        EXPECT_EQ(kk.table->covered_bytes() <= kk.record_length, true) << kk.key;
    }
}

}  // namespace
}  // namespace fd::casefile

namespace fd::casefile {
namespace {

// The command: status 1 and a message on stderr for a bad document, nothing written.
TEST(CasefileCommand, ExitStatusAndMessages) {
    const std::string exe = std::string(FORMDECK_BINARY_DIR) + "/casefile";
    ASSERT_TRUE(std::filesystem::exists(exe));
    struct Case {
        const char* json;
        int status;
        const char* message;
    };
    // The three documents fail at a field, fail as JSON because the array is not closed, and
    // succeed.
    const Case cases[] = {
        {R"({"setup":{"drive":"C","case_name":"X"},"mat":[{"name":1}]})", 1,
         "casefile: mat[1].name: wrong type"},
        {R"({"setup":{"drive":"C","case_name":"X"},"mat":[)", 1, "not a JSON document"},
        {R"({"setup":{"drive":"C","case_name":"X"},"pld":{"plan":["1","0","1"]}})", 0, ""},
    };
    for (const auto& c : cases) {
        test::TempDir d;
        test::write_file(d.path() / "case.json", c.json);
        const auto out = d.path() / "out";
        // The quotes keep a path with blanks in one piece for the shell, and stderr goes to a file
        // because system() does not return output.
        const std::string cmd = "'" + exe + "' build '" + (d.path() / "case.json").string() +
                                "' '" + out.string() + "' 2>'" + (d.path() / "err").string() + "'";
        const int rc = std::system(cmd.c_str());
        // system() returns a wait status and not the exit code, so it has to be taken apart with
        // these macros. A program ended by a signal would fail here.
        ASSERT_TRUE(WIFEXITED(rc)) << cmd;
        EXPECT_EQ(WEXITSTATUS(rc), c.status) << c.json;
        const std::string err = test::read_file(d.path() / "err");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        if (c.status != 0) {
            // Not even the output directory may exist after a failure, so the document has to be
            // checked before the directory is made.
            EXPECT_FALSE(std::filesystem::exists(out)) << c.json;
        } else {
            // No data path was given, so the file lies directly in the output directory, and its
            // three fields of one byte read 101.
            EXPECT_EQ(test::read_file(out / "X.PLD"), "101");
        }
    }
    // A directory given as the document: a message, not a crash.
    test::TempDir d;
    const std::string cmd = "'" + exe + "' build '" + d.path().string() + "' '" +
                            (d.path() / "out").string() + "' 2>'" + (d.path() / "err").string() +
                            "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << cmd;
    // An exit with status 1 separates a reported error from a crash, which would already have
    // failed the check for a normal exit.
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    EXPECT_NE(test::read_file(d.path() / "err").find("cannot read the file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(d.path() / "out"));
}

TEST(CasefileCommand, NewVersionAndEveryFaultOnItsOwnLine) {
    const std::string exe = std::string(FORMDECK_BINARY_DIR) + "/casefile";
    test::TempDir d;
    test::expect_version_and_help("casefile", d.path(), "usage: casefile new CASE.json");

    const auto made = test::run_program(exe, {"new", "case.json"}, d.path(), {});
    EXPECT_EQ(made.status, 0) << made.err;
    // The written file must equal the library's sample exactly; the second call then meets a file
    // of that name and has to refuse with status 1.
    EXPECT_EQ(test::read_file(d.path() / "case.json"), sample_document());
    const auto again = test::run_program(exe, {"new", "case.json"}, d.path(), {});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("never replaced"), std::string::npos) << again.err;

    // Both values have the right JSON type and fit their fields, so just the value checks can
    // object to them.
    test::write_file(d.path() / "bad.json",
                     R"({"setup":{"drive":"C","case_name":"X","chapter":"7"},)"
                     R"("mat":[{"amount":"$5"}]})");
    const auto bad = test::run_program(exe, {"build", "bad.json", "out"}, d.path(), {});
    EXPECT_EQ(bad.status, 1);
    // The whole of stderr is compared, so the order counts, settings before mat, and so does the
    // program's name at the start of every line.
    EXPECT_EQ(bad.err,
              "casefile: setup.chapter: the chapter is two digits: \"07\"\n"
              "casefile: mat[1].amount: \"$5\" is not an amount: digits with an optional sign "
              "and decimal point (1234.50), no \"$\" or \",\"\n");
    EXPECT_FALSE(fs::exists(d.path() / "out"));
    // The same document passes once the value checks are off, which shows that nothing else was
    // wrong with it.
    const auto stored =
        test::run_program(exe, {"build", "--as-stored", "bad.json", "out"}, d.path(), {});
    EXPECT_EQ(stored.status, 0) << stored.err;
}

}  // namespace
}  // namespace fd::casefile
