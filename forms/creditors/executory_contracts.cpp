/*
 * Prints the statement of executory contracts from the case record and the creditor file. The
 * contracts are first gathered into a vector, then printed one block each, and a declaration
 * worded for the kind of petitioner closes the form. The page number and line counter live in the
 * PageWriter: the first heading sets them, each contract raises the counter, and the declaration
 * uses what is left to decide whether it needs a new page. So the heading, contracts and
 * declaration must run in that order.
 */
#include "forms/creditors/executory_contracts.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/caption.hpp"
#include "output/case_files.hpp"
#include "output/declaration.hpp"
#include "output/numbers.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

// The page as the form counts it: the first page's heading counts 45, a contract 18, the
// declaration 53 and a continuation heading 1, whatever they print. Whether such a page fits
// a sheet is the printer description's matter (its line spacing and text length).
constexpr int first_page_lines = 45, page_end = 220, break_at = 202, declaration_room = 167,
              contract_lines = 18, continuation_lines = 1, declaration_lines = 53;

// Only an exact capital "X" marks a contract; any other content leaves the creditor out.
bool is_contract(const Record& r) {
    return r.field_view(rec::mat::contract) == "X";
}

// The creditors under contract, in file order.
std::vector<Record> read_contracts(const RandomFile& creditors) {
    std::vector<Record> contracts;
    Record r;
    // Records before first_creditor are not looked at, and a file that ends before it gives an
    // empty list.
    for (long i = rec::mat::first_creditor; i <= creditors.records(); ++i) {
        r.read(creditors, i, mat_table());
        // The vector stores a copy, so the same r can be read into again on the next turn.
        if (is_contract(r)) contracts.push_back(r);
    }
    return contracts;
}

void print_first_heading(PageWriter& w, const Record& b) {
    print_in_re_caption(w, in_re_caption(b, blanks(10)));
    const std::string_view tax_id = b.field_view(rec::bsc::tax_id);
    if (is_none(tax_id))
        w.line_of(w.code(code::caption_off), blank_run(10));
    else
        w.line_of(w.code(code::caption_off), "TAX ID # ", tax_id);
    w.empty(1);
    print_other_names_under(
        w,
        w.code(code::caption_on) + "Other names used by petitioner(s) within the last 6 years.  ",
        b, blanks(4));
    w.empty(4);
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(17, 23),
              "STATEMENT OF EXECUTORY CONTRACTS");
    w.code_line(code::title_off);
    w.code_line(code::heading_off);
    w.code_line(code::caption_on);
    const CharRun rule_132 = rule_run(w.codes, code::horizontal, 132);
    w.line_of(rule_132);
    w.empty(1);
    w.line("The debtor has the following executory contracts:", 1);
    w.line_of(rule_132);
    w.empty(1);
    w.code_line(code::caption_off);
    w.page = 1;
    w.counter = first_page_lines;
}

void print_continuation_heading(PageWriter& w) {
    w.code_line(code::heading_start);
    w.code_line(code::heading_on);
    w.line_of("UNITED STATES BANKRUPTCY COURT", blank_run(80), "EXECUTORY CONTRACTS");
    w.line_of(blank_run(50), w.cv.comment);
    w.empty(1);
    w.line(district_page_line(w.cv, "PAGE " + number_text(Decimal(w.page))), 2);
    w.line(w.cv.case_number);
    print_continuation_title(w, "             STATEMENT OF EXECUTORY CONTRACTS");
    w.line(code_repeated(w.codes, code::horizontal, 133), 5);
    w.counter = continuation_lines;
}

// The old page is closed while the counter still describes it. The page number then goes up before
// the heading that prints it, and that heading sets the counter back to 1.
void next_page(PageWriter& w) {
    w.close_page(page_end);
    ++w.page;
    print_continuation_heading(w);
}

void print_contract(PageWriter& w, const Record& r) {
    // The name and address lines that are given, closed up from the top.
    constexpr std::string_view no_line = "                                   ";  // 35 blanks
    std::array<std::string_view, 5> lines;
    lines.fill(no_line);
    std::size_t used = 0;
    // A "NONE" takes no slot, so later texts move up: with only the second of the five fields
    // "NONE", the third lands in lines[1] and lines[4] stays blank. The array holds five lines, so
    // the fields from name to address_3 must not number more than that.
    for (int k = rec::mat::name; k <= rec::mat::address_3; ++k) {
        const std::string_view text = r.field_view(k);
        if (!is_none(text)) lines[used++] = text;
    }
    // Puts a contract text to the right of an address line. The two are independent: the contract
    // text stays on its line even when the address line beside it is blank, and a "NONE" prints
    // blanks instead.
    auto print_described = [&](std::string_view line, int k) {
        const std::string_view text = r.field_view(k);
        if (is_none(text))
            w.line_of(line, blank_run(60));
        else
            w.line_of(line, blank_run(10), text);
        w.empty(2);
    };
    w.code_line(code::body_start);
    print_described(lines[0], rec::mat::contract_line_1);
    print_described(lines[1], rec::mat::contract_line_2);
    w.line(lines[2], 2);
    w.line(lines[3], 2);
    w.line(lines[4], 5);
    w.code_line(code::heading_start);
}

