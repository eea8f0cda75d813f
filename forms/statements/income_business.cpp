/*
 * Prints a one-page statement of business income and expenses from amounts already stored in the
 * case's .IN2 record; nothing is added up here. The case record supplies the caption, which also
 * reports whether there is a spouse to sign. The captions come from one text read in sequence,
 * first by the title and then by the expenses, so those two must keep their order.
 */
#include "forms/statements/income_business.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

namespace f = rec::in2;

// The left margin of the income and expense lines.
CharRun indent() {
    return blank_run(15);
}

// A line of the pieces, then `empty_after` empty lines.
template <typename... Pieces>
void print_spaced(PageWriter& w, int empty_after, const Pieces&... pieces) {
    w.line_of(pieces...);
    w.empty(empty_after);
}

void print_title(PageWriter& w, TextIn& texts) {
    w.line(w.title_indent(13, 19) + texts.read_line(), 4);
    w.line(w.title_indent(19, 25) + texts.read_line());
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.empty(6);
}

void print_section_title(PageWriter& w, std::string_view title) {
    print_spaced(w, 5, w.code(code::heading_on), indent(), title, w.code(code::heading_off));
}

void print_income(PageWriter& w, const Record& in) {
    print_section_title(w, "CURRENT MONTHLY INCOME:");
    print_spaced(w, 10, indent(), "     Source of income is...> ", in.field_view(f::source));
    print_spaced(w, 10, indent(), blank_run(56), "Total monthly income   $",
                 in.field_view(f::total_income));
}

void print_expenses(PageWriter& w, TextIn& texts, const Record& in) {
    print_section_title(w, "CURRENT MONTHLY EXPENSES:");
    // Caption and amount are matched by position alone: the text needs one line per item in field
    // order, then one more for the first further expense.
    for (int k = f::first_item; k <= f::last_item; ++k)
        print_spaced(w, 3, indent(), texts.next_line(), in.field_view(k));
    print_spaced(w, 3, indent(), texts.next_line(), in.field_view(f::further), "..........$",
                 in.field_view(f::further + 1));
    // Further expenses are pairs, the description in field k and its amount in k + 1, so
    // last_further is the last description, not the last field. That row is followed by 10 empty
    // lines instead of 3.
    for (int k = f::further + 2; k <= f::last_further; k += 2)
        print_spaced(w, k == f::last_further ? 10 : 3, blank_run(34), in.field_view(k),
                     "..........$", in.field_view(k + 1));
    print_spaced(w, 5, indent(), blank_run(54), "Total monthly expenses   $",
                 in.field_view(f::total_expenses));
    print_spaced(w, 5, indent(), blank_run(48), "Net monthly profit or (-) loss $",
                 in.field_view(f::net));
}

// The rules end together: 11 letters and 38 underscores make 49 characters, as do 6 and 43.
// Without a spouse that line is left out, but the closing empty lines remain.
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
