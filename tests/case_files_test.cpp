/*
 * Checks the field tables, the records cut by them and the text helpers of the case files, mostly
 * against numbers worked out by hand. The table tests pin starts, widths and totals, on which the
 * record tests then rely. Records are built from patterned bytes, so that a field cut one byte off
 * reads differently, and one test reads records back from a file on a test machine. The text
 * helpers are run over lists of inputs with their expected results.
 */
#include "output/case_files.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/test_support.hpp"

namespace fd {
namespace {

// The table is held by reference, so the functions that supply it must hand out tables that
// outlive the list. The byte total and the starts are kept apart from the widths, so a width error
// that a second one cancels in the total can still show in a start.
struct TableCase {
    const char* name;
    const FieldTable& table;
    int first, last, bytes;
    // (field, 1-based start byte) worked out by hand from the width lists.
    std::vector<std::pair<int, int>> starts;
    // (field, width) at the edges of runs and groups.
    std::vector<std::pair<int, int>> widths;
};

// The starts are picked just after runs of equal widths, where a wrong repeat count would move
// them. In EXP the first three widths are 6, 7 and 2, so field 4 starts at byte 16, and its 186
// bytes put field 5 at byte 202.
TEST(CaseFilesTables, TotalsStartsAndWidths) {
    const std::vector<TableCase> cases = {
        {"BSC",
         bsc_table(),
         1,
         106,
         1673,
         {{1, 1}, {29, 671}, {50, 1243}, {65, 1258}, {105, 1628}, {106, 1673}},
         {{4, 21}, {15, 14}, {19, 2}, {64, 1}, {81, 40}, {87, 30}, {105, 45}}},
        {"MAT",
         mat_table(),
         1,
         49,
         626,
         {{2, 5}, {33, 206}, {36, 225}, {41, 337}, {49, 617}},
         {{6, 35}, {7, 1}, {35, 8}, {41, 60}, {42, 10}, {47, 60}, {48, 10}}},
        {"INC",
         inc_table(),
         1,
         97,
         1737,
         {{8, 64}, {19, 414}, {40, 624}, {58, 1074}, {94, 1698}},
         {{8, 50}, {9, 10}, {18, 50}, {45, 10}, {46, 50}, {57, 10}, {58, 30}, {93, 2}}},
        {"EXA",
         exa_table(),
         1,
         49,
         1429,
         {{7, 74}, {18, 190}, {23, 440}, {49, 1395}},
         {{3, 20}, {7, 11}, {8, 10}, {17, 11}, {22, 50}, {24, 35}, {49, 35}}},
        {"I13",
         i13_table(),
         3,
         94,
         1560,
         {{3, 1}, {29, 291}, {44, 681}, {45, 731}, {90, 1511}},
         {{22, 10}, {23, 20}, {29, 50}, {39, 50}, {40, 10}, {44, 50}, {89, 2}}},
        {"PL",
         pl_table(),
         1,
         74,
         833,
         {{13, 74}, {14, 314}, {15, 414}, {74, 827}},
         {{1, 35}, {4, 9}, {11, 3}, {13, 240}, {74, 7}}},
        {"PLO",
         plo_table(),
         1,
         324,
         2319,
         {{10, 64}, {11, 164}, {25, 220}, {324, 2313}},
         {{3, 8}, {10, 100}, {24, 4}, {25, 7}}},
        {"S13",
         s13_table(),
         3,
         201,
         4774,
         {{3, 1}, {31, 523}, {55, 985}, {107, 1969}, {126, 2969}, {174, 4067}, {198, 4735}},
         {{31, 40},
          {32, 19},
          {54, 9},
          {55, 14},
          {106, 9},
          {130, 35},
          {133, 6},
          {197, 20},
          {201, 10}}},
        {"EXP",
         exp_layout(),
         1,
         14,
         269,
         {{4, 16}, {5, 202}, {9, 242}, {13, 250}, {14, 260}},
         {{3, 2}, {4, 186}, {8, 10}, {12, 2}}},
        {"ATTORNEY", attorney_layout(), 1, 6, 240, {{6, 201}}, {{1, 40}}},
        {"DISCLS", discls_layout(), 1, 1, 79, {{1, 1}}, {{1, 79}}},
        // SETUP.DAT: the printer type is bytes 62 to 69 (scripts and installers patch it there).
        {"SETUP", setup_layout(), 1, 6, 91, {{2, 2}, {3, 62}, {4, 70}, {5, 78}}, {{2, 60}, {3, 8}}},
        {"COURT", court_layout(), 1, 6, 262, {{2, 14}, {3, 44}, {4, 74}}, {{2, 30}, {4, 30}}},
        {"ESH", esh_layout(), 1, 6, 134, {{2, 41}, {4, 111}, {6, 122}}, {{1, 40}, {5, 10}}},
        {"IN2",
         in2_layout(),
         1,
         35,
         580,
         {{2, 41}, {23, 251}, {33, 551}},
         {{1, 40}, {22, 10}, {23, 50}, {32, 10}, {35, 10}}},
        {"IN3", in3_layout(), 1, 15, 165, {{3, 14}, {5, 16}, {11, 96}}, {{5, 20}, {15, 10}}},
        {"PLD", pld_layout(), 1, 3, 3, {{3, 3}}, {{1, 1}}},
        {"ST2/STE", answer_layout(), 1, 4, 447, {{2, 2}, {4, 22}}, {{3, 10}, {4, 426}}},
        {"ADN", adn_layout(), 1, 7, 441, {{7, 379}}, {{1, 63}}},
        {"ADE", ade_layout(), 1, 7, 553, {{7, 475}}, {{1, 79}}},
    };
    // The hand-made numbers count bytes from 1, while start() counts from 0, hence the added 1 in
    // the comparison below.
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.first_field(), c.first);
        EXPECT_EQ(c.table.last_field(), c.last);
        EXPECT_EQ(c.table.covered_bytes(), c.bytes);
        for (const auto& [field, start] : c.starts)
            EXPECT_EQ(c.table.start(field) + 1, start) << field;
        // Widths are checked at both sides of a change, such as 50 and then 10 for fields 8 and 9
        // of INC.
        for (const auto& [field, width] : c.widths) EXPECT_EQ(c.table.width(field), width) << field;
        // Outside the table there is no field.
        EXPECT_EQ(c.table.width(c.first - 1), 0);
        // A width of 0 and a start of -1 mark a field that does not exist. For the tables that
        // begin at field 3, the check above asks for field 2, so the missing low numbers are
        // covered too.
        EXPECT_EQ(c.table.width(c.last + 1), 0);
        EXPECT_EQ(c.table.start(c.last + 1), -1);
    }
}

