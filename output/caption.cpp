/*
 * Lays out the caption and heading blocks of a form on a PageWriter. Values from the case record
 * are first gathered in an InReCaption, where a caller may still change them, and are then printed
 * between counted runs of blanks that keep the columns aligned. Printer codes carry over from one
 * function to the next: the names box ends with `caption_on` as the last code sent, and
 * print_court_lines sends no `heading_off`, so whatever is printed afterwards has to send the
 * closing code.
 */
#include "output/caption.hpp"

#include "output/print.hpp"

namespace fd {

namespace field = rec::bsc;

// Each field is trimmed before joining, so stored padding does not land between the names: "SMITH
// ", "JOHN  " and "Q " give "SMITH, JOHN Q". The separators are added even when a field is blank.
std::string last_first_middle(const Record& bsc, int last_field) {
    return rtrim(bsc.field(last_field)) + ", " + rtrim(bsc.field(last_field + 1)) + " " +
           rtrim(bsc.field(last_field + 2));
}

std::string first_middle_last(const Record& bsc, int last_field) {
    return rtrim(bsc.field(last_field + 1)) + " " + rtrim(bsc.field(last_field + 2)) + " " +
           rtrim(bsc.field(last_field));
}

InReCaption in_re_caption(const Record& bsc, std::string_view no_joint) {
    InReCaption c;
    const std::string caption = bsc.field(field::caption);
    c.name_1 = is_none(caption) ? last_first_middle(bsc, field::last_name) : caption;
    c.name_2 = last_first_middle(bsc, field::joint_last_name);
    // The joined line starts with the last name, so a last name of "NONE" gives "NONE, " and the
    // four-character test still finds it.
    if (is_none(c.name_2)) c.name_2 = std::string(no_joint);
    c.beside_1 = bsc.field(field::ssn);
    c.beside_2 = bsc.field(field::joint_ssn);
    if (is_none(c.beside_2)) c.beside_2 = blanks(11);
    const std::string entered = bsc.field(field::case_number);
    c.number = is_none(entered) ? blanks(21) : entered;
    return c;
}

namespace {

// Leaves `heading_on` as the last code sent. Both callers send `heading_off`, one after the
// comment line and the other before it.
void print_court_line(PageWriter& w) {
    w.line_of(w.code(code::heading_start), w.code(code::heading_on),
              "UNITED STATES BANKRUPTCY COURT FOR THE ", w.cv.district, " DISTRICT OF ",
              w.cv.state);
}

// A name line with the vertical line of the caption box after it. A name longer than 60
// characters is printed whole and pushes the line to the right.
void print_boxed_name_line(PageWriter& w, const std::string& name, const std::string& beside) {
    w.line_of(name, blank_run(60 - static_cast<int>(name.size())), beside, "  ",
              w.code(code::vertical));
}

// "IN RE:" and the names in their box beside the case number, down to "CASE NUMBER"; the case
// number stands `number_indent` blanks and the box's line from the left.
void print_names_box(PageWriter& w, const InReCaption& c, int gap, int number_indent) {
    w.code_line(code::caption_on);
    w.line("IN RE:");
    w.empty(gap);
    w.code_line(code::caption_off);
    print_boxed_name_line(w, c.name_1, c.beside_1);
    w.empty(1);
    w.line_of(blank_run(number_indent), w.code(code::vertical), blank_run(30), c.number);
    print_boxed_name_line(w, c.name_2, c.beside_2);
    // The code closes the underscore line so that it is already on for the "CASE NUMBER" line; the
    // caller has to turn it off.
    w.line_of(blank_run(100), CharRun{'_', 28}, w.code(code::caption_on));
    w.empty(2);
    w.line_of(blank_run(100), "        CASE NUMBER");
}

}  // namespace

void print_in_re_caption(PageWriter& w, const InReCaption& c, int court_gap) {
    print_court_line(w);
    w.line_of(blank_run(75), w.cv.comment);
    w.code_line(code::heading_off);
    w.empty(court_gap);
    // The line between the two names must put its vertical line under theirs, which follows 60
    // characters of name, the text beside it and 2 blanks: with 11 characters beside, 60 + 11 + 2
    // = 73.
    print_names_box(w, c, 2, static_cast<int>(c.beside_2.size()) + 62);
}

void print_income_caption(PageWriter& w, const InReCaption& c, int gap) {
    print_court_line(w);
    w.code_line(code::heading_off);
    w.line_of(blank_run(75), w.cv.comment);
    w.empty(gap);
    print_names_box(w, c, gap, 73);
}

bool print_business_caption(PageWriter& w, const Record& bsc) {
    InReCaption c = in_re_caption(bsc, blanks(4));
    // Eleven blanks instead of the numbers keep the vertical lines at the fixed indent of 73 that
    // print_income_caption passes on.
    c.beside_1 = c.beside_2 = blanks(11);
    print_income_caption(w, c, 2);
    w.empty(2);
    w.code_line(code::caption_off);
    w.code_line(code::title_on);
    w.code_line(code::heading_on);
    // A joint name line holds at least its comma, so it cannot equal the blanks. The count must
    // stay the same as in the call of in_re_caption above.
    return c.name_2 != blanks(4);
}

// The 18 is 13 characters of " DISTRICT OF ", 4 blanks and 1 because columns count from 1. For
// "NORTHERN" and "TEXAS" with column 123 the gap is 123 - 18 - 5 - 8 = 92, which puts 122
// characters before the page text.
std::string district_page_line(const CommonValues& cv, std::string_view page, int page_column) {
    // " DISTRICT OF " and the four blanks after the state stand before the gap.
    const int gap =
        page_column - 18 - static_cast<int>(cv.state.size()) - static_cast<int>(cv.district.size());
    // When long names make the gap zero or negative, blanks() gives nothing and the page text
    // follows the four blanks directly, right of its column.
    return cv.district + " DISTRICT OF " + cv.state + "    " + blanks(gap) + std::string(page);
}

void print_court_lines(PageWriter& w, int gap, std::string_view form_name, std::string_view page,
                       int page_column) {
    w.line_of(w.code(code::heading_start), w.code(code::heading_on),
              "UNITED STATES BANKRUPTCY COURT", blank_run(gap), form_name);
    w.line_of(blank_run(50), w.cv.comment);
    w.empty(1);
    w.line(district_page_line(w.cv, page, page_column));
    w.empty(2);
    w.line(w.cv.case_number);
}

void print_continuation_title(PageWriter& w, std::string_view title) {
    w.empty(1);
    w.line_of(blank_run(36), title);
    w.code_line(code::heading_off);
    w.empty(4);
}

void print_other_names(PageWriter& w, const Record& bsc, std::string_view no_joint_first) {
    for (int i = 0; i < 5; ++i) {
        const std::string_view own = bsc.field_view(field::other_names + i);
        const std::string_view joint = bsc.field_view(field::joint_other_names + i);
        // A missing name: on the first line "NONE" and blanks (the joint debtor's as the form
        // gives it), on the others 50 blanks.
        const bool own_none = is_none(own), joint_none = is_none(joint);
        if (i == 0) {
            // "NONE" and 46 blanks make 50 characters, the width a missing name takes on the later
            // lines, so the joint debtor's column stays in place.
            w.line_of(own_none ? "NONE" : own, blank_run(own_none ? 46 : 0), "  ",
                      joint_none ? no_joint_first : joint);
        } else {
            w.line_of(own_none ? "" : own, blank_run(own_none ? 50 : 0), "  ",
                      joint_none ? "" : joint, blank_run(joint_none ? 50 : 0));
        }
        w.empty(2);
    }
}

void print_other_names_under(PageWriter& w, std::string_view heading, const Record& bsc,
                             std::string_view no_joint_first) {
    w.line(heading);
    w.code_line(code::caption_off);
    w.empty(2);
    print_other_names(w, bsc, no_joint_first);
}

void print_intent_caption(PageWriter& w, const Record& bsc) {
    // The caption ends with `caption_on`, so the line introducing the other names is printed under
    // that code before print_other_names_under turns it off.
    print_in_re_caption(w, in_re_caption(bsc, blanks(5)));
    w.empty(2);
    print_other_names_under(w, "Other names used by petitioner(s) within the last 6 years.  ", bsc,
                            blanks(10));
    w.empty(4);
}

}  // namespace fd
