// The shipped printer descriptions: each one loads, and the page geometry its own control
// sequences set up holds the longest page of every form on one letter sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/chapter13/exhibit_a.hpp"
#include "forms/creditors/matrix.hpp"
#include "forms/creditors/summary.hpp"
#include "forms/creditors/verification.hpp"
#include "forms/petition/petition.hpp"
#include "forms/statements/income_business.hpp"
#include "forms/statements/income_individual.hpp"
#include "output/printer_setup.hpp"
#include "shell/startup.hpp"
#include "tests/test_support.hpp"
#ifdef FORMDECK_HAVE_CASEFILE
#include "tools/casefile/lib/casefile.hpp"
#endif

namespace fd {
namespace {

// The longest page each form prints, in printed lines, counted entry by entry from the forms'
// line lists: every line ends in CR LF and the page's last line carries the form feed. A form
// that prints more pages than one takes its longest, with the case data that makes it longest.
struct FormPage {
    const char* form;
    int lines;
};
const FormPage longest_pages[] = {
    // The 54 entries of the cover sheet's line list, every frame row, rule, separator, empty
    // line and text line once: 1+1+3+1+9+1+9+2+4+16+4+4+4+10+9+5+4+6+4+3+2+6+4+4+4+6+4+6+4+4+4
    // +4+4+4+4+4+4+6+2+4+12+4+2+2+7+4+4+4+4+4+1+4+6+1 (the last line ends with codes 17, 11).
    {"petition cover sheet", 243},
    // Voluntary petition of a chapter 13 case (item 6 adds its line and five empty ones) with a
    // nine-line declaration (joint, corporation or partnership; the individual one has six):
    // 48 entries, the caption to IN RE 10, names and case number 10, tax id 3, other names
    // 1+3+3+12+4, introduction 8, title 2+3, item 1 5+7+4, item 2 1+23, items 3 to 5 8+8+5,
    // item 6 6, closing 6, attorney 3+2+10+4, declaration title 1+6, declaration 9, execution
    // 6+9+12+4+6, exhibit B title 1+5, exhibit 14+7+7, product line 1, codes 4 and 11 2.
    {"voluntary petition", 241},
    // Fee disclosure: the caption (67 lines: 32 for its first 20 entries, the other names 15,
    // twenty empty lines) runs on into the statement without a page end; the statement with all
    // fifteen
    // services records printed (3 lines each) is 170 lines more, ending with codes 4 and 11.
    {"fee disclosure statement", 237},
    // Notice: ten empty lines, 57 text lines of 3 lines each, 6 of them with code 19 on a line
    // of its own, and the code 11 line: 10 + 171 + 6 + 1.
    {"notice", 188},
    // Matrix, three columns with headings (two columns and one column come out the same):
    // heading 6, code 19 and empty lines 6, nine rows of five block lines with three empty lines
    // each plus 4 empty lines (9 x 24), page-number lines 4, footer 7.
    {"creditor matrix page", 239},
    // Verification: caption 10, name lines 4, case number 6, code 4 line, 20 empty, title, 20
    // empty, statement 1+4+1+20, date 21, debtor 21, joint debtor 1, 85 empty, footer 7.
    {"verification of the matrix", 223},
    // Schedules A, a section with no creditor: heading 31 (its 15 entries 1+1+1+1+2+1+1+1+4+1
    // +2+1+1+12+1), the "NONE" block 2+1+26, filler for six more slots 6 x 29, page end 3 empty,
    // case number line, code 3 line and an empty line, debtor line, codes 4, 8 and 11 (8). A
    // page of boxes is shorter: one box is 27 lines, a slot of filler 29.
    {"schedules A page", 242},
    // Schedules B, a continuation page of twelve category blocks whose last holds an item of
    // ten lines: an item prints whole once it starts (counter at most 209 before it), and the
    // longest item is ten lines (two exemptions of five wording lines), counted 33. Categories
    // 5 to 15 without items and category 16's block bring the counter from 22 to 208, the item
    // to 241. Heading 26 lines that count as 22, each block one line (its rule) more than it
    // counts, no filler past 216, footer 7: 26 + (241 - 22) + 12 + 7. Twelve blocks without
    // items make 240.
    {"schedules B page", 264},
    // Statement of intentions, page 1 when a ninth entry follows: heading 59 (the caption 43, the
    // title line with codes 15, 19 and 3 and one empty line 5, the column heads between two
    // rules 8, code 4 and two empty lines 3), eight entries of 21, ten empty lines, footer 7.
    // The last page has the signature block (9) in place of the ten; later pages have a
    // 27-line heading and nine entries: 233.
    {"statement of intentions page", 244},
    // Equity security holders, a later page: its heading 20 lines counted as 1, 54 holders of
    // 4 lines (1 + 54 x 4 = 217), empty lines for the counts 217 to 220 (4), footer 7:
    // 20 + 216 + 4 + 7. Page 1: heading 56 counted as 45, then lines to count 220 (176), footer
    // 7: 239.
    {"equity security holders page", 247},
    // Income and expenses, individual: caption 16, tax id 3, other names 1 + 3 + 15, 3 empty,
    // title, code 15, rule, empty, heading, code 19, empty 7, income items 1 to 4 12, persons
    // 21, item 5 3, line 6 3, other income 18, 3 empty, total 3, 2 empty, heading 3, 3 empty,
    // item 7 3, utilities 15, items 8 to 13 18, insurance 21, items 14 to 17 12, persons 21,
    // item 18 3, line 19 3, other expenses 18, total 3, footer 7. Every slot prints, empty or not.
    {"individual income and expenses", 243},
    // Income and expenses, business, with a spouse: caption 23, titles 5 + 1, codes 15 and 19
    // with 6 empty 8, income heading 6, source 11, total 11, expenses heading 6, 20 items 80,
    // further expenses 4 x 4 + 11, totals 6 + 6, executed 16, debtor 16, spouse 1, 10 empty,
    // footer 7. Without a spouse one line less.
    {"business income and expenses", 240},
    // Income statement of a corporation or partnership with both methods and a declaration:
    // caption 23, titles 5 + 1, codes 15 and 19 with 6 empty 8, line 3 8, line 4 and the second
    // method with 5 empty 7, lines 5 to 7 9 + 3, each period 8 + amounts x 5 + 8 (36 and 31),
    // lines 12 to 14 9 + 3, line 18 11, declaration 16, 15 empty, executed 16, signature 36,
    // footer 7. Neither method and no declaration: 226.
    {"corporation income statement", 244},
    // Summary of debts and property, joint individual declaration: heading 16, the debts 8 +
    // 3 x 5 + 6, the property 8 + 22 x 5 + 6, rule 1 + 3, closing 1 + 5, declaration 1 + 3 + 1
    // + 3 + 1, signature 10 + 1 + 3 + 1 + 2, joint debtor's signature 10 + 1 + 3 + 1, 8 empty,
    // footer 7. A single signature is followed by 18 empty lines: 230.
    {"summary of debts and property", 235},
    // Executory contracts, a later page: its heading 22 lines counted as 1, twelve contracts of
    // 20 lines counted as 18 each (1 + 12 x 18 = 217 breaks the page), empty lines for the
    // counts 217 to 220 (4), footer 7: 22 + 240 + 4 + 7. Page 1 holds nine (heading 54 counted
    // as 45, 45 + 9 x 18 = 207): 54 + 180 + 14 + 7 = 255.
    {"executory contracts page", 273},
    // Plan summary, page 1 when its secured rows bring the counter to exactly 210: nothing
    // checks the page again until the first creditor remark. The lines above the mortgage rows
    // 81 (counted 78), the mortgage end and the secured head 14 (not counted), 33 secured rows
    // 132, the secured end 4 (not counted), the priority and special-class sections 14 + 14,
    // the unsecured head 14 (counted 18), the plan's remarks 8 and the remarks title 4, two
    // empty lines and the footer 7. A payment summary page prints at most 241.
    {"plan summary page", 294},
    // Statements of affairs, a continuation page: the heading 20 (19 without the DEBTOR and
    // SPOUSE line), spool lines while the counter runs from 2 (from 1) to 216, one empty line,
    // footer 7: 20 + 214 + 1 + 7. Page 1: 65 first-page lines, 168 spool lines, 1 + 7 (241);
    // 61, 171, 1 + 7 (240) in business.
    {"statement of affairs continuation page", 242},
    // Chapter 13 statement, a person page: the heading 28 (codes 7 and 18, 4 lines and 1 empty,
    // 2 empty, 2 lines and 2 empty, code 19 and 1 empty, 1 + 2 + 1 + 4, the rule and 5 empty),
    // the person 203 (6 + 19 + 4 + 16 + 8 + 6 + 21 + 4 + 27 + 5 + 7 + 12 + 33 + 6 + 29), footer
    // 7.
    {"chapter 13 statement person page", 238},
    // Its questions page: the heading 28 stands for a count of 24, each question prints what it
    // counts (question 1 with one entry 4 more, its second line printing blank), empty lines to
    // a count of 212, footer 7: a page that breaks before a question 28 + 189 + 7 + 4. The last
    // page, the signatures 9 for a count of 10: 223 + 4.
    {"chapter 13 statement questions page", 228},
    // Exhibit A, its one page: caption 18, the names-used heading 4, the names 15, 2 empty and
    // code 3, the text lines with their answers and spacing 2+6+6+5+3+7+7+4+3+3, the pairs
    // 4 x 4 + 3 + 2 x 4, the two long answers 13 + 10, the lists 3 + 25 + 3 + 25, 40 empty,
    // footer 7.
    {"exhibit A", 239},
    // Chapter 13 income and expenses, its one page: heading 22 (codes 7 and 18 with the court
    // line, comment, 1 empty, district, 2 empty, case number, code 14, 1 empty, title, 2 empty,
    // code 15, 1 empty, column heads, 2 empty, averages, code 4, 3 empty), rows 1 to 41 each a
    // line and its empty lines 41 + 131, the six other expenses 6 x (2 + 3), 3 empty, total,
    // 2 empty, rule, 1 empty, footer 7: 22 + 172 + 30 + 8 + 7.
    {"chapter 13 income and expenses", 239},
};
// A page also carries up to two lines in front of its own: the line end after the previous
// page's form feed moves one line down the new sheet, and the matrix's first page starts with
// its start lines (code 35, and on CANNONLR one line before it).
constexpr int lines_before_page = 2;

enum class Language { plain, pcl, iso6429 };

// A decimal parameter ("16.67", "+2", "246"), whatever the host's locale; 0 when none.
double number(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// What the printer has been told about the page.
struct Geometry {
    bool letter = false;        // only an explicit letter-size selection counts
    double line_in = 1.0 / 6;   // line spacing
    double char_in = 1.0 / 10;  // character spacing
    double top_in = 0.5;        // first line of the text area
    double text_in = 10.0;      // height of the text area
    std::string symbol_set;     // PCL symbol set ("10U")
    // ISO 6429 sizes are in the unit SSU selected; page home and limit are line numbers.
    double unit_in = 0;
    int home_line = 0, limit_line = 0;

    int lines() const { return static_cast<int>(std::floor(text_in / line_in + 1e-9)); }
    double bottom_in() const { return top_in + text_in; }
};

void pcl_reset(Geometry& g) {
    g = Geometry{};
}

// Applies the PCL escape sequences of `s` (ESC E, and parameterised sequences such as
// ESC &l2c6e246F or ESC (s16.67H) to the geometry.
void apply_pcl(std::string_view s, Geometry& g) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i++] != '\x1b' || i >= s.size()) continue;
        const char p = s[i++];
        if (p == 'E') {
            pcl_reset(g);
            continue;
        }
        if (p < '!' || p > '/') continue;
        char group = 0;
        if (i < s.size() && s[i] >= '`' && s[i] <= '~') group = s[i++];
        for (;;) {
            std::string value;
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' ||
                                    s[i] == '+' || s[i] == '-')) {
                value += s[i++];
            }
            if (i >= s.size()) return;
            const char c = s[i++];
            const double v = number(value);
            const char f = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (p == '&' && group == 'l') {
                // A new page size or orientation puts the spacing and margins back to their
                // defaults, and a new top margin the text length: the order of the
                // parameters matters.
                if (f == 'a' || f == 'o') {
                    const Geometry defaults;
                    g.line_in = defaults.line_in;
                    g.top_in = defaults.top_in;
                    g.text_in = defaults.text_in;
                    if (f == 'a') g.letter = v == 2;
                }
                if (f == 'c') g.line_in = v / 48;
                if (f == 'd' && v > 0) g.line_in = 1 / v;
                if (f == 'e') {
                    g.top_in = v * g.line_in;
                    g.text_in = 11 - g.top_in - 0.5;
                }
                if (f == 'f') g.text_in = v * g.line_in;
            } else if (p == '(' && group == 's') {
                if (f == 'h') g.char_in = 1 / v;
            } else if (p == '(' && group == 0) {
                g.symbol_set = value + c;
            }
            if (c >= '@' && c <= '^') break;  // an upper-case letter ends the sequence
        }
    }
}