void print_contracts(PageWriter& w, const std::vector<Record>& contracts) {
    if (contracts.empty()) {
        for (int i = 0; i < 5; ++i) w.line(" ");
        w.line("THERE ARE NO EXECUTORY CONTRACTS");
        for (int i = 0; i < 7; ++i) w.line(" ");
        // The counter keeps the heading's 45 here, so the declaration follows on the same page.
        return;
    }
    for (const Record& r : contracts) {
        print_contract(w, r);
        w.counter += contract_lines;
        // The test comes after the contract is counted. The first page breaks after 9 contracts
        // (45 + 9 * 18 = 207), a continuation page after 12 (1 + 12 * 18 = 217); both stay under
        // the page end of 220.
        if (w.counter >= break_at) next_page(w);
    }
}

// Joint petitioners are both named and no title is given; the corporation and partnership texts
// add the signer's title, trimmed so that the sentence runs on without a gap.
std::string declaration_text(const Record& b) {
    const std::string names = first_middle_last(b, rec::bsc::last_name);
    const std::string title = rtrim(b.field(rec::bsc::signer_title));
    switch (declaration_kind(b)) {
        case DeclarationKind::joint:
            return "JOINT INDIVIDUAL:  I, " + names + " and I, " +
                   first_middle_last(b, rec::bsc::joint_last_name) +
                   " the petitioners, certify under penalty of perjury that this list of "
                   "executory contracts is true and correct to the best of our knowledge and "
                   "belief.";
        case DeclarationKind::corporation:
            return "CORPORATION:  I, " + names + " " + title +
                   " of the corporation named as petitioner, certify under penalty of perjury "
                   "that this list of executory contracts is true and correct to the best of my "
                   "knowledge and belief.";
        case DeclarationKind::partnership:
            return "PARTNERSHIP:  I, " + names + ", " + title +
                   " of the partnership named as petitioner, certify under penalty of perjury "
                   "that this list of executory contracts is true and correct to the best of my "
                   "knowledge and belief.";
        case DeclarationKind::individual:
            // The individual wording stands after the switch, so every path returns a text.
            break;
    }
    return "INDIVIDUAL:  I, " + names +
           " the petitioner, certify under penalty of purjury that this list of executory "
           "contracts is true and correct to the best of my knowlege and belief.";
}

void print_declaration(PageWriter& w, const Record& b) {
    // At 167 the 53 lines of the declaration just reach the page end of 220. After six contracts
    // on the first page the counter is 153 and it fits; after seven it is 171 and a new page is
    // started.
    if (w.counter > declaration_room) next_page(w);
    w.counter += declaration_lines;
    w.empty(5);
    w.line("Dated ______________________________________", 10);
    w.line_of("State of ", w.cv.state, "    County of ", b.field_view(rec::bsc::county));
    w.empty(5);
    w.line_of(w.code(code::heading_on), blank_run(50), "DECLARATION", w.code(code::heading_off));
    w.empty(9);
    // Three lines of exactly 130 characters, broken wherever they fall; a longer text is cut.
    const std::string text = declaration_text(b) + blanks(390);
    // The 390 blanks added above keep substr in range, which would throw if it started past the
    // end. A text of 200 characters fills the first line, puts 70 characters on the second and
    // leaves the third blank.
    for (std::size_t at = 0; at < 390; at += 130) w.line(text.substr(at, 130), 2);
    w.empty(7);
    w.line(
        "Executed on _____________________ 19____     "
        "Signature_______________________________________________________");
}

}  // namespace

void print_executory_contracts(Machine& m, const CommonValues& cv) {
    const Record b = read_case_record(m.files, cv);
    const RandomFile creditors(m.files, cv.case_file(".MAT"), reclen::mat);
    // The printer is set up once the contracts are read.
    const std::vector<Record> contracts = read_contracts(creditors);
    PageWriter w(m, cv);
    print_first_heading(w, b);
    print_contracts(w, contracts);
    print_declaration(w, b);
    // The declaration has already added its lines to the counter, so the last page is closed on
    // the full count.
    w.close_page(page_end);
    w.end_form();
}

}  // namespace fd
