// The printer-stream renderer: where each language puts characters, where pages end, what
// is stepped over; and the lpt2pdf program's PDF, read back with pdftotext.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/test_support.hpp"
#include "tools/lpt2pdf/lib/charsets.hpp"
#include "tools/lpt2pdf/lib/render.hpp"

namespace fd::lpt2pdf {
namespace {

const std::string esc = "\x1B";
const std::string csi = "\x9B";
// The initialisation of the shipped laser printer description, byte for byte.
const std::string laser_init = esc + "E" + esc + "&l2a0O" + esc + "&l2c6e246F" + esc + "&a0L" +
                               esc + "&s1C" + esc + "(10U" + esc + "(s0p16.67h8.5v0s0b4099T";
const std::string iso_init = esc + "c" + csi + "4 J" + csi + "5 I" + csi + "50;72 G" + csi +
                             "100 C" + csi + "7 i" + csi + "252 j";

// Points: the sheets print 1/24 in lines, 16.67 characters an inch, from 1/4 in in.
constexpr double line = 72.0 / 24;
constexpr double pitch = 72.0 / 16.67;
constexpr double quarter = 18;

std::string text_of(const Page& p) {
    std::string s;
    for (const Mark& m : p.marks) s += static_cast<char>(m.ch < 128 ? m.ch : '?');
    return s;
}

// A stream and the text of each page it prints.
struct PagesCase {
    std::string stream;
    std::vector<std::string> pages;
};

template <std::size_t N>
void expect_pages(std::vector<Page> (*interpret)(std::string_view), const PagesCase (&cases)[N]) {
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stream));
        const auto pages = interpret(c.stream);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(text_of(pages[i]), c.pages[i]);
    }
}

TEST(Lpt2pdfPcl, CharactersStandAtTheCursorInCellsOfThePitchAndLineSpacing) {
    const auto pages = interpret_pcl(laser_init + "AB\r\n C" + esc + "(s3BD" + esc + "(s0B");
    ASSERT_EQ(pages.size(), 1u);
    const auto& m = pages[0].marks;
    ASSERT_EQ(text_of(pages[0]), "ABCD");
    // Top margin 6 lines, the first baseline 3/4 of a line below it.
    EXPECT_NEAR(m[0].baseline, 6 * line + 0.75 * line, 1e-6);
    EXPECT_NEAR(m[0].x, quarter, 1e-6);
    EXPECT_NEAR(m[1].x, quarter + pitch, 1e-6);
    EXPECT_NEAR(m[2].baseline, m[0].baseline + line, 1e-6);
    EXPECT_NEAR(m[2].x, quarter + pitch, 1e-6);
    EXPECT_NEAR(m[2].cell_width, pitch, 1e-6);
    EXPECT_NEAR(m[2].cell_height, line, 1e-6);
    EXPECT_NEAR(m[2].face.advance, pitch, 1e-6);
    EXPECT_FALSE(m[2].face.bold);
    EXPECT_TRUE(m[3].face.bold);
    EXPECT_NEAR(m[3].face.advance, pitch, 1e-6);  // bold keeps the advance
    EXPECT_EQ(pages[0].width, 612);
    EXPECT_EQ(pages[0].height, 792);
}

TEST(Lpt2pdfPcl, CursorMovesPitchAndSpacingCommands) {
    struct Case {
        std::string commands;
        double x, baseline;  // of the X printed after them
    };
    const double home = 6 * line + 0.75 * line;
    const Case cases[] = {
        {esc + "&a10C", quarter + 10 * pitch, home},
        {"ab" + esc + "&a-1C", quarter + pitch, home},
        {esc + "&a720H", quarter + 72, home},
        {esc + "*p300X", quarter + 72, home},
        {esc + "&a2R", quarter, 6 * line + 2 * line + 0.75 * line},
        {esc + "&a+36V", quarter, home + 3.6},
        {esc + "*p150Y", quarter, 6 * line + 36},
        {esc + "(s10H" + "ab", quarter + 2 * 7.2, home},
        {esc + "&k6H" + "ab", quarter + 2 * 3.6, home},
        {esc + "&k4S" + "ab", quarter + 2 * 6, home},
        // Before anything moved the cursor, the first line follows the new spacing.
        {esc + "&l6D\n", quarter, 6 * line + 0.75 * 12 + 12},
        {"\n" + esc + "&l8C\n", quarter, home + line + 12},
        {"\t", quarter + 8 * pitch, home},
        {"abc\b", quarter + 2 * pitch, home},
        {esc + "=", quarter, home + line / 2},
        {esc + "&a5L\r", quarter + 5 * pitch, home},
        {esc + "&k2G\n", quarter, home + line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands.substr(1));
        const auto pages = interpret_pcl(laser_init + c.commands + "X");
        ASSERT_EQ(pages.size(), 1u);
        const Mark& x = pages[0].marks.back();
        ASSERT_EQ(x.ch, U'X');
        EXPECT_NEAR(x.x, c.x, 1e-6);
        EXPECT_NEAR(x.baseline, c.baseline, 1e-6);
    }
}