// Applies ISO 6429 control sequences (CSI = byte 155, ESC c) to the geometry.
void apply_iso(std::string_view s, Geometry& g) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i++]);
        if (b == 0x1b && i < s.size() && s[i] == 'c') {
            ++i;
            g = Geometry{};
            continue;
        }
        if (b != 155) continue;
        std::string params, inter;
        while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3f) params += s[i++];
        while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2f) inter += s[i++];
        if (i >= s.size()) return;
        const char final = s[i++];
        const double p1 = number(params);
        const auto semi = params.find(';');
        const double p2 =
            semi == std::string::npos ? 0 : number(std::string_view(params).substr(semi + 1));
        if (inter != " ") continue;
        switch (final) {
            case 'J':  // PFS
                g.letter = p1 == 4;
                break;
            case 'I':  // SSU: 1 mm, 2 computer decipoint, 5 basic measuring unit
                g.unit_in = p1 == 1 ? 1 / 25.4 : p1 == 2 ? 1.0 / 720 : p1 == 5 ? 1.0 / 1200 : 0;
                break;
            case 'G':  // SPI: line spacing; character spacing
                g.line_in = p1 * g.unit_in;
                g.char_in = p2 * g.unit_in;
                break;
            case 'i':  // SPH
                g.home_line = static_cast<int>(p1);
                break;
            case 'j':  // SPL
                g.limit_line = static_cast<int>(p1);
                break;
            default:
                break;
        }
        if (g.home_line > 0 && g.limit_line >= g.home_line) {
            g.top_in = (g.home_line - 1) * g.line_in;
            g.text_in = (g.limit_line - g.home_line + 1) * g.line_in;
        }
    }
}

