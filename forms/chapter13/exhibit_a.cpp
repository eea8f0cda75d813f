#include "forms/chapter13/exhibit_a.hpp"

#include <array>
#include <string>
#include <vector>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"
#include "platform/run_time_error.hpp"

namespace fd {

namespace {

namespace f = rec::exa;

// A list of name entries of three fields each: present entries joined by single blanks, the
// others empty; a list without any entry reads "NONE" on its first line.
std::vector<std::string> name_list(const Record& exa, int first_field, int entries) {
    std::vector<std::string> list;
    bool any = false;
    for (int k = 0; k < entries; ++k) {
        const int e = first_field + 3 * k;
        if (is_none(exa.field(e))) {
            list.emplace_back();
            continue;
        }
        any = true;
        list.push_back(rtrim(exa.field(e)) + " " + rtrim(exa.field(e + 1)) + " " +
                       rtrim(exa.field(e + 2)));
    }
    if (!any) list.front() = "NONE";
    return list;
}

// The exhibit's answers are its substance: without them there is nothing to print.
Record read_exhibit(Machine& m, const CommonValues& cv) {
    const RandomFile file(m.files, cv.case_file(".EXA"), reclen::exa);
    if (file.records() < 1) raise(err::input_past_end);
    return read_record(file, 1, exa_table());
}

// A continuation line of a long answer, under the answer's first line.
void print_continuation(PageWriter& w, std::string_view value) {
    if (is_none(value)) {
        w.empty(1);
    } else {
        w.line_of(blank_run(48), value);
    }
}

// The next two lines of the form text over a list of names.
void print_headed_list(PageWriter& w, TextIn& text, const std::vector<std::string>& list) {
    w.line(text.next_line(), 2);
    w.line(text.next_line(), 4);
    for (const auto& entry : list) {
        w.line_of(blank_run(3), entry);
        w.empty(3);
    }
}

// The caption with the places beside the names left blank, as this page has it.
void print_caption(PageWriter& w, const Record& bsc) {
    InReCaption caption = in_re_caption(bsc, blanks(4));
    caption.beside_1 = caption.beside_2 = blanks(11);
    print_in_re_caption(w, caption, 0);
    w.empty(2);
    print_other_names_under(w, "Debtor (include here all names used by Debtor within last 6 years)",
                            bsc, blanks(4));
    w.empty(2);
    w.code_line(code::caption_on);
}

void print_title(PageWriter& w, TextIn& text, const Record& bsc) {
    w.line(text.next_line(), 1);
    w.line(text.next_line(), 5);
    w.line_of(w.code(code::caption_off), w.code(code::heading_on), w.code(code::title_on),
              w.title_run(26, 32), text.next_line(), w.code(code::title_off),
              w.code(code::heading_off));
    w.empty(5);
    w.line_of(text.next_line(), " ", rtrim_view(bsc.field_view(rec::bsc::tax_id)), ".");
    w.empty(4);
    w.line(text.next_line(), 2);
}

// A line of the form text followed by its answer, then `empty_after` empty lines.
template <typename... Answer>
void print_answer(PageWriter& w, TextIn& text, int empty_after, const Answer&... answer) {
    w.line_of(text.next_line(), " ", answer...);
    w.empty(empty_after);
}

// Text lines 6 to 19 with their answers.
void print_answers(PageWriter& w, TextIn& text, const Record& exa) {
    const auto field = [&exa](int k) { return exa.field_view(k); };
    print_answer(w, text, 6, rtrim_view(field(f::line_6)), ".");
    print_answer(w, text, 6, rtrim_view(field(f::line_7)), ".");
    print_answer(w, text, 3, field(f::line_8));
    for (int n = 9; n <= 10; ++n) w.line(text.next_line(), 2);
    // Lines 11 to 17 carry the six pairs; line 15 carries none and has one empty line less.
    int pair_field = f::first_pair;
    for (int n = 11; n <= 17; ++n) {
        if (n == 15) {
            w.line(text.next_line(), 2);
            continue;
        }
        print_answer(w, text, 3, field(pair_field), "      ", field(pair_field + 1));
        pair_field += 2;
    }
    print_answer(w, text, 2, field(f::line_18));
    print_continuation(w, field(f::line_18 + 1));
    w.empty(2);
    print_continuation(w, field(f::line_18 + 2));
    w.empty(6);
    print_answer(w, text, 2, field(f::line_19));
    print_continuation(w, field(f::line_19 + 1));
    w.empty(6);
}

}  // namespace

void print_exhibit_a(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Record exa = read_exhibit(m, cv);
    const Record bsc = read_case_record(m.files, cv);
    const std::vector<std::string> first_list = name_list(exa, f::first_list, 4);
    const std::vector<std::string> second_list = name_list(exa, f::second_list, 5);
    TextIn text(m.files, "EXHAPRNT.OVL");

    print_caption(w, bsc);
    print_title(w, text, bsc);
    print_answers(w, text, exa);
    print_headed_list(w, text, first_list);
    w.empty(4);
    print_headed_list(w, text, second_list);
    w.empty(40);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
