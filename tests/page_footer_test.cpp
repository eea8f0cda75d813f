/*
 * Checks the seven lines that close a printed page, by comparing the captured printer output with
 * text built by hand. One test uses visible printer codes to show where they land, the other uses
 * empty codes and unusual case numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/page_footer.hpp"
#include "tests/test_support.hpp"

namespace fd {
namespace {

const std::string product = "      Tidewell Ink    -FULL DOCKET DESK- (555) 014-2290";

TEST(PageFooter, SevenLines) {
    test::TestMachine t;
    // Codes 3 and 4 get readable markers so that their places around the debtor line can be seen.
    PrinterCodes codes;
    codes[3] = "<3>";
    codes[4] = "<4>";
    codes[11] = "\x0c";
    const std::string number = "            93-01234X";  // right-justified in 21
    print_page_footer(t.m, codes, number, "SMITH, JOHN Q", "07");
    const std::vector<std::string> want = {
        "CASE # " + number + std::string(49, ' ') + product, "",    "",     "<3>",
        "DEBTOR - SMITH, JOHN Q  ***** CHAPTER 07 *****",    "<4>", "\x0c",
    };
    EXPECT_EQ(test::printed_lines(t.m.printer.captured()), want);
    // The form feed is followed by its own CR LF, so the next page starts one line end down.
    EXPECT_EQ(t.m.printer.captured().substr(t.m.printer.captured().size() - 3), "\x0c\r\n");
    // The case number is padded to 70 characters, here 21 + 49.
    EXPECT_EQ(want[0].size(), 7u + 70u + product.size());
}

TEST(PageFooter, BlankCaseNumberAndEmptyCodes) {
    struct Case {
        std::string number;
        std::string first;
    };
    const Case cases[] = {
        {"", "CASE # " + std::string(70, ' ') + product},
        {std::string(21, ' '), "CASE # " + std::string(70, ' ') + product},
        // Longer than 70: no room for blanks, the product line follows at once.
        {std::string(75, '9'), "CASE # " + std::string(75, '9') + product},
    };
    for (const auto& c : cases) {
        test::TestMachine t;
        // Empty codes still leave their lines behind, so the footer keeps its height.
        const PrinterCodes empty;
        print_page_footer(t.m, empty, c.number, "  CAPTION  ", "13");
        const std::vector<std::string> want = {
            c.first, "", "", "", "DEBTOR -   CAPTION    ***** CHAPTER 13 *****", "", "",
        };
        std::string stream;
        for (const auto& l : want) stream += l + "\r\n";
        EXPECT_EQ(t.m.printer.captured(), stream) << c.number.size();
    }
}

}  // namespace
}  // namespace fd