void apply(Language lang, std::string_view s, Geometry& g) {
    if (lang == Language::pcl) apply_pcl(s, g);
    if (lang == Language::iso6429) apply_iso(s, g);
}

struct Loaded {
    PrinterCodes codes;
    LayoutNumbers layout{25, 40, 43};
    std::string init;
};

Loaded load_shipped(const std::string& name) {
    test::TestMachine t;
    const std::string file = name + ".DEV";
    test::write_file(t.path(file), test::read_file(std::filesystem::path(FORMDECK_SOURCE_DIR) /
                                                   "install" / file));
    Loaded l;
    std::string type = name;
    type.resize(8, ' ');
    set_up_printer(t.m, l.codes, type, l.layout);
    l.init = t.m.printer.captured();
    return l;
}

struct Printer {
    const char* name;
    Language lang;
    // The band of the letter sheet the printer can mark, and its printable width.
    double printable_top_in, printable_bottom_in, printable_width_in;
};
const Printer printers[] = {
    {"HPLASRII", Language::pcl, 0.25, 10.75, 8.0},
    {"HPDSKJET", Language::pcl, 0.08, 10.35, 8.0},  // an inkjet needs a wide bottom margin
    {"CANNONLR", Language::iso6429, 0.25, 10.75, 8.0},
};

