/*
 * Checks the helpers that send text, printer codes, runs of one character and empty lines to the
 * printer, and those that only build such text. The sending tests run a helper on a fresh machine
 * and compare the bytes its printer captured with the expected string; the building tests compare
 * return values directly. sample_codes() supplies the shared table, and the tests count on codes 4
 * and 22 being empty in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "output/print.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

PrinterCodes sample_codes() {
    PrinterCodes c;
    // Three characters long, so that taking the whole code and taking only its first character
    // give different results.
    c[3] = "<3>";
    c[21] = "\xc4\xb3";  // only the first byte makes a rule
    return c;
}

TEST(PrintHelpers, WhatEachSends) {
    struct Case {
        const char* what;
        std::function<void(Machine&, const PrinterCodes&)> print;
        std::string want;
    };
    // The second case captures this string by reference, so it must outlive the loop that runs the
    // cases.
    const std::string long_line(300, 'x');  // wider than any page: still one line
    const Case cases[] = {
        {"line", [](Machine& m, const PrinterCodes&) { print_line(m, "AB C "); }, "AB C \r\n"},
        {"long line", [&](Machine& m, const PrinterCodes&) { print_line(m, long_line); },
         long_line + "\r\n"},
        {"NUL kept", [](Machine& m, const PrinterCodes&) { print_line(m, std::string("a\0b", 3)); },
         std::string("a\0b\r\n", 5)},
        {"bytes", [](Machine& m, const PrinterCodes&) { print_text(m, "AB"); }, "AB"},
        {"code line", [](Machine& m, const PrinterCodes& c) { print_code_line(m, c, 3); },
         "<3>\r\n"},
        {"empty code line", [](Machine& m, const PrinterCodes& c) { print_code_line(m, c, 4); },
         "\r\n"},
        {"3 empty lines", [](Machine& m, const PrinterCodes&) { print_empty_lines(m, 3); },
         "\r\n\r\n\r\n"},
        {"0 empty lines", [](Machine& m, const PrinterCodes&) { print_empty_lines(m, 0); }, ""},
        {"-2 empty lines", [](Machine& m, const PrinterCodes&) { print_empty_lines(m, -2); }, ""},
        {"line of pieces",
         [](Machine& m, const PrinterCodes& c) {
             // The two-byte code 21 gives \xc4 twice, while c[3] goes out whole; the line end
             // comes once, after the last piece.
             print_line_of(m, "A", blank_run(3), std::string("B"), rule_run(c, 21, 2), c[3]);
         },
         "A   B\xc4\xc4<3>\r\n"},
        {"runs of none",
         [](Machine& m, const PrinterCodes&) {
             print_line_of(m, "[", blank_run(0), blank_run(-5), CharRun{'x', -70}, "]");
         },
         "[]\r\n"},
        {"run wider than a line",
         [](Machine& m, const PrinterCodes&) { print_run(m, CharRun{'=', 150}); },
         std::string(150, '=')},
    };
    for (const auto& c : cases) {
        test::TestMachine t;
        c.print(t.m, sample_codes());
        EXPECT_EQ(t.m.printer.captured(), c.want) << c.what;
    }
}

// Runs of empty lines of every size around the pieces they are sent in.
TEST(PrintHelpers, EmptyLinesOfAnyCount) {
    // The counts sit on both sides of 64 and 128, and 300 goes well beyond them.
    for (const int n : {1, 2, 16, 63, 64, 65, 127, 128, 129, 300}) {
        test::TestMachine t;
        print_empty_lines(t.m, n);
        std::string want;
        for (int i = 0; i < n; ++i) want += "\r\n";
        EXPECT_EQ(t.m.printer.captured(), want) << n;
    }
}

// Pieces made into one text: texts as they are, runs of their character, none for a count
// of 0 or less.
TEST(PrintHelpers, TextOfPieces) {
    EXPECT_EQ(text_of(), "");
    EXPECT_EQ(text_of("AB", blank_run(3), "C"), "AB   C");
    EXPECT_EQ(text_of(blank_run(0), "X", blank_run(-4), CharRun{'-', 2}), "X--");
    EXPECT_EQ(text_of(std::string(20, 'q'), CharRun{'=', 20}),
              std::string(20, 'q') + std::string(20, '='));
}

TEST(PrintHelpers, RulesAndRepeatedCodes) {
    const PrinterCodes c = sample_codes();
    EXPECT_EQ(rule(c, 21, 4), "\xc4\xc4\xc4\xc4");
    EXPECT_EQ(rule(c, 21, 0), "");
    EXPECT_EQ(rule(c, 21, -1), "");
    EXPECT_EQ(code_char(c, 3), "<");
    EXPECT_EQ(code_repeated(c, 3, 2), "<3><3>");
    // Repeating an empty code gives an empty text and no error, unlike drawing a rule with one.
    EXPECT_EQ(code_repeated(c, 4, 5), "");
    EXPECT_EQ(code_repeated(c, 3, 0), "");
    // A copy, because code 22 of c has to stay empty for the error checks below.
    PrinterCodes one = c;
    one[22] = "|";
    EXPECT_EQ(code_repeated(one, 22, 3), "|||");
    // A rule or a character of an empty code is an illegal function call.
    for (const auto& f : {std::function<void()>([&] { rule(c, 22, 5); }),
                          std::function<void()>([&] { rule_run(c, 22, 5); }),
                          std::function<void()>([&] { code_char(c, 22); })}) {
        try {
            f();
            // Records the failure without leaving the loop, so the remaining calls are still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, err::illegal_function_call);
        }
    }
}

}  // namespace
}  // namespace fd
