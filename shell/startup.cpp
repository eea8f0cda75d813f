/*
 * Shows a progress box, reads the settings, the court record and the case record, and returns the
 * values filled from them. The settings come first, because the case folder built from them is
 * part of the common values handed to the read of the case record. Settings that fail the check
 * end in a thrown ProgramEnd, so the later reads do not happen.
 */
#include "shell/startup.hpp"

#include "output/numbers.hpp"
#include "shell/screen_box.hpp"

namespace fd {

namespace {

struct Setup {
    char drive;
    std::string data_path;  // right-trimmed
    std::string printer_type;
    std::string case_name;  // right-trimmed
    std::string chapter;
};

Setup read_setup(Machine& m) {
    const Record r = read_first_record(m.files, "SETUP.DAT", reclen::setup, setup_layout());
    // Setup is filled by position, so these values must stay in the order of its members.
    return Setup{r.field(rec::setup::drive)[0], rtrim(r.field(rec::setup::data_path)),
                 r.field(rec::setup::printer_type), rtrim(r.field(rec::setup::case_name)),
                 r.field(rec::setup::chapter)};
}

bool setup_valid(const Setup& s) {
    // Only the six drives the installation knows, upper case; a drive byte of 0 is no drive.
    const bool drive_ok = s.drive >= 'A' && s.drive <= 'F';
    const bool path_ok = s.data_path.empty() || s.data_path.back() == '\\';
    return drive_ok && path_ok && !s.case_name.empty();
}

[[noreturn]] void settings_error(Machine& m) {
    Screen& s = m.screen;
    s.colour(0, 15);
    s.clear();
    s.print_at(10, 31, "SETUP.DAT FILE ERROR");
    s.print_at(12, 36, "RUN  SETUP");
    s.print_at(14, 30, "THEN RETURN TO PROGRAM");
    s.print_at(16, 28, "PRESS ANY KEY TO CONTINUE");
    m.acknowledge();
    s.clear();
    throw ProgramEnd{EndKind::exit, 0};
}

std::string initial(const std::string& middle) {
    return middle.empty() ? " " : middle.substr(0, 1);
}

// "LAST, FIRST M. " from the three name fields that start at `last`.
std::string person(const Record& r, int last) {
    return rtrim(r.field(last)) + ", " + rtrim(r.field(last + 1)) + " " +
           initial(r.field(last + 2)) + ". ";
}

}  // namespace

// Trimming comes before the test, because is_none looks at the first four characters and would
// miss a NONE that follows blanks. 93-1 comes out behind 17 blanks.
std::string case_number_text(std::string_view field4) {
    std::string number = trim(field4);
    if (is_none(number)) number = blanks(21);
    return right_justify(number, 21);
}

// A caption field that does not start with NONE is returned with its padding. Otherwise the names
// are joined, as in "DOE, JOHN Q. ", whose last blank parts it from the dash before a spouse.
std::string debtor_caption(const Record& bsc) {
    const std::string business = bsc.field(rec::bsc::caption);
    if (!is_none(business)) return business;
    std::string caption = person(bsc, rec::bsc::last_name);
    if (is_joint(bsc)) caption += "- " + person(bsc, rec::bsc::joint_last_name);
    return caption;
}

CommonValues start_up(Machine& m) {
    Screen& s = m.screen;
    s.text_mode();
    s.colour(0, 11);
    s.fill_rows(5, 24);
    draw_box(s, 11, 14, 27, 54);
    s.colour(0, 15);
    s.print_at(12, 28, "INITIALIZING FILE INDICES");

    CommonValues cv;
    const Setup setup = read_setup(m);
    if (!setup_valid(setup)) settings_error(m);
    cv.case_folder = std::string(1, setup.drive) + ":\\" + setup.data_path + setup.case_name;
    cv.printer_type = setup.printer_type;
    cv.chapter = setup.chapter;

    const Record court = read_first_record(m.files, "COURT.DAT", reclen::court, court_layout());
    cv.state = rtrim(court.field(rec::court::state));
    cv.district = rtrim(court.field(rec::court::district));
    cv.division = rtrim(court.field(rec::court::division));

    const Record bsc = read_case_record(m.files, cv);
    cv.case_number = case_number_text(bsc.field(rec::bsc::case_number));
    cv.debtor_caption = debtor_caption(bsc);

    m.beep();
    cv.comment = blanks(25);
    return cv;
}

}  // namespace fd
