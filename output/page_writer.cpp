/*
 * Holds a form's printing state and passes its output to the shared print helpers. Construction
 * takes the code table from the printer description or from the caller; code lines and the footer
 * then read it. Nothing here advances the counter or the page number, so a form must do that
 * itself.
 */
#include "output/page_writer.hpp"

#include <algorithm>

#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"

namespace fd {

PageWriter::PageWriter(Machine& machine, const CommonValues& values) : m(machine), cv(values) {
    set_up_printer(m, codes, cv.printer_type, layout);
}

PageWriter::PageWriter(Machine& machine, const CommonValues& values, const LayoutNumbers& preset)
    : m(machine), cv(values), layout(preset) {
    set_up_printer(m, codes, cv.printer_type, layout);
}

// Sends nothing to the printer, and layout keeps its presets 50, 50 and 35 because no description
// is read.
PageWriter::PageWriter(Machine& machine, const CommonValues& values, const PrinterCodes& set_up)
    : m(machine), cv(values), codes(set_up) {}

void PageWriter::line(std::string_view text, int empty_after) {
    m.printer.send(text);
    // The 1 ends the text's own line; the clamp keeps a negative empty_after from cancelling it.
    print_line_ends(m, 1 + std::max(empty_after, 0));
}

void PageWriter::text(std::string_view bytes) {
    print_text(m, bytes);
}

void PageWriter::empty(int n) {
    print_empty_lines(m, n);
}

void PageWriter::code_line(int k) {
    print_code_line(m, codes, k);
}

bool PageWriter::hp() const {
    return hp_printer(cv.printer_type);
}

std::string PageWriter::title_indent(int plain, int wide) const {
    return blanks(title_run(plain, wide).n);
}

void PageWriter::page_footer() {
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
}

void PageWriter::close_page(int last_count) {
    // The + 1 includes the line at the counter itself: counter 50 and last_count 55 give 6 empty
    // lines, counter 56 gives none.
    empty(last_count - counter + 1);
    page_footer();
}

void PageWriter::end_form() {
    if (printer_is(cv.printer_type, "CANNONLR")) code_line(code::end_of_form);
}

}  // namespace fd
