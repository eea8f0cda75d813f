#include "forms/creditors/verification.hpp"

#include <string>

#include "output/case_files.hpp"
#include "output/page_footer.hpp"
#include "output/print.hpp"
#include "output/printer_setup.hpp"

namespace fd {

namespace {

namespace field {
constexpr int case_number = 4, last = 7, joint_last = 29, caption = 105;
}

// Last, first and middle name from three consecutive fields: "LAST, FIRST MIDDLE".
std::string joined_name(const Record& bsc, int last_field) {
    return rtrim(bsc.field(last_field)) + ", " + rtrim(bsc.field(last_field + 1)) + " " +
           rtrim(bsc.field(last_field + 2));
}

// A name line with the vertical line of the caption box after it. A name longer than 60
// characters is printed whole and pushes the line to the right.
std::string name_line(const std::string& name, const PrinterCodes& codes) {
    return name + blanks(60 - static_cast<int>(name.size())) + blanks(11) + "  " +
           codes[code::vertical];
}

}  // namespace

void print_verification(Machine& m, const CommonValues& cv) {
    PrinterCodes codes;
    LayoutNumbers layout{50, 50, 35};
    set_up_printer(m, codes, cv.printer_type, layout);

    std::string name_1, name_2, number;
    bool joint = false;
    {
        const RandomFile bsc_file(m.files, cv.case_file(".BSC"), reclen::bsc);
        const Record bsc = read_record(bsc_file, 1, bsc_table());
        const std::string caption = bsc.field(field::caption);
        name_1 = is_none(caption) ? joined_name(bsc, field::last) : caption;
        name_2 = joined_name(bsc, field::joint_last);
        if (is_none(name_2)) name_2 = blanks(4);
        const std::string entered = bsc.field(field::case_number);
        number = is_none(entered) ? blanks(21) : entered;
        joint = !is_none(bsc.field(field::joint_last));
    }

    print_line(m, codes[code::heading_start] + codes[code::heading_on] +
                      "UNITED STATES BANKRUPTCY COURT FOR THE " + cv.district + " DISTRICT OF " +
                      cv.state);
    print_line(m, blanks(75) + cv.comment);
    print_code_line(m, codes, code::heading_off);
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_on);
    print_line(m, "IN RE:");
    print_empty_lines(m, 2);
    print_code_line(m, codes, code::caption_off);
    print_line(m, name_line(name_1, codes));
    print_empty_lines(m, 1);
    print_line(m, blanks(73) + codes[code::vertical] + blanks(30) + number);
    print_line(m, name_line(name_2, codes));
    print_line(m, blanks(100) + "____________________________" + codes[code::caption_on]);
    print_empty_lines(m, 2);
    print_line(m, blanks(100) + "        CASE NUMBER");
    print_empty_lines(m, 2);
    print_line(m, codes[code::caption_off] + codes[code::title_on] + codes[code::heading_on]);
    print_empty_lines(m, 20);
    const bool wide_title =
        printer_is(cv.printer_type, "HPLASRII") || printer_is(cv.printer_type, "HPDSKJET");
    print_line(m, blanks(wide_title ? 20 : 14) + "VERIFICATION OF CREDITOR MATRIX" +
                      codes[code::heading_off] + codes[code::title_off]);
    print_empty_lines(m, 20);
    print_line(m,
               "    The above named Debtor(s) hereby verifies that the attached list of creditors "
               "is true and correct to the best of");
    print_empty_lines(m, 4);
    print_line(m, "my(our) knowledge and belief.");
    print_empty_lines(m, 20);
    print_line(m, "Date:___________________________________________");
    print_empty_lines(m, 20);
    print_line(m, "Debtor _____________________________________________________");
    print_empty_lines(m, 20);
    if (joint) {
        print_line(m, "Joint Debtor_______________________________________________");
    } else {
        print_empty_lines(m, 1);
    }
    print_empty_lines(m, 85);
    print_page_footer(m, codes, cv.case_number, cv.debtor_caption, cv.chapter);
    if (printer_is(cv.printer_type, "CANNONLR")) print_code_line(m, codes, code::end_of_form);
}

}  // namespace fd