TEST(CaseFilesTables, RecordLengthsHoldTheirTables) {
    // The case record is the one compared with LE: its fields cover 1673 bytes and the record goes
    // on after them. The records below must be covered to the byte, since a difference would shift
    // the following records of a file or leave bytes without a field.
    EXPECT_LE(bsc_table().covered_bytes(), reclen::bsc);
    EXPECT_EQ(mat_table().covered_bytes(), reclen::mat);
    EXPECT_EQ(inc_table().covered_bytes(), reclen::inc);
    EXPECT_EQ(exa_table().covered_bytes(), reclen::exa);
    EXPECT_EQ(i13_table().covered_bytes(), reclen::i13);
    EXPECT_EQ(pl_table().covered_bytes(), reclen::pl);
    EXPECT_EQ(plo_table().covered_bytes(), reclen::plo);
    EXPECT_EQ(s13_table().covered_bytes(), reclen::s13);
    EXPECT_EQ(exp_layout().covered_bytes(), reclen::exp);
    EXPECT_EQ(attorney_layout().covered_bytes(), reclen::attorney);
    EXPECT_EQ(setup_layout().covered_bytes(), reclen::setup);
    EXPECT_EQ(court_layout().covered_bytes(), reclen::court);
    EXPECT_EQ(esh_layout().covered_bytes(), reclen::esh);
    EXPECT_EQ(in2_layout().covered_bytes(), reclen::in2);
    EXPECT_EQ(in3_layout().covered_bytes(), reclen::in3);
    EXPECT_EQ(pld_layout().covered_bytes(), reclen::pld);
    EXPECT_EQ(answer_layout().covered_bytes(), reclen::st);
    EXPECT_EQ(adn_layout().covered_bytes(), reclen::adn);
    EXPECT_EQ(ade_layout().covered_bytes(), reclen::ade);
}

