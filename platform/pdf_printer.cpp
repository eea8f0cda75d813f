/*
 * Turns the bytes of one print job into a numbered PDF file. The bytes are interpreted into pages,
 * written to a temporary file in the target folder and closed, and only then given their final
 * name, so a half-written file never stands under a job's name. Failures of a job are raised as
 * run-time errors, while the check of the folder and fonts throws HostConfigError.
 */
#include "platform/pdf_printer.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/run_time_error.hpp"
#include "tools/lpt2pdf/lib/render.hpp"

namespace fd {

namespace fs = std::filesystem;

namespace {

bool is_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// The highest number that DIR already holds for `stem` ("SMITH-B-007.pdf",
// "SMITH-B-008-INCOMPLETE.pdf"), or 0.
int highest_number(const fs::path& dir, const std::string& stem) {
    // Stays 0 when the folder cannot be read; numbering then starts at 1 and moves past names
    // already taken.
    int highest = 0;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    const std::string prefix = stem + "-";
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        std::size_t i = prefix.size();
        int n = 0;
        // The bound ends the run after at most nine significant digits, so n fits an int; digits
        // left over make the suffix test fail.
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && n < 100000000)
            n = n * 10 + (name[i++] - '0');
        const std::string_view rest = name.substr(i);
        // Complete and incomplete files share one number series: with 007 and 008-INCOMPLETE
        // present the result is 8.
        if (i > prefix.size() && (rest == ".pdf" || rest == "-INCOMPLETE.pdf") && n > highest)
            highest = n;
    }
    ::closedir(d);
    return highest;
}

// `where` is the file or folder the system's reason is about.
[[noreturn]] void fail(int e, const std::string& where) {
    raise(e == ENOSPC || e == EDQUOT ? err::disk_full : err::device_fault,
          where + ": " + std::strerror(e));
}

// Puts the finished file in place under its own name only if that name is still free.
bool place(const std::string& temp, const std::string& final_name, int& error) {
    // link fails with EEXIST instead of replacing a file. On success the temporary name still
    // exists too, and the caller removes it.
    if (::link(temp.c_str(), final_name.c_str()) == 0) return true;
    error = errno;
    if (error == EEXIST) return false;
    // A file system without hard links: a rename that refuses to replace.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, final_name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    error = errno;
    return false;
}

}  // namespace

// Dropping all other characters keeps path separators and dots out of the file name: "A/B 1" with
// letter C gives "AB1-C". A name with nothing usable becomes "CASE".
std::string pdf_job_stem(std::string_view case_name, char letter) {
    std::string stem;
    for (const char c : case_name)
        if (is_name_char(c)) stem += c;
    if (stem.empty()) stem = "CASE";
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
        stem += '-';
        stem += letter;
    }
    return stem;
}

void write_pdf_job(const fs::path& dir, std::string_view case_name, char letter,
                   std::string_view bytes, bool incomplete) {
    if (bytes.empty()) return;
    std::vector<lpt2pdf::Page> pages;
    try {
        // The description's own language shows in the job's first bytes.
        const auto language = lpt2pdf::detect_language(bytes);
        pages = lpt2pdf::interpret(bytes, language.value_or(lpt2pdf::Language::plain));
    } catch (const std::exception& e) {
        raise(err::device_fault, std::string("the PDF printer cannot read the job: ") + e.what());
    }
    if (pages.empty()) return;

    const std::string stem = pdf_job_stem(case_name, letter);
    // The temporary file lies in the target folder because neither a link nor a rename can cross
    // file systems. The 4 passed below is the length of ".tmp", which follows the X's that
    // mkostemps replaces.
    std::string temp = (dir / ("." + stem + "-XXXXXX.tmp")).string();
    const int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) fail(errno, dir.string());
    // As readable as any other file the program writes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    int error = 0;
    try {
        error = lpt2pdf::write_pdf(pages, fd);
    } catch (const lpt2pdf::RenderError&) {
        error = EIO;
    }
    // A close can report a late write failure; it counts only when nothing failed earlier.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        fail(error, temp);
    }
    // The scan gives only a starting number. If another process takes that name first, place
    // reports EEXIST and the next number is tried; any other error removes the temporary file and
    // raises.
    for (int n = highest_number(dir, stem) + 1;; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "-%03d", n);
        const std::string final_name =
            (dir / (stem + number + (incomplete ? "-INCOMPLETE" : "") + ".pdf")).string();
        if (place(temp, final_name, error)) break;
        if (error != EEXIST) {
            ::unlink(temp.c_str());
            fail(error, final_name);
        }
    }
    ::unlink(temp.c_str());
}

void check_pdf_printer(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        throw HostConfigError{"FORMDECK_LPT1: no directory " + dir.string() + " for the PDF files"};
    // Creating a file in a folder needs both write and search permission on it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        throw HostConfigError{"FORMDECK_LPT1: cannot write PDF files in " + dir.string() + ": " +
                              std::strerror(errno)};
    try {
        lpt2pdf::check_fonts();
    } catch (const lpt2pdf::RenderError& e) {
        throw HostConfigError{std::string("FORMDECK_LPT1: the PDF printer cannot work: ") +
                              e.what()};
    }
}

}  // namespace fd
