#include "forms/creditors/statement_of_intent.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

namespace f = rec::mat;

// Records 1 to 3 hold the case's own entries, never a creditor of this list.
constexpr long first_creditor = 4;
constexpr int first_page_entries = 8, later_page_entries = 9, lines_per_entry = 21;

const std::string_view intent_words[] = {
    "OFFSET        ", "RETAIN        ", "REDEEM        ", "REAFFIRM      ", "AVOID         ",
    "SURRENDER     ", "ASSUME        ", "REJECT        ", "DISCHARGE     ", "JUDICIAL AVOID"};

const std::string column_heads = "Name/Address of Creditor" + blanks(12) +
                                 "Decription of Property" + blanks(58) + "Amount of Claim";
const std::string intention_head = blanks(116) + "Intention";

bool is_set(const Record& rec, int k) {
    return rec.field_view(k) == "X";
}

// The flags are tested in order and the last one set gives the word; none set, no word.
std::string_view intent_word(const Record& rec) {
    std::string_view word;
    for (int i = 0; i < 10; ++i)
        if (is_set(rec, f::first_intent + i)) word = intent_words[i];
    return word;
}

void print_column_heads(PageWriter& w) {
    w.code_line(code::caption_on);
    w.line_of(rule_run(w.codes, code::horizontal, 132));
    w.empty(1);
    w.line(column_heads, 1);
    w.line(intention_head, 1);
    w.line_of(rule_run(w.codes, code::horizontal, 132));
    w.empty(1);
    w.code_line(code::caption_off);
}

void print_first_heading(PageWriter& w, const Record& bsc) {
    print_intent_caption(w, bsc);
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(18, 24),
              "    STATEMENT OF INTENTIONS    ");
    w.code_line(code::title_off);
    w.empty(1);
    w.code_line(code::heading_off);
    print_column_heads(w);
    w.empty(2);
}

void print_continuation_heading(PageWriter& w) {
    print_court_lines(w, 76, "STATEMENT OF INTENTIONS", "PAGE " + number_text(Decimal(w.page)));
    print_continuation_title(w, "                   STATEMENT OF INTENTIONS");
    print_column_heads(w);
    w.empty(3);
}

// Name, account number and address lines (views of the record or of blanks); empty ones close
// up once, top to bottom.
std::array<std::string_view, 5> address_lines(const Record& rec) {
    static const std::string empty_line = blanks(35);
    std::array<std::string_view, 5> line;
    for (int p = 0; p < 5; ++p) {
        const std::string_view text = rec.field_view(f::name + p);
        line[static_cast<std::size_t>(p)] = is_none(text) ? empty_line : text;
    }
    for (std::size_t p = 0; p < 5; ++p) {
        if (line[p] != empty_line) continue;
        for (std::size_t q = p; q < 4; ++q) line[q] = line[q + 1];
        line[4] = empty_line;
    }
    return line;
}

// An address line, a collateral line with 19 blanks after it (a "NONE" line all blanks where
// `blank_none` is set), then `after`.
void print_collateral_line(PageWriter& w, std::string_view address, const Record& rec, int k,
                           bool blank_none, std::string_view after) {
    const std::string_view text = rec.field_view(k);
    if (blank_none && is_none(text))
        w.line_of(address, " ", blank_run(79), after);
    else
        w.line_of(address, " ", text, blank_run(19), after);
    w.empty(2);
}

void print_entry(PageWriter& w, const Record& rec) {
    const std::array<std::string_view, 5> line = address_lines(rec);
    // Appended rather than "text" + string: GCC 12 at -O3 misreads that form (bug 105329).
    std::string amount = " $ ", intent = " ";
    amount += ltrim(rec.field_view(f::amount));
    intent += intent_word(rec);
    print_collateral_line(w, line[0], rec, f::collateral_1, false, amount);
    print_collateral_line(w, line[1], rec, f::collateral_2, true, intent);
    print_collateral_line(w, line[2], rec, f::collateral_3, true, "");
    print_collateral_line(w, line[3], rec, f::collateral_4, true, "");
    w.line(line[4], 2);
    w.line_of(CharRun{'-', 132});
    w.empty(5);
}

// The creditor records from record 4 on, in name order.
std::vector<Record> in_name_order(const RandomFile& mat) {
    std::vector<Record> records;
    for (long r = first_creditor; r <= mat.records(); ++r)
        records.push_back(read_record(mat, r, mat_table()));
    exchange_sort(records, [](const Record& rec) { return rec.field_view(f::name); });
    return records;
}

// Secured creditors and those under contract are listed.
bool listed(const Record& rec) {
    return is_set(rec, f::schedule_a2) || is_set(rec, f::contract);
}

int page_room(const PageWriter& w) {
    return w.page == 1 ? first_page_entries : later_page_entries;
}

void print_signatures(PageWriter& w) {
    w.line("DATE_________________________", 4);
    w.line(
        "Signature of Debtor_____________________________  Joint Debtor (Spouse) "
        "____________________________",
        3);
}

}  // namespace

void print_statement_of_intent(Machine& m, const CommonValues& cv) {
    PageWriter w(m, cv);
    print_first_heading(w, read_case_record(m.files, cv));
    const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
    // The counter holds the entries on the page.
    for (const Record& rec : in_name_order(mat)) {
        if (!listed(rec)) continue;
        ++w.counter;
        if (w.counter > page_room(w)) {
            w.empty(10);
            w.page_footer();
            ++w.page;
            print_continuation_heading(w);
            w.counter = 1;
        }
        print_entry(w, rec);
    }
    if (w.counter < page_room(w)) w.empty((page_room(w) - w.counter) * lines_per_entry);
    print_signatures(w);
    w.page_footer();
    w.end_form();
}

}  // namespace fd
