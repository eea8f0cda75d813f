#include "forms/creditors/statement_of_intent.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/creditors/intent_caption.hpp"
#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace field {
constexpr int name = 2, address_3 = 6, contract = 12, secured_section = 15,
              first_intent = 17, amount = 36, collateral_1 = 41, collateral_2 = 43,
              collateral_3 = 45, collateral_4 = 47;
}

// Records 1 to 3 hold the case's own entries, never a creditor of this list.
constexpr long first_creditor = 4;
constexpr int first_page_entries = 8, later_page_entries = 9, lines_per_entry = 21;

const std::string_view intent_words[] = {
    "OFFSET        ", "RETAIN        ", "REDEEM        ", "REAFFIRM      ", "AVOID         ",
    "SURRENDER     ", "ASSUME        ", "REJECT        ", "DISCHARGE     ", "JUDICIAL AVOID"};

const std::string column_heads = "Name/Address of Creditor" + blanks(12) +
                                 "Decription of Property" + blanks(58) + "Amount of Claim";
const std::string intention_head = blanks(116) + "Intention";

struct Form {
    Machine& m;
    const CommonValues& cv;
    PrinterCodes codes;
    int page = 1;
};

bool is_set(const Record& rec, int k) {
    return rec.field(k) == "X";
}

// The flags are tested in order and the last one set gives the word; none set, no word.
std::string intent_word(const Record& rec) {
    std::string word;
    for (int i = 0; i < 10; ++i)
        if (is_set(rec, field::first_intent + i)) word = std::string(intent_words[i]);
    return word;
}

void print_column_heads(Form& f) {
    print_line(f.m, rule(f.codes, code::horizontal, 132));
    print_empty_lines(f.m, 1);
    print_line(f.m, column_heads);
    print_empty_lines(f.m, 1);
    print_line(f.m, intention_head);
    print_empty_lines(f.m, 1);
    print_line(f.m, rule(f.codes, code::horizontal, 132));
    print_empty_lines(f.m, 1);
}

void print_first_heading(Form& f, const Record& bsc) {
    print_intent_caption(f.m, f.codes, f.cv, bsc);
    const bool hp = hp_printer(f.cv.printer_type);
    print_line(f.m, f.codes[code::heading_on] + f.codes[code::title_on] + blanks(hp ? 24 : 18) +
                        "    STATEMENT OF INTENTIONS    ");
    print_code_line(f.m, f.codes, code::title_off);
    print_empty_lines(f.m, 1);
    print_code_line(f.m, f.codes, code::heading_off);
    print_code_line(f.m, f.codes, code::caption_on);
    print_column_heads(f);
    print_code_line(f.m, f.codes, code::caption_off);
    print_empty_lines(f.m, 2);
}

void print_continuation_heading(Form& f) {
    print_court_lines(f.m, f.codes, f.cv, 76, "STATEMENT OF INTENTIONS",
                      "PAGE " + number_text(Decimal(f.page)));
    print_empty_lines(f.m, 1);
    print_line(f.m, blanks(36) + "                   STATEMENT OF INTENTIONS");
    print_code_line(f.m, f.codes, code::heading_off);
    print_empty_lines(f.m, 4);
    print_code_line(f.m, f.codes, code::caption_on);
    print_column_heads(f);
    print_code_line(f.m, f.codes, code::caption_off);
    print_empty_lines(f.m, 3);
}

std::string collateral_line(const Record& rec, int k, bool blank_none) {
    const std::string text = rec.field(k);
    if (blank_none && is_none(text)) return blanks(79);
    return text + blanks(19);
}

void print_entry(Form& f, const Record& rec) {
    // Name, account number and address lines; empty ones close up once, top to bottom.
    std::array<std::string, 7> line;
    for (int p = field::name; p <= field::address_3; ++p) {
        const std::string text = rec.field(p);
        line[static_cast<std::size_t>(p)] = is_none(text) ? blanks(35) : text;
    }
    for (std::size_t p = 2; p <= 6; ++p) {
        if (line[p] != blanks(35)) continue;
        for (std::size_t q = p; q < 6; ++q) line[q] = line[q + 1];
        line[6] = blanks(35);
    }
    print_line(f.m, line[2] + " " + collateral_line(rec, field::collateral_1, false) + " " + "$ " +
                        ltrim(rec.field(field::amount)));
    print_empty_lines(f.m, 2);
    print_line(f.m, line[3] + " " + collateral_line(rec, field::collateral_2, true) + " " +
                        intent_word(rec));
    print_empty_lines(f.m, 2);
    print_line(f.m, line[4] + " " + collateral_line(rec, field::collateral_3, true));
    print_empty_lines(f.m, 2);
    print_line(f.m, line[5] + " " + collateral_line(rec, field::collateral_4, true));
    print_empty_lines(f.m, 2);
    print_line(f.m, line[6]);
    print_empty_lines(f.m, 2);
    print_line(f.m, std::string(132, '-'));
    print_empty_lines(f.m, 5);
}

}  // namespace

void print_statement_of_intent(Machine& m, const CommonValues& cv) {
    Form f{m, cv, {}};
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, f.codes, cv.printer_type, layout);
    print_first_heading(f,
                        read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table()));

    const RandomFile mat(m.files, cv.case_file(".MAT"), reclen::mat);
    const long n = mat.records();
    std::vector<std::pair<long, std::string>> order;
    for (long r = first_creditor; r <= n; ++r)
        order.emplace_back(r, read_record(mat, r, mat_table()).field(field::name));
    exchange_sort(order, [](const auto& e) { return std::string_view(e.second); });

    int entries = 0;
    for (const auto& [r, name] : order) {
        const Record rec = read_record(mat, r, mat_table());
        if (!is_set(rec, field::secured_section) && !is_set(rec, field::contract)) continue;
        ++entries;
        const int room = f.page == 1 ? first_page_entries : later_page_entries;
        if (entries > room) {
            print_empty_lines(m, 10);
            print_page_footer(m, f.codes, cv.case_number, cv.debtor_caption, cv.chapter);
            ++f.page;
            print_continuation_heading(f);
            entries = 1;
        }
        print_entry(f, rec);
    }

    const int room = f.page == 1 ? first_page_entries : later_page_entries;
    if (entries < room) print_empty_lines(m, (room - entries) * lines_per_entry);
    print_line(m, "DATE_________________________");
    print_empty_lines(m, 4);
    print_line(m,
               "Signature of Debtor_____________________________  Joint Debtor (Spouse) "
               "____________________________");
    print_empty_lines(m, 3);
    print_page_footer(m, f.codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, f.codes, code::end_of_form);
}

}  // namespace fd
