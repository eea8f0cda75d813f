/*
 * Lays out a boxed form line by line, with frame rows and rules between lines of captions, values
 * and check boxes. The work has two stages that share one set of petition values: the first
 * rewrites names and addresses in the working copy, and the second only reads them and prints. The
 * first must have run before the second, as it fills the debtor and joint-debtor lines and joins
 * city, state and zip code in one field. While printing, a small bundle of writer, values and
 * ready-made frame strings is handed from section to section, and the sections run from the top of
 * the page to the bottom.
 */
#include "forms/petition/cover_sheet.hpp"

#include <string>
#include <utility>

#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace field = rec::bsc;

// The size is made signed because callers subtract it from a column width. For a text of 70
// characters, 67 - 70 gives -3, where unsigned arithmetic would give a huge blank count.
int length(std::string_view s) {
    return static_cast<int>(s.size());
}

// "LAST, FIRST MIDDLE" from three consecutive fields.
std::string name_line(const PetitionValues& v, int last) {
    // The comma and the blank are added even when a part is empty. A joint last name of NONE thus
    // gives a line that begins with "NONE,", which prepare_names_and_addresses then shortens.
    return text_of(rtrim_view(working_text(v, last)), ", ", rtrim_view(working_text(v, last + 1)),
                   " ", rtrim_view(working_text(v, last + 2)));
}

// A city line: city, state and zip code, right-trimmed, one blank between.
std::string city_line(const PetitionValues& v, int city) {
    return text_of(rtrim_view(working_text(v, city)), " ", rtrim_view(working_text(v, city + 1)),
                   " ", rtrim_view(working_text(v, city + 2)));
}

// The frame rows and rules, built once before the sheet is printed.
struct Frame {
    // Each rule belongs to the rows next to it: its tees must fall in the columns where those rows
    // have their bars. All strings come to 132 columns, not counting the control codes at the
    // start of the top line.
    std::string top, row_a, rule_a, row_b, rule_b, row_c, rule_c, row_d, rule_d, row_e, row_f,
        bottom, separator;
};

Frame build_frame(const PrinterCodes& c) {
    const std::string& v = c[code::vertical];
    // Captures the printer codes by reference, so it is usable only while c exists, which holds
    // inside this function.
    auto h = [&](int n) { return rule_run(c, code::horizontal, n); };
    Frame f;
    // The top line also carries the codes that start the boxed form and the heading type, so it
    // has to be the first line sent. The closing line in print_cover_sheet sends the matching
    // boxed_form_end.
    f.top = text_of(c[code::boxed_form_start], c[code::heading_start], c[code::upper_left], h(102),
                    c[code::tee_down], h(27), c[code::upper_right]);
    f.row_a = text_of(v, blank_run(102), v, blank_run(27), v);
    // The tee comes after 1 + 102 columns, in column 104, and so meets the middle bar of row A
    // from below. Changing a width in a row means changing it in its rules too.
    f.rule_a = text_of(c[code::left_tee], h(102), c[code::tee_up], h(27), c[code::right_tee]);
    f.row_b = text_of(v, blank_run(130), v);
    f.rule_b = text_of(c[code::left_tee], h(66), c[code::tee_down], h(63), c[code::right_tee]);
    // The middle bar stands in column 68. Two-column lines start their right text in column 69,
    // just past it.
    f.row_c = text_of(v, blank_run(66), v, blank_run(63), v);
    f.rule_c = text_of(c[code::left_tee], h(99), c[code::tee_down], h(30), c[code::right_tee]);
    f.row_d = text_of(v, blank_run(99), v, blank_run(30), v);
    // This rule closes row D and opens row E. The two downward tees, in columns 39 and 77, start
    // the bars of row E, and the upward tee in column 101 ends the bar of row D. The widths add up
    // as 37 + 37 + 23 + 30 plus five line characters, which is 132.
    f.rule_d = text_of(c[code::left_tee], h(37), c[code::tee_down], h(37), c[code::tee_down], h(23),
                       c[code::tee_up], h(30), c[code::right_tee]);
    f.row_e = text_of(v, blank_run(37), v, blank_run(37), v, blank_run(54), v);
    // Bars in columns 32 and 73 part the date, the attorney's name and the signature; the bottom
    // line has its tees in the same columns.
    f.row_f = text_of(v, blank_run(30), v, blank_run(40), v, blank_run(58), v);
    f.bottom = text_of(c[code::lower_left], h(30), c[code::tee_up], h(40), c[code::tee_up], h(58),
                       c[code::lower_right]);
    f.separator = text_of(rule_run(c, code::separator, 132));
    return f;
}

