/*
 * Prints three pages in a row from the petition values: a caption page naming the debtors, the
 * attorney's statement about the fee, and a notice. The names come from lines already built in the
 * values, so those must be prepared beforehand. The services in the statement are records of a
 * file chosen by chapter, and the notice is read from a text file whose headings are known only by
 * their line numbers. Some type codes are withheld from HP printers.
 */
#include <string>

#include "forms/petition/petition_values.hpp"
#include "output/page_writer.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

void print_caption_page(PageWriter& w, const PetitionValues& v) {
    const std::string& bar = w.code(code::vertical);

    w.line(w.code(code::heading_on));
    w.line_of("United States Bankruptcy Court for the ", v.district, " District of ", v.state,
              blank_run(10), v.comment);
    w.empty(3);
    w.line_of(w.code(code::heading_off), "In re:", blank_run(59), bar);
    w.empty(1);
    w.line_of(blank_run(65), bar);
    // The name is filled up to the 65 columns left of the bar, so a name of 30 characters gets 35
    // blanks. The size is cast to int so that a longer name gives a negative count and not a huge
    // unsigned one.
    w.line_of(v.debtor_line, blank_run(65 - static_cast<int>(v.debtor_line.size())));
    w.empty(1);
    w.line_of(blank_run(65), bar);
    const std::string joint = joint_caption_line(v.joint_line);
    w.line_of(joint, blank_run(65 - static_cast<int>(joint.size())));
    w.empty(1);
    w.line_of(blank_run(65), bar, blank_run(10), working_text(v, rec::bsc::case_number));
    w.line_of(w.code(code::caption_on), blank_run(70), "__________________________________");
    w.empty(1);
    w.line_of(blank_run(65), bar);
    w.line_of(blank_run(70), "           CASE NUMBER");
    w.line(w.code(code::caption_off));

    const std::string_view ssn = working_text(v, rec::bsc::ssn);
    // The label takes 4 of the 65 columns, which leaves 61 for the number and its blanks. An
    // 11-character number gets 50, and the bar stays in column 66.
    w.line_of("SSN ", ssn, blank_run(61 - static_cast<int>(ssn.size())), bar);
    w.empty(1);
    w.line_of(blank_run(65), bar);
    w.empty(1);
    // No joint debtor: no "SSN " label either.
    const std::string_view joint_ssn = working_text(v, rec::bsc::joint_ssn);
    if (is_none(joint_ssn) || joint_ssn.starts_with("    ")) {
        w.line_of(blank_run(65), bar);
    } else {
        w.line_of("SSN ", joint_ssn, blank_run(61 - static_cast<int>(joint_ssn.size())), bar);
    }
    w.empty(2);
    w.line(working_text(v, rec::bsc::tax_id), 1);
    w.line(w.code(code::caption_on));
    w.line("Include here all names used by debtor within the last 6 years.");
    w.line(w.code(code::caption_off), 1);
    print_other_names(w, v);
    w.empty(20);
}

// Services records that begin with "NONE" are left out; the lines around them stay.
void print_services(PageWriter& w, const RandomFile& services, long from, long to) {
    std::string record;
    // Both ends of the range are included. A record that is left out prints nothing, not even an
    // empty line, so the list closes up and the text below it moves up.
    for (long n = from; n <= to; ++n) {
        services.get(n, record);
        if (is_none(record)) continue;
        w.line(record, 2);
    }
}

void print_statement_heading(PageWriter& w) {
    w.line(w.code(code::heading_on));
    w.line_of(blank_run(62), "STATEMENT");
    w.empty(2);
    w.line_of(blank_run(55), "Pursuant to Rule 2016(b)");
    w.empty(2);
    w.line_of(w.code(code::heading_off), w.code(code::body_start));
    // An HP printer is sent an empty text in place of the code, so the number of lines is the same
    // on both kinds of printer.
    w.line(w.hp() ? std::string_view() : w.code(code::body_on), 1);
}

