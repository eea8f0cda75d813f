#include "forms/creditors/equity_holders.hpp"

#include <string>

#include "forms/creditors/intent_caption.hpp"
#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/numbers.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace field {
constexpr int name = 1, address_1 = 2, address_2 = 3, holder_class = 4, number = 5, kind = 6;
}

// The form's own count of the lines on a page: what the first-page and the continuation
// headings count for, whatever they print, and where a page ends.
constexpr int first_page_count = 45, continuation_count = 1, page_end_count = 220,
              break_count = 215, lines_per_holder = 4;

struct Form {
    Machine& m;
    const CommonValues& cv;
    PrinterCodes codes;
    int page = 1;
    int count = first_page_count;
};

// The rules of this list send code 21 whole, not only its first character.
void print_first_heading(Form& f, const Record& bsc) {
    print_intent_caption(f.m, f.codes, f.cv, bsc);
    const bool hp = hp_printer(f.cv.printer_type);
    print_line(f.m, f.codes[code::heading_on] + f.codes[code::title_on] + blanks(hp ? 24 : 18) +
                        "LIST OF EQUITY SECURITY HOLDERS");
    print_code_line(f.m, f.codes, code::title_off);
    print_code_line(f.m, f.codes, code::heading_off);
    print_code_line(f.m, f.codes, code::caption_on);
    print_line(f.m, code_repeated(f.codes, code::horizontal, 132));
    print_empty_lines(f.m, 1);
    print_line(f.m, "Registered name of holder of security" + blanks(80) + "Kind of ");
    print_empty_lines(f.m, 1);
    print_line(
        f.m, "Last known address or place of business" + blanks(61) + "Class     Number interest");
    print_empty_lines(f.m, 1);
    print_line(f.m, code_repeated(f.codes, code::horizontal, 132));
    print_empty_lines(f.m, 1);
    print_code_line(f.m, f.codes, code::caption_off);
}

void print_continuation_heading(Form& f) {
    print_court_lines(f.m, f.codes, f.cv, 76, "EQUITY SECURITY HOLDERS",
                      "PAGE " + number_text(Decimal(f.page)));
    print_empty_lines(f.m, 1);
    print_line(f.m, blanks(36) + "               LIST OF EQUITY SECURITY HOLDERS");
    print_code_line(f.m, f.codes, code::heading_off);
    print_empty_lines(f.m, 4);
    print_line(f.m, code_repeated(f.codes, code::horizontal, 133));
    print_empty_lines(f.m, 5);
}

// Empty lines from the line counter up to the end of the page, then the footer.
void finish_page(Form& f) {
    print_empty_lines(f.m, page_end_count - f.count + 1);
    print_page_footer(f.m, f.codes, f.cv.case_number, f.cv.debtor_caption, f.cv.chapter);
}

std::string address_part(const Record& rec, int k) {
    const std::string text = rec.field(k);
    return is_none(text) ? std::string() : rtrim(text);
}

void print_holder(Form& f, const Record& rec) {
    const std::string address =
        pad(address_part(rec, field::address_1) + " " + address_part(rec, field::address_2), 60);
    print_line(f.m, rec.field(field::name) + " " + address + " " + rec.field(field::holder_class) +
                        " " + rec.field(field::number) + "   " + rec.field(field::kind));
    print_empty_lines(f.m, 3);
    f.count += lines_per_holder;
    if (f.count >= break_count) {
        finish_page(f);
        ++f.page;
        print_continuation_heading(f);
        f.count = continuation_count;
    }
}

}  // namespace

const FieldTable& esh_layout() {
    static const FieldTable t{1, {40, 35, 35, 1, 10, 13}};
    return t;
}

void print_equity_holders(Machine& m, const CommonValues& cv) {
    Form f{m, cv, {}};
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, f.codes, cv.printer_type, layout);
    print_first_heading(f,
                        read_first_record(m.files, cv.case_file(".BSC"), reclen::bsc, bsc_table()));

    const RandomFile esh(m.files, cv.case_file(".ESH"), reclen::esh);
    const long holders = esh.records();
    // A first record named "NONE" says there are no holders at all.
    if (holders == 0 || is_none(read_record(esh, 1, esh_layout()).field(field::name))) {
        for (int i = 0; i < 5; ++i) print_line(f.m, " ");
        print_line(f.m, "THERE ARE NO EQUITY SECURITY HOLDERS");
        for (int i = 0; i < 10; ++i) print_line(f.m, " ");
        f.count += 22;
    } else {
        for (long r = 1; r <= holders; ++r) {
            const Record rec = read_record(esh, r, esh_layout());
            if (!is_none(rec.field(field::name))) print_holder(f, rec);
        }
    }
    finish_page(f);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, f.codes, code::end_of_form);
}

}  // namespace fd
