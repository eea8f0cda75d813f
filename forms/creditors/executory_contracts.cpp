#include "forms/creditors/executory_contracts.hpp"

#include <array>
#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/declaration.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace mat {
constexpr int name = 2, contract = 12, contract_1 = 39, contract_2 = 40;
}
namespace bsc {
constexpr int title = 5, tax_id = 6, last = 7, county = 21, joint_last = 29;
}

// Records 1 to 3 of the creditor file are not creditors.
constexpr long first_creditor = 4;
// The page as the form counts it: the first page's heading counts 45, a contract 18, the
// declaration 53 and a continuation heading 1, whatever they print. Whether such a page fits
// a sheet is the printer description's matter (its line spacing and text length).
constexpr int first_page_lines = 45, page_end = 220, break_at = 202, declaration_room = 167,
              contract_lines = 18, continuation_lines = 1, declaration_lines = 53;

struct Page {
    Machine& m;
    const CommonValues& cv;
    const PrinterCodes& codes;
    int number = 1;
    int counter = first_page_lines;

    // Empty lines for each count from the counter up to the page's end.
    void fill() { print_empty_lines(m, page_end - counter + 1); }

    void next() {
        fill();
        print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
        ++number;
        print_code_line(m, codes, code::heading_start);
        print_code_line(m, codes, code::heading_on);
        print_line(m, "UNITED STATES BANKRUPTCY COURT" + blanks(80) + "EXECUTORY CONTRACTS");
        print_line(m, blanks(50) + cv.comment);
        print_empty_lines(m, 1);
        print_line(m, district_page_line(cv, "PAGE " + number_text(Decimal(number))));
        print_empty_lines(m, 2);
        print_line(m, cv.case_number);
        print_empty_lines(m, 1);
        print_line(m, blanks(36) + "             STATEMENT OF EXECUTORY CONTRACTS");
        print_code_line(m, codes, code::heading_off);
        print_empty_lines(m, 4);
        std::string rule_line;
        for (int i = 0; i < 133; ++i) rule_line += codes[code::horizontal];
        print_line(m, rule_line);
        print_empty_lines(m, 5);
        counter = continuation_lines;
    }
};

void print_first_heading(Machine& m, const PrinterCodes& codes, const CommonValues& cv,
                         const Record& b) {
    print_in_re_caption(m, codes, cv, in_re_caption(b, blanks(10)));
    const std::string tax_id = b.field(bsc::tax_id);
    print_line(m, codes[code::caption_off] + (is_none(tax_id) ? blanks(10) : "TAX ID # " + tax_id));
    print_empty_lines(m, 1);
    print_line(m, codes[code::caption_on] +
                      "Other names used by petitioner(s) within the last 6 years.  ");
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 2);
    print_other_names(m, b, blanks(4));
    print_empty_lines(m, 4);
    const bool wide_title = hp_printer(cv.printer_type);
    print_line(m, codes[code::heading_on] + codes[code::title_on] + blanks(wide_title ? 23 : 17) +
                      "STATEMENT OF EXECUTORY CONTRACTS");
    print_code_line(m, codes, code::title_off);
    print_code_line(m, codes, code::heading_off);
    print_code_line(m, codes, code::caption_on);
    print_line(m, rule(codes, code::horizontal, 132));
    print_empty_lines(m, 1);
    print_line(m, "The debtor has the following executory contracts:");
    print_empty_lines(m, 1);
    print_line(m, rule(codes, code::horizontal, 132));
    print_empty_lines(m, 1);
    print_code_line(m, codes, code::caption_off);
}