void print_compensation(PageWriter& w, const PetitionValues& v) {
    w.line("The undersigned, pursuant to Rule 2016(b), Rules of Bankruptcy Procedure,", 2);
    w.line("states that the compensation paid or promised by the Debtor(s), to the", 2);
    w.line("undersigned, is as follows:", 4);
    w.line("  (1) For the legal services set forth below, Debtor agreed", 2);
    // The three amounts are printed as the values hold them. Nothing is calculated here, so the
    // balance agrees with the other two only if it was worked out that way before.
    w.line_of("      to pay (including spouse, if both file)                    $ ", v.agreed_fee);
    w.empty(2);
    w.line("  (2) Prior to the filing this statement, debtor has paid", 2);
    w.line_of("      to the undersigned                                         $ ", v.fee_paid);
    w.empty(2);
    w.line_of("  (3) Balance due                                                $ ", v.balance_due);
    w.empty(3);
    w.line("The filing fee has been paid.", 4);
}

void print_services_and_sources(PageWriter& w, const RandomFile& services) {
    w.line("The services rendered or to be rendered include the following:", 2);
    print_services(w, services, 1, 12);
    w.empty(6);
    w.line("    The undersigned further states that the source of monies paid or to be", 2);
    w.line("paid by the debtor to the undersigned was and is, or will be, earnings, wages", 2);
    w.line("and compensation for services performed by the debtor(s).", 4);
    w.line("    The undersigned further states that the undersigned has not shared or", 2);
    w.line("agreed to share with any other person, other than with members of the", 2);
    w.line("undersigned's law firm, any compensation, except as herein set forth.", 2);
    // Records 13 to 15 follow the words "except as herein set forth" and therefore read as the
    // exceptions to the statement on sharing. Records 1 to 12 are the services themselves, so a
    // record's place in the file decides its meaning.
    print_services(w, services, 13, 15);
    w.empty(6);
}

void print_attorney_signature(PageWriter& w, const PetitionValues& v) {
    // As with body_on in the heading, an HP printer gets an empty text here in place of body_end.
    w.line_of(w.hp() ? std::string_view() : w.code(code::body_end), w.code(code::caption_on),
              w.code(code::heading_start));
    w.line("ATTORNEY FOR PETITIONER(S):");
    w.line(w.code(code::caption_off), 3);
    for (const std::string& line : v.attorney_lines) {
        w.line(line, 2);
    }
    w.line(w.code(code::caption_on), 5);
    w.line("DATE : ____________________________________", 10);
    w.line("___________________________________________", 2);
    w.line("         ATTORNEY FOR PETITIONER(S)");
}

void print_statement_page(PageWriter& w, const PetitionValues& v) {
    // The chapter is part of the file name: chapter 7 reads DISCLS7.DAT. Each chapter in use needs
    // its own file with the same arrangement of records.
    const RandomFile services(w.m.files, "DISCLS" + v.chapter + ".DAT", reclen::discls);
    print_statement_heading(w);
    print_compensation(w, v);
    print_services_and_sources(w, services);
    print_attorney_signature(w, v);
    print_maker_line_and_page_end(w);
}

void print_notice_page(PageWriter& w) {
    TextIn notice(w.m.files, "NOTICE.OVL");
    w.empty(10);
    // Exactly 57 lines are read, so the count has to change together with the text file.
    for (int n = 1; n <= 57; ++n) {
        const std::string_view line = notice.next_line();
        const bool emphasised = n == 1 || n == 3 || n == 12 || n == 27 || n == 40 || n == 46;
        if (emphasised) {
            w.line_of(w.code(code::heading_on), line);
            w.empty(2);
            // Heading type is switched off only after the empty lines, on a line of its own, which
            // adds to the space below a heading.
            w.line(w.code(code::heading_off));
        } else {
            w.line(line, 2);
        }
    }
    w.line(w.code(code::page_end));
}

}  // namespace

void print_fee_disclosure(PageWriter& w, const PetitionValues& v) {
    print_caption_page(w, v);
    print_statement_page(w, v);
    print_notice_page(w);
}

}  // namespace fd
