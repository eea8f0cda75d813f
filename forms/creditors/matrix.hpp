#pragma once
// The creditor mailing matrix: one address block per creditor in one, two or three columns,
// nine rows of blocks to a page, on the printer or in a plain text file.

#include <string>
#include <string_view>

#include "output/common_values.hpp"
#include "platform/machine.hpp"

namespace fd {

// Work files of the matrix, in the current directory.
inline constexpr std::string_view matrix_temp_file = "MATTEMP.DAT";
inline constexpr std::string_view matrix_block_file = "TRANSFER.MAT";
inline constexpr int matrix_block_length = 175;

// The five 35-character lines of a creditor's address block, no separators: the name, then
// the account number (when wanted) and address lines 1 to 3 that are not "NONE" (in any
// case), closed up under the name, blank lines at the bottom.
std::string creditor_block(std::string_view mat_record, bool with_account);
// The same block appended to `out`.
void append_creditor_block(std::string& out, std::string_view mat_record, bool with_account);

void print_matrix(Machine& m, const CommonValues& cv);

}  // namespace fd
