#include "forms/statements/income_business.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

namespace f = rec::in2;

// The left margin of the income and expense lines.
std::string indent() {
    return blanks(15);
}

void print_title(PageWriter& w, TextIn& texts) {
    w.line(w.title_indent(13, 19) + texts.read_line(), 4);
    w.line(w.title_indent(19, 25) + texts.read_line());
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.empty(6);
}

void print_section_title(PageWriter& w, std::string_view title) {
    w.line(w.code(code::heading_on) + indent() + std::string(title) + w.code(code::heading_off), 5);
}

void print_income(PageWriter& w, const Record& in) {
    print_section_title(w, "CURRENT MONTHLY INCOME:");
    w.line(indent() + "     Source of income is...> " + in.field(f::source), 10);
    w.line(indent() + blanks(56) + "Total monthly income   $" + in.field(f::total_income), 10);
}

void print_expenses(PageWriter& w, TextIn& texts, const Record& in) {
    print_section_title(w, "CURRENT MONTHLY EXPENSES:");
    for (int k = f::first_item; k <= f::last_item; ++k)
        w.line(indent() + texts.read_line() + in.field(k), 3);
    w.line(indent() + texts.read_line() + in.field(f::further) + "..........$" +
               in.field(f::further + 1),
           3);
    for (int k = f::further + 2; k <= f::last_further; k += 2)
        w.line(blanks(34) + in.field(k) + "..........$" + in.field(k + 1),
               k == f::last_further ? 10 : 3);
    w.line(indent() + blanks(54) + "Total monthly expenses   $" + in.field(f::total_expenses), 5);
    w.line(indent() + blanks(48) + "Net monthly profit or (-) loss $" + in.field(f::net), 5);
}

void print_signatures(PageWriter& w, bool spouse) {
    w.line("Executed on" + std::string(38, '_'), 15);
    w.line("Debtor" + std::string(43, '_'), 15);
    if (spouse) w.line("Spouse" + std::string(43, '_'));
    w.empty(10);
}

}  // namespace

void print_income_business(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Record in = read_first_record(m.files, cv.case_file(".IN2"), reclen::in2, in2_layout());
    const Record b = read_case_record(m.files, cv);
    TextIn texts(m.files, "INC-CORP.OVL");
    const bool spouse = print_business_caption(w, b);
    print_title(w, texts);
    print_income(w, in);
    print_expenses(w, texts, in);
    print_signatures(w, spouse);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