TEST(PageHeight, LongestPagesFitOneLetterSheet) {
    for (const auto& p : printers) {
        SCOPED_TRACE(p.name);
        const Loaded l = load_shipped(p.name);
        Geometry g;
        apply(p.lang, l.init, g);
        EXPECT_TRUE(g.letter);
        EXPECT_GE(g.top_in + 1e-9, p.printable_top_in);
        EXPECT_LE(g.bottom_in(), p.printable_bottom_in + 1e-9);
        for (const auto& page : longest_pages) {
            EXPECT_LE(page.lines + lines_before_page, g.lines()) << page.form;
        }
        // No printer code but the end-of-form reset may change the line spacing or the text
        // area in the middle of a page.
        for (int k = 1; k <= 37; ++k) {
            if (k == code::end_of_form) continue;
            Geometry after = g;
            apply(p.lang, l.codes[static_cast<std::size_t>(k)], after);
            EXPECT_DOUBLE_EQ(after.line_in, g.line_in) << "code " << k;
            EXPECT_DOUBLE_EQ(after.top_in, g.top_in) << "code " << k;
            EXPECT_DOUBLE_EQ(after.text_in, g.text_in) << "code " << k;
        }
        EXPECT_EQ(l.codes[code::page_end], "\x0c");
    }
}

