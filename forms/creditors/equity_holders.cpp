/*
 * Lists the holders in the case's .ESH file, one entry each, under a caption built from the case
 * record. The first heading sets the page number and line counter kept in the PageWriter; each
 * holder printed raises the counter, and the one that reaches the break count closes the page and
 * starts a continuation page. The last page stays open until the entry point closes it.
 */
#include "forms/creditors/equity_holders.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

// The form's own count of the lines on a page: what the first-page and the continuation
// headings count for, whatever they print, and where a page ends.
constexpr int first_page_count = 45, continuation_count = 1, page_end_count = 220,
              break_count = 215, lines_per_holder = 4, empty_list_count = 22;

// The rules of this list send code 21 whole, not only its first character.
void print_first_heading(PageWriter& w, const Record& bsc) {
    print_intent_caption(w, bsc);
    w.line(w.code(code::heading_on) + w.code(code::title_on) + w.title_indent(18, 24) +
           "LIST OF EQUITY SECURITY HOLDERS");
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.code_line(code::caption_on);
    w.line(code_repeated(w.codes, code::horizontal, 132), 1);
    w.line("Registered name of holder of security" + blanks(80) + "Kind of ", 1);
    w.line("Last known address or place of business" + blanks(61) + "Class     Number interest", 1);
    w.line(code_repeated(w.codes, code::horizontal, 132), 1);
    w.code_line(code::caption_off);
    w.page = 1;
    w.counter = first_page_count;
}

void print_continuation_heading(PageWriter& w) {
    print_court_lines(w, 76, "EQUITY SECURITY HOLDERS", "PAGE " + number_text(Decimal(w.page)));
    print_continuation_title(w, "               LIST OF EQUITY SECURITY HOLDERS");
    w.line(code_repeated(w.codes, code::horizontal, 133), 5);
    w.counter = continuation_count;
}

// A part that is "NONE" becomes empty and any other loses its trailing blanks, so the two address
// lines join with one blank between them before they are padded to 60.
std::string address_part(const Record& holder, int k) {
    const std::string text = holder.field(k);
    return is_none(text) ? std::string() : rtrim(text);
}

void print_holder(PageWriter& w, const Record& holder) {
    namespace f = rec::esh;
    const std::string address =
        pad(address_part(holder, f::address_1) + " " + address_part(holder, f::address_2), 60);
    w.line(holder.field(f::name) + " " + address + " " + holder.field(f::holder_class) + " " +
               holder.field(f::number) + "   " + holder.field(f::kind),
           3);
    w.counter += lines_per_holder;
    // The first page breaks after 43 holders (45 + 43 * 4 = 217), a continuation page after 54 (1
    // + 54 * 4 = 217).
    if (w.counter >= break_count) {
        w.close_page(page_end_count);
        // The number goes up before the heading is printed, because the heading shows it; the
        // heading then resets the counter.
        ++w.page;
        print_continuation_heading(w);
    }
}

void print_empty_list(PageWriter& w) {
    for (int i = 0; i < 5; ++i) w.line(" ");
    w.line("THERE ARE NO EQUITY SECURITY HOLDERS");
    for (int i = 0; i < 10; ++i) w.line(" ");
    w.counter += empty_list_count;
}

void print_holders(PageWriter& w, const RandomFile& esh) {
    // The count is tested before record 1 is read, so nothing is read from an empty file.
    const long holders = esh.records();
    // A first record named "NONE" says there are no holders at all.
    if (holders == 0 || is_none(read_record(esh, 1, esh_layout()).field(rec::esh::name))) {
        print_empty_list(w);
        return;
    }
    Record holder;
    for (long r = 1; r <= holders; ++r) {
        holder.read(esh, r, esh_layout());
        // A "NONE" further down drops only that record, which then adds nothing to the counter.
        if (!is_none(holder.field_view(rec::esh::name))) print_holder(w, holder);
    }
}

}  // namespace

void print_equity_holders(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    print_first_heading(w, read_case_record(m.files, cv));
    const RandomFile esh(m.files, cv.case_file(".ESH"), reclen::esh);
    print_holders(w, esh);
    w.close_page(page_end_count);
    w.end_form();
}

}  // namespace fd
