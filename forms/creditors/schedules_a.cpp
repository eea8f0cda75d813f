#include "forms/creditors/schedules_a.hpp"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace field = rec::mat;

// The attorney's fee record: its own column heads on Schedule A-1.
constexpr long fee_record = 2;
// Slots of a page: the counter passes 8 with the seventh box.
constexpr int full_page_slot = 8;
constexpr int lines_per_slot = 29;

enum class BoxMode { plain, fee, secured };

struct Section {
    int flag_field;
    std::string_view heading_title, centred_title, subtitle;
    int hp_indent, other_indent;
    BoxMode mode;
    bool fee_box;  // the fee record gets the fee box here
};

const Section sections[] = {
    {field::schedule_a1, "SCHEDULE A-1", "      SCHEDULE A-1", "CREDITORS HAVING PRIORITY", 26, 20,
     BoxMode::plain, true},
    {field::schedule_a2, "SCHEDULE A-2", "       SCHEDULE A-2", "CREDITORS HOLDING SECURITY", 26,
     20, BoxMode::secured, false},
    {field::schedule_a3, "SCHEDULE A-3", "                 SCHEDULE A-3",
     "CREDITORS HAVING UNSECURED CLAIMS WITHOUT PRIORITY", 14, 8, BoxMode::plain, false},
};

const std::string_view type_words[] = {"MORTGAGE ", "PRIORITY ", "SPECIAL  ",
                                       "SECURED  ", "UNSECURED", "CONTRACT "};
const std::string_view intent_words[] = {
    "OFFSET        ", "RETAIN        ", "REDEEM        ", "REAFFIRM      ", "AVOID         ",
    "SURRENDER     ", "ASSUME        ", "REJECT        ", "DISCHARGE     ", "JUDICIAL AVOID"};

bool is_set(const Record& rec, int k) {
    return rec.field_view(k) == "X";
}

// Flags tested in order, the last set one giving its word; none set gives blanks.
std::string last_set_word(const Record& rec, int first_field, const std::string_view* words,
                          int count, int width) {
    std::string word = blanks(width);
    for (int i = 0; i < count; ++i)
        if (is_set(rec, first_field + i)) word = std::string(words[i]);
    return word;
}

std::string contingency_words(const std::string& c) {
    if (c == "C") return "    CONTINGENT       ";
    if (c == "D") return "     DISPUTED        ";
    if (c == "B") return "CONTINGENT & DISPUTED";
    return blanks(21);
}

std::string collateral_line(const Record& rec, int k, bool blank_none) {
    const std::string text = rec.field(k);
    if (blank_none && is_none(text)) return blanks(79);
    return text + blanks(19);
}

// "PAGE" stands two columns before where the continuation headings put it.
void print_court_heading(PageWriter& w, const Section& s, int page) {
    print_court_lines(w, 90, s.heading_title, "PAGE " + number_text(Decimal(page)), 121);
}

void print_section_title(PageWriter& w, const Section& s) {
    const std::string indent = w.title_indent(s.other_indent, s.hp_indent);
    w.code_line(code::title_on);
    w.line(indent + std::string(s.centred_title), 4);
    w.line(indent + std::string(s.subtitle), 2);
    w.code_line(code::heading_off);
    w.code_line(code::title_off);
}

void print_terms(PageWriter& w) {
    w.line(
        "     All debts are undisputed non-contingent and liquidated unless otherwise specified in "
        "remarks.  In addition all debts are not",
        2);
    w.line(
        "     subject to setoff,  no judgment exists, and are not incurred as a partner, other "
        "than a spouse or a joint contractor  unless",
        2);
    w.line("     otherwise specified in remarks.", 3);
    w.line(
        "                              Debtors are jointly and severally liable unless otherwise "
        "specified in remarks.",
        1);
    w.code_line(code::body_start);
}

// The court lines, the section's title and the words that stand over every page's boxes.
void print_section_heading(PageWriter& w, const Section& s, int page) {
    print_court_heading(w, s, page);
    print_section_title(w, s);
    print_terms(w);
}

