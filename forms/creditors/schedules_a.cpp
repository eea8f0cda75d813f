#include "forms/creditors/schedules_a.hpp"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "output/case_files.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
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
    {14, "SCHEDULE A-1", "      SCHEDULE A-1", "CREDITORS HAVING PRIORITY", 26, 20, BoxMode::plain,
     true},
    {15, "SCHEDULE A-2", "       SCHEDULE A-2", "CREDITORS HOLDING SECURITY", 26, 20,
     BoxMode::secured, false},
    {16, "SCHEDULE A-3", "                 SCHEDULE A-3",
     "CREDITORS HAVING UNSECURED CLAIMS WITHOUT PRIORITY", 14, 8, BoxMode::plain, false},
};

const std::string_view type_words[] = {"MORTGAGE ", "PRIORITY ", "SPECIAL  ",
                                       "SECURED  ", "UNSECURED", "CONTRACT "};
const std::string_view intent_words[] = {
    "OFFSET        ", "RETAIN        ", "REDEEM        ", "REAFFIRM      ", "AVOID         ",
    "SURRENDER     ", "ASSUME        ", "REJECT        ", "DISCHARGE     ", "JUDICIAL AVOID"};

struct Form {
    Machine& m;
    const CommonValues& cv;
    PrinterCodes codes;

    const std::string& code(int k) const { return codes[static_cast<std::size_t>(k)]; }
    void line(std::string_view text) { print_line(m, text); }
};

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

void print_section_heading(Form& f, const Section& s, int page) {
    const CommonValues& cv = f.cv;
    const bool hp = hp_printer(cv.printer_type);
    const int indent = hp ? s.hp_indent : s.other_indent;
    f.line(f.code(code::heading_start) + f.code(code::heading_on) +
           "UNITED STATES BANKRUPTCY COURT" + blanks(90) + std::string(s.heading_title));
    f.line(blanks(50) + cv.comment);
    print_empty_lines(f.m, 1);
    // "PAGE" stands in column 121 whatever the lengths of the names before it.
    const int gap = 103 - static_cast<int>(cv.state.size()) - static_cast<int>(cv.district.size());
    f.line(cv.district + " DISTRICT OF " + cv.state + "    " + blanks(gap) + "PAGE " +
           number_text(Decimal(page)));
    print_empty_lines(f.m, 2);
    f.line(cv.case_number);
    print_code_line(f.m, f.codes, code::title_on);
    f.line(blanks(indent) + std::string(s.centred_title));
    print_empty_lines(f.m, 4);
    f.line(blanks(indent) + std::string(s.subtitle));
    print_empty_lines(f.m, 2);
    print_code_line(f.m, f.codes, code::heading_off);
    print_code_line(f.m, f.codes, code::title_off);
    f.line(
        "     All debts are undisputed non-contingent and liquidated unless otherwise specified in "
        "remarks.  In addition all debts are not");
    print_empty_lines(f.m, 2);
    f.line(
        "     subject to setoff,  no judgment exists, and are not incurred as a partner, other "
        "than a spouse or a joint contractor  unless");
    print_empty_lines(f.m, 2);
    f.line("     otherwise specified in remarks.");
    print_empty_lines(f.m, 3);
    f.line(
        "                              Debtors are jointly and severally liable unless otherwise "
        "specified in remarks.");
    print_empty_lines(f.m, 1);
    print_code_line(f.m, f.codes, 8);
}

