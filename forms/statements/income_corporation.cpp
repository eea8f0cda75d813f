#include "forms/statements/income_corporation.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

namespace f = rec::in3;

// A name part for the declaration: an empty one ("NONE") still keeps its place as a blank.
std::string name_part(const Record& b, int field) {
    const std::string v = b.field(field);
    return is_none(v) ? " " : rtrim(v);
}

void print_title(PageWriter& w, TextIn& texts) {
    w.line(w.title_indent(13, 19) + texts.read_line(), 4);
    w.line(w.title_indent(10, 16) + texts.read_line());
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.empty(6);
}

// The method follows the caption on its line; a second one takes a line of its own.
void print_method(PageWriter& w, TextIn& texts, const Record& in) {
    w.line(texts.read_line(), 7);
    w.text(texts.read_line());
    if (in.field(f::cash_basis) == "X") w.line(" cash basis.");
    if (in.field(f::accrual) == "X") w.line(" accrual method.");
    w.empty(5);
}

// One reporting period after its three caption lines: its dates, then `amounts` captions each
// with its amount.
void print_period(PageWriter& w, TextIn& texts, const Record& in, int begin, int first_amount,
                  int amounts) {
    for (int i = 0; i < 3; ++i) w.line(texts.read_line(), 2);
    w.empty(3);
    w.line_of(blank_run(20), "Beginning date > ", in.field_view(begin), "    Ending date > ",
              in.field_view(begin + 1));
    w.empty(7);
    for (int k = first_amount; k < first_amount + amounts; ++k) {
        w.line_of(texts.next_line(), " ", in.field_view(k));
        w.empty(4);
    }
    w.empty(8);
}

// The corporation's or the partnership's declaration; an individual's case has none.
void print_declaration(PageWriter& w, TextIn& texts, const Record& b) {
    namespace bsc = rec::bsc;
    const std::string signer = name_part(b, bsc::first_name) + " " +
                               name_part(b, bsc::middle_name) + " " + name_part(b, bsc::last_name);
    const std::string title = b.field(bsc::signer_title);
    if (b.field(bsc::corporation_public) == "X" || b.field(bsc::corporation_closely_held) == "X") {
        w.line(texts.read_line(), 6);
        w.line("I, " + signer + " the " + (is_none(title) ? std::string(18, '_') : rtrim(title)) +
                   " or an authorized agent of",
               2);
        w.line(texts.read_line(), 2);
        w.line(texts.read_line(), 2);
    } else if (b.field(bsc::partnership) == "X") {
        texts.skip_lines(3);
        w.line(texts.read_line(), 6);
        w.line("I, " + signer + ", " + rtrim(title) + " of the partnership named as ", 2);
        w.line(texts.read_line(), 2);
        w.line(texts.read_line(), 2);
    }
    w.empty(15);
}

void print_signature(PageWriter& w) {
    w.line("Executed on" + std::string(35, '_'), 15);
    w.line("Signature" + std::string(37, '_'), 35);
}

}  // namespace

void print_income_corporation(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Record in = read_first_record(m.files, cv.case_file(".IN3"), reclen::in3, in3_layout());
    const Record b = read_case_record(m.files, cv);
    TextIn texts(m.files, "INCCORP.OVL");
    print_business_caption(w, b);
    print_title(w, texts);
    print_method(w, texts, in);
    print_period(w, texts, in, f::first_begin, f::first_amounts, 4);
    print_period(w, texts, in, f::second_begin, f::second_amounts, 3);
    w.line(texts.read_line(), 10);
    print_declaration(w, texts, b);
    print_signature(w);
    w.page_footer();
    // This form resets the laser printer too after its page.
    if (printer_is(cv.printer_type, "HPLASRII")) {
        w.code_line(code::end_of_form);
    } else {
        w.end_form();
    }
}

}  // namespace fd
