#pragma once
// The PDF printer: each print job becomes its own file DIR/CASE-L-NNN.pdf (the case name,
// the menu letter, the next free number), the pages that the job's printer stream prints.
// A job cut short by error recovery is kept as CASE-L-NNN-INCOMPLETE.pdf; a job that prints
// nothing makes no file. No earlier file is ever replaced.

#include <filesystem>
#include <string>
#include <string_view>

namespace fd {

// The first part of a job's file name: the case name's letters, digits, "-" and "_", and
// the menu letter ("SMITH-B").
std::string pdf_job_stem(std::string_view case_name, char letter);

// Renders `bytes` and writes the file; raises 61 disk full when the file system is full and
// 25 device fault for every other failure (no fonts, a folder that cannot be written).
void write_pdf_job(const std::filesystem::path& dir, std::string_view case_name, char letter,
                   std::string_view bytes, bool incomplete);

// Throws HostConfigError when the PDF printer cannot work here (no such folder, no fonts).
void check_pdf_printer(const std::filesystem::path& dir);

}  // namespace fd