TEST(Lpt2pdfPcl, FormFeedOrTextLengthEndsAPageAndNoEmptyPageFollowsTheLast) {
    const std::string line_feeds(246, '\n');
    const PagesCase cases[] = {
        {laser_init + "A\r\n\f\r\nB\r\n\f\r\n" + esc + "E", {"A", "B"}},
        {laser_init + "A\f\f", {"A", ""}},                  // a form feed ends even a blank page
        {laser_init + "A" + line_feeds + "B", {"A", "B"}},  // line 247 starts a new page
        {laser_init + "A" + line_feeds.substr(1) + "B", {"AB"}},
        {laser_init + esc + "&l0L" + "A" + line_feeds + "B", {"AB"}},  // no perforation skip
        {laser_init + "A" + esc + "E" + "B", {"A", "B"}},              // a reset prints the page
        {"", {}},
    };
    expect_pages(interpret_pcl, cases);
}

TEST(Lpt2pdfPcl, UnknownCommandsAreSteppedOverByTheirSyntax) {
    const std::string cases[] = {
        esc + "*b5W" + "QQQQQ",        // raster data: five bytes
        esc + "(s3W" + "QQQ",          // a font header
        esc + "*c100a20b0P",           // a rectangle
        esc + "&f1y2X",                // a macro
        esc + ")s1p12v0S",             // the secondary font
        esc + "%-12345X@PJL JOB\r\n",  // a job language line
        esc + "z",                     // self test
        esc + "&n5W" + "\x01QQQQ",     // an ID string
        esc + "&l1x2h0S",              // copies, paper source, simplex
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c.substr(1));
        const auto pages = interpret_pcl(laser_init + "A" + c + "B");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(text_of(pages[0]), "AB");
    }
    // Transparent print data is printed, control codes and all, as characters.
    const auto pages = interpret_pcl(laser_init + esc + "&p3X" + "a\x1B" + "b");
    EXPECT_EQ(text_of(pages[0]), "ab");
}

TEST(Lpt2pdfCharsets, SymbolSetsReadAsUnicode) {
    struct Case {
        std::string select;
        std::string byte;
        char32_t ch;
    };
    const Case cases[] = {
        {"", "\xC5", U'é'},            // Roman-8 after a reset
        {esc + "(10U", "\x82", U'é'},  // PC-8
        {esc + "(10U", "\xB3", U'│'}, {esc + "(10U", "\xC9", U'╔'}, {esc + "(8U", "\xD3", U'Æ'},
        {esc + "(0N", "\xE9", U'é'},  {esc + "(12U", "\x9B", U'ø'},
    };
    for (const Case& c : cases) {
        const auto pages = interpret_pcl(esc + "E" + c.select + c.byte);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].marks.at(0).ch, c.ch) << c.select;
    }
    EXPECT_EQ(to_unicode(Charset::cp437, 0xDA), U'┌');
    EXPECT_EQ(to_unicode(Charset::roman8, 0x85), 0u);  // a control in Roman-8
    EXPECT_EQ(to_unicode(Charset::cp437, 0x0C), 0u);
    EXPECT_EQ(box_arms(U'┬').down, 1);
    EXPECT_EQ(box_arms(U'┬').up, 0);
    EXPECT_EQ(box_arms(U'╤').left, 2);
    EXPECT_EQ(box_arms(U'╤').down, 1);
    EXPECT_FALSE(box_arms(U'+').any());
}

TEST(Lpt2pdfCharsets, AsciiFramesAreLinesOnlyWhereTheyJoin) {
    struct Case {
        char32_t c, left, right;
        BoxArms arms;
    };
    const Case cases[] = {
        {U'|', U' ', U'X', {1, 1, 0, 0}},  // a bar
        {U'-', U'-', U' ', {0, 0, 1, 1}},  // the end of a rule
        {U'-', U'+', U'N', {0, 0, 1, 1}},  // a rule of one after a corner
        {U'-', U'A', U'1', {}},            // "A-1" is text
        {U'=', U'=', U'=', {0, 0, 2, 2}},  // a double rule
        {U'=', U' ', U'-', {}},           {U'+', U' ', U'-', {1, 1, 0, 1}},  // a corner
        {U'+', U'=', U'=', {1, 1, 2, 2}}, {U'+', U'C', U' ', {}},            // "C+ D" is text
    };
    for (const Case& c : cases) {
        const BoxArms a = ascii_frame_arms(c.c, c.left, c.right);
        EXPECT_EQ(std::vector<int>({a.up, a.down, a.left, a.right}),
                  std::vector<int>({c.arms.up, c.arms.down, c.arms.left, c.arms.right}))
            << static_cast<char>(c.c) << " between " << static_cast<char>(c.left) << " and "
            << static_cast<char>(c.right);
    }
    EXPECT_TRUE(ascii_frame_arms(U'+', U'-', U'-').join_only);
}

