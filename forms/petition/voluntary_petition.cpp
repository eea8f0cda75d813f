/*
 * Prints the voluntary petition with its declaration and exhibit B, and holds the accessors
 * through which the petition code reads and changes the working copy of the case. The chapter
 * selects a form text, which is read once from top to bottom through a single TextIn handed from
 * section to section. No line of it is addressed by number, so a section that reads one line more
 * or fewer shifts the wording of what follows. The caption also changes the working copy, and the
 * fee disclosure is then printed from those changed values.
 */
#include <string>
#include <string_view>

#include "forms/petition/petition_values.hpp"
#include "output/declaration.hpp"
#include "output/page_footer.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"
#include "output/prompt.hpp"

namespace fd {

namespace {

namespace field = rec::bsc;

// The form text and the title of each chapter; any other chapter has neither.
struct ChapterText {
    std::string_view chapter;
    std::string_view form_text;
    std::string_view title;
};
constexpr ChapterText chapter_texts[] = {
    {"07", "PETITON7.OVL", "CHAPTER  7 VOLUNTARY PETITION AND EXHIBIT 'B'"},
    {"11", "PETITION.OVL", "CHAPTER 11 VOLUNTARY PETITION AND EXHIBIT 'B'"},
    {"13", "PETITI13.OVL", "CHAPTER 13 VOLUNTARY PETITION AND EXHIBIT 'B'"},
};

// The match is exact: "07" finds its entry, "7" does not. The result points into the constant
// table, so it stays good, but null has to be tested for before use.
const ChapterText* chapter_text(const std::string& chapter) {
    for (const ChapterText& c : chapter_texts) {
        if (c.chapter == chapter) return &c;
    }
    return nullptr;
}

// Only the exact text "X" gives the marked box; an "X" followed by blanks counts as empty.
const std::string& mark(const PageWriter& w, const PetitionValues& v, int field) {
    return w.code(working_text(v, field) == "X" ? code::marked_box : code::empty_box);
}

// The signer's name as the declarations print it: first, middle, last, right-trimmed.
std::string signer(const PetitionValues& v, int last) {
    // The last name is stored ahead of the first and middle names. A blank middle name still
    // leaves both separators, so two spaces then stand between first and last name.
    return rtrim(working_field(v, last + 1)) + " " + rtrim(working_field(v, last + 2)) + " " +
           rtrim(working_field(v, last));
}

// Every declaration reads form-text lines 16 to 25, printing only its own, so that
// exhibit B always begins at line 26.
void print_declaration(PageWriter& w, const PetitionValues& v, TextIn& text) {
    auto text_line = [&] { w.line(text.next_line(), 2); };
    // Ten lines are used up in each case: individual reads 2 and skips 8; joint skips 2, reads 2,
    // skips 6; corporation skips 4, reads 3, skips 3; partnership skips 7, reads 3. A change to
    // one count needs another to balance it.
    switch (declaration_kind(v.working)) {
        case DeclarationKind::individual:
            // Keep to one next_line() per call: C++ does not fix the order in which arguments are
            // evaluated, so two in one call could swap their lines.
            w.line_of("INDIVIDUAL:  I, ", signer(v, field::last_name), " ", text.next_line());
            w.empty(2);
            text_line();
            text.skip_lines(8);
            break;
        case DeclarationKind::joint:
            text.skip_lines(2);
            w.line_of("JOINT INDIVIDUAL:  I, ", signer(v, field::last_name), " and I, ",
                      signer(v, field::joint_last_name), " the");
            w.empty(2);
            text_line();
            text_line();
            text.skip_lines(6);
            break;
        case DeclarationKind::corporation:
            text.skip_lines(4);
            w.line_of("CORPORATION:  I, ", signer(v, field::last_name), " ",
                      rtrim(working_text(v, field::signer_title)), " ", text.next_line(), " ",
                      v.debtor_line);
            w.empty(2);
            text_line();
            text_line();
            text.skip_lines(3);
            break;
        case DeclarationKind::partnership:
            text.skip_lines(7);
            w.line_of("PARTNERSHIP:  I, ", signer(v, field::last_name), ", ",
                      rtrim(working_text(v, field::signer_title)), " ", text.next_line());
            w.empty(2);
            text_line();
            text_line();
            break;
    }
}

constexpr const char* executed = "EXECUTED ON ____________________________ 19 __________";
constexpr const char* signature_rule = "______________________________________________________";

// The court, the debtors with their numbers, the case number and the other names; gives
// the tax id its "TAX ID # " label and blanks a joint SSN of NONE, as the fee disclosure reads
// them.
void print_caption(PageWriter& w, PetitionValues& v) {
    w.line(w.code(code::heading_on));
    w.line_of("UNITED STATES BANKRUPTCY COURT FOR THE ", v.district, " DISTRICT OF ", v.state,
              blank_run(10), v.comment);
    w.line(w.code(code::heading_off), 2);
    w.line(w.code(code::caption_on));
    w.line("IN RE:", 2);
    w.line(w.code(code::caption_off));

    const std::string_view ssn = working_text(v, field::ssn);
    // A debtor line of 35 characters gets 25 blanks, so the number starts in column 61. With 11
    // characters of number and two spaces the vertical code follows 73 characters, the same as 11
    // + 62 in the case number row below.
    w.line_of(v.debtor_line, blank_run(60 - static_cast<int>(v.debtor_line.size())), ssn, "  ",
              w.code(code::vertical));
    w.empty(1);

    const std::string joint = joint_caption_line(v.joint_line);
    // Eleven blanks keep the width the rows below count on. This has to precede the view
    // joint_ssn, because setting the field replaces the text that a view would point into.
    if (is_none(working_text(v, field::joint_ssn)))
        set_working_field(v, field::joint_ssn, blanks(11));
    const std::string_view joint_ssn = working_text(v, field::joint_ssn);
    w.line_of(blank_run(static_cast<int>(joint_ssn.size()) + 62), w.code(code::vertical),
              blank_run(30), working_text(v, field::case_number));
    w.line_of(joint, blank_run(60 - static_cast<int>(joint.size())), joint_ssn, "  ",
              w.code(code::vertical));
    w.line_of(blank_run(100), "____________________________", w.code(code::caption_on));
    w.empty(2);
    w.line_of(blank_run(100), "        CASE NUMBER");
    w.line(w.code(code::caption_off), 1);

    const std::string_view tax_id = working_text(v, field::tax_id);
    // tax_id points into the text being replaced: the new string is complete before the call, and
    // the next line reads the field afresh. Running this twice on the same values would label a
    // number twice.
    set_working_field(v, field::tax_id,
                      is_none(tax_id) ? blanks(10) : std::string("TAX ID # ").append(tax_id));
    w.line(working_text(v, field::tax_id), 2);

    w.line_of(w.code(code::caption_on),
              "Other names used by petitioner(s) within the last 6 years.  ");
    w.line(w.code(code::caption_off), 2);
    print_other_names(w, v);
    w.empty(4);
}

// The form text's opening lines and the chapter's title.
void print_introduction(PageWriter& w, const ChapterText& chapter, TextIn& text) {
    w.line_of(w.code(code::caption_on), text.next_line());
    w.empty(2);
    w.line(text.next_line(), 4);

    w.line(w.code(code::caption_off));
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(11, 17),
              chapter.title);
    w.line_of(w.code(code::title_off), w.code(code::heading_off));
    w.empty(2);
}

void print_mailing_address(PageWriter& w, const PetitionValues& v) {
    w.line("1. Petitioner's mailing address, including county, is:", 4);
    w.line_of("   ", working_text(v, field::street));
    w.empty(2);
    w.line_of("   ", working_text(v, field::street_2));
    w.empty(2);
    const std::string_view city = working_text(v, field::city);
    w.line_of("   ", city);
    w.line_of(w.code(code::caption_on), blank_run(66 - static_cast<int>(city.size())),
              "COUNTY OF RESIDENCE", w.code(code::caption_off), "  ",
              working_text(v, field::county));
    w.empty(3);
}

void print_statements(PageWriter& w, const PetitionValues& v, const ChapterText& chapter,
                      bool plan_attached, TextIn& text) {
    w.line("2. Petitioner has ");
    for (int k = field::first_petition_statement; k < field::first_petition_statement + 5; ++k) {
        w.line_of(blank_run(20), mark(w, v, k), "  ", text.next_line());
        w.empty(2);
    }
    w.line_of(blank_run(23), text.next_line());
    w.empty(2);
    w.line_of(blank_run(20), mark(w, v, field::sixth_petition_statement), "  ", text.next_line());
    w.empty(4);

    for (const char* item : {"3. ", "4. "}) {
        w.line_of(item, text.next_line());
        w.empty(2);
        w.line_of("   ", text.next_line());
        w.empty(4);
    }
    w.line_of("5. ", text.next_line());
    w.empty(4);

    // Item 6 is worded here and takes nothing from the form text, so the line count stays the same
    // for the three chapters.
    if (chapter.chapter == "13") {
        w.line(plan_attached ? "6. A copy of petitioner's proposed plan dated "
                               "___________________________ is attached."
                             : "6. Petitioner intends to file a plan pursuant to Chapter 13 of "
                               "Title Eleven, United States Code.",
               5);
    }

    w.line(text.next_line(), 5);
}

// All five lines are printed, filled or not, so the block keeps its height. prepare_petition has
// already turned NONE into four blanks in the second to fifth.
void print_attorney_signature(PageWriter& w, const PetitionValues& v) {
    w.line_of(w.code(code::caption_on),
              "Signed : __________________________________________________");
    w.empty(2);
    w.line_of(blank_run(8), "(ATTORNEY FOR PETITIONER)");
    w.empty(1);
    for (const std::string& line : v.attorney_lines) {
        w.line_of(blank_run(9), line);
        w.empty(1);
    }
    w.line(w.code(code::caption_off), 3);
}

void print_declaration_and_signatures(PageWriter& w, const PetitionValues& v, TextIn& text) {
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(26, 32),
              "DECLARATION");
    w.line_of(w.code(code::title_off), w.code(code::heading_off));
    w.empty(5);
    print_declaration(w, v, text);
    w.empty(6);