void print_contract(Machine& m, const PrinterCodes& codes, const Record& r) {
    // The name and address lines that are given, closed up from the top.
    std::array<std::string, 5> lines;
    lines.fill(blanks(35));
    std::size_t used = 0;
    for (int k = mat::name; k < mat::name + 5; ++k) {
        const std::string text = r.field(k);
        if (!is_none(text)) lines[used++] = text;
    }
    auto described = [&](int k) {
        const std::string text = r.field(k);
        return is_none(text) ? blanks(50) : text;
    };
    print_code_line(m, codes, 8);
    print_line(m, lines[0] + blanks(10) + described(mat::contract_1));
    print_empty_lines(m, 2);
    print_line(m, lines[1] + blanks(10) + described(mat::contract_2));
    print_empty_lines(m, 2);
    for (std::size_t i = 2; i < 5; ++i) {
        print_line(m, lines[i]);
        print_empty_lines(m, i < 4 ? 2 : 5);
    }
    print_code_line(m, codes, code::heading_start);
}

std::string declaration_text(const Record& b) {
    const std::string names = first_middle_last(b, bsc::last);
    const std::string title = rtrim(b.field(bsc::title));
    switch (declaration_kind(b)) {
        case DeclarationKind::joint:
            return "JOINT INDIVIDUAL:  I, " + names + " and I, " +
                   first_middle_last(b, bsc::joint_last) +
                   " the petitioners, certify under penalty of perjury that this list of "
                   "executory contracts is true and correct to the best of our knowledge and "
                   "belief.";
        case DeclarationKind::corporation:
            return "CORPORATION:  I, " + names + " " + title +
                   " of the corporation named as petitioner, certify under penalty of perjury "
                   "that this list of executory contracts is true and correct to the best of my "
                   "knowledge and belief.";
        case DeclarationKind::partnership:
            return "PARTNERSHIP:  I, " + names + ", " + title +
                   " of the partnership named as petitioner, certify under penalty of perjury "
                   "that this list of executory contracts is true and correct to the best of my "
                   "knowledge and belief.";
        case DeclarationKind::individual:
            break;
    }
    return "INDIVIDUAL:  I, " + names +
           " the petitioner, certify under penalty of purjury that this list of executory "
           "contracts is true and correct to the best of my knowlege and belief.";
}

}  // namespace

void print_executory_contracts(Machine& m, const CommonValues& cv) {
    Record b;
    b = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    const RandomFile creditors(m.files, cv.case_file(".MAT"), reclen::mat);
    const long n = creditors.records();
    auto is_contract = [](const Record& r) { return r.field(mat::contract) == "X"; };
    int contracts = 0;
    for (long i = first_creditor; i <= n; ++i)
        if (is_contract(read_record(creditors, i, mat_table()))) ++contracts;

    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    print_first_heading(m, codes, cv, b);
    Page page{m, cv, codes};
    if (contracts > 0) {
        for (long i = first_creditor; i <= n; ++i) {
            const Record r = read_record(creditors, i, mat_table());
            if (!is_contract(r)) continue;
            print_contract(m, codes, r);
            page.counter += contract_lines;
            if (page.counter >= break_at) page.next();
        }
    } else {
        for (int i = 0; i < 5; ++i) print_line(m, " ");
        print_line(m, "THERE ARE NO EXECUTORY CONTRACTS");
        for (int i = 0; i < 7; ++i) print_line(m, " ");
    }

    if (page.counter > declaration_room) page.next();
    page.counter += declaration_lines;
    print_empty_lines(m, 5);
    print_line(m, "Dated ______________________________________");
    print_empty_lines(m, 10);
    print_line(m, "State of " + cv.state + "    County of " + b.field(bsc::county));
    print_empty_lines(m, 5);
    print_line(m, codes[code::heading_on] + blanks(50) + "DECLARATION" + codes[code::heading_off]);
    print_empty_lines(m, 9);
    // Three lines of exactly 130 characters, broken wherever they fall; a longer text is cut.
    const std::string text = declaration_text(b) + blanks(390);
    for (std::size_t at = 0; at < 390; at += 130) {
        print_line(m, text.substr(at, 130));
        print_empty_lines(m, 2);
    }
    print_empty_lines(m, 7);
    print_line(m,
               "Executed on _____________________ 19____     "
               "Signature_______________________________________________________");
    page.fill();
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