// The names the forms use land on the fields the layouts describe, by their widths: a name
// moved onto a neighbour of another width shows.
TEST(CaseFilesTables, NamedFieldsHaveTheirWidths) {
    // Some entries add an offset to a name, which checks the step between repeated groups as well.
    // The income persons take three fields apiece, name first and age last, so the first age is
    // two fields after the start of the group.
    struct Case {
        const char* name;
        const FieldTable& table;
        int field;
        int width;
    };
    const Case cases[] = {
        {"setup printer type", setup_layout(), rec::setup::printer_type, 8},
        {"setup chapter", setup_layout(), rec::setup::chapter, 2},
        {"court division", court_layout(), rec::court::division, 30},
        {"bsc case number", bsc_table(), rec::bsc::case_number, 21},
        {"bsc joint ssn", bsc_table(), rec::bsc::joint_ssn, 11},
        {"bsc joint zip", bsc_table(), rec::bsc::zip + rec::bsc::joint_offset, 12},
        {"bsc business description", bsc_table(), rec::bsc::business_description, 40},
        {"bsc related judge", bsc_table(), rec::bsc::related_judge, 40},
        {"bsc caption", bsc_table(), rec::bsc::caption, 45},
        {"mat name", mat_table(), rec::mat::name, 35},
        {"mat date incurred", mat_table(), rec::mat::date_incurred, 8},
        {"mat collateral 4", mat_table(), rec::mat::collateral_4, 60},
        {"mat agreed fee", mat_table(), rec::mat::agreed_fee, 10},
        {"exp description", exp_layout(), rec::exp::description, 186},
        {"exp other law 2", exp_layout(), rec::exp::other_law_2, 2},
        {"esh kind", esh_layout(), rec::esh::kind, 13},
        {"inc income persons", inc_table(), rec::inc::income_persons + 2, 2},
        {"inc total income", inc_table(), rec::inc::total_income, 10},
        {"in2 further", in2_layout(), rec::in2::further, 50},
        {"in3 second begin", in3_layout(), rec::in3::second_begin, 20},
        {"exa second list", exa_table(), rec::exa::second_list, 40},
        {"i13 other income text", i13_table(), rec::i13::other_income_text, 50},
        {"s13 spouse business", s13_table(), rec::s13::business + rec::s13::spouse_offset, 40},
        {"s13 question 3", s13_table(), rec::s13::question_3 + 5, 20},
        {"pl collateral", pl_table(), rec::pl::collateral, 240},
        {"plo remarks", plo_table(), rec::plo::remarks, 100},
        {"answer data", answer_layout(), rec::answer::data, 426},
    };
    // The case name goes into the message because one loop serves the whole list, and a bare pair
    // of widths would not tell which name has moved.
    for (const Case& c : cases) EXPECT_EQ(c.table.width(c.field), c.width) << c.name;
}

// A record whose every byte tells its position, so a cut in the wrong place shows.
std::string numbered_bytes(int n) {
    // The letters repeat after 26 bytes, so a byte tells its offset modulo 26: offset 0 is A, 25
    // is Z and 26 is A again.
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}

// Widths 6, 7, 2 and 186 give the offsets 0, 6, 13 and 15, so the fields begin with A, G, N and P.
// Field 14 is the last 10 of the 269 bytes and starts at offset 259, which is 25 modulo 26, a Z.
TEST(CaseFilesRecord, CutsFieldsAtRunningSums) {
    const Record r(numbered_bytes(reclen::exp), exp_layout());
    EXPECT_EQ(r.field(1), "ABCDEF");
    EXPECT_EQ(r.field(2), "GHIJKLM");
    EXPECT_EQ(r.field(3), "NO");
    EXPECT_EQ(r.field(4).size(), 186u);
    EXPECT_EQ(r.field(4).substr(0, 3), "PQR");
    EXPECT_EQ(r.field(14), numbered_bytes(269).substr(259, 10));
}

