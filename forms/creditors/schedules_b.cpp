#include "forms/creditors/schedules_b.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

constexpr int categories = 22;
// The line counter: a page holds 216 counted lines. A category block that would pass 209
// starts a page; an item or a "NONE" that brings the counter past 209 ends one, and an item
// that starts below it prints whole, past 216 when it is long.
constexpr int page_lines = 216, page_fill_limit = 209, first_page_count = 60,
              continuation_count = 22;
// The counter once the filler has passed the page's lines.
constexpr int page_end_count = page_lines + 1;
// Law code 23 takes the exemption from the second list.
constexpr int second_list_code = 23;
constexpr int description_width = 31, description_lines = 6;

int first_list_lines(int entry) {
    if (entry == 2 || entry == 7 || entry == 18) return 2;
    if (entry == 19) return 5;
    return 1;
}

int caption_lines(int category) {
    switch (category) {
        case 3:
        case 12:
        case 15:
        case 21:
            return 3;
        case 5:
        case 6:
        case 9:
        case 13:
        case 16:
        case 18:
            return 2;
        case 10:
            return 4;
        case 20:
            return 5;
        default:
            return 1;
    }
}

// The lines of one entry of the form text, each cut to the list's width. A shorter line
// stands for itself padded with blanks to the width.
class Wording {
  public:
    Wording() = default;
    Wording(const std::string_view* lines, std::size_t count, std::size_t width)
        : lines_(lines), count_(count), width_(width) {}
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t k) const { return lines_[k].substr(0, width_); }
    // The blanks that pad line k to the width.
    int padding(std::size_t k) const { return static_cast<int>(width_ - (*this)[k].size()); }

  private:
    const std::string_view* lines_ = nullptr;
    std::size_t count_ = 0;
    std::size_t width_ = 0;
};

// One section of PRPEXMPT.OVL: its entries of one or more lines, as views of the file's text.
class WordingList {
  public:
    WordingList(TextIn& in, int entries, int (*lines_of)(int), int width)
        : width_(static_cast<std::size_t>(width)) {
        first_line_.reserve(static_cast<std::size_t>(entries) + 1);
        for (int e = 1; e <= entries; ++e) {
            first_line_.push_back(lines_.size());
            for (int k = 0; k < lines_of(e); ++k) lines_.push_back(in.next_line());
        }
        first_line_.push_back(lines_.size());
    }
    int size() const { return static_cast<int>(first_line_.size()) - 1; }
    // Entry e, from 1.
    Wording entry(int e) const {
        const auto i = static_cast<std::size_t>(e - 1);
        return {lines_.data() + first_line_[i], first_line_[i + 1] - first_line_[i], width_};
    }

  private:
    std::vector<std::string_view> lines_;
    std::size_t width_;
    std::vector<std::size_t> first_line_;  // of each entry, and one past the last line
};

int one_line(int) {
    return 1;
}

// PRPEXMPT.OVL: three sections of entries, each entry one or more fixed-width lines.
struct FormText {
    explicit FormText(const DosFiles& files)
        : file(files, "PRPEXMPT.OVL"),
          first_list(file, 23, first_list_lines, 36),
          captions(file, categories, caption_lines, 53),
          second_list(file, 33, one_line, 36) {}
    TextIn file;              // holds the text the lists look at
    WordingList first_list;   // 23 exemption law wordings
    WordingList captions;     // 22 category captions
    WordingList second_list;  // 33 exemption law wordings
};

Decimal value(const Record& item, int k) {
    return Decimal::value_of(item.field_view(k));
}

// Entry `code` of a list; a code that names no entry has no wording.
Wording entry(const WordingList& list, std::string_view code) {
    const int e = code_in_range(code, 1, list.size());
    return e < 0 ? Wording() : list.entry(e);
}

// Law codes 1 to 22 name entries of the first list.
Wording law_wording(const FormText& text, const Record& item, int law_field, int other_field) {
    const int code = code_in_range(item.field_view(law_field), 1, second_list_code);
    if (code == second_list_code) return entry(text.second_list, item.field_view(other_field));
    return code < 0 ? Wording() : text.first_list.entry(code);
}

// An amount whose value is 0 (or that holds no number): the one whole number from 0 to 0.
bool is_zero_amount(std::string_view amount) {
    return code_in_range(amount, 0, 0) == 0;
}

// An exemption claimed: its amount as stored and its law's wording.
struct Exemption {
    std::string_view amount;
    Wording wording;
    // Lines it takes: an amount without wording still takes one of its own.
    std::size_t lines() const { return std::max<std::size_t>(wording.size(), 1); }
};

