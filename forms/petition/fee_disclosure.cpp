#include <string>

#include "forms/petition/petition_values.hpp"
#include "output/print.hpp"

namespace fd {

namespace {

void print_caption_page(Machine& m, const PetitionValues& v) {
    const PrinterCodes& c = v.codes;
    const std::string& bar = c[code::vertical];

    print_line(m, c[code::heading_on]);
    print_line(m, "United States Bankruptcy Court for the " + v.district + " District of " +
                      v.state + blanks(10) + v.comment);
    print_empty_lines(m, 3);
    print_line(m, c[code::heading_off] + "In re:" + blanks(59) + bar);
    print_empty_lines(m, 1);
    print_line(m, blanks(65) + bar);
    print_line(m, v.debtor_line + blanks(65 - static_cast<int>(v.debtor_line.size())));
    print_empty_lines(m, 1);
    print_line(m, blanks(65) + bar);
    const std::string joint = joint_caption_line(v.joint_line);
    print_line(m, joint + blanks(65 - static_cast<int>(joint.size())));
    print_empty_lines(m, 1);
    print_line(m, blanks(65) + bar + blanks(10) + working_field(v, rec::bsc::case_number));
    print_line(m, c[code::caption_on] + blanks(70) + "__________________________________");
    print_empty_lines(m, 1);
    print_line(m, blanks(65) + bar);
    print_line(m, blanks(70) + "           CASE NUMBER");
    print_line(m, c[code::caption_off]);

    const std::string ssn = working_field(v, rec::bsc::ssn);
    print_line(m, "SSN " + ssn + blanks(61 - static_cast<int>(ssn.size())) + bar);
    print_empty_lines(m, 1);
    print_line(m, blanks(65) + bar);
    print_empty_lines(m, 1);
    // No joint debtor: no "SSN " label either.
    const std::string joint_ssn = working_field(v, rec::bsc::joint_ssn);
    const std::string joint_ssn_line =
        is_none(joint_ssn) || joint_ssn.starts_with("    ") ? blanks(15) : "SSN " + joint_ssn;
    print_line(m, joint_ssn_line + blanks(65 - static_cast<int>(joint_ssn_line.size())) + bar);
    print_empty_lines(m, 2);
    print_line(m, working_field(v, rec::bsc::tax_id));
    print_empty_lines(m, 1);
    print_line(m, c[code::caption_on]);
    print_line(m, "Include here all names used by debtor within the last 6 years.");
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 1);
    print_other_names(m, v);
    print_empty_lines(m, 20);
}

// Services records that begin with "NONE" are left out; the lines around them stay.
void print_services(Machine& m, const RandomFile& services, long from, long to) {
    for (long n = from; n <= to; ++n) {
        const std::string record = services.get(n);
        if (is_none(record)) continue;
        print_line(m, record);
        print_empty_lines(m, 2);
    }
}

void print_statement_page(Machine& m, const PetitionValues& v) {
    const PrinterCodes& c = v.codes;
    const bool hp = hp_printer(v.printer_type);
    const RandomFile services(m.files, "DISCLS" + v.chapter + ".DAT", reclen::discls);

    print_line(m, c[code::heading_on]);
    print_line(m, blanks(62) + "STATEMENT");
    print_empty_lines(m, 2);
    print_line(m, blanks(55) + "Pursuant to Rule 2016(b)");
    print_empty_lines(m, 2);
    print_line(m, c[code::heading_off] + c[code::body_start]);
    print_line(m, hp ? std::string() : c[code::body_on]);
    print_empty_lines(m, 1);
    print_line(m, "The undersigned, pursuant to Rule 2016(b), Rules of Bankruptcy Procedure,");
    print_empty_lines(m, 2);
    print_line(m, "states that the compensation paid or promised by the Debtor(s), to the");
    print_empty_lines(m, 2);
    print_line(m, "undersigned, is as follows:");
    print_empty_lines(m, 4);
    print_line(m, "  (1) For the legal services set forth below, Debtor agreed");
    print_empty_lines(m, 2);
    print_line(
        m, "      to pay (including spouse, if both file)                    $ " + v.agreed_fee);
    print_empty_lines(m, 2);
    print_line(m, "  (2) Prior to the filing this statement, debtor has paid");
    print_empty_lines(m, 2);
    print_line(m,
               "      to the undersigned                                         $ " + v.fee_paid);
    print_empty_lines(m, 2);
    print_line(
        m, "  (3) Balance due                                                $ " + v.balance_due);
    print_empty_lines(m, 3);
    print_line(m, "The filing fee has been paid.");
    print_empty_lines(m, 4);
    print_line(m, "The services rendered or to be rendered include the following:");
    print_empty_lines(m, 2);
    print_services(m, services, 1, 12);
    print_empty_lines(m, 6);
    print_line(m, "    The undersigned further states that the source of monies paid or to be");
    print_empty_lines(m, 2);
    print_line(m, "paid by the debtor to the undersigned was and is, or will be, earnings, wages");
    print_empty_lines(m, 2);
    print_line(m, "and compensation for services performed by the debtor(s).");
    print_empty_lines(m, 4);
    print_line(m, "    The undersigned further states that the undersigned has not shared or");
    print_empty_lines(m, 2);
    print_line(m, "agreed to share with any other person, other than with members of the");
    print_empty_lines(m, 2);
    print_line(m, "undersigned's law firm, any compensation, except as herein set forth.");
    print_empty_lines(m, 2);
    print_services(m, services, 13, 15);
    print_empty_lines(m, 6);
    print_line(
        m, (hp ? std::string() : c[code::body_end]) + c[code::caption_on] + c[code::heading_start]);
    print_line(m, "ATTORNEY FOR PETITIONER(S):");
    print_line(m, c[code::caption_off]);
    print_empty_lines(m, 3);
    for (const std::string& line : v.attorney_lines) {
        print_line(m, line);
        print_empty_lines(m, 2);
    }
    print_line(m, c[code::caption_on]);
    print_empty_lines(m, 5);
    print_line(m, "DATE : ____________________________________");
    print_empty_lines(m, 10);
    print_line(m, "___________________________________________");
    print_empty_lines(m, 2);
    print_line(m, "         ATTORNEY FOR PETITIONER(S)");
    print_maker_line_and_page_end(m, c);
}

void print_notice_page(Machine& m, const PetitionValues& v) {
    const PrinterCodes& c = v.codes;
    TextIn notice(m.files, "NOTICE.OVL");
    print_empty_lines(m, 10);
    for (int n = 1; n <= 57; ++n) {
        const std::string line = notice.read_line();
        const bool emphasised = n == 1 || n == 3 || n == 12 || n == 27 || n == 40 || n == 46;
        if (emphasised) {
            print_line(m, c[code::heading_on] + line);
            print_empty_lines(m, 2);
            print_line(m, c[code::heading_off]);
        } else {
            print_line(m, line);
            print_empty_lines(m, 2);
        }
    }
    print_line(m, c[code::page_end]);
}

}  // namespace

void print_fee_disclosure(Machine& m, const PetitionValues& v) {
    print_caption_page(m, v);
    print_statement_page(m, v);
    print_notice_page(m, v);
}

}  // namespace fd
