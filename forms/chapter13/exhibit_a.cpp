#include "forms/chapter13/exhibit_a.hpp"

#include <array>
#include <string>
#include <vector>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"
#include "platform/run_time_error.hpp"

namespace fd {

namespace {

namespace field {
constexpr int line_6 = 3, line_7 = 4, line_8 = 5, first_pair = 6, line_18 = 18, line_19 = 21,
              first_list = 23, second_list = 35;
constexpr int tax_id = 6;  // .BSC
}  // namespace field

constexpr int input_past_end = 62;

// A list of name entries of three fields each: present entries joined by single blanks, the
// others empty; a list without any entry reads "NONE" on its first line.
std::vector<std::string> name_list(const Record& exa, int first_field, int entries) {
    std::vector<std::string> list;
    bool any = false;
    for (int k = 0; k < entries; ++k) {
        const int f = first_field + 3 * k;
        if (is_none(exa.field(f))) {
            list.emplace_back();
            continue;
        }
        any = true;
        list.push_back(rtrim(exa.field(f)) + " " + rtrim(exa.field(f + 1)) + " " +
                       rtrim(exa.field(f + 2)));
    }
    if (!any) list.front() = "NONE";
    return list;
}

// A continuation line of a long answer, under the answer's first line.
void print_continuation(Machine& m, const std::string& value) {
    if (is_none(value)) {
        print_empty_lines(m, 1);
    } else {
        print_line(m, blanks(48) + value);
    }
}

// The next two lines of the form text over a list of names.
void print_headed_list(Machine& m, TextIn& text, const std::vector<std::string>& list) {
    print_line(m, text.read_line());
    print_empty_lines(m, 2);
    print_line(m, text.read_line());
    print_empty_lines(m, 4);
    for (const auto& entry : list) {
        print_line(m, blanks(3) + entry);
        print_empty_lines(m, 3);
    }
}

}  // namespace

void print_exhibit_a(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    Record exa;
    {
        const RandomFile file(m.files, cv.case_file(".EXA"), reclen::exa);
        // The exhibit's answers are its substance: without them there is nothing to print.
        if (file.records() < 1) throw RuntimeError{input_past_end};
        exa = read_record(file, 1, exa_table());
    }
    Record bsc;
    bsc = read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table());
    const std::vector<std::string> first_list = name_list(exa, field::first_list, 4);
    const std::vector<std::string> second_list = name_list(exa, field::second_list, 5);

    InReCaption caption = in_re_caption(bsc, blanks(4));
    // This page leaves the places beside the names blank.
    caption.beside_1 = caption.beside_2 = blanks(11);

    TextIn text(m.files, "EXHAPRNT.OVL");

    print_in_re_caption(m, codes, cv, caption, 0);
    print_empty_lines(m, 2);
    print_line(m, "Debtor (include here all names used by Debtor within last 6 years)");
    print_code_line(m, codes, code::caption_off);
    print_empty_lines(m, 2);
    print_other_names(m, bsc, blanks(4));
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_on);

    print_line(m, text.read_line());
    print_empty_lines(m, 1);
    print_line(m, text.read_line());
    print_empty_lines(m, 5);
    const bool wide_title = hp_printer(cv.printer_type);
    print_line(m, codes[code::caption_off] + codes[code::heading_on] + codes[code::title_on] +
                      blanks(wide_title ? 32 : 26) + text.read_line() + codes[code::title_off] +
                      codes[code::heading_off]);
    print_empty_lines(m, 5);
    print_line(m, text.read_line() + " " + rtrim(bsc.field(field::tax_id)) + ".");
    print_empty_lines(m, 4);
    print_line(m, text.read_line());
    print_empty_lines(m, 2);
    print_line(m, text.read_line() + " " + rtrim(exa.field(field::line_6)) + ".");
    print_empty_lines(m, 6);
    print_line(m, text.read_line() + " " + rtrim(exa.field(field::line_7)) + ".");
    print_empty_lines(m, 6);
    print_line(m, text.read_line() + " " + exa.field(field::line_8));
    print_empty_lines(m, 3);
    for (int n = 9; n <= 10; ++n) {
        print_line(m, text.read_line());
        print_empty_lines(m, 2);
    }
    // Lines 11 to 17 carry the six pairs; line 15 carries none and has one empty line less.
    int pair_field = field::first_pair;
    for (int n = 11; n <= 17; ++n) {
        if (n == 15) {
            print_line(m, text.read_line());
            print_empty_lines(m, 2);
            continue;
        }
        print_line(m, text.read_line() + " " + exa.field(pair_field) + "      " +
                          exa.field(pair_field + 1));
        print_empty_lines(m, 3);
        pair_field += 2;
    }
    print_line(m, text.read_line() + " " + exa.field(field::line_18));
    print_empty_lines(m, 2);
    print_continuation(m, exa.field(field::line_18 + 1));
    print_empty_lines(m, 2);
    print_continuation(m, exa.field(field::line_18 + 2));
    print_empty_lines(m, 6);
    print_line(m, text.read_line() + " " + exa.field(field::line_19));
    print_empty_lines(m, 2);
    print_continuation(m, exa.field(field::line_19 + 1));
    print_empty_lines(m, 6);
    print_headed_list(m, text, first_list);
    print_empty_lines(m, 4);
    print_headed_list(m, text, second_list);

    print_empty_lines(m, 40);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