#ifdef FORMDECK_HAVE_CASEFILE
int counted_lines(std::string_view form) {
    for (const auto& page : longest_pages)
        if (form == page.form) return page.lines;
    ADD_FAILURE() << "no counted page " << form;
    return 0;
}

// The lines that each sheet of a printed stream takes: a form feed ends a sheet on its own line
// and the printer's reset starts a fresh one. Line ends alone make no sheet of their own only
// where they stand before a reset.
std::vector<int> sheet_lines(std::string_view s, std::string_view reset) {
    std::vector<int> sheets;
    int lines = 0;
    bool open_line = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i, reset.size()) == reset) {
            if (lines > 0 || open_line) sheets.push_back(lines + (open_line ? 1 : 0));
            lines = 0;
            open_line = false;
            i += reset.size() - 1;
        } else if (s[i] == '\f') {
            sheets.push_back(lines + 1);
            lines = 0;
            open_line = false;
        } else if (s[i] == '\n') {
            ++lines;
            open_line = false;
        } else if (s[i] != '\r') {
            open_line = true;
        }
    }
    if (lines > 0 || open_line) sheets.push_back(lines + (open_line ? 1 : 0));
    return sheets;
}

// The widest line of a printed stream, in inches: the printable bytes at the character spacing
// in force, which the control sequences on the way change.
double widest_line_in(std::string_view s, Language lang, Geometry g) {
    double widest = 0, x = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t end = i + 1;
        if (b == 0x1b && end < s.size()) {
            const char p = s[end++];
            if (lang == Language::pcl && p >= '!' && p <= '/') {
                // A parameterised sequence ends at its upper-case letter.
                while (end < s.size() && !(s[end] >= '@' && s[end] <= '^')) ++end;
                ++end;
            }
        } else if (b == 155) {
            while (end < s.size() && !(s[end] >= 0x40 && s[end] <= 0x7e)) ++end;
            ++end;
        } else {
            if (b == '\r' || b == '\n' || b == '\f') {
                x = 0;
            } else if (b >= 32 && b != 127) {
                x += g.char_in;
                widest = std::max(widest, x);
            }
            ++i;
            continue;
        }
        end = std::min(end, s.size());
        apply(lang, s.substr(i, end - i), g);
        i = end;
    }
    return widest;
}