TEST(Lpt2pdfPcl, NothingPrintsPastTheLogicalPage) {
    // 8 in of the letter sheet's 8.5: a character that starts past 8.25 in is not printed; one
    // that starts before is (and cut at the edge when drawn).
    const auto pages = interpret_pcl(laser_init + std::string(133, 'A') + "BC");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].marks.size(), 134u);
    EXPECT_EQ(pages[0].marks.back().ch, U'B');
    EXPECT_NEAR(pages[0].printable_left, quarter, 1e-6);
    EXPECT_NEAR(pages[0].printable_right, 612 - quarter, 1e-6);
}

TEST(Lpt2pdfIso6429, PageHomeLimitSpacingAndRendition) {
    const auto pages = interpret_iso6429(iso_init + "AB\r\n" + csi + "15`C" + csi + "1mD" + csi +
                                         "22m" + csi + "100;200 B" + csi + "50;144 GE");
    ASSERT_EQ(pages.size(), 1u);
    const auto& m = pages[0].marks;
    ASSERT_EQ(text_of(pages[0]), "ABCDE");
    // Line 7 is 1/4 in down: its cell starts 6 lines from the top edge.
    EXPECT_NEAR(m[0].baseline, 6 * line + 0.75 * line, 1e-6);
    EXPECT_NEAR(m[0].x, quarter, 1e-6);
    EXPECT_NEAR(m[1].x, quarter + 72.0 * 72 / 1200, 1e-6);
    EXPECT_NEAR(m[2].baseline, m[0].baseline + line, 1e-6);
    EXPECT_NEAR(m[2].x, quarter + 14 * 72.0 * 72 / 1200, 1e-6);
    EXPECT_TRUE(m[3].face.bold);
    EXPECT_FALSE(m[4].face.bold);
    EXPECT_NEAR(m[4].face.advance, 144.0 * 72 / 1200, 1e-6);
    EXPECT_NEAR(m[4].face.height, 100.0 * 72 / 1200, 1e-6);  // GSS height, GSM 100 %
    EXPECT_NEAR(m[0].face.height, 100.0 * 72 / 1200, 1e-6);
}

TEST(Lpt2pdfIso6429, PagesEndAndStringsAndSequencesAreSteppedOver) {
    const std::string lines(245, '\n');
    const PagesCase cases[] = {
        {iso_init + "A\f\r\nB\f\r\n" + esc + "c", {"A", "B"}},
        {iso_init + "A" + lines + "B\nC", {"AB", "C"}},          // the page limit: 246 lines
        {iso_init + "A" + esc + "[1mB" + esc + "(BC", {"ABC"}},  // 7-bit CSI, a designation
        {iso_init + "A\x90QQQ\x9C" + "B" + esc + "PQQ" + esc + "\\C", {"ABC"}},  // DCS to ST
        {iso_init + "A" + csi + "?25hB" + csi + "1;2;3 zC", {"ABC"}},
        {iso_init + "A" + esc + "c" + "B", {"A", "B"}},
    };
    expect_pages(interpret_iso6429, cases);
}

TEST(Lpt2pdfPlain, APageIsFittedToTheSheetByItsLinesAndColumns) {
    // 300 lines of 150 columns: shrunk to fit 10.5 in by 8 in.
    std::string big;
    for (int i = 0; i < 300; ++i) big += std::string(149, ' ') + "X\r\n";
    // 66 lines of 80: a typewriter page, 10 pitch, just under 6 lines an inch.
    std::string small = "A\r\n" + std::string(64, '\n') + std::string(79, ' ') + "B\r\n";
    const auto pages = interpret_plain(big + "\f" + small + "\f\r\n");
    ASSERT_EQ(pages.size(), 2u);
    const Mark& last = pages[0].marks.back();
    EXPECT_NEAR(last.cell_width, 576.0 / 150, 1e-6);
    EXPECT_NEAR(last.cell_height, 756.0 / 301, 1e-6);
    EXPECT_NEAR(last.x + last.cell_width, quarter + 576, 1e-6);
    EXPECT_LE(last.baseline + 0.25 * last.cell_height, quarter + 756 + 1e-6);
    const Mark& b = pages[1].marks.back();
    EXPECT_NEAR(b.cell_width, 7.2, 1e-6);
    EXPECT_NEAR(b.cell_height, 756.0 / 67, 1e-6);
    EXPECT_NEAR(b.x, quarter + 79 * 7.2, 1e-6);
    EXPECT_EQ(text_of(pages[1]), "AB");
    // Escape sequences are not a plain printer's, and never print.
    EXPECT_EQ(text_of(interpret_plain(laser_init + "A" + esc + "*b2WQQB")[0]), "AB");
}

