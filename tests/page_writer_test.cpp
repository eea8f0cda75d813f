/*
 * Checks, byte for byte, what a PageWriter sends to a test machine's captured printer. Each test
 * builds a footer case, constructs a writer on its machine and common values, and calls the
 * writer. Where output matters, the capture is compared after the initialisation line has been
 * checked and cut off. The layout test looks only at the writer's numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/page_writer.hpp"
#include "tests/fixtures.hpp"

namespace fd {
namespace {

// What the writer sent after the printer's initialisation line.
std::string after_init(const std::string& printed) {
    const std::string init = "<INIT>\r\n";
    EXPECT_EQ(printed.substr(0, init.size()), init);
    // A mismatch above doesn't stop the test, but a capture shorter than the eight bytes of init
    // makes this substr throw std::out_of_range.
    return printed.substr(init.size());
}

TEST(PageWriter, SetsUpThePrinterAndPrintsLinesCodesAndEmptyLines) {
    test::FooterCase c("VISIBLE", "07", "");
    PageWriter w(c.t.m, c.cv);
    EXPECT_EQ(w.code(code::heading_on), "<18>");
    EXPECT_EQ(w.page, 1);
    EXPECT_EQ(w.counter, 0);
    w.line("AB ");
    w.line("CD", 2);
    // Text sends no line end, so the empty(1) that follows only finishes this line; empty(-1)
    // sends nothing.
    w.text("<no end>");
    w.empty(1);
    w.empty(-1);
    w.code_line(code::title_on);
    EXPECT_EQ(after_init(c.t.m.printer.captured()), "AB \r\nCD\r\n\r\n\r\n<no end>\r\n<14>\r\n");
}

TEST(PageWriter, FooterCarriesTheCommonValues) {
    test::FooterCase c("VISIBLE", "13", "");
    PageWriter w(c.t.m, c.cv);
    w.page_footer();
    std::string want;
    for (const auto& l : test::footer_lines("SMITH, JOHN Q", "13")) want += l + "\r\n";
    EXPECT_EQ(after_init(c.t.m.printer.captured()), want);
}

TEST(PageWriter, ClosingAPageFillsFromTheCounterToTheLastCountThenTheFooter) {
    struct Case {
        int counter, last_count, empty_lines;
    };
    // Both ends count: from 5 to 7 gives 7 - 5 + 1 = 3 empty lines, equal values still give one,
    // and a counter past the last count gives none.
    for (const Case& k : {Case{5, 7, 3}, Case{7, 7, 1}, Case{8, 7, 0}, Case{12, 7, 0}}) {
        test::FooterCase c("VISIBLE", "13", "");
        PageWriter w(c.t.m, c.cv);
        w.counter = k.counter;
        w.close_page(k.last_count);
        std::string want;
        for (int i = 0; i < k.empty_lines; ++i) want += "\r\n";
        for (const auto& l : test::footer_lines("SMITH, JOHN Q", "13")) want += l + "\r\n";
        EXPECT_EQ(after_init(c.t.m.printer.captured()), want) << k.counter << " to " << k.last_count;
    }
}

TEST(PageWriter, TitleIndentAndFormEndByPrinterType) {
    struct Case {
        const char* printer_type;
        const char* indent;
        const char* end;
    };
    // Types shorter than eight characters are padded with blanks.
    const Case cases[] = {
        {"PLAIN   ", "  ", ""},
        {"HPLASRII", "     ", ""},
        {"HPDSKJET", "     ", ""},
        {"CANNONLR", "  ", "<6>\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.printer_type);
        test::FooterCase c(k.printer_type, "07", "");
        PageWriter w(c.t.m, c.cv);
        EXPECT_EQ(w.title_indent(2, 5), k.indent);
        w.end_form();
        EXPECT_EQ(after_init(c.t.m.printer.captured()), k.end);
    }
}

TEST(PageWriter, LayoutNumbersPresetUnlessTheDescriptionSetsThem) {
    test::FooterCase c("VISIBLE", "07", "");
    const PageWriter most(c.t.m, c.cv);
    EXPECT_EQ(most.layout, (LayoutNumbers{50, 50, 35}));
    const PageWriter matrix(c.t.m, c.cv, LayoutNumbers{25, 40, 43});
    EXPECT_EQ(matrix.layout, (LayoutNumbers{25, 40, 43}));
}

}  // namespace
}  // namespace fd