void print_creditor_box(Form& f, const Record& rec, BoxMode mode) {
    const std::string v = f.code(code::vertical);
    auto h = [&](int n) { return rule(f.codes, code::horizontal, n); };
    const std::string on = f.code(code::caption_on), off = f.code(code::caption_off);
    const bool fee = mode == BoxMode::fee, secured = mode == BoxMode::secured;

    std::string intent = blanks(14);
    if (secured && is_set(rec, field::schedule_a2))
        intent = last_set_word(rec, field::first_intent, intent_words, 10, 14);
    const std::string whose = rec.field(field::whose_debt);

    f.line(f.code(code::boxed_form_start) + f.code(code::heading_start) + f.code(code::upper_left) +
           h(49) + f.code(code::tee_down) + h(14) + f.code(code::tee_down) + h(16) +
           f.code(code::tee_down) + h(9) + f.code(code::tee_down) + h(15) + f.code(code::tee_down) +
           h(22) + f.code(code::upper_right));
    f.line(on + v + "        NAME, ADDRESS AND ACCOUNT NUMBER         " + v +
           (fee ? "    OWE       " : " CLAIM AMOUNT ") + v +
           (fee ? "EST. TOTAL FEES " : "VALUE COLLATERAL") + v + "   TYPE  " + v +
           " DATE INCURRED " + v + " CONTINGENT/DISPUTED  " + v + off);
    print_empty_lines(f.m, 2);
    f.line(v + rec.field(field::name) + blanks(14) + v + "$ " + rec.field(field::amount) + "  " +
           v + "$ " + rec.field(field::collateral_value) + "    " + v +
           last_set_word(rec, field::first_type, type_words, 6, 9) + v + "   " +
           rec.field(field::date_incurred) + "    " + v +
           contingency_words(rec.field(field::contingency)) + " " + v);
    print_empty_lines(f.m, 2);
    f.line(v + rec.field(field::account) + blanks(14) + f.code(code::left_tee) + h(14) +
           f.code(code::tee_up) + h(16) + f.code(code::tee_up) + h(9) + f.code(code::tee_up) +
           h(15) + f.code(code::tee_up) + h(22) + f.code(code::right_tee));
    f.line(on + v + blanks(49) + v + "COLLATERAL (IF ANY)" + blanks(61) + v + off);
    print_empty_lines(f.m, 1);
    const int addresses[] = {field::address_1, field::address_2, field::address_3};
    const int collaterals[] = {field::collateral_1, field::collateral_2, field::collateral_3};
    for (int i = 0; i < 3; ++i) {
        f.line(v + rec.field(addresses[i]) + blanks(14) + v + blanks(80) + v);
        // A "NONE" in the first collateral line is printed: it says there is none.
        f.line(v + blanks(49) + v + collateral_line(rec, collaterals[i], i > 0) + " " + v);
        f.line(v + blanks(49) + v + blanks(80) + v);
    }
    f.line(f.code(code::left_tee) + h(49) + f.code(code::tee_up) + h(80) + f.code(code::right_tee));
    if (secured) {
        f.line(on + v + "CO-SIGNER (IF ANY)" + blanks(72) + "INTENT" + blanks(16) + "HWJ " +
               blanks(14) + v);
    } else {
        f.line(on + v + "CO-SIGNER (IF ANY)" + blanks(94) + "HWJ " + blanks(14) + v);
    }
    f.line(off + v + blanks(20) + rec.field(field::cosigner) + blanks(60) + v);
    f.line(v + blanks(130) + v);
    f.line(on + v + "REMARKS" + blanks(123) + v);
    if (secured) {
        f.line(off + v + blanks(20) + rec.field(field::remarks) + blanks(20) + intent + blanks(8) +
               whose + blanks(17) + v);
    } else {
        f.line(off + v + blanks(20) + rec.field(field::remarks) + blanks(42) + whose + blanks(17) +
               v);
    }
    print_empty_lines(f.m, 1);
    f.line(f.code(code::lower_left) + rule(f.codes, code::separator, 130) +
           f.code(code::lower_right) + f.code(code::boxed_form_end) + f.code(code::body_start));
}

void print_page_end(Form& f, int slot) {
    if (slot < full_page_slot) print_empty_lines(f.m, (full_page_slot - slot) * lines_per_slot);
    print_empty_lines(f.m, 3);
    print_text(f.m, f.code(code::heading_start));
    f.line(case_number_line(f.cv.case_number));
    print_text(f.m, f.code(code::caption_on));
    print_empty_lines(f.m, 2);
    f.line("DEBTOR - " + f.cv.debtor_caption + "  ***** CHAPTER " + f.cv.chapter + " *****");
    print_text(f.m, f.code(code::caption_off) + f.code(code::body_start));
    print_code_line(f.m, f.codes, code::page_end);
}

// A creditor as the boxes print it: name, account and address lines that are "NONE" are blank.
Record box_record(const RandomFile& mat, long r) {
    Record rec = read_record(mat, r, mat_table());
    for (int k = field::name; k <= field::address_3; ++k)
        if (is_none(rec.field(k))) rec.set_field(k, blanks(35));
    return rec;
}

void print_section(Form& f, const Section& s, const RandomFile& mat,
                   const std::vector<long>& order) {
    int page = 1, slot = 1;
    bool any = false;
    print_section_heading(f, s, page);
    for (const long r : order) {
        const Record rec = box_record(mat, r);
        if (!is_set(rec, s.flag_field)) continue;
        if (++slot == full_page_slot + 1) {
            print_page_end(f, slot);
            print_section_heading(f, s, ++page);
            slot = 2;
        }
        print_creditor_box(f, rec, s.fee_box && r == fee_record ? BoxMode::fee : s.mode);
        any = true;
    }
    if (!any) {
        print_empty_lines(f.m, 2);
        f.line(f.code(code::heading_on) + "NONE" + f.code(code::heading_off));
        print_empty_lines(f.m, 26);
        ++slot;
    }
    print_page_end(f, slot);
}

struct Sortable {
    long record;
    std::string name;
    unsigned sections;  // bit i: listed in section i
};

}  // namespace

void print_schedules_a(Machine& m, const CommonValues& cv) {
    Form f{m, cv, {}};
    LayoutNumbers layout{0, 0, 0};
    set_up_printer(m, f.codes, cv.printer_type, layout);
    {
        const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
        const long n = mat.records();
        // Record 1 is never listed. One pass reads each creditor's name and sections, so that
        // a section reads again only the creditors it lists.
        std::vector<Sortable> sorted;
        for (long r = 2; r <= n; ++r) {
            const Record rec = read_record(mat, r, mat_table());
            unsigned in = 0;
            for (std::size_t i = 0; i < std::size(sections); ++i)
                if (is_set(rec, sections[i].flag_field)) in |= 1u << i;
            sorted.push_back({r, rec.field(field::name), in});
        }
        exchange_sort(sorted, [](const Sortable& s) { return std::string_view(s.name); });
        for (std::size_t i = 0; i < std::size(sections); ++i) {
            std::vector<long> listed;
            for (const Sortable& s : sorted)
                if (s.sections & (1u << i)) listed.push_back(s.record);
            print_section(f, sections[i], mat, listed);
        }
    }
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, f.codes, code::end_of_form);
}

}  // namespace fd
