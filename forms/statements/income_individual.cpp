#include "forms/statements/income_individual.hpp"

#include <string>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

namespace f = rec::inc;

// The schedule's lines: caption lines of the form text with their fields, the lists of persons
// and of texts with amounts.
struct Items {
    PageWriter& w;
    TextIn& captions;
    const Record& inc;

    // A caption line of the form text with its field after it, then two empty lines.
    void item(int field) {
        w.line_of(captions.next_line(), inc.field_view(field));
        w.empty(2);
    }
    void items(int first, int last) {
        for (int field = first; field <= last; ++field) item(field);
    }
    // A caption line of the form text alone.
    void caption() { w.line(captions.next_line(), 2); }
    // Six persons of name, relationship and age from field `first`; the first always prints,
    // an empty one of the others keeps its three lines.
    void persons(int first) {
        w.line_of("NAME", blank_run(31), "RELATIONSHIP", blank_run(13), "AGE");
        w.empty(2);
        for (int slot = 0; slot < 6; ++slot) {
            const int k = first + 3 * slot;
            if (slot > 0 && is_none(inc.field_view(k))) {
                w.empty(3);
                continue;
            }
            w.line_of(inc.field_view(k), blank_run(5), inc.field_view(k + 1), blank_run(5),
                      inc.field_view(k + 2));
            w.empty(2);
        }
    }
    // A section's closing items: four items from field `first`, the persons from field
    // `persons`, the fifth item, the caption for the other entries and their texts and amounts
    // from field `others`.
    void closing_items(int first, int persons_first, int others) {
        items(first, first + 3);
        persons(persons_first);
        item(first + 4);
        caption();
        text_amounts(others);
    }
    // The first of six text-and-amount pairs from field `first`, then the five slots that
    // follow it; an empty slot keeps its three lines so the total stays in its place.
    void text_amounts(int first) {
        w.line_of(inc.field_view(first), blank_run(29), "$", inc.field_view(first + 1));
        w.empty(2);
        for (int k = first + 2; k <= first + 10; k += 2) {
            if (is_none(inc.field_view(k))) {
                w.empty(1);
            } else {
                w.line_of(inc.field_view(k), blank_run(29), "$", inc.field_view(k + 1));
            }
            w.empty(2);
        }
    }
};

void print_heading(PageWriter& w, const Record& b) {
    print_income_caption(w, in_re_caption(b, blanks(10)), 1);
    const std::string tax_id = b.field(rec::bsc::tax_id);
    w.line(is_none(tax_id) ? blanks(10) : "TAX ID # " + tax_id, 2);
    w.line("Other names used by petitioner(s) within the last 6 years.  ");
    w.text(w.code(code::caption_off));
    w.empty(3);
    print_other_names(w, b, blanks(10));
    w.empty(3);
}

void print_title(PageWriter& w) {
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(8, 14),
              "SCHEDULE OF CURRENT INCOME AND CURRENT EXPENDITURES");
    w.code_line(code::title_off);
    w.line(code_repeated(w.codes, code::horizontal, 132), 1);
}

void print_section_title(PageWriter& w, int indent, std::string_view title, int empty_after) {
    w.line_of(blank_run(indent), title);
    w.code_line(code::heading_off);
    w.empty(empty_after);
}

void print_income(Items& s) {
    PageWriter& w = s.w;
    const Record& inc = s.inc;
    print_section_title(w, 55, "CURRENT INCOME", 1);
    s.closing_items(f::income_items, f::income_persons, f::other_income);
    w.empty(3);
    w.line_of(blank_run(66), "TOTAL INCOME $", inc.field_view(f::total_income));
    w.empty(2);
    w.empty(2);
}

void print_expenditures(Items& s) {
    PageWriter& w = s.w;
    const Record& inc = s.inc;
    w.code_line(code::heading_on);
    print_section_title(w, 50, "CURRENT EXPENDITURES", 3);
    s.item(f::expense_line_7);
    // Each line with its two empty lines.
    auto spaced = [&w](const auto&... pieces) {
        w.line_of(pieces...);
        w.empty(2);
    };
    spaced("ELECTRICITY.$", inc.field_view(f::electricity));
    spaced("HEAT........$", inc.field_view(f::heat));
    spaced("WATER.......$", inc.field_view(f::water));
    spaced("TELEPHONE...$", inc.field_view(f::telephone));
    spaced("OTHER.......$", inc.field_view(f::other_utilities), blank_run(40), "TOTAL UTILITIES $",
           inc.field_view(f::total_utilities));
    s.items(f::expense_line_8, f::expense_line_8 + 5);
    w.line("INSURANCE......", 2);
    spaced("                AUTO  $", inc.field_view(f::auto_insurance));
    spaced("                LIFE  $", inc.field_view(f::life_insurance));
    spaced("                HOME  $", inc.field_view(f::home_insurance));
    const int further = f::further_insurance;
    spaced(inc.field_view(further), "  $", inc.field_view(further + 1));
    spaced(inc.field_view(further + 2), "  $", inc.field_view(further + 3));
    spaced(inc.field_view(further + 4), "  $", inc.field_view(further + 5), blank_run(30),
           "TOTAL INSURANCE $", inc.field_view(f::total_insurance));
    s.closing_items(f::expense_line_8 + 6, f::expense_persons, f::other_expense);
    w.empty(1);
    w.line_of(blank_run(64), "TOTAL EXPENSES $", inc.field_view(f::total_expenses));
    w.empty(1);
}

}  // namespace

void print_income_individual(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    const Record inc = read_first_record(m.files, cv.case_file(".INC"), reclen::inc, inc_table());
    const Record b = read_case_record(m.files, cv);
    TextIn captions(m.files, "INC-EXP.OVL");
    Items items{w, captions, inc};
    print_heading(w, b);
    print_title(w);
    print_income(items);
    print_expenditures(items);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