// Bytes 1674 to 1779 of the case record belong to no field: whatever they hold, every field
// reads the same.
TEST(CaseFilesRecord, BscBytesPastTheFieldsAreIgnored) {
    // Two records share the same field bytes and differ in the tail alone, one with blanks and one
    // with 0xFF. Comparing them field by field shows a cut that runs over the end.
    const std::string fields = numbered_bytes(1673);
    const Record blank_tail(fields + blanks(reclen::bsc - 1673), bsc_table());
    const Record odd_tail(fields + std::string(reclen::bsc - 1673, '\xFF'), bsc_table());
    for (int k = 1; k <= 106; ++k) EXPECT_EQ(odd_tail.field(k), blank_tail.field(k)) << k;
    // Field 106 is the single byte at offset 1672, right before the tail, so it is the first to go
    // wrong if the cuts slip by one.
    EXPECT_EQ(odd_tail.field(106), fields.substr(1672, 1));
}

TEST(CaseFilesRecord, ShortAndOutsideFieldsNeverFail) {
    // 10 bytes: field 1 whole, field 2 cut after 4 bytes, field 3 beyond the end.
    const Record r("123456abcd", exp_layout());
    // Record::field pads to the width of the table: field 2 has 4 of its 7 bytes and gets three
    // blanks, and field 3 has none and is two blanks. A number outside the table gives an empty
    // string instead, so the two cases can be told apart by length.
    EXPECT_EQ(r.field(1), "123456");
    EXPECT_EQ(r.field(2), "abcd   ");
    EXPECT_EQ(r.field(3), "  ");
    EXPECT_EQ(r.field(0), "");
    EXPECT_EQ(r.field(15), "");
    EXPECT_EQ(r.field(-7), "");
    // A record made without bytes or table has no fields, so even field 1 is empty rather than
    // blank.
    const Record none;
    EXPECT_EQ(none.field(1), "");
    // .S13 has no fields 1 and 2.
    const Record s(std::string(reclen::s13, 'x'), s13_table());
    EXPECT_EQ(s.field(1), "");
    EXPECT_EQ(s.field(3), std::string(14, 'x'));
    // The same fields cut from bytes in place: only what the bytes hold.
    const std::string_view bytes = "123456abcd";
    EXPECT_EQ(field_in(bytes, exp_layout(), 1), "123456");
    // Unlike Record::field, field_in adds no padding, so a caller may get fewer characters than
    // the width, here 4 of 7.
    EXPECT_EQ(field_in(bytes, exp_layout(), 2), "abcd");
    EXPECT_EQ(field_in(bytes, exp_layout(), 3), "");
    EXPECT_EQ(field_in(bytes, exp_layout(), 0), "");
    EXPECT_EQ(field_in(bytes, exp_layout(), 15), "");
    EXPECT_EQ(field_in(std::string(reclen::s13, 'x'), s13_table(), 1), "");
}

