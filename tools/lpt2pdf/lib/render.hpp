#pragma once
// Printer streams to PDF: the language a stream speaks, its pages, and the PDF of them drawn
// with cairo in DejaVu Sans Mono (found by fontconfig).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lpt2pdf/lib/page.hpp"

namespace fd::lpt2pdf {

struct RenderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The language of a printer type (a description file's name: PLAIN, HPLASRII, HPDSKJET,
// CANNONLR; or the language's own name: PCL, ISO6429), without regard to case or trailing
// blanks; nothing for a type it does not know.
std::optional<Language> language_of_printer(std::string_view type);
// The language a stream's first bytes show (a PCL reset or command, an ISO 6429 reset or
// control sequence, plain text); nothing when they do not tell.
std::optional<Language> detect_language(std::string_view stream);

// Throws RenderError when fontconfig finds no DejaVu Sans Mono, regular and bold.
void check_fonts();

// Writes the pages as one PDF document to the open descriptor `fd`. Returns 0, or the errno
// of the write that failed. Throws RenderError when the fonts are missing or cairo fails.
int write_pdf(const std::vector<Page>& pages, int fd);

}  // namespace fd::lpt2pdf