void print_creditor_box(PageWriter& w, const Record& rec, BoxMode mode) {
    const std::string v = w.code(code::vertical);
    auto h = [&](int n) { return rule(w.codes, code::horizontal, n); };
    const std::string on = w.code(code::caption_on), off = w.code(code::caption_off);
    const bool fee = mode == BoxMode::fee, secured = mode == BoxMode::secured;

    std::string intent = blanks(14);
    if (secured && is_set(rec, field::schedule_a2))
        intent = last_set_word(rec, field::first_intent, intent_words, 10, 14);
    const std::string whose = rec.field(field::whose_debt);

    w.line(w.code(code::boxed_form_start) + w.code(code::heading_start) + w.code(code::upper_left) +
           h(49) + w.code(code::tee_down) + h(14) + w.code(code::tee_down) + h(16) +
           w.code(code::tee_down) + h(9) + w.code(code::tee_down) + h(15) + w.code(code::tee_down) +
           h(22) + w.code(code::upper_right));
    w.line(on + v + "        NAME, ADDRESS AND ACCOUNT NUMBER         " + v +
           (fee ? "    OWE       " : " CLAIM AMOUNT ") + v +
           (fee ? "EST. TOTAL FEES " : "VALUE COLLATERAL") + v + "   TYPE  " + v +
           " DATE INCURRED " + v + " CONTINGENT/DISPUTED  " + v + off);
    w.empty(2);
    w.line(v + rec.field(field::name) + blanks(14) + v + "$ " + rec.field(field::amount) + "  " +
           v + "$ " + rec.field(field::collateral_value) + "    " + v +
           last_set_word(rec, field::first_type, type_words, 6, 9) + v + "   " +
           rec.field(field::date_incurred) + "    " + v +
           contingency_words(rec.field(field::contingency)) + " " + v);
    w.empty(2);
    w.line(v + rec.field(field::account) + blanks(14) + w.code(code::left_tee) + h(14) +
           w.code(code::tee_up) + h(16) + w.code(code::tee_up) + h(9) + w.code(code::tee_up) +
           h(15) + w.code(code::tee_up) + h(22) + w.code(code::right_tee));
    w.line(on + v + blanks(49) + v + "COLLATERAL (IF ANY)" + blanks(61) + v + off);
    w.empty(1);
    const int addresses[] = {field::address_1, field::address_2, field::address_3};
    const int collaterals[] = {field::collateral_1, field::collateral_2, field::collateral_3};
    for (int i = 0; i < 3; ++i) {
        w.line(v + rec.field(addresses[i]) + blanks(14) + v + blanks(80) + v);
        // A "NONE" in the first collateral line is printed: it says there is none.
        w.line(v + blanks(49) + v + collateral_line(rec, collaterals[i], i > 0) + " " + v);
        w.line(v + blanks(49) + v + blanks(80) + v);
    }
    w.line(w.code(code::left_tee) + h(49) + w.code(code::tee_up) + h(80) + w.code(code::right_tee));
    if (secured) {
        w.line(on + v + "CO-SIGNER (IF ANY)" + blanks(72) + "INTENT" + blanks(16) + "HWJ " +
               blanks(14) + v);
    } else {
        w.line(on + v + "CO-SIGNER (IF ANY)" + blanks(94) + "HWJ " + blanks(14) + v);
    }
    w.line(off + v + blanks(20) + rec.field(field::cosigner) + blanks(60) + v);
    w.line(v + blanks(130) + v);
    w.line(on + v + "REMARKS" + blanks(123) + v);
    if (secured) {
        w.line(off + v + blanks(20) + rec.field(field::remarks) + blanks(20) + intent + blanks(8) +
               whose + blanks(17) + v);
    } else {
        w.line(off + v + blanks(20) + rec.field(field::remarks) + blanks(42) + whose + blanks(17) +
               v);
    }
    w.empty(1);
    w.line(w.code(code::lower_left) + rule(w.codes, code::separator, 130) +
           w.code(code::lower_right) + w.code(code::boxed_form_end) + w.code(code::body_start));
}

// The page's own footer: the unused slots' lines, then the case number and debtor lines
// with the heading and caption codes run into them.
void print_page_end(PageWriter& w, int slot) {
    if (slot < full_page_slot) w.empty((full_page_slot - slot) * lines_per_slot);
    w.empty(3);
    w.text(w.code(code::heading_start));
    w.line(case_number_line(w.cv.case_number));
    w.text(w.code(code::caption_on));
    w.empty(2);
    w.line("DEBTOR - " + w.cv.debtor_caption + "  ***** CHAPTER " + w.cv.chapter + " *****");
    w.text(w.code(code::caption_off) + w.code(code::body_start));
    w.code_line(code::page_end);
}

// A creditor as the boxes print it: name, account and address lines that are "NONE" are blank.
Record box_record(const RandomFile& mat, long r) {
    Record rec = read_record(mat, r, mat_table());
    for (int k = field::name; k <= field::address_3; ++k)
        if (is_none(rec.field(k))) rec.set_field(k, blanks(35));
    return rec;
}

void print_none(PageWriter& w) {
    w.empty(2);
    w.line(w.code(code::heading_on) + "NONE" + w.code(code::heading_off), 26);
}

void print_section(PageWriter& w, const Section& s, const RandomFile& mat,
                   const std::vector<long>& order) {
    int page = 1, slot = 1;
    bool any = false;
    print_section_heading(w, s, page);
    for (const long r : order) {
        const Record rec = box_record(mat, r);
        if (!is_set(rec, s.flag_field)) continue;
        if (++slot == full_page_slot + 1) {
            print_page_end(w, slot);
            print_section_heading(w, s, ++page);
            slot = 2;
        }
        print_creditor_box(w, rec, s.fee_box && r == fee_record ? BoxMode::fee : s.mode);
        any = true;
    }
    if (!any) {
        print_none(w);
        ++slot;
    }
    print_page_end(w, slot);
}

struct Sortable {
    long record;
    std::string name;
    unsigned sections;  // bit i: listed in section i
};

// The creditors (record 1 is never listed) in name order, each with the sections that list it.
std::vector<Sortable> sorted_creditors(const RandomFile& mat) {
    std::vector<Sortable> sorted;
    const long n = mat.records();
    for (long r = 2; r <= n; ++r) {
        const Record rec = read_record(mat, r, mat_table());
        unsigned in = 0;
        for (std::size_t i = 0; i < std::size(sections); ++i)
            if (is_set(rec, sections[i].flag_field)) in |= 1u << i;
        sorted.push_back({r, rec.field(field::name), in});
    }
    exchange_sort(sorted, [](const Sortable& s) { return std::string_view(s.name); });
    return sorted;
}

std::vector<long> listed_in(const std::vector<Sortable>& sorted, std::size_t section) {
    std::vector<long> listed;
    for (const Sortable& s : sorted)
        if (s.sections & (1u << section)) listed.push_back(s.record);
    return listed;
}

}  // namespace

void print_schedules_a(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv, LayoutNumbers{0, 0, 0});
    {
        const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
        // One pass reads each creditor's name and sections, so that a section reads again only
        // the creditors it lists.
        const std::vector<Sortable> sorted = sorted_creditors(mat);
        for (std::size_t i = 0; i < std::size(sections); ++i)
            print_section(w, sections[i], mat, listed_in(sorted, i));
    }
    w.end_form();
}

}  // namespace fd
