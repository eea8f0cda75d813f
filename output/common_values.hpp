#pragma once
// The common values that start-up derives once and the menu hands to every form printer.

#include <string>

namespace fd {

struct CommonValues {
    std::string case_folder;     // drive, colon, backslash, data path and case name: C:\CASES\SMITH
    std::string printer_type;    // SETUP.DAT field 3 as stored (8 characters, blanks kept)
    std::string chapter;         // SETUP.DAT field 5 as stored: "07", "11" or "13"
    std::string district;        // COURT.DAT fields, right-trimmed
    std::string state;
    std::string division;
    std::string case_number = std::string(21, ' ');  // right-justified in 21 characters
    std::string debtor_caption;
    std::string comment = std::string(25, ' ');      // 25 blanks: no comment

    // The full DOS name of a case file: the case folder followed by the extension (".MAT").
    std::string case_file(std::string_view extension) const {
        return case_folder + std::string(extension);
    }
};

}  // namespace fd
