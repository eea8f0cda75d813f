// lpt2pdf [--printer TYPE] IN OUT.pdf: the pages a printer stream prints, as PDF.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/lpt2pdf/lib/render.hpp"

namespace {

// Hands back the status, so a caller can report and leave in one statement: 1 by default, 2 where
// the command line is at fault.
int fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "lpt2pdf: %s\n", message.c_str());
    return status;
}

constexpr const char* usage_text =
    "usage: lpt2pdf [--printer TYPE] IN OUT.pdf\n"
    "       lpt2pdf --help | --version\n"
    "  TYPE: PLAIN, HPLASRII, HPDSKJET, CANNONLR (or PCL, ISO6429); by default the\n"
    "  stream's first bytes tell. IN may be - for standard input. See lpt2pdf(1).";

int usage() {
    return fail(usage_text, 2);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fd::lpt2pdf;
    std::string type, in, out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--printer" && i + 1 < argc) {
            type = argv[++i];
        } else if (a.rfind("--printer=", 0) == 0) {
            // 10 is the length of "--printer=", so "--printer=PCL" gives "PCL". An empty value
            // leaves the type unset, and the stream's bytes decide.
            type = a.substr(10);
        } else if ((a == "-h" || a == "--help") && argc == 2) {
            std::printf("%s\n", usage_text);
            // stdout is buffered, so a failed write may only show at the flush; it then turns into
            // exit status 1.
            return std::fflush(stdout) == 0 ? 0 : 1;
        } else if (a == "--version" && argc == 2) {
            std::printf("lpt2pdf %s\n", FORMDECK_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        } else if (in.empty()) {
            in = a;
        } else if (out.empty()) {
            out = a;
        } else {
            return usage();
        }
    }
    if (in.empty() || out.empty()) return usage();

    // A given type is resolved before any input is read, so an unknown name ends the run without
    // consuming standard input.
    std::optional<Language> language;
    if (!type.empty()) {
        language = language_of_printer(type);
        if (!language) return fail("unknown printer type \"" + type + "\"", 2);
    }

    std::string stream;
    if (in == "-") {
        // Stream buffer iterators copy raw bytes; formatted extraction with >> would drop
        // whitespace such as form feeds and line ends.
        stream.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream f(in, std::ios::binary);
        if (!f) return fail("cannot read " + in + ": " + std::strerror(errno));
        stream.assign(std::istreambuf_iterator<char>(f), {});
        if (f.bad()) return fail("cannot read " + in);
    }
    if (!language) language = detect_language(stream);
    if (!language)
        return fail("cannot tell the printer language of " + in +
                    " from its first bytes; give --printer TYPE");

    try {
        // Runs before the temporary file exists, so missing fonts leave nothing to remove.
        check_fonts();
        const std::vector<Page> pages = interpret(stream, *language);
        if (pages.empty()) return fail(in + " prints nothing");
        // Written beside the result and renamed over it, so a failure leaves no half file.
        const std::string temp = out + ".tmp" + std::to_string(::getpid());
        // For out.pdf and process 4321 this opens out.pdf.tmp4321. Sharing the directory matters
        // because rename cannot cross file systems.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return fail("cannot write " + temp + ": " + std::strerror(errno));
        int error = 0;
        // The descriptor has no owning object, so an exception must close it and remove the file
        // here before passing on.
        try {
            error = write_pdf(pages, fd);
        } catch (...) {
            ::close(fd);
            ::unlink(temp.c_str());
            throw;
        }
        // close comes first in the condition so that it runs even after a failed write; the
        // earlier error is the one kept.
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error == 0 && std::rename(temp.c_str(), out.c_str()) != 0) error = errno;
        if (error != 0) {
            ::unlink(temp.c_str());
            // Uses the saved number, since unlink may have changed errno.
            return fail("cannot write " + out + ": " + std::strerror(error));
        }
    } catch (const RenderError& e) {
        return fail(e.what());
    }
    return 0;
}