// Prints one item and returns the lines it printed: the description in columns 1-31, the
// amount cells from column 34, the exemption amounts in column 73 and their law wording from
// column 86. The item ends before its first empty line.
int print_item(PageWriter& w, const FormText& text, const Record& item) {
    const std::string_view description = item.field_view(rec::exp::description);
    const std::string_view market = item.field_view(rec::exp::market_value);
    // A value stored as text ("UNKNOWN") leaves no equity to show but the same text. Amounts
    // are stored left-aligned, so the test looks at the value's last character, not the
    // cell's padding.
    const std::string_view shown_market = rtrim_view(market);
    const std::string_view equity = !shown_market.empty() && is_digit(shown_market.back())
                                        ? item.field_view(rec::exp::equity)
                                        : market;

    const Exemption first{item.field_view(rec::exp::exempt_1),
                          law_wording(text, item, rec::exp::law_1, rec::exp::other_law_1)};
    const Exemption second{item.field_view(rec::exp::exempt_2),
                           law_wording(text, item, rec::exp::law_2, rec::exp::other_law_2)};
    const bool first_zero = is_zero_amount(first.amount);
    const bool second_zero = is_zero_amount(second.amount);
    std::array<const Exemption*, 2> shown{&first, nullptr};
    if (!first_zero && !second_zero) shown[1] = &second;
    // Only the second exemption claimed: it is shown alone, with its own law.
    if (first_zero && !second_zero) shown[0] = &second;

    std::string line;
    line.reserve(192);
    int printed = 0;
    std::size_t e = 0, k = 0;  // the exemption shown on the line, and its wording line
    for (std::size_t t = 0;; ++t) {
        line.clear();
        const std::string_view part =
            t < description_lines
                ? description.substr(std::min(description.size(), t * description_width),
                                     description_width)
                : std::string_view();
        const bool exemption_line = e < shown.size() && shown[e] != nullptr;
        // Lines past the description still keep its columns.
        if (exemption_line)
            append_padded(line, part, description_width);
        else
            line.append(part);
        if (t == 0) {
            for (const std::string_view cell :
                 {item.field_view(rec::exp::secured_amount), market, equity}) {
                line += "  $";
                line += cell;
            }
            line += "  ";
        }
        if (exemption_line) {
            const Exemption& x = *shown[e];
            if (k == 0) {
                if (t > 0) line.append(41, ' ');
                line += '$';
                line += x.amount;
                line += "  ";
            } else {
                line.append(54, ' ');
            }
            // The wording ends the line, so its padding would be trimmed again.
            if (!x.wording.empty()) line += x.wording[k];
            if (++k == x.lines()) {
                ++e;
                k = 0;
            }
        }
        const std::string_view kept = rtrim_view(line);
        if (kept.empty()) break;
        w.line(kept, 2);
        ++printed;
    }
    return printed;
}

struct Totals {
    Decimal secured, market, equity, exempt;
};

const std::string_view column_head_1 =
    "                                    SECURED       MARKET                     AMOUNT        "
    "            ";
const std::string_view column_head_2 =
    "DESCRIPTION OF PROPERTY             INTEREST      VALUE         EQUITY       EXEMPT  "
    "EXEMPTION ELECTION";

int name_lengths(const CommonValues& cv) {
    return static_cast<int>(cv.state.size()) + static_cast<int>(cv.district.size());
}

// The heading lines from the case number to the three empty lines after the schedule title.
void print_titles(PageWriter& w) {
    w.line(w.cv.case_number);
    w.code_line(code::title_on);
    w.line_of(w.title_run(20, 26), "PROPERTY AND EXEMPTION ELECTION");
    w.empty(1);
    w.code_line(code::title_off);
    w.line_of(blank_run(52), "SCHEDULES B-1 / B-2 / B-3 / B-4");
    w.code_line(code::heading_off);
    w.empty(3);
}

// The two column heads and the rule under them, `lead` before the first; the caption print
// ends with no line end after it.
void print_column_heads(PageWriter& w, std::string_view lead) {
    w.line_of(lead, column_head_1);
    w.empty(2);
    w.line(column_head_2, 1);
    w.line_of(rule_run(w.codes, code::horizontal, 132));
    w.empty(4);
    w.text(w.code(code::caption_off));
}

void print_first_heading(PageWriter& w) {
    const CommonValues& cv = w.cv;
    w.line_of(w.code(code::heading_start), w.code(code::heading_on),
              "UNITED STATES BANKRUPTCY COURT", blank_run(80), "PROPERTY AND EXEMPTIONS");
    w.line_of(blank_run(50), cv.comment);
    w.empty(1);
    // "PAGE" in column 111.
    w.line_of(cv.district, " DISTRICT OF ", cv.state, "    ", blank_run(93 - name_lengths(cv)),
              "PAGE ", number_text(Decimal(w.page)), " ");
    w.empty(2);
    print_titles(w);
    w.line(
        "The property listed below represents all of the Debtor(s) legal and equitable interest "
        "in property of every kind as of the date",
        2);
    w.line("of filing this petition.", 4);
    w.line(
        "All property is owned exclusively and is located at the residence of the Debtor(s) "
        "unless otherwise stated.                    ",
        4);
    w.line(
        "Any omissions of property are unintentional and are not omitted to waive any  allowable "
        "exemption.   Property may  be  added or",
        2);
    w.line("exemption amended at any time allowed by law.", 4);
    w.line("Creditors may be found on the attached Schedule of Debts.", 4);
    print_column_heads(w, "");
    w.counter = first_page_count;
}