// What every line of the sheet needs: the printer, the prepared values and the frame.
struct Sheet {
    // The writer and the values are references and must outlive the sheet, while the frame is held
    // by value.
    PageWriter& w;
    const PetitionValues& v;
    Frame f;
};

std::string_view fld(const Sheet& s, int k) {
    return working_text(s.v, k);
}
// The comparison is exact: a small "x" or an "X" with a blank after it does not count as set.
bool is(const Sheet& s, int k, std::string_view flag) {
    return fld(s, k) == flag;
}
const std::string& mark(const Sheet& s, bool on) {
    return s.w.code(on ? code::marked_box : code::empty_box);
}

// A check box as a piece of a line: its mark between brackets.
struct Box {
    // Only a view of the mark is kept, so the text behind it must last until the line is printed.
    // An empty view is allowed and prints as "[]".
    std::string_view mark;
};
// This overload lets a Box stand among the other pieces handed to line_of. The brackets are sent
// apart from the mark because the mark is a printer code, not plain text.
void print_piece(Machine& m, Box b) {
    m.printer.send("[");
    m.printer.send(b.mark);
    m.printer.send("]");
}
Box box(const Sheet& s, int k) {
    return {mark(s, is(s, k, "X"))};
}

// A line with the right text in column 69. A left text too long for that is followed by the
// right text directly.
void two_column(Sheet& s, std::string_view left, std::string_view right) {
    // One leading blank plus 67 columns puts the right text in column 69. A left text of 20
    // characters is followed by 47 blanks: 1 + 20 + 47 = 68.
    s.w.line_of(" ", left, blank_run(67 - length(left)), right);
}

template <typename... Pieces>
void caption(Sheet& s, const Pieces&... pieces) {
    // The type is switched on and off within the same line, so the frame rows that follow are not
    // affected.
    s.w.line_of(s.w.code(code::caption_on), pieces..., s.w.code(code::caption_off));
}
template <typename... Pieces>
void heading(Sheet& s, const Pieces&... pieces) {
    s.w.line_of(s.w.code(code::heading_on), pieces..., s.w.code(code::heading_off));
}
void rows_c(Sheet& s, int n) {
    for (int i = 0; i < n; ++i) s.w.line(s.f.row_c);
}
void rows_b(Sheet& s, int n) {
    for (int i = 0; i < n; ++i) s.w.line(s.f.row_b);
}
// row C, empty line, row C: the spacing between most lines of the sheet.
void gap_c(Sheet& s) {
    s.w.line(s.f.row_c);
    s.w.empty(1);
    s.w.line(s.f.row_c);
}
void range_labels(Sheet& s) {
    // The blanks here and in range_boxes are tuned to each other. With a mark taking one column,
    // the label "0" stands in column 72 and its box covers columns 71 to 73. A changed label width
    // has to be balanced in both functions.
    s.w.line_of(blank_run(5), "Under-50", blank_run(4), "50-99", blank_run(4), "100-499",
                blank_run(4), "500-999", blank_run(4), "1000-OVER", blank_run(14), "0",
                blank_run(4), "01-19", blank_run(4), "20-99", blank_run(4), "100-999", blank_run(4),
                "1000-OVER");
}
void range_boxes(Sheet& s, int dollars, int people) {
    // Both arguments are the first of five neighbouring fields, in the order of the labels from
    // left to right. Passing any other starting field would shift the marks against their ranges.
    s.w.line_of(blank_run(6), box(s, dollars), blank_run(8), box(s, dollars + 1), blank_run(7),
                box(s, dollars + 2), blank_run(8), box(s, dollars + 3), blank_run(9),
                box(s, dollars + 4), blank_run(17), box(s, people), blank_run(4),
                box(s, people + 1), blank_run(6), box(s, people + 2), blank_run(7),
                box(s, people + 3), blank_run(9), box(s, people + 4));
}

// A caption over the range labels and the boxes of the dollar and the people ranges.
void range_section(Sheet& s, std::string_view left, std::string_view right, int dollars,
                   int people) {
    caption(s, left, blank_run(16), right);
    gap_c(s);
    range_labels(s);
    gap_c(s);
    range_boxes(s, dollars, people);
    rows_c(s, 2);
}

