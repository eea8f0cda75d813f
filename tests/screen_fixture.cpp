/*
 * Builds the files that the shell tests start from and reads results back off the screen. Case
 * fields become a blank-padded record, which is written beside settings, court and printer files
 * in the test machine's directory. The readers take rows and columns counted from 1.
 */
#include "tests/screen_fixture.hpp"

#include "output/case_files.hpp"
#include "shell/menu.hpp"
#include "tests/fixtures.hpp"

namespace fd::test {

std::string bsc_record(const std::map<int, std::string>& fields) {
    Record r(blanks(reclen::bsc), bsc_table());
    for (const auto& [k, v] : fields) r.set_field(k, v);
    return std::string(r.bytes());
}

std::map<int, std::string> default_case() {
    return {{4, "123-45678"}, {7, "SMITH"}, {8, "JOHN"}, {9, "A"}, {29, "NONE"}, {105, "NONE"}};
}

void write_case(TestMachine& t, const SetupFields& f, const std::map<int, std::string>& bsc) {
    write_file(t.path("SETUP.DAT"), setup_record(f));
    write_file(t.path("COURT.DAT"), court_record("TEXAS", "NORTHERN", "DALLAS"));
    write_file(t.path(host_folder(f.data_path) + f.case_name + ".BSC"), bsc_record(bsc));
    const std::string plain =
        read_file(std::filesystem::path(FORMDECK_SOURCE_DIR) / "install/PLAIN.DEV");
    write_file(t.path("PLAIN.DEV"), plain);
}

std::string screen_text(const Screen& s, int row, int col, int n) {
    // A count that runs past the row's end gives a shorter string, so comparisons fail rather than
    // read beyond it.
    return s.row_text(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(n));
}

bool has_colour(const Screen& s, int row, int col, int fg, int bg) {
    return s.cell(row, col).fg == fg && s.cell(row, col).bg == bg;
}

int current_menu_item(const Screen& s) {
    int found = 0;
    for (int i = 1; i <= menu::items; ++i) {
        const int row = menu_item_row(i), col = menu_item_col(i);
        // The colour is tested on the item's first cell only; the 27 characters of text must match
        // too, so a highlighted cell without its item's text does not count.
        if (has_colour(s, row, col, 15, 0) && screen_text(s, row, col, 27) == menu_item_text(i)) {
            if (found != 0) return -1;  // two highlights
            found = i;
        }
    }
    return found;
}

}  // namespace fd::test