    w.line_of(w.code(code::caption_on), executed);
    w.empty(8);
    w.line(signature_rule, 2);
    w.line("(SIGNATURE OF PETITIONER)", 8);
    // Printed for a single debtor too: the joint petitioner's line stays empty.
    w.line(signature_rule, 2);
    w.line("(SIGNATURE OF JOINT PETITIONER)");
    w.line(w.code(code::caption_off), 5);
}

void print_exhibit_b(PageWriter& w, const PetitionValues& v, TextIn& text) {
    w.line_of(w.code(code::heading_on), w.code(code::title_on), w.title_run(26, 32),
              "EXHIBIT -B-");
    w.line_of(w.code(code::title_off), w.code(code::heading_off));
    w.empty(4);
    w.line_of("     I, ", rtrim(v.attorney_lines[0]), " ", text.next_line());
    w.empty(2);
    w.line(text.next_line(), 2);
    w.line(text.next_line(), 7);

    w.line_of(w.code(code::caption_on), executed);
    w.empty(6);
    w.line(signature_rule, 2);
    w.line("(ATTORNEY FOR PETITIONER)");
}

// print_caption is the one section that changes v, hence the non-const reference. The sections
// that take `text` share its position, so swapping two of them would print the wrong wording under
// each.
void print_page(PageWriter& w, PetitionValues& v, const ChapterText& chapter, bool plan_attached,
                TextIn& text) {
    print_caption(w, v);
    print_introduction(w, chapter, text);
    print_mailing_address(w, v);
    print_statements(w, v, chapter, plan_attached, text);
    print_attorney_signature(w, v);
    print_declaration_and_signatures(w, v, text);
    print_exhibit_b(w, v, text);
    print_maker_line_and_page_end(w);
}

}  // namespace

