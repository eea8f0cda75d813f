#pragma once
// Fixtures of the shell tests: the settings files and a case record in a temporary
// directory, and small readers of the screen.

#include <map>
#include <string>
#include <string_view>

#include "platform/machine.hpp"
#include "tests/fixtures.hpp"
#include "tests/test_support.hpp"

namespace fd::test {

// A .BSC record (1779 bytes): blanks except the given fields.
std::string bsc_record(const std::map<int, std::string>& fields);
// A case with a debtor SMITH, JOHN A., no spouse, case number 123-45678.
std::map<int, std::string> default_case();

// Writes SETUP.DAT, COURT.DAT, the case record where the settings put it (drive C is the
// temporary directory) and the shipped PLAIN.DEV printer description.
void write_case(TestMachine& t, const SetupFields& f = {},
                const std::map<int, std::string>& bsc = default_case());

// Screen readers: the text of a row from `col` for `n` characters, and whether a cell shows
// the given colours.
std::string screen_text(const Screen& s, int row, int col, int n);
bool has_colour(const Screen& s, int row, int col, int fg, int bg);
// The menu item shown as current (15 on 0), or 0 when none is.
int current_menu_item(const Screen& s);

// Keys that print two forms that exist and need no case data: the matrix (menu item B, to
// the printer, one column, no headings, no account numbers) and its verification (Q, no
// questions). Each key string runs its form from the menu's ENTER on.
inline constexpr std::string_view matrix_keys = "P1NN";
// Text only the verification prints, and a line only the matrix prints (printer code 35).
inline constexpr std::string_view verification_text = "VERIFICATION OF CREDITOR MATRIX";

}  // namespace fd::test
