#include "forms/creditors/schedules_a.hpp"

#include <algorithm>
#include <optional>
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

// Flags tested in order, the last set one giving its word; none set gives `none`.
std::string_view last_set_word(const Record& rec, int first_field, const std::string_view* words,
                               int count, std::string_view none) {
    std::string_view word = none;
    for (int i = 0; i < count; ++i)
        if (is_set(rec, first_field + i)) word = words[i];
    return word;
}

std::string_view contingency_words(std::string_view c) {
    if (c == "C") return "    CONTINGENT       ";
    if (c == "D") return "     DISPUTED        ";
    if (c == "B") return "CONTINGENT & DISPUTED";
    return "                     ";
}

// "PAGE" stands two columns before where the continuation headings put it.
void print_court_heading(PageWriter& w, const Section& s, int page) {
    print_court_lines(w, 90, s.heading_title, "PAGE " + number_text(Decimal(page)), 121);
}

void print_section_title(PageWriter& w, const Section& s) {
    const CharRun indent = w.title_run(s.other_indent, s.hp_indent);
    w.code_line(code::title_on);
    w.line_of(indent, s.centred_title);
    w.empty(4);
    w.line_of(indent, s.subtitle);
    w.empty(2);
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

// The pieces (texts and runs) appended as one printed line, CR LF after them.
template <typename... Pieces>
void add_line(std::string& to, const Pieces&... pieces) {
    (append_piece(to, pieces), ...);
    to += "\r\n";
}

// The runs of lines that are the same in every box, between the creditor's own texts. They
// are made with the first box, where the box rules are first drawn (an empty rule code is an
// error there).
struct BoxParts {
    explicit BoxParts(const PageWriter& w) {
        for (std::string* part : {&plain_head, &fee_head, &after_account, &cosigner_head,
                                  &secured_cosigner_head, &remarks_head})
            part->reserve(3 * 140);
        const std::string& v = w.code(code::vertical);
        auto h = [&](int n) { return rule_run(w.codes, code::horizontal, n); };
        const std::string& on = w.code(code::caption_on);
        const std::string& off = w.code(code::caption_off);
        const std::string& tee_down = w.code(code::tee_down);
        const std::string& tee_up = w.code(code::tee_up);
        for (const bool fee : {false, true}) {
            std::string& head = fee ? fee_head : plain_head;
            add_line(head, w.code(code::boxed_form_start), w.code(code::heading_start),
                     w.code(code::upper_left), h(49), tee_down, h(14), tee_down, h(16), tee_down,
                     h(9), tee_down, h(15), tee_down, h(22), w.code(code::upper_right));
            add_line(head, on, v, "        NAME, ADDRESS AND ACCOUNT NUMBER         ", v,
                     fee ? "    OWE       " : " CLAIM AMOUNT ", v,
                     fee ? "EST. TOTAL FEES " : "VALUE COLLATERAL", v, "   TYPE  ", v,
                     " DATE INCURRED ", v, " CONTINGENT/DISPUTED  ", v, off);
            add_line(head);
            add_line(head);
        }
        add_line(after_account, blank_run(14), w.code(code::left_tee), h(14), tee_up, h(16),
                 tee_up, h(9), tee_up, h(15), tee_up, h(22), w.code(code::right_tee));
        add_line(after_account, on, v, blank_run(49), v, "COLLATERAL (IF ANY)", blank_run(61), v,
                 off);
        add_line(after_account);
        add_line(after_address, blank_run(14), v, blank_run(80), v);
        append_piece(after_address, v);
        append_piece(after_address, blank_run(49));
        append_piece(after_address, v);
        add_line(after_collateral, " ", v);
        add_line(after_collateral, v, blank_run(49), v, blank_run(80), v);
        for (const bool secured : {false, true}) {
            std::string& head = secured ? secured_cosigner_head : cosigner_head;
            add_line(head, w.code(code::left_tee), h(49), tee_up, h(80), w.code(code::right_tee));
            if (secured) {
                add_line(head, on, v, "CO-SIGNER (IF ANY)", blank_run(72), "INTENT",
                         blank_run(16), "HWJ ", blank_run(14), v);
            } else {
                add_line(head, on, v, "CO-SIGNER (IF ANY)", blank_run(94), "HWJ ", blank_run(14),
                         v);
            }
        }
        add_line(remarks_head, v, blank_run(130), v);
        add_line(remarks_head, on, v, "REMARKS", blank_run(123), v);
    }
    // The top rule, the column heads and the empty lines under them.
    std::string plain_head, fee_head;
    // From after the account number to the first address line.
    std::string after_account;
    // From after an address line to the collateral text on the line below it.
    std::string after_address;
    // From after a collateral text to the next address line.
    std::string after_collateral;
    // The rule over the co-signer and its heading.
    std::string cosigner_head, secured_cosigner_head;
    // The empty box line and the remarks heading.
    std::string remarks_head;
};

class BoxPrinter {
  public:
    explicit BoxPrinter(PageWriter& w) : w_(w) {}
    void print(const Record& rec, BoxMode mode);

  private:
    PageWriter& w_;
    std::optional<BoxParts> parts_;
};

void BoxPrinter::print(const Record& rec, BoxMode mode) {
    PageWriter& w = w_;
    if (!parts_) parts_.emplace(w);
    const BoxParts& parts = *parts_;
    const std::string& v = w.code(code::vertical);
    const bool fee = mode == BoxMode::fee, secured = mode == BoxMode::secured;

    constexpr std::string_view no_word = "              ";
    std::string_view intent = no_word;
    if (secured && is_set(rec, field::schedule_a2))
        intent = last_set_word(rec, field::first_intent, intent_words, 10, no_word);
    const std::string_view whose = rec.field_view(field::whose_debt);

    w.text(fee ? parts.fee_head : parts.plain_head);
    w.line_of(v, rec.field_view(field::name), blank_run(14), v, "$ ",
              rec.field_view(field::amount), "  ", v, "$ ", rec.field_view(field::collateral_value),
              "    ", v, last_set_word(rec, field::first_type, type_words, 6, no_word.substr(0, 9)),
              v, "   ", rec.field_view(field::date_incurred), "    ", v,
              contingency_words(rec.field_view(field::contingency)), " ", v);
    w.empty(2);
    w.text(v);
    w.text(rec.field_view(field::account));
    w.text(parts.after_account);
    const int addresses[] = {field::address_1, field::address_2, field::address_3};
    const int collaterals[] = {field::collateral_1, field::collateral_2, field::collateral_3};
    for (int i = 0; i < 3; ++i) {
        w.text(v);
        w.text(rec.field_view(addresses[i]));
        w.text(parts.after_address);
        // A "NONE" in the first collateral line is printed: it says there is none; in the
        // others it leaves the line blank.
        const std::string_view collateral = rec.field_view(collaterals[i]);
        if (i > 0 && is_none(collateral)) {
            w.text(blank_run(79));
        } else {
            w.text(collateral);
            w.text(blank_run(19));
        }
        w.text(parts.after_collateral);
    }
    w.text(secured ? parts.secured_cosigner_head : parts.cosigner_head);
    w.line_of(w.code(code::caption_off), v, blank_run(20), rec.field_view(field::cosigner),
              blank_run(60), v);
    w.text(parts.remarks_head);
    const std::string& off = w.code(code::caption_off);
    if (secured) {
        w.line_of(off, v, blank_run(20), rec.field_view(field::remarks), blank_run(20), intent,
                  blank_run(8), whose, blank_run(17), v);
    } else {
        w.line_of(off, v, blank_run(20), rec.field_view(field::remarks), blank_run(42), whose,
                  blank_run(17), v);
    }
    w.empty(1);
    w.line_of(w.code(code::lower_left), rule_run(w.codes, code::separator, 130),
              w.code(code::lower_right), w.code(code::boxed_form_end), w.code(code::body_start));
}

// The page's own footer: the unused slots' lines, then the case number and debtor lines
// with the heading and caption codes run into them.
void print_page_end(PageWriter& w, int slot) {
    if (slot < full_page_slot) w.empty((full_page_slot - slot) * lines_per_slot);
    w.empty(3);
    w.text(w.code(code::heading_start));
    print_case_number_line(w.m, w.cv.case_number);
    w.text(w.code(code::caption_on));
    w.empty(2);
    w.line_of("DEBTOR - ", w.cv.debtor_caption, "  ***** CHAPTER ", w.cv.chapter, " *****");
    w.text(w.code(code::caption_off) + w.code(code::body_start));
    w.code_line(code::page_end);
}

void print_none(PageWriter& w) {
    w.empty(2);
    w.line_of(w.code(code::heading_on), "NONE", w.code(code::heading_off));
    w.empty(26);
}

struct Creditor {
    long record;
    Record rec;
};

void print_section(PageWriter& w, BoxPrinter& boxes, const Section& s,
                   const std::vector<Creditor>& creditors) {
    int page = 1, slot = 1;
    bool any = false;
    print_section_heading(w, s, page);
    for (const Creditor& c : creditors) {
        if (!is_set(c.rec, s.flag_field)) continue;
        if (++slot == full_page_slot + 1) {
            print_page_end(w, slot);
            print_section_heading(w, s, ++page);
            slot = 2;
        }
        boxes.print(c.rec, s.fee_box && c.record == fee_record ? BoxMode::fee : s.mode);
        any = true;
    }
    if (!any) {
        print_none(w);
        ++slot;
    }
    print_page_end(w, slot);
}

// The creditors (record 1 is never listed) in name order, read once for all three sections. Name, account and address lines that are "NONE" are made
// blank for the boxes once the names are sorted.
std::vector<Creditor> sorted_creditors(const RandomFile& mat) {
    std::vector<Creditor> sorted;
    const long n = mat.records();
    sorted.reserve(static_cast<std::size_t>(std::max(n - 1, 0L)));
    for (long r = 2; r <= n; ++r) {
        sorted.push_back({r, read_record(mat, r, mat_table())});
    }
    exchange_sort(sorted, [](const Creditor& c) { return c.rec.field_view(field::name); });
    for (Creditor& c : sorted)
        for (int k = field::name; k <= field::address_3; ++k)
            if (is_none(c.rec.field_view(k))) c.rec.set_field(k, "");
    return sorted;
}

}  // namespace

void print_schedules_a(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv, LayoutNumbers{0, 0, 0});
    {
        const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
        const std::vector<Creditor> sorted = sorted_creditors(mat);
        BoxPrinter boxes(w);
        for (const Section& s : sections) print_section(w, boxes, s, sorted);
    }
    w.end_form();
}

}  // namespace fd