// The forms printed on each shipped printer from a case that makes their pages longest: the
// joint chapter 13 sample (item 6 and the joint declaration on the petition) with all fifteen
// services records filled. Every line fits the 132 columns, every sheet the text area, and
// each sheet holds its counted page and at most the lines that may stand in front of it.
TEST(PageHeight, PrintedFormsFitTheSheet) {
    namespace fs = std::filesystem;
    const fs::path install = fs::path(FORMDECK_SOURCE_DIR) / "install";
    struct Run {
        const char* what;
        const char* keys;
        void (*form)(Machine&, const CommonValues&);
        std::vector<const char*> pages;  // the counted page on each sheet, in order
    };
    const Run runs[] = {
        {"petition",
         "YN",
         print_petition,
         {"petition cover sheet", "voluntary petition", "fee disclosure statement", "notice"}},
        {"matrix", "P3YY", print_matrix, {"creditor matrix page"}},
        // More than nine creditors: two pages.
        {"matrix in one column",
         "P1YY",
         print_matrix,
         {"creditor matrix page", "creditor matrix page"}},
        {"verification", "", print_verification, {"verification of the matrix"}},
        {"summary", "", print_summary, {"summary of debts and property"}},
        {"individual income", "", print_income_individual, {"individual income and expenses"}},
        {"business income", "", print_income_business, {"business income and expenses"}},
        {"exhibit A", "", print_exhibit_a, {"exhibit A"}},
    };
    for (const auto& p : printers) {
        SCOPED_TRACE(p.name);
        Geometry g;
        apply(p.lang, load_shipped(p.name).init, g);
        for (const auto& run : runs) {
            SCOPED_TRACE(run.what);
            test::TestMachine t;
            std::ifstream in(install / "samples" / "joint13.json", std::ios::binary);
            nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
            doc["setup"]["printer_type"] = p.name;
            ASSERT_EQ(doc["setup"]["chapter"], "13");
            casefile::build_case(doc, t.dir.path());
            for (const auto& e : fs::directory_iterator(install))
                if (e.is_regular_file())
                    fs::copy_file(e.path(), t.path(e.path().filename().string()));
            std::string services;
            for (int r = 1; r <= 15; ++r) {
                std::string record = "SERVICE " + std::to_string(r);
                record.resize(79, ' ');
                services += record;
            }
            test::write_file(t.path("DISCLS13.DAT"), services);

            const CommonValues cv = start_up(t.m);
            t.m.printer.use_memory();
            t.m.script_keys(run.keys);
            run.form(t.m, cv);
            EXPECT_LE(widest_line_in(t.m.printer.captured(), p.lang, g), 132 * g.char_in + 1e-9);
            const std::vector<int> sheets =
                sheet_lines(t.m.printer.captured(), p.lang == Language::pcl ? "\x1b"
                                                                              "E"
                                                                            : "\x1b"
                                                                              "c");
            ASSERT_GE(sheets.size(), run.pages.size());
            for (std::size_t k = 0; k < sheets.size(); ++k) {
                EXPECT_LE(sheets[k], g.lines()) << "sheet " << k;
                if (k < run.pages.size()) {
                    const int counted = counted_lines(run.pages[k]);
                    EXPECT_GE(sheets[k], counted) << run.pages[k];
                    EXPECT_LE(sheets[k], counted + lines_before_page) << run.pages[k];
                } else {
                    // After the last page only line ends and end codes.
                    EXPECT_LE(sheets[k], lines_before_page) << "sheet " << k;
                }
            }
        }
    }
}
#endif

TEST(PageHeight, LinesAndTitlesFitTheWidth) {
    for (const auto& p : printers) {
        SCOPED_TRACE(p.name);
        const Loaded l = load_shipped(p.name);
        Geometry g;
        apply(p.lang, l.init, g);
        const double column = g.char_in;
        EXPECT_LE(132 * column, p.printable_width_in);

        Geometry title = g;
        apply(p.lang, l.codes[code::title_on], title);
        const bool hp = std::string_view(p.name) != "CANNONLR";
        if (hp) {
            // The HP title line: V, the title in the title font, 45 blanks, the case number
            // (21) and 2 blanks, all within the 132 columns of the frame.
            EXPECT_LE(37 * title.char_in + (1 + 45 + 21 + 2) * column, 132 * column);
        } else {
            // The other title line puts its second V in column 104, under the frame's: the
            // title font is exactly twice as wide.
            EXPECT_NEAR(37 * title.char_in + 29 * column, 103 * column, 1e-9);
        }
        // The other titles: the blanks in front of them print in the title font too (HP types
        // first, then the others).
        const struct {
            int hp_blanks, other_blanks;
            std::string_view text;
        } titles[] = {
            {17, 11, "CHAPTER 13 VOLUNTARY PETITION AND EXHIBIT 'B'"},
            {32, 26, "DECLARATION"},
            {32, 26, "EXHIBIT -B-"},
            {20, 14, "VERIFICATION OF CREDITOR MATRIX"},
            {14, 8, "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES"},
            // Schedules A: the section titles and subtitles, the longest of each indent.
            {26, 20, "       SCHEDULE A-2"},
            {26, 20, "CREDITORS HOLDING SECURITY"},
            {14, 8, "CREDITORS HAVING UNSECURED CLAIMS WITHOUT PRIORITY"},
        };
        for (const auto& t : titles) {
            const auto width =
                static_cast<double>((hp ? t.hp_blanks : t.other_blanks) + t.text.size());
            EXPECT_LE(width * title.char_in, 132 * column) << t.text;
        }
        apply(p.lang, l.codes[code::title_off], title);
        EXPECT_DOUBLE_EQ(title.char_in, column);
        // Bold on and off around the 132-column heading and caption lines keep the pitch.
        for (int k : {code::caption_on, code::caption_off, code::heading_start, code::heading_on,
                      code::heading_off}) {
            Geometry after = g;
            apply(p.lang, l.codes[static_cast<std::size_t>(k)], after);
            EXPECT_DOUBLE_EQ(after.char_in, column) << "code " << k;
        }
    }
}