void print_title(Sheet& s) {
    s.w.line(s.f.top);
    caption(s, blank_run(104), "CASE NUMBER  Court use only");
    s.w.empty(1);
    s.w.line(s.f.row_a);
    s.w.empty(1);
    const std::string& bar = s.w.code(code::vertical);
    const std::string& title_on = s.w.code(code::title_on);
    const std::string& title_off = s.w.code(code::title_off);
    constexpr std::string_view title = "      BANKRUPTCY PETITION COVER SHEET";
    // An HP printer gets the case number placed by blanks alone, after 45 of them. Other printers
    // get 28 blanks and then the middle and right bars within this line.
    if (s.w.hp()) {
        s.w.line_of(bar, title_on, title, title_off, blank_run(45), fld(s, field::case_number),
                    blank_run(2));
    } else {
        s.w.line_of(bar, title_on, title, title_off, blank_run(28), bar, blank_run(4),
                    fld(s, field::case_number), blank_run(2), bar);
    }
    s.w.empty(1);
    s.w.line(s.f.row_a);
    s.w.empty(1);
    s.w.line(s.f.rule_a);
    s.w.empty(1);
    s.w.line(s.f.row_b);
    s.w.empty(1);
    s.w.line(s.f.row_b);
    s.w.line(s.f.rule_b);
}

void print_names(Sheet& s) {
    caption(s, " NAME OF DEBTOR (Last, First, Middle) ", blank_run(28),
            "  NAME OF JOINT DEBTOR (Spouse) (Last, First, Middle)");
    gap_c(s);
    s.w.line(s.f.row_c);
    two_column(s, s.v.debtor_line, s.v.joint_line);
    gap_c(s);
    s.w.line(s.f.rule_b);

    caption(s, " ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE", blank_run(16),
            "ALL OTHER NAMES, INCLUDING TRADE NAMES, USED BY THE");
    rows_c(s, 1);
    caption(s, " DEBTOR IN THE LAST 6 YEARS                         ", blank_run(16),
            "JOINT DEBTOR IN THE LAST 6 YEARS");
    rows_c(s, 3);
    // The joint debtor's fields lie at a fixed distance from the debtor's, so one index serves
    // both columns. Each pass prints one of the five names of each debtor.
    for (int k = field::other_names; k < field::other_names + 5; ++k) {
        two_column(s, fld(s, k), fld(s, k + field::joint_offset));
        rows_c(s, 2);
    }
    s.w.line(s.f.rule_b);

    caption(s, " SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.   ", blank_run(16),
            "SOCIAL SECURITY NO. AND/OR EMPLOYER'S TAX ID NO.");
    rows_c(s, 3);
    const std::string_view ssn = fld(s, field::ssn);
    const std::string_view tax_id = fld(s, field::tax_id);
    // Both branches bring the joint number to column 69. Without a tax number the single blank
    // after the first number is taken off the padding. With an 11-character number and a
    // 10-character tax number, the padding is 67 - 11 - 3 - 10 = 43, and 1 + 11 + 3 + 10 + 43 =
    // 68.
    if (is_none(tax_id)) {
        s.w.line_of(" ", ssn, " ", blank_run(67 - length(ssn) - 1), fld(s, field::joint_ssn));
    } else {
        s.w.line_of(" ", ssn, " / ", tax_id, blank_run(67 - length(ssn) - 3 - length(tax_id)),
                    fld(s, field::joint_ssn));
    }
    rows_c(s, 2);
    s.w.line(s.f.rule_b);

    caption(s, " ADDRESS OF DEBTOR (Street, City, State, and Zip Code)", blank_run(14),
            "ADDRESS OF JOINT DEBTOR (Street, City, State, and Zip Code)");
    rows_c(s, 3);
    // The loop ends at the city field because prepare_names_and_addresses has already joined state
    // and zip code to it; going on would print them twice.
    for (int k = field::street; k <= field::city; ++k) {
        two_column(s, fld(s, k), fld(s, k + field::joint_offset));
        rows_c(s, 2);
    }
    s.w.line(s.f.rule_b);

    caption(s, " NAME OF COUNTY                                     ", blank_run(16),
            "NAME OF COUNTY");
    rows_c(s, 3);
    two_column(s, fld(s, field::county), fld(s, field::county + field::joint_offset));
    rows_c(s, 2);
    s.w.line(s.f.rule_b);
    s.w.line(s.f.row_b);
}