TEST(Lpt2pdfLanguage, PrinterTypesAndTheStreamsOwnStart) {
    EXPECT_EQ(language_of_printer("PLAIN   "), Language::plain);
    EXPECT_EQ(language_of_printer("hplasrii"), Language::pcl);
    EXPECT_EQ(language_of_printer("HPDSKJET"), Language::pcl);
    EXPECT_EQ(language_of_printer("CANNONLR"), Language::iso6429);
    EXPECT_EQ(language_of_printer("EPSONFX"), std::nullopt);
    EXPECT_EQ(detect_language(laser_init), Language::pcl);
    EXPECT_EQ(detect_language(iso_init), Language::iso6429);
    EXPECT_EQ(detect_language(csi + "1m"), Language::iso6429);
    EXPECT_EQ(detect_language("UNITED STATES\r\n"), Language::plain);
    EXPECT_EQ(detect_language("\x01\x02"), std::nullopt);
    EXPECT_EQ(detect_language(esc + "@"), std::nullopt);
    EXPECT_EQ(detect_language(""), std::nullopt);
}

struct Command {
    int status;
    std::string out;
};

Command run(const std::string& command) {
    Command c{-1, ""};
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return c;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) c.out.append(buf, n);
    const int status = ::pclose(p);
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return c;
}

const std::string lpt2pdf = FORMDECK_BINARY_DIR "/lpt2pdf";

// A text's lines with their words one blank apart, empty lines left out.
std::string words(const std::string& text) {
    std::string out, line;
    const auto end_line = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) out += line + "\n";
        line.clear();
    };
    for (const char c : text) {
        if (c == '\n' || c == '\f') {
            end_line();
            if (c == '\f') out += c;
        } else if (c != ' ' || (!line.empty() && line.back() != ' ')) {
            line += c;
        }
    }
    end_line();
    return out;
}

TEST(Lpt2pdfProgram, WritesLetterPagesWhoseTextReadsBack) {
    test::TempDir dir;
    const auto in = dir.path() / "in.prn";
    const auto out = dir.path() / "out.pdf";
    test::write_file(in, laser_init + esc + "(s3BSCHEDULE A-1" + esc + "(s0B\r\n\r\n\r\n" +
                             "\xDA\xC4\xC4\xBF  AMOUNT $ 975.00\r\n\f\r\nPAGE  2\r\n\f\r\n" + esc +
                             "E");
    ASSERT_EQ(run(lpt2pdf + " " + in.string() + " " + out.string()).status, 0);
    const Command info = run("pdfinfo " + out.string());
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;
    const Command fonts = run("pdffonts " + out.string());
    EXPECT_NE(fonts.out.find("DejaVuSansMono-Bold"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("yes yes yes"), std::string::npos) << fonts.out;  // embedded
    // pdftotext lays the words out by its own reckoning of their widths.
    const Command text = run("pdftotext -layout " + out.string() + " -");
    EXPECT_EQ(words(text.out), "SCHEDULE A-1\nAMOUNT $ 975.00\n\fPAGE 2\n\f");
    EXPECT_FALSE(std::filesystem::exists(out.string() + ".tmp"));
}

TEST(Lpt2pdfProgram, RefusesWhatItCannotDo) {
    test::TempDir dir;
    const auto in = dir.path() / "in.prn";
    test::write_file(in, "\x01\x02 binary");
    const auto out = (dir.path() / "out.pdf").string();
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"", 2, "usage"},
        {in.string(), 2, "usage"},
        {"--printer EPSON " + in.string() + " " + out, 2, "unknown printer type"},
        {in.string() + " " + out, 1, "cannot tell the printer language"},
        {(dir.path() / "missing").string() + " " + out, 1, "cannot read"},
        {"--printer PLAIN " + in.string() + " " + (dir.path() / "no/dir.pdf").string(), 1,
         "cannot write"},
    };
    for (const Case& c : cases) {
        const Command r = run(lpt2pdf + " " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.out.find("lpt2pdf: " + std::string()), std::string::npos);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    // No DejaVu Sans Mono: fontconfig with a configuration that knows no fonts.
    test::write_file(dir.path() / "fonts.conf", "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                                                    dir.path().string() +
                                                    "/cache</cachedir></fontconfig>");
    const Command r = run("FONTCONFIG_FILE=" + (dir.path() / "fonts.conf").string() + " " +
                          lpt2pdf + " --printer PLAIN " + in.string() + " " + out);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("DejaVu Sans Mono"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace fd::lpt2pdf
