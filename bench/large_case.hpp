#pragma once
// Large cases for the benchmarks: the chapter 13 sample case grown to n creditors (names as
// mailing lists have them, with many exact repeats: one tax authority 2% of the list at
// different addresses, a few dozen banks and collectors again and again, people who share
// a name), n property items, a plan with n unsecured creditors in mixed case and statements
// of affairs with an answer that runs on through n records.

#include <filesystem>
#include <string>
#include <vector>

namespace fd::bench {

// n creditor names, 35 characters each, upper case as the data-entry program stores them.
std::vector<std::string> creditor_names(long n, unsigned seed = 1);

// Writes the installation data and the grown case into `dir`, which serves as every drive
// and the current directory; the case's printer type is `printer`. Without `whole_case` only
// the creditors grow (for the largest matrix).
void write_large_case(const std::filesystem::path& dir, long n,
                      const std::string& printer = "PLAIN", bool whole_case = true);

// The host folder of the installation data and of the sample cases.
std::filesystem::path install_dir();

}  // namespace fd::bench