void print_nature_of_debtor(Sheet& s) {
    heading(s, blank_run(58), "CHECK PROPER BOXES");
    rows_b(s, 2);
    s.w.line(s.f.rule_b);
    s.w.line(s.f.row_c);
    heading(s, " TYPE OF PETITION                                   ", blank_run(16),
            "NATURE OF DEBTOR");
    gap_c(s);

    // Each pair of boxes is driven by one field that holds Y or N. With any other content both
    // boxes of the pair stay empty.
    s.w.line_of("   [", mark(s, is(s, field::voluntary, "Y")), "] Voluntary Petition    [",
                mark(s, is(s, field::voluntary, "N")), "] Involuntary Petition", blank_run(18), "[",
                mark(s, is(s, field::wage_earner, "N")), "] Business - Complete A,B,C below    [",
                mark(s, is(s, field::wage_earner, "Y")), "] Wage Earner");
    gap_c(s);
    s.w.empty(1);
    s.w.line(s.f.row_c);

    // The organisation and business boxes apply to a business debtor only.
    const bool business = is(s, field::wage_earner, "N");
    // An X left in a business field of a wage earner is ignored, so its box prints empty. The
    // stated return type matters: without it the lambda would return a copy of the code string
    // instead of a reference.
    auto biz = [&](int k) -> const std::string& { return mark(s, business && is(s, k, "X")); };

    s.w.line_of(blank_run(80), "A. FORM OF ORGANIZATION (Check One Box)");
    gap_c(s);
    s.w.line_of(" CHAPTER OF THE BANKRUPTCY CODE UNDER WHICH         ", blank_run(16), " [",
                biz(61), "] Individual                 [", biz(62), "] Partnership");
    rows_c(s, 2);
    s.w.line(" THE PETITION IS FILED (Indicate below)             ");
    rows_c(s, 1);
    s.w.line_of(blank_run(68), " [", biz(63), "] Corporation Publicly Held  [", biz(64),
                "] Corporation Closely Held");
    gap_c(s);
    s.w.empty(1);
    s.w.line(s.f.row_c);

    s.w.line_of(blank_run(80), "B. TYPE OF BUSINESS (Check One Box)");
    gap_c(s);
    // The chapter box is marked unconditionally, since the chapter printed beside it is the one
    // chosen. The business boxes, fields 53 to 60, are not printed in numerical order: this line
    // shows 59, 54 and 56. When moving a box, keep its number together with its label.
    s.w.line_of("   [", s.w.code(code::marked_box), "] Chapter ", s.v.chapter, blank_run(52), "[",
                biz(59), "] Farmer       [", biz(54), "] Transportation      [", biz(56),
                "] Construction");
    gap_c(s);
    s.w.line_of(blank_run(69), "[", biz(57), "] Professional [", biz(53), "] Manufacture/Mining  [",
                biz(58), "] Real Estate");
    gap_c(s);
    s.w.line_of(blank_run(69), "[", biz(55), "] Retail/Wholesale                     [", biz(60),
                "] Other Business");
    gap_c(s);
    s.w.empty(1);
    s.w.line(s.f.row_c);

    s.w.line_of(blank_run(80), "C. BRIEFLY DESCRIBE NATURE OF BUSINESS");
    gap_c(s);
    s.w.line_of(blank_run(73), fld(s, field::business_description));
    rows_c(s, 2);
    s.w.line(s.f.separator);
    s.w.empty(1);
    s.w.line(s.f.row_b);
}

