/*
 * Checks set_up_printer(), which turns a printer description file into bytes sent at once, a table
 * of codes and three layout numbers. The file starts with a line of layout numbers, followed by
 * three sections that "E" lines close: the first goes to the printer, the other two fill the
 * table. The tests write TEST.DEV, run the set-up and look at the captured output, the Table or
 * the error code. The description has to be written before run(), since a missing file is an
 * error.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "output/printer_setup.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

// Writes TEST.DEV from lines (CR LF after each).
void write_description(const test::TestMachine& t, std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    test::write_file(t.path("TEST.DEV"), text);
}

struct Table {
    PrinterCodes codes;
    // Three different starting values, so a test can tell a number that was kept from one that was
    // replaced.
    LayoutNumbers layout{25, 40, 43};
};

void run(test::TestMachine& t, Table& s) {
    // The printer type is padded to eight characters; its trailing blanks are dropped, which gives
    // TEST.DEV.
    set_up_printer(t.m, s.codes, "TEST    ", s.layout);
}

// Runs the set-up on a throwaway table and gives the code of the RuntimeError, or 0 if none was
// thrown.
int error_of(test::TestMachine& t) {
    Table s;
    try {
        run(t, s);
    } catch (const RuntimeError& e) {
        return e.code;
    }
    return 0;
}

TEST(PrinterSetUp, FileNameDropsTrailingBlanks) {
    EXPECT_EQ(description_file_name("PLAIN   "), "PLAIN.DEV");
    EXPECT_EQ(description_file_name("HPLASRII"), "HPLASRII.DEV");
    EXPECT_TRUE(printer_is("CANNONLR", "CANNONLR"));
    EXPECT_TRUE(printer_is("PLAIN   ", "PLAIN"));
    EXPECT_FALSE(printer_is("HPLASRII", "HPDSKJET"));
}

TEST(PrinterSetUp, SectionOneSendsAtOnce) {
    test::TestMachine t;
    write_description(t, {
                             "000000000",
                             "D027L&l1L0H-'",
                             "D027LE--R",
                             "D027L(s-D049",  // no terminator: carried over
                             "L0B-'D065'",    // tokens after the end are not read
                             "LAB-",          // carried, but the section ends before a terminator
                             "E",
                             "E",
                             "E",
                         });
    Table s;
    run(t, s);
    // Tokens are four characters wide, so the first line splits into D027, L&l1, L0H- and the
    // terminator '. That terminator adds CR LF and R adds nothing, which is why ESC E runs
    // straight into the next sequence. The literal is split after \x1b because E would be read as
    // another hex digit.
    EXPECT_EQ(t.m.printer.captured(),
              "\x1b&l10H\r\n\x1b"
              "E\x1b(s10B\r\n");
}

TEST(PrinterSetUp, LayoutNumbers) {
    struct Case {
        const char* line;
        LayoutNumbers want;
    };
    const Case cases[] = {
        {"000000040", {25, 40, 40}}, {"045065048", {45, 65, 48}},
        {"   ABC  7", {25, 40, 7}},  {"1.51.42.5", {2, 1, 2}},  // rounded, halves to even
        {"-10", {-10, 40, 43}},      {"", {25, 40, 43}},
        {"0.4-.4  0", {0, 0, 43}},  // not 0, so they replace; rounded only then
    };
    for (const auto& c : cases) {
        test::TestMachine t;
        write_description(t, {c.line, "E", "E", "E"});
        Table s;
        run(t, s);
        EXPECT_EQ(s.layout, c.want) << c.line;
    }
}

TEST(PrinterSetUp, CodesFromSectionsTwoAndThree) {
    test::TestMachine t;
    std::string text = "000000000\r\nD027L%1-R\r\nE\r\n";
    // The dash fills one-digit names up to the four-character token: "LC9-" and "LC10" both leave
    // the ' as a token of its own.
    for (int n = 1; n <= 21; ++n) text += "LC" + std::to_string(n) + (n < 10 ? "-'" : "'") + "\r\n";
    text += "E more text on the end line\r\n";
    text += "D196'ignored\r\n";  // code 21
    text += "D179XXXXL|--\r\n";  // code 22: unknown tokens skipped, no terminator needed
    text += "\r\n";              // code 23: empty
    text += "D032R\r\nE\r\n";    // code 24
    text += "LZZ-'\r\n";         // after the third E: never read
    test::write_file(t.path("TEST.DEV"), text);
    Table s;
    run(t, s);
    EXPECT_EQ(s.codes[0], "");
    EXPECT_EQ(s.codes[1], "C1");
    EXPECT_EQ(s.codes[20], "C20");
    // Section two fills codes 1 to 20 and then goes on at 35, so its 21st line lands here; codes
    // 21 and up come from section three.
    EXPECT_EQ(s.codes[35], "C21");
    EXPECT_EQ(s.codes[36], "");
    EXPECT_EQ(s.codes[21], "\xc4");
    EXPECT_EQ(s.codes[22], "\xb3|");
    EXPECT_EQ(s.codes[23], "");
    EXPECT_EQ(s.codes[24], " ");
    EXPECT_EQ(s.codes[25], "");
    EXPECT_EQ(t.m.printer.captured(), "\x1b%1");
}

TEST(PrinterSetUp, ByteValues) {
    struct Case {
        const char* token;
        std::string want;  // empty: error 5
    };
    const Case cases[] = {
        {"D000", std::string(1, '\0')},
        {"D255", "\xff"},
        {"D 65", "A"},
        {"D65 ", "A"},
        {"D+66", "B"},
        {"DABC", std::string(1, '\0')},
        {"D", std::string(1, '\0')},
        {"D256", ""},
        {"D999", ""},
        {"D-01", ""},
    };
    for (const auto& c : cases) {
        test::TestMachine t;
        // The blank first line leaves the layout alone and the first "E" ends section one, so the
        // token becomes code 1.
        write_description(t, {"", "E", std::string(c.token), "E", "E"});
        // An empty text can stand for the error because every accepted token here yields exactly
        // one byte.
        if (c.want.empty()) {
            EXPECT_EQ(error_of(t), err::illegal_function_call) << c.token;
            continue;
        }
        Table s;
        run(t, s);
        EXPECT_EQ(s.codes[1], c.want) << c.token;
    }
}

TEST(PrinterSetUp, LiteralsStopAtDash) {
    test::TestMachine t;
    // The first code line splits into L&l-, L---, LABC and L, which add "&l", nothing, "ABC" and
    // nothing. The short token "LAB" shows that a literal may also end with its line.
    write_description(t, {"", "E", "L&l-L---LABCL", "LAB", "E", "E"});
    Table s;
    run(t, s);
    EXPECT_EQ(s.codes[1], "&lABC");
    EXPECT_EQ(s.codes[2], "AB");
}

TEST(PrinterSetUp, ThirtyTokensAtMost) {
    test::TestMachine t;
    std::string line;
    for (int i = 0; i < 31; ++i) line += "LAB-";
    write_description(t, {"", "E", line, "E", "E"});
    Table s;
    run(t, s);
    // Thirty tokens of two characters each make 60; the 31st would make it 62.
    EXPECT_EQ(s.codes[1].size(), 60u);
}

TEST(PrinterSetUp, ReadsAtMostOneHundredLines) {
    // Lines 2 to 100 are initialisation lines; line 101 is never read, and no "E" line is
    // needed after the cap.
    test::TestMachine t;
    std::string text = "000000000\r\n";
    for (int i = 2; i <= 100; ++i) text += "LAB-'\r\n";
    text += "LZZ-'\r\n";
    test::write_file(t.path("TEST.DEV"), text);
    Table s;
    run(t, s);
    std::string want;
    for (int i = 2; i <= 100; ++i) want += "AB\r\n";
    EXPECT_EQ(t.m.printer.captured(), want);
}

TEST(PrinterSetUp, LineCapSkipsRemainingSections) {
    test::TestMachine t;
    std::string text = "000000000\r\n";
    for (int i = 2; i <= 97; ++i) text += "R\r\n";
    text += "E\r\nLC1-'\r\nLC2-'\r\nLC3-'\r\n";  // lines 98 to 101
    test::write_file(t.path("TEST.DEV"), text);
    Table s;
    run(t, s);
    EXPECT_EQ(s.codes[1], "C1");
    EXPECT_EQ(s.codes[2], "C2");
    EXPECT_EQ(s.codes[3], "");
}

TEST(PrinterSetUp, Failures) {
    struct Case {
        const char* what;
        std::string text;  // null: no file
        int code;
    };
    // The texts start with an empty layout line and the "E" lines that lead to the section under
    // test.
    std::string too_many2 = "\r\nE\r\n", too_many3 = "\r\nE\r\nE\r\n", full = "\r\nE\r\n";
    for (int i = 0; i < 24; ++i) too_many2 += "L1'\r\n";
    for (int i = 0; i < 15; ++i) too_many3 += "L1'\r\n";
    // Section two has room for 23 codes (1 to 20 and 35 to 37) and section three for 14 (21 to
    // 34). This text fills both exactly, while the two above have one code too many.
    for (int i = 0; i < 23; ++i) full += "L1'\r\n";
    full += "E\r\n";
    for (int i = 0; i < 14; ++i) full += "L1'\r\n";
    full += "E\r\n";
    const Case cases[] = {
        {"empty file", "", err::input_past_end},
        {"no section ends", "000\r\nL1'\r\n", err::input_past_end},
        {"two sections", "000\r\nE\r\nE\r\n", err::input_past_end},
        {"24 codes in section 2", too_many2 + "E\r\nE\r\n", err::subscript_out_of_range},
        {"15 codes in section 3", too_many3 + "E\r\n", err::subscript_out_of_range},
        {"full table", full, 0},
    };
    for (const auto& c : cases) {
        test::TestMachine t;
        test::write_file(t.path("TEST.DEV"), c.text);
        EXPECT_EQ(error_of(t), c.code) << c.what;
    }
    test::TestMachine t;
    // No description was written on this new machine.
    EXPECT_EQ(error_of(t), err::file_not_found);
    Table s;
    try {
        // With its blanks dropped nothing is left of the type to name a file with.
        set_up_printer(t.m, s.codes, "        ", s.layout);
        ADD_FAILURE() << "blank printer type";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, err::bad_file_name);
    }
}

TEST(PrinterSetUp, FullTableFillsEveryCode) {
    test::TestMachine t;
    std::string text = "\r\nE\r\n";
    // The byte values tell the sections apart: 100 to 122 come from section two, 200 to 213 from
    // section three.
    for (int i = 0; i < 23; ++i) text += "D" + std::to_string(100 + i) + "'\r\n";
    text += "E\r\n";
    for (int i = 0; i < 14; ++i) text += "D" + std::to_string(200 + i) + "'\r\n";
    text += "E\r\n";
    test::write_file(t.path("TEST.DEV"), text);
    Table s;
    run(t, s);
    for (int k = 1; k <= 37; ++k) {
        // Code 20 wants 119 and code 35 wants 120, the next line of section two; codes 21 to 34
        // want 200 to 213.
        const int want = k <= 20 ? 99 + k : k >= 35 ? 99 + k - 14 : 200 + k - 21;
        // Stops the test on an empty code, so that the next line does not look at a missing
        // character.
        ASSERT_EQ(s.codes[static_cast<std::size_t>(k)].size(), 1u) << k;
        // Without the cast a byte such as 200 would compare as negative where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(s.codes[static_cast<std::size_t>(k)][0]), want) << k;
    }
}

}  // namespace
}  // namespace fd