// Returns a copy, which stays good after the field is set again.
std::string working_field(const PetitionValues& v, int k) {
    return std::string(working_text(v, k));
}

// The view points into v and must not outlive it. With `fields` empty, for example, field 6 comes
// from the record at its stored width.
std::string_view working_text(const PetitionValues& v, int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < v.fields.size()) return v.fields[k];
    return v.working.field_view(k);
}

void set_working_field(PetitionValues& v, int k, std::string text) {
    if (k < 1 || k > field::fields) return;
    // The extra element lets field k sit at index k. Texts already present are kept and the
    // missing tail is copied from the record. Growing the vector can move its strings, so earlier
    // views of other fields may go stale too.
    if (v.fields.size() < field::fields + 1) {
        const std::size_t have = v.fields.size();
        v.fields.resize(field::fields + 1);
        for (std::size_t i = have; i < v.fields.size(); ++i)
            v.fields[i] = v.working.field(static_cast<int>(i));
    }
    v.fields[static_cast<std::size_t>(k)] = std::move(text);
}

std::string joint_caption_line(const std::string& joint_line) {
    return is_none(joint_line) ? blanks(35) : joint_line;
}

void print_other_names(PageWriter& w, const PetitionValues& v) {
    const std::string_view first = working_text(v, field::other_names);
    const std::string_view joint_first = working_text(v, field::joint_other_names);
    // "NONE" as the debtor's first other name prints as the word and 46 blanks, as the joint
    // debtor's as 10 blanks.
    const bool no_first = is_none(first), no_joint_first = is_none(joint_first);
    w.line_of(no_first ? "NONE" : first, blank_run(no_first ? 46 : 0), "  ",
              no_joint_first ? std::string_view() : joint_first,
              blank_run(no_joint_first ? 10 : 0));
    w.empty(2);
    // Pairs the debtor's field k with the joint debtor's field k + 22: 11 with 33, up to 14 with
    // 36. NONE is not tested for in these rows.
    for (int k = 11; k <= 14; ++k) {
        w.line_of(working_text(v, k), "  ", working_text(v, k + 22));
        w.empty(2);
    }
}

void print_maker_line_and_page_end(PageWriter& w) {
    w.empty(3);
    w.line_of(w.code(code::caption_on), blank_run(77), "      Tidewell Ink    -FULL DOCKET DESK- ",
              maker_telephone);
    w.line(w.code(code::caption_off));
    w.line(w.code(code::page_end));
}

// The plan question is put for chapter 13 alone, before the first line of the petition is printed.
// Its keys are Y and N, without the escape that print_petition accepts earlier.
void print_voluntary_petition(PageWriter& w, PetitionValues v) {
    bool plan_attached = false;
    if (v.chapter == "13") {
        plan_attached =
            ask_key(w.m, 25, 21, "WILL PLAN BE FILED WITH PETITION? Y/N ", "YN", 43) == 'Y';
    }
    const ChapterText* chapter = chapter_text(v.chapter);
    // A chapter without a form text has no name to open.
    if (!chapter) raise(err::bad_file_name);
    {
        TextIn text(w.m.files, chapter->form_text);
        print_page(w, v, *chapter, plan_attached, text);
    }
    print_fee_disclosure(w, v);
}

}  // namespace fd