void print_estimates(Sheet& s) {
    heading(s, blank_run(57), "DEBTOR'S ESTIMATES");
    rows_b(s, 2);
    s.w.line(s.f.rule_b);

    // Without a "Y" or "N" answer neither distribution box carries a mark code: "[]".
    const std::string_view no_assets = is(s, field::assets_available, "N")   ? mark(s, true)
                                       : is(s, field::assets_available, "Y") ? mark(s, false)
                                                                             : std::string_view();
    // This mirrors the choice above: Y marks this box and leaves the other empty, N does the
    // reverse. With neither, the view stays empty, and so the box is built directly as Box{...}
    // and not through box(), which would show an empty box.
    const std::string_view assets = is(s, field::assets_available, "Y")   ? mark(s, true)
                                    : is(s, field::assets_available, "N") ? mark(s, false)
                                                                          : std::string_view();

    caption(s, " ESTIMATED NUMBER OF CREDITORS                      ");
    gap_c(s);
    s.w.line_of(blank_run(6), "01-15", blank_run(4), "16-49", blank_run(4), "50-99", blank_run(4),
                "100-999", blank_run(4), "1000-OVER", blank_run(15), Box{no_assets},
                " No Assets will be available for distribution to creditors");
    gap_c(s);
    // The five creditor ranges are fields 66 to 70 and stand under the labels of the line before.
    s.w.line_of(blank_run(6), box(s, 66), blank_run(6), box(s, 67), blank_run(6), box(s, 68),
                blank_run(7), box(s, 69), blank_run(9), box(s, 70), blank_run(19), Box{assets},
                " Assets will be available for distribution to creditors");
    rows_c(s, 2);
    s.w.line(s.f.rule_b);

    range_section(s, " ESTIMATED ASSETS (IN THOUSANDS OF DOLLARS)         ",
                  "ESTIMATED NUMBER OF EMPLOYEES - CHAPTER 11 AND 12 ONLY", field::first_asset_box,
                  field::first_employee_box);
    s.w.line(s.f.rule_b);

    range_section(s, " ESTIMATED LIABILITIES (IN THOUSANDS OF DOLLARS)    ",
                  "ESTIMATED NO. OF EQUITY SECURITY HOLDERS - CH. 11 AND 12 ONLY",
                  field::first_liability_box, field::first_holder_box);
    s.w.line(s.f.separator);
    s.w.empty(1);
    s.w.line(s.f.row_c);
}

void print_attorney_and_fee(Sheet& s) {
    caption(s, " ATTORNEY FOR THE DEBTOR (Firm Name, Address, Tel. No.)", blank_run(13),
            "ATTORNEY FOR THE PETITIONER (IF INVOLUNTARY PETITION)        ");
    rows_c(s, 1);
    caption(s, blank_run(68), "(Firm Name, Address, Tel. No.)");
    gap_c(s);
    // Counting from 1 pairs line k - 1 of the debtor's attorney with the k-th field for the
    // petitioner's attorney; for k = 1 that is involuntary_attorney itself.
    for (int k = 1; k <= 4; ++k) {
        two_column(s, s.v.attorney_lines[static_cast<std::size_t>(k - 1)],
                   fld(s, field::involuntary_attorney - 1 + k));
        rows_c(s, 2);
    }
    // The fifth attorney line has no partner on the right, so it is printed alone after the loop.
    s.w.line_of(" ", s.v.attorney_lines[4]);
    rows_c(s, 2);
    s.w.line(s.f.rule_b);

    caption(s,
            " FILING FEE        Filing Fee     Filing fee to be paid installments by individuals "
            "only.  Must attach application for the court's");
    rows_b(s, 1);
    // Neither box depends on the petition: the first is marked and the second is empty on every
    // sheet.
    caption(s, " (Check Box)   [", s.w.code(code::marked_box), "]", blank_run(12), "[ ]");
    rows_b(s, 1);
    caption(s, blank_run(19),
            "Attached       consideration indicating that the debtor is unable to pay fee except "
            "in installments. Rule1006(b)");
    rows_b(s, 1);
    s.w.empty(1);
    rows_b(s, 1);
    s.w.line(s.f.separator);
    s.w.empty(1);
    rows_b(s, 1);
}