void print_continuation_heading(PageWriter& w) {
    const CommonValues& cv = w.cv;
    w.line_of(w.code(code::heading_on), "UNITED STATES BANKRUPTCY COURT", blank_run(79),
              "PROPERTY AND EXEMPTIONS");
    w.line_of(blank_run(50), cv.comment);
    w.empty(1);
    // "PAGE" in column 110.
    w.line_of(cv.district, " DISTRICT OF ", cv.state, "    ", blank_run(92 - name_lengths(cv)),
              "PAGE ", number_text(Decimal(w.page)));
    w.empty(2);
    print_titles(w);
    print_column_heads(w, w.code(code::caption_on));
    w.counter = continuation_count;
}

// Empty lines until the counter has passed the page length, then the footer.
void close_page(PageWriter& w) {
    w.empty(page_end_count - w.counter);
    w.page_footer();
}

void page_break(PageWriter& w) {
    close_page(w);
    ++w.page;
    print_continuation_heading(w);
}

void print_category_block(PageWriter& w, const Wording& caption) {
    w.line_of(rule_run(w.codes, code::horizontal, 53));
    for (std::size_t k = 0; k < caption.size(); ++k) {
        w.empty(1);
        w.line_of(caption[k], blank_run(caption.padding(k)));
        w.empty(1);
    }
    w.empty(4);
    w.counter += 3 * static_cast<int>(caption.size()) + 4;
}

// The category's caption again at the top of a new page, its rule below it.
void print_repeated_category_block(PageWriter& w, const Wording& caption) {
    for (std::size_t k = 0; k < caption.size(); ++k) {
        w.line_of(caption[k], blank_run(caption.padding(k)));
        w.empty(2);
    }
    w.line_of(rule_run(w.codes, code::horizontal, 53));
    w.empty(4);
    w.counter += 3 * static_cast<int>(caption.size()) + 4;
}

void add_to_totals(Totals& totals, const Record& item) {
    totals.secured += value(item, rec::exp::secured_amount);
    totals.market += value(item, rec::exp::market_value);
    totals.equity += value(item, rec::exp::equity);
    totals.exempt += value(item, rec::exp::exempt_1) + value(item, rec::exp::exempt_2);
}

void print_category(PageWriter& w, const FormText& text, Totals& totals, int category,
                    const std::vector<Record>& items) {
    const Wording caption = text.captions.entry(category);
    if (3 * static_cast<int>(caption.size()) + w.counter + 4 > page_fill_limit) page_break(w);
    print_category_block(w, caption);
    if (items.empty()) {
        w.line(category == 2 || category == 3 ? "NOMINAL" : "NONE", 5);
        w.counter += 6;
        if (w.counter > page_fill_limit) page_break(w);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Record& item = items[i];
        const int lines = print_item(w, text, item);
        w.empty(3);
        w.counter += 3 * lines + 3;
        add_to_totals(totals, item);
        if (w.counter > page_fill_limit) {
            page_break(w);
            if (i + 1 < items.size()) print_repeated_category_block(w, caption);
        }
    }
}

void print_totals(PageWriter& w, const Totals& totals) {
    w.counter += 4;
    w.empty(3);
    w.line_of("TOTALS FOR ALL LISTED PROPERTY   $", money_cell(totals.secured), "  $",
              money_cell(totals.market), "  $", money_cell(totals.equity), "  $",
              money_cell(totals.exempt));
}

// The message for a case without property, shown for a moment and taken away again.
void show_no_property(Machine& m) {
    m.screen.colour(15, 0);
    m.screen.print_at(25, 25, "NO PROPERTY OR EXPEMTIONS");
    m.pause_shown(500);
    m.screen.print_at(25, 25, blanks(32));
}

struct Property {
    // Items in file order under their categories; other category numbers are not listed.
    std::vector<std::vector<Record>> by_category = std::vector<std::vector<Record>>(categories);
    bool no_record = false, no_bytes = false;
};

Property read_property(Machine& m, const CommonValues& cv) {
    Property p;
    const RandomFile exp(m.files, cv.case_file(".EXP"), reclen::exp);
    const long n = exp.records();
    p.no_record = n == 0;
    p.no_bytes = exp.size_bytes() == 0;
    for (long r = 1; r <= n; ++r) {
        Record item = read_record(exp, r, exp_layout());
        const int c = code_in_range(item.field_view(rec::exp::category), 1, categories);
        if (c > 0) p.by_category[static_cast<std::size_t>(c - 1)].push_back(std::move(item));
    }
    return p;
}

}  // namespace

void print_schedules_b(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv, LayoutNumbers{0, 0, 0});
    const Property property = read_property(m, cv);
    if (property.no_record) {
        show_no_property(m);
        // Only a file that is truly empty (the one the opening made) goes; a part record is
        // someone's data.
        if (property.no_bytes) m.files.remove(cv.case_file(".EXP"));
        return;
    }
    const FormText text(m.files);
    Totals totals;
    print_first_heading(w);
    for (int k = 1; k <= categories; ++k)
        print_category(w, text, totals, k, property.by_category[static_cast<std::size_t>(k - 1)]);
    print_totals(w, totals);
    close_page(w);
    w.end_form();
}

}  // namespace fd