// Every field of these tables is compared with a cut made here from the plain list of widths, once
// for a whole record and once for a record that stops half way.
TEST(CaseFilesRecord, FieldViewsAreTheFieldsInPlace) {
    const FieldTable* tables[] = {&bsc_table(),  &mat_table(),       &inc_table(),    &exa_table(),
                                  &i13_table(),  &pl_table(),        &plo_table(),    &s13_table(),
                                  &exp_layout(), &attorney_layout(), &discls_layout()};
    for (const FieldTable* t : tables) {
        int covered = 0;
        for (const int w : t->widths()) covered += w;
        EXPECT_EQ(t->covered_bytes(), covered);
        const std::string bytes = numbered_bytes(covered);
        const Record whole(bytes, *t);
        // Half of the bytes ends the record inside a field in many tables. For EXP that is 134 of
        // 269 bytes, in the middle of field 4.
        const Record cut(bytes.substr(0, static_cast<std::size_t>(covered / 2)), *t);
        int offset = 0;
        for (int k = t->first_field(); k <= t->last_field(); ++k) {
            const int w = t->widths()[static_cast<std::size_t>(k - t->first_field())];
            EXPECT_EQ(t->start(k), offset) << k;
            const std::string expected =
                bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(w));
            EXPECT_EQ(whole.field_view(k), expected) << k;
            EXPECT_EQ(whole.field(k), expected) << k;
            // Where the short record ends, its fields read as blanks.
            std::string in_cut = expected;
            // Field 4 of EXP covers offsets 15 to 200, so in the cut record its first 119
            // characters stay and the other 67 become blanks.
            for (int i = 0; i < w; ++i)
                if (offset + i >= covered / 2) in_cut[static_cast<std::size_t>(i)] = ' ';
            EXPECT_EQ(cut.field_view(k), in_cut) << k;
            // The running sum must move on after the checks, since they need the start of the
            // present field.
            offset += w;
        }
        // Reading blanks past the end must not lengthen the record itself: bytes() still gives
        // what was put in.
        EXPECT_EQ(cut.bytes(), bytes.substr(0, static_cast<std::size_t>(covered / 2)));
        EXPECT_EQ(whole.field_view(t->last_field() + 1), "");
        EXPECT_EQ(whole.field_view(t->first_field() - 1), "");
    }
}

// A value is fitted to the width of its field, so the neighbours keep their bytes: "xy" gets five
// blanks in field 2, and "12345" loses three characters in field 3. The record's length stays at
// 269.
TEST(CaseFilesRecord, SetFieldPadsCutsAndGrows) {
    Record r(numbered_bytes(reclen::exp), exp_layout());
    r.set_field(2, "xy");
    EXPECT_EQ(r.field(2), "xy     ");
    EXPECT_EQ(r.field(1), "ABCDEF");
    EXPECT_EQ(r.field(3), "NO");
    r.set_field(3, "12345");
    EXPECT_EQ(r.field(3), "12");
    EXPECT_EQ(r.bytes().size(), 269u);
    // The table ends at field 14, so setting field 99 changes nothing and raises no error.
    r.set_field(99, "ignored");
    EXPECT_EQ(r.bytes().size(), 269u);

    // An empty record grows just far enough to hold the field that is set. Field 2 ends at byte
    // 80, so the result is 80 bytes with field 1 blank, and not the full 240.
    Record shortr("", attorney_layout());
    shortr.set_field(2, "FIRM");
    EXPECT_EQ(shortr.bytes(), blanks(40) + pad("FIRM", 40));
    EXPECT_EQ(shortr.field(1), blanks(40));
}

TEST(CaseFilesRecord, ReadRecordPastEndIsBlank) {
    test::TestMachine tm;
    // Two records of 40 bytes, 4 + 36 and 6 + 34, so record 3 lies past the end of the file.
    test::write_file(tm.path("A.DAT"), std::string("NONE") + blanks(36) + "SECOND" + blanks(34));
    const RandomFile f(tm.m.files, "A.DAT", 40);
    const FieldTable one_field{1, {40}};
    EXPECT_EQ(read_record(f, 1, one_field).field(1), "NONE" + blanks(36));
    EXPECT_EQ(read_record(f, 2, one_field).field(1), "SECOND" + blanks(34));
    EXPECT_EQ(read_record(f, 3, one_field).field(1), blanks(40));
    // One record read again and again in place: each read replaces the one before, with the
    // table given; a table wider than the record reads blanks past its end.
    const FieldTable wide{1, {20, 30}};
    Record r;
    r.read(f, 2, one_field);
    EXPECT_EQ(r.field(1), "SECOND" + blanks(34));
    r.read(f, 1, wide);
    EXPECT_EQ(r.field(1), "NONE" + blanks(16));
    EXPECT_EQ(r.field(2), blanks(30));
    EXPECT_EQ(r.bytes(), "NONE" + blanks(36));
    // The read past the end has to clear what record 1 left behind, or its NONE would show here.
    r.read(f, 3, one_field);
    EXPECT_EQ(r.field(1), blanks(40));
}