TEST(ShippedPrinters, MatrixColumnsNeitherTouchNorPassTheWidth) {
    const struct {
        const char* name;
        Language lang;
    } all[] = {{"PLAIN", Language::plain},
               {"HPLASRII", Language::pcl},
               {"HPDSKJET", Language::pcl},
               {"CANNONLR", Language::iso6429}};
    for (const auto& p : all) {
        SCOPED_TRACE(p.name);
        const Loaded l = load_shipped(p.name);
        Geometry g;
        apply(p.lang, l.init, g);
        const auto [pitch3, pitch2, indent1] = l.layout;
        // Three columns print at the normal pitch: two blanks, then 35-character lines.
        EXPECT_GE(pitch3 - 35, 1);
        EXPECT_LE(2 + 2 * pitch3 + 35, 132);
        // One and two columns print after codes 8 and 20, which may widen the characters.
        Geometry body = g;
        apply(p.lang, l.codes[8] + l.codes[20], body);
        EXPECT_GE(pitch2 - 35, 1);
        EXPECT_LE((2 + pitch2 + 35) * body.char_in, 132 * g.char_in + 1e-9);
        EXPECT_GE(indent1, 0);
        EXPECT_LE((indent1 + 35) * body.char_in, 132 * g.char_in + 1e-9);
        apply(p.lang, l.codes[5], body);
        EXPECT_DOUBLE_EQ(body.char_in, g.char_in);
    }
}

TEST(ShippedPrinters, PlainIsPlainText) {
    const Loaded l = load_shipped("PLAIN");
    EXPECT_EQ(l.init, "");
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(l.codes[static_cast<std::size_t>(k)], k == 11 ? "\x0c" : "") << k;
    }
    for (int k = 35; k <= 37; ++k) EXPECT_EQ(l.codes[static_cast<std::size_t>(k)], "") << k;
    const char* lines[] = {"-", "|", "+", "+", "+", "+", "+", "+", "+", "+", "+", "X", "=", " "};
    for (int k = 21; k <= 34; ++k) EXPECT_EQ(l.codes[static_cast<std::size_t>(k)], lines[k - 21]);
}

TEST(ShippedPrinters, HpLineDrawingIsCodePage437) {
    for (const char* name : {"HPLASRII", "HPDSKJET"}) {
        SCOPED_TRACE(name);
        const Loaded l = load_shipped(name);
        Geometry g;
        apply_pcl(l.init, g);
        EXPECT_EQ(g.symbol_set, "10U");  // PC-8: the code page 437 box-drawing bytes
        // Codes 21 to 31: horizontal, vertical, the four corners, crossing, the four tees.
        const int box[] = {196, 179, 191, 192, 218, 217, 197, 195, 194, 180, 193};
        for (int k = 21; k <= 31; ++k) {
            const std::string& c = l.codes[static_cast<std::size_t>(k)];
            ASSERT_EQ(c.size(), 1u) << k;
            EXPECT_EQ(static_cast<unsigned char>(c[0]), box[k - 21]) << k;
        }
        EXPECT_EQ(l.codes[code::marked_box], "X");
        EXPECT_EQ(l.codes[code::empty_box], " ");
        EXPECT_EQ(l.codes[code::separator].size(), 1u);
        // Bold around headings and caption lines.
        EXPECT_EQ(l.codes[code::heading_on], "\x1b(s3B");
        EXPECT_EQ(l.codes[code::heading_off], "\x1b(s0B");
        EXPECT_EQ(l.codes[code::caption_on], "\x1b(s3B");
        EXPECT_EQ(l.codes[code::caption_off], "\x1b(s0B");
    }
}

}  // namespace
}  // namespace fd
