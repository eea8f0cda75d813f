#include <string>
#include <string_view>

#include "forms/petition/petition_values.hpp"
#include "output/declaration.hpp"
#include "output/page_footer.hpp"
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

const ChapterText* chapter_text(const std::string& chapter) {
    for (const ChapterText& c : chapter_texts) {
        if (c.chapter == chapter) return &c;
    }
    return nullptr;
}

std::string mark(const PetitionValues& v, int field) {
    return v.codes[working_field(v, field) == "X" ? code::marked_box : code::empty_box];
}

// The signer's name as the declarations print it: first, middle, last, right-trimmed.
std::string signer(const PetitionValues& v, int last) {
    return rtrim(working_field(v, last + 1)) + " " + rtrim(working_field(v, last + 2)) + " " +
           rtrim(working_field(v, last));
}

// Every declaration reads form-text lines 16 to 25, printing only its own, so that
// exhibit B always begins at line 26.
void print_declaration(Machine& m, const PetitionValues& v, TextIn& text) {
    auto text_line = [&] {
        print_line(m, text.read_line());
        print_empty_lines(m, 2);
    };
    switch (declaration_kind(v.working)) {
        case DeclarationKind::individual:
            print_line(m,
                       "INDIVIDUAL:  I, " + signer(v, field::last_name) + " " + text.read_line());
            print_empty_lines(m, 2);
            text_line();
            text.skip_lines(8);
            break;
        case DeclarationKind::joint:
            text.skip_lines(2);
            print_line(m, "JOINT INDIVIDUAL:  I, " + signer(v, field::last_name) + " and I, " +
                              signer(v, field::joint_last_name) + " the");
            print_empty_lines(m, 2);
            text_line();
            text_line();
            text.skip_lines(6);
            break;
        case DeclarationKind::corporation:
            text.skip_lines(4);
            print_line(m, "CORPORATION:  I, " + signer(v, field::last_name) + " " +
                              rtrim(working_field(v, field::signer_title)) + " " +
                              text.read_line() + " " + v.debtor_line);
            print_empty_lines(m, 2);
            text_line();
            text_line();
            text.skip_lines(3);
            break;
        case DeclarationKind::partnership:
            text.skip_lines(7);
            print_line(m, "PARTNERSHIP:  I, " + signer(v, field::last_name) + ", " +
                              rtrim(working_field(v, field::signer_title)) + " " +
                              text.read_line());
            print_empty_lines(m, 2);
            text_line();
            text_line();
            break;
    }
}

