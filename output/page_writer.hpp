#pragma once
// What a form prints with: the machine, the common values, the printer code table filled by
// the printer set-up, the page number and the line counter. The writer only holds that state
// and prints; each form keeps its own counting rules and decides where its pages end.

#include <string>
#include <string_view>

#include "output/common_values.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"
#include "platform/machine.hpp"

namespace fd {

struct PageWriter {
    Machine& m;
    const CommonValues& cv;
    PrinterCodes codes;
    // Preset as most forms preset them; only the matrix reads them.
    LayoutNumbers layout{50, 50, 35};
    int page = 1;
    int counter = 0;

    // Sets up the printer: sends its initialisation and fills the code table.
    PageWriter(Machine& machine, const CommonValues& values);
    PageWriter(Machine& machine, const CommonValues& values, const LayoutNumbers& preset);
    // For a printer its caller has set up already: takes the code table that set-up filled.
    PageWriter(Machine& machine, const CommonValues& values, const PrinterCodes& set_up);

    const std::string& code(int k) const { return codes.at(static_cast<std::size_t>(k)); }
    // The text followed by CR LF, then `empty_after` empty lines.
    void line(std::string_view text, int empty_after = 0);
    // The pieces one after another, then CR LF: each piece is a text or a CharRun (see
    // print_line_of).
    template <typename... Pieces>
    void line_of(const Pieces&... pieces) {
        print_line_of(m, pieces...);
    }
    // Bytes without a line end.
    void text(std::string_view bytes);
    void text(CharRun run) { print_run(m, run); }
    // n empty lines (none for n <= 0).
    void empty(int n);
    // Printer code k on a line of its own.
    void code_line(int k);

    // The laser and ink-jet printers, which take wider title indents.
    bool hp() const;
    // The blanks before a title: `plain` of them, `wide` on the laser and ink-jet printers;
    // as a run to print, or as a text to build a line of.
    CharRun title_run(int plain, int wide) const { return blank_run(hp() ? wide : plain); }
    std::string title_indent(int plain, int wide) const;

    // The seven lines that close a page, with the case's common values.
    void page_footer();
    // Empty lines for each count from the line counter up to `last_count`, then the footer.
    void close_page(int last_count);
    // After the last page: code 6 on the printer types that take it.
    void end_form();
};

}  // namespace fd