TEST(CaseFilesNone, FirstFourCharacters) {
    struct Case {
        const char* text;
        bool none, any_case;
    };
    // The test looks at the first four characters and skips nothing: a blank in front fails it,
    // while text after NONE does not matter. Fewer than four characters cannot match, and a byte
    // above 127 is not taken for an O.
    const Case cases[] = {
        {"NONE", true, true},    {"NONEX", true, true}, {"NONE   ", true, true},
        {" NONE", false, false}, {"None", false, true}, {"nOnE of it", false, true},
        {"NON", false, false},   {"", false, false},    {"NO NE", false, false},
        {"XNONE", false, false}, {"NONe", false, true}, {"N\xD6NE", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_none(c.text), c.none) << '"' << c.text << '"';
        EXPECT_EQ(is_none_any_case(c.text), c.any_case) << '"' << c.text << '"';
    }
}

// Blanks inside the text stay in every variant. The string with a NUL is given its length, because
// a plain literal would end at that byte.
TEST(CaseFilesText, TrimPadBlanks) {
    EXPECT_EQ(rtrim("  ab c  "), "  ab c");
    EXPECT_EQ(ltrim("  ab c  "), "ab c  ");
    EXPECT_EQ(trim("  ab c  "), "ab c");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trim(""), "");
    // Only blanks are trimmed: tabs and NULs are data.
    EXPECT_EQ(trim(std::string_view("\tx\0 ", 4)), std::string("\tx\0", 3));
    // pad both fills and cuts, so the result has exactly the width asked for; a width of zero or
    // less gives an empty string, and blanks follows the same rule.
    EXPECT_EQ(pad("abc", 5), "abc  ");
    EXPECT_EQ(pad("abcdef", 3), "abc");
    EXPECT_EQ(pad("abc", 0), "");
    EXPECT_EQ(pad("abc", -2), "");
    EXPECT_EQ(blanks(3), "   ");
    EXPECT_EQ(blanks(0), "");
    EXPECT_EQ(blanks(-1), "");
    EXPECT_EQ(rtrim_view("  ab c  "), "  ab c");
    EXPECT_EQ(rtrim_view("   "), "");
    // The text already in the string stays in front: x, then abc with two blanks, then ab cut from
    // abcdef, then nothing for width 0.
    std::string out = "x";
    append_padded(out, "abc", 5);
    append_padded(out, "abcdef", 2);
    append_padded(out, "abc", 0);
    EXPECT_EQ(out, "xabc  ab");
}

// A code field read as a number is read: only a whole number in the range names a code, and
// a field without a number is 0.
TEST(CaseFilesText, CodeInRange) {
    struct Case {
        const char* field;
        int first, last, code;
    };
    // Reading skips blanks but not a tab, and stops at the first character that cannot belong to
    // the number, so 3X is 3 and "1 2" is 1. A fraction counts only if it is zero: 5.00 is 5 and
    // 5.05 is refused with -1. Twenty nines must be refused without wrapping round, while leading
    // zeros do not make 12 too long.
    const Case cases[] = {
        {" 5", 1, 22, 5},       {"22", 1, 22, 22},       {"23", 1, 22, -1},
        {" 0", 1, 22, -1},      {" 0", 0, 22, 0},        {"  ", 0, 22, 0},
        {"", 0, 22, 0},         {"AB", 0, 22, 0},        {"-", 0, 22, 0},
        {".", 0, 22, 0},        {"5.", 1, 22, 5},        {"5.00", 1, 22, 5},
        {"5.5", 1, 22, -1},     {"5.05", 1, 22, -1},     {".5", 0, 22, -1},
        {"+7", 1, 22, 7},       {"-3", 1, 22, -1},       {"-3", -5, 5, -3},
        {"-0", 0, 22, 0},       {"007", 1, 22, 7},       {"3X", 1, 22, 3},
        {"1 2", 1, 22, 1},      {"\t5", 0, 22, 0},       {"99999999999999999999", 1, 22, -1},
        {"0000000000000000000012", 1, 22, 12},
    };
    // The range is applied after reading, so the same text can pass or fail: -3 is refused for 1
    // to 22 and accepted for -5 to 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(code_in_range(c.field, c.first, c.last), c.code);
    }
}

}  // namespace
}  // namespace fd
