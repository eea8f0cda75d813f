/*
 * Prints a one-page form from the case record: the caption, a fixed statement about the list of
 * creditors, and the lines for date and signatures. The record is read once and serves twice, for
 * the caption and for deciding whether a joint debtor signs.
 */
#include "forms/creditors/verification.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"

namespace fd {

namespace {

// The caption with the places beside the names left blank, as this page has it.
void print_heading(PageWriter& w, const Record& bsc) {
    InReCaption caption = in_re_caption(bsc, blanks(4));
    // This must follow in_re_caption, because it replaces whatever that call put in the two
    // places.
    caption.beside_1 = caption.beside_2 = blanks(11);
    print_in_re_caption(w, caption);
    w.empty(2);
    w.line(w.code(code::caption_off) + w.code(code::title_on) + w.code(code::heading_on), 20);
    w.line(w.title_indent(14, 20) + "VERIFICATION OF CREDITOR MATRIX" + w.code(code::heading_off) +
               w.code(code::title_off),
           20);
}

void print_verification_text(PageWriter& w) {
    w.line(
        "    The above named Debtor(s) hereby verifies that the attached list of creditors "
        "is true and correct to the best of",
        4);
    w.line("my(our) knowledge and belief.", 20);
}

void print_signatures(PageWriter& w, bool joint) {
    w.line("Date:___________________________________________", 20);
    w.line("Debtor _____________________________________________________", 20);
    if (joint) {
        w.line("Joint Debtor_______________________________________________");
    } else {
        // One empty line stands in for the joint debtor's line, so what follows starts at the same
        // height either way.
        w.empty(1);
    }
}

}  // namespace

void print_verification(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Record bsc = read_case_record(m.files, cv);
    print_heading(w, bsc);
    print_verification_text(w);
    print_signatures(w, is_joint(bsc));
    w.empty(85);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