void print_related_case(Sheet& s) {
    heading(s, blank_run(52), "RELATED BANKRUPTCY CASE (IF ANY)");
    rows_b(s, 2);
    s.w.line(s.f.rule_c);
    caption(s, " DEBTOR", blank_run(94), "CASE NO.");
    s.w.line(s.f.row_d);
    s.w.empty(1);
    s.w.line(s.f.row_d);
    const std::string_view debtor = fld(s, field::related_debtor);
    // The case number starts in column 102, one past the bar of row D: 1 + 100 columns come before
    // it.
    s.w.line_of(" ", debtor, blank_run(100 - length(debtor)), fld(s, field::related_case));
    s.w.line(s.f.row_d);
    s.w.line(s.f.row_d);
    s.w.line(s.f.rule_d);

    caption(s, " DISTRICT", blank_run(30), "DIVISIONAL OFFICE", blank_run(21), "NAME OF JUDGE");
    s.w.line(s.f.row_e);
    s.w.empty(1);
    s.w.line(s.f.row_e);
    const std::string_view district = fld(s, field::related_district);
    const std::string_view division = fld(s, field::related_division);
    // Each value is filled up to 38 columns, so the division starts in column 40 and the judge in
    // column 78, just past the bars of row E. A district of 10 characters gets 28 blanks.
    s.w.line_of(" ", district, blank_run(38 - length(district)), division,
                blank_run(38 - length(division)), fld(s, field::related_judge));
    s.w.line(s.f.row_e);
    s.w.line(s.f.row_e);
    s.w.line(s.f.separator);

    // Caption type is switched on with this row and off only at the end of the next line, so the
    // two lines must stay together.
    s.w.line_of(s.w.code(code::caption_on), s.f.row_f);
    s.w.line_of(" DATE", blank_run(27), "PRINT NAME OF ATTORNEY", blank_run(19),
                "SIGNATURE OF ATTORNEY", s.w.code(code::caption_off));
    s.w.line(s.f.row_f);
    s.w.empty(1);
    s.w.line(s.f.row_f);
    // The 32 blanks bring the first attorney line just past the first bar of row F, under the
    // label for the attorney's name.
    s.w.line_of(blank_run(32), s.v.attorney_lines[0]);
    s.w.line(s.f.row_f);
    s.w.empty(1);
    s.w.line(s.f.row_f);
    s.w.line(s.f.bottom);
    s.w.empty(1);
}

}  // namespace

// Meant to run once on freshly loaded values: it writes the joined city line back into the city
// field, so a second run would join state and zip code to an already joined text. The steps also
// depend on order, since the joint address is blanked before the city lines are built from it.
void prepare_names_and_addresses(PetitionValues& v) {
    auto set = [&](int k, std::string text) {
        // The text goes to both places that hold a field, so they stay in step. The copy is made
        // first and the move last; the other way round the first store would receive a moved-from
        // string.
        v.working.set_field(k, text);
        set_working_field(v, k, std::move(text));
    };
    auto fld = [&](int k) { return working_text(v, k); };

    // A caption that was entered takes precedence over the name fields and is used as it stands.
    if (is_none(fld(field::caption))) {
        v.debtor_line = name_line(v, field::last_name);
    } else {
        v.debtor_line = fld(field::caption);
    }
    v.joint_line = name_line(v, field::joint_last_name);
    if (is_none(v.joint_line)) v.joint_line = "NONE";

    // For these fields and their joint counterparts the word NONE becomes blanks, so the lines on
    // the sheet stay empty.
    for (int k = 11; k <= 14; ++k) {
        if (is_none(fld(k))) set(k, blanks(50));
        if (is_none(fld(k + field::joint_offset))) set(k + field::joint_offset, blanks(50));
    }

    const int joint_street = field::street + field::joint_offset;
    const int joint_city = field::city + field::joint_offset;
    // Without a joint debtor the address shows NONE once, in the street line. The other parts are
    // blanked so that the city line built from them holds only blanks.
    if (is_none(fld(field::joint_last_name))) {
        set(joint_street, "NONE");
        set(joint_street + 1, blanks(4));
        set(joint_city, blanks(3));
        set(joint_city + 1, blanks(4));
        set(joint_city + 2, blanks(4));
    }
    set(field::city, city_line(v, field::city));
    set(joint_city, city_line(v, joint_city));
    if (is_none(fld(field::street + 1))) set(field::street + 1, blanks(4));
    // When the joint address was blanked above, this field no longer reads as NONE and is left as
    // it is.
    if (is_none(fld(joint_street + 1))) set(joint_street + 1, blanks(4));
}

void print_cover_sheet(PageWriter& w, const PetitionValues& v) {
    // The whole frame is built before the first line goes out, so an error in building it leaves
    // the page unstarted.
    Sheet s{w, v, build_frame(w.codes)};
    print_title(s);
    print_names(s);
    print_nature_of_debtor(s);
    print_estimates(s);
    print_attorney_and_fee(s);
    print_related_case(s);
    // The last line also closes what the top line opened: boxed_form_end ends the boxed form, and
    // page_end must come after it.
    s.w.line_of(v.comment, s.w.code(code::caption_on), blank_run(52),
                "      Tidewell Ink    -FULL DOCKET DESK- ", maker_telephone,
                s.w.code(code::caption_off), s.w.code(code::boxed_form_end),
                s.w.code(code::page_end));
}

}  // namespace fd
