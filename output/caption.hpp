#pragma once
// The case caption that several forms print alike: the court line with the comment, "IN RE:",
// the debtor's and the joint debtor's name lines in a box beside the case number, and the
// names the debtors used in the last six years.

#include <string>
#include <string_view>

#include "output/case_files.hpp"
#include "output/common_values.hpp"
#include "output/page_writer.hpp"

namespace fd {

struct InReCaption {
    std::string name_1;    // the debtor's name line, or the caption that replaces it
    std::string name_2;    // the joint debtor's name line, or the form's blanks for none
    std::string beside_1;  // printed beside the names (.BSC fields 3 and 28)
    std::string beside_2;
    std::string number;  // the case number as entered, 21 blanks for none
};

// Last, first and middle name from three consecutive fields: "LAST, FIRST MIDDLE".
std::string last_first_middle(const Record& bsc, int last_field);
// First, middle and last name from three consecutive fields (last, first, middle):
// "FIRST MIDDLE LAST".
std::string first_middle_last(const Record& bsc, int last_field);

// The caption from the case record; `no_joint` is what a form prints for a missing joint
// debtor's name line.
InReCaption in_re_caption(const Record& bsc, std::string_view no_joint);

// The court line to the "CASE NUMBER" line under the box; `court_gap` empty lines stand
// between the court lines and "IN RE:".
void print_in_re_caption(PageWriter& w, const InReCaption& c, int court_gap = 2);

// The income schedules' caption: the court line to the "CASE NUMBER" line; `gap` empty lines follow
// the comment and "IN RE:" (the individual schedule prints one, the others two).
void print_income_caption(PageWriter& w, const InReCaption& c, int gap);

// The caption of the business and the corporation schedules, which show no social security
// numbers, down to codes 4, 14 and 18 before their titles. Returns whether the case names a
// spouse (the spouse's name line is not blank).
bool print_business_caption(PageWriter& w, const Record& bsc);

// The first-page caption that the statement of intentions and the list of equity security
// holders print alike: the caption from the case record `bsc`, the debtor's and joint
// debtor's other names, ending with four empty lines.
void print_intent_caption(PageWriter& w, const Record& bsc);

// The court's district and state with a page text that starts in column 123, as the
// continuation headings print it: "PAGE 01", "PAGE  2"; or in `page_column` where a form
// places it elsewhere.
std::string district_page_line(const CommonValues& cv, std::string_view page,
                               int page_column = 123);

// The court lines that open a heading: the heading codes, the court with the form's name
// `gap` blanks after it, the comment, the district line with `page` in `page_column`, and the
// case number.
void print_court_lines(PageWriter& w, int gap, std::string_view form_name, std::string_view page,
                       int page_column = 123);

// Under a continuation heading's court lines: an empty line, the title after 36 blanks, the
// heading codes turned off and four empty lines.
void print_continuation_title(PageWriter& w, std::string_view title);

// The five lines of other names, debtor's beside joint debtor's, two empty lines after each;
// `no_joint_first` stands for a missing first name of the joint debtor's.
void print_other_names(PageWriter& w, const Record& bsc, std::string_view no_joint_first);
// The line that introduces the other names, code 11 on a line of its own, two empty lines,
// then the other names.
void print_other_names_under(PageWriter& w, std::string_view heading, const Record& bsc,
                             std::string_view no_joint_first);

}  // namespace fd