void print_page(Machine& m, PetitionValues& v, const ChapterText& chapter, bool plan_attached,
                TextIn& text) {
    const PrinterCodes& c = v.codes;
    const bool hp = hp_printer(v.printer_type);

    print_line(m, c[code::heading_on]);
    print_line(m, "UNITED STATES BANKRUPTCY COURT FOR THE " + v.district + " DISTRICT OF " +
                      v.state + blanks(10) + v.comment);
    print_line(m, c[code::heading_off]);
    print_empty_lines(m, 2);
    print_line(m, c[code::caption_on]);
    print_line(m, "IN RE:");
    print_empty_lines(m, 2);
    print_line(m, c[code::caption_off]);

    const std::string ssn = working_field(v, field::ssn);
    print_line(m, v.debtor_line + blanks(60 - static_cast<int>(v.debtor_line.size())) + ssn + "  " +
                      c[code::vertical]);
    print_empty_lines(m, 1);

    const std::string joint = joint_caption_line(v.joint_line);
    if (is_none(working_field(v, field::joint_ssn)))
        set_working_field(v, field::joint_ssn, blanks(11));
    const std::string joint_ssn = working_field(v, field::joint_ssn);
    print_line(m, blanks(static_cast<int>(joint_ssn.size()) + 62) + c[code::vertical] + blanks(30) +
                      working_field(v, field::case_number));
    print_line(m, joint + blanks(60 - static_cast<int>(joint.size())) + joint_ssn + "  " +
                      c[code::vertical]);
    print_line(m, blanks(100) + "____________________________" + c[code::caption_on]);
    print_empty_lines(m, 2);
    print_line(m, blanks(100) + "        CASE NUMBER");
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 1);

    const std::string tax_id = working_field(v, field::tax_id);
    set_working_field(v, field::tax_id, is_none(tax_id) ? blanks(10) : "TAX ID # " + tax_id);
    print_line(m, working_field(v, field::tax_id));
    print_empty_lines(m, 2);

    print_line(
        m, c[code::caption_on] + "Other names used by petitioner(s) within the last 6 years.  ");
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 2);
    print_other_names(m, v);
    print_empty_lines(m, 4);

    print_line(m, c[code::caption_on] + text.read_line());
    print_empty_lines(m, 2);
    print_line(m, text.read_line());
    print_empty_lines(m, 4);

    print_line(m, c[code::caption_off]);
    print_line(m, c[code::heading_on] + c[code::title_on] + blanks(hp ? 17 : 11) +
                      std::string(chapter.title));
    print_line(m, c[code::title_off] + c[code::heading_off]);
    print_empty_lines(m, 2);

    print_line(m, "1. Petitioner's mailing address, including county, is:");
    print_empty_lines(m, 4);
    print_line(m, "   " + working_field(v, field::street));
    print_empty_lines(m, 2);
    print_line(m, "   " + working_field(v, field::street_2));
    print_empty_lines(m, 2);
    const std::string city = working_field(v, field::city);
    print_line(m, "   " + city);
    print_line(m, c[code::caption_on] + blanks(66 - static_cast<int>(city.size())) +
                      "COUNTY OF RESIDENCE" + c[code::caption_off] + "  " +
                      working_field(v, field::county));
    print_empty_lines(m, 3);

    print_line(m, "2. Petitioner has ");
    for (int k = field::first_petition_statement; k < field::first_petition_statement + 5; ++k) {
        print_line(m, blanks(20) + mark(v, k) + "  " + text.read_line());
        print_empty_lines(m, 2);
    }
    print_line(m, blanks(23) + text.read_line());
    print_empty_lines(m, 2);
    print_line(m, blanks(20) + mark(v, field::sixth_petition_statement) + "  " + text.read_line());
    print_empty_lines(m, 4);

    for (const char* item : {"3. ", "4. "}) {
        print_line(m, item + text.read_line());
        print_empty_lines(m, 2);
        print_line(m, "   " + text.read_line());
        print_empty_lines(m, 4);
    }
    print_line(m, "5. " + text.read_line());
    print_empty_lines(m, 4);

    if (chapter.chapter == "13") {
        print_line(m, plan_attached
                          ? "6. A copy of petitioner's proposed plan dated "
                            "___________________________ is attached."
                          : "6. Petitioner intends to file a plan pursuant to Chapter 13 of "
                            "Title Eleven, United States Code.");
        print_empty_lines(m, 5);
    }

    print_line(m, text.read_line());
    print_empty_lines(m, 5);

    print_line(m,
               c[code::caption_on] + "Signed : __________________________________________________");
    print_empty_lines(m, 2);
    print_line(m, blanks(8) + "(ATTORNEY FOR PETITIONER)");
    print_empty_lines(m, 1);
    for (const std::string& line : v.attorney_lines) {
        print_line(m, blanks(9) + line);
        print_empty_lines(m, 1);
    }
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 3);

    print_line(m, c[code::heading_on] + c[code::title_on] + blanks(hp ? 32 : 26) + "DECLARATION");
    print_line(m, c[code::title_off] + c[code::heading_off]);
    print_empty_lines(m, 5);
    print_declaration(m, v, text);
    print_empty_lines(m, 6);

    const std::string executed =
        c[code::caption_on] + "EXECUTED ON ____________________________ 19 __________";
    const std::string signature_rule = "______________________________________________________";
    print_line(m, executed);
    print_empty_lines(m, 8);
    print_line(m, signature_rule);
    print_empty_lines(m, 2);
    print_line(m, "(SIGNATURE OF PETITIONER)");
    print_empty_lines(m, 8);
    // Printed for a single debtor too: the joint petitioner's line stays empty.
    print_line(m, signature_rule);
    print_empty_lines(m, 2);
    print_line(m, "(SIGNATURE OF JOINT PETITIONER)");
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 5);

    print_line(m, c[code::heading_on] + c[code::title_on] + blanks(hp ? 32 : 26) + "EXHIBIT -B-");
    print_line(m, c[code::title_off] + c[code::heading_off]);
    print_empty_lines(m, 4);
    print_line(m, "     I, " + rtrim(v.attorney_lines[0]) + " " + text.read_line());
    print_empty_lines(m, 2);
    print_line(m, text.read_line());
    print_empty_lines(m, 2);
    print_line(m, text.read_line());
    print_empty_lines(m, 7);

    print_line(m, executed);
    print_empty_lines(m, 6);
    print_line(m, signature_rule);
    print_empty_lines(m, 2);
    print_line(m, "(ATTORNEY FOR PETITIONER)");
    print_maker_line_and_page_end(m, c);
}

}  // namespace

std::string working_field(const PetitionValues& v, int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < v.fields.size()) return v.fields[k];
    return v.working.field(k);
}

void set_working_field(PetitionValues& v, int k, std::string text) {
    if (k < 1 || k > field::fields) return;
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

void print_other_names(Machine& m, const PetitionValues& v) {
    const std::string first = working_field(v, field::other_names);
    const std::string joint_first = working_field(v, field::joint_other_names);
    print_line(m, (is_none(first) ? "NONE" + blanks(46) : first) + "  " +
                      (is_none(joint_first) ? blanks(10) : joint_first));
    print_empty_lines(m, 2);
    for (int k = 11; k <= 14; ++k) {
        print_line(m, working_field(v, k) + "  " + working_field(v, k + 22));
        print_empty_lines(m, 2);
    }
}

void print_maker_line_and_page_end(Machine& m, const PrinterCodes& codes) {
    print_empty_lines(m, 3);
    print_line(m, codes[code::caption_on] + blanks(77) +
                      "      Tidewell Ink    -FULL DOCKET DESK- " + std::string(maker_telephone));
    print_line(m, codes[code::caption_off]);
    print_line(m, codes[code::page_end]);
}

void print_voluntary_petition(PageWriter& w, const PetitionValues& values) {
    Machine& m = w.m;
    PetitionValues v = values;
    bool plan_attached = false;
    if (v.chapter == "13") {
        plan_attached =
            ask_key(m, 25, 21, "WILL PLAN BE FILED WITH PETITION? Y/N ", "YN", 43) == 'Y';
    }
    const ChapterText* chapter = chapter_text(v.chapter);
    // A chapter without a form text has no name to open.
    if (!chapter) raise(err::bad_file_name);
    {
        TextIn text(m.files, chapter->form_text);
        print_page(m, v, *chapter, plan_attached, text);
    }
    print_fee_disclosure(w, v);
}

}  // namespace fd
