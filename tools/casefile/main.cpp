// casefile new CASE.json | build [--as-stored] CASE.json DIR | dump DIR | schema

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/casefile/lib/casefile.hpp"

namespace {

// Parses the command line and passes the work to the casefile library, keeping only file input,
// sample output and error reporting here. Building runs from a JSON file through read_document
// into build_case, while dumping and the schema go straight to stdout. Failures travel as
// exceptions to main, which prints them through say and exits with 1; a command line that fits no
// form gets the usage text and 2.
constexpr const char* usage_text =
    "usage: casefile new CASE.json               write a sample case to edit (\"-\": stdout,\n"
    "                                            a directory: DIR/case.json)\n"
    "       casefile build [--as-stored] CASE.json DIR\n"
    "                                            write the settings and case files into DIR\n"
    "       casefile dump DIR                    print them as JSON\n"
    "       casefile schema                      print the schema document\n"
    "       casefile --help | --version\n"
    "\n"
    "A field left out of CASE.json takes the value CASEDESK stores for no entry (\"NONE\"\n"
    "where the forms look for it: leave out \"joint\" for a case without a joint debtor).\n"
    "build checks what the forms cannot print (the chapter, dates, amounts) and reports\n"
    "every fault by its JSON path, writing nothing; --as-stored takes texts as they are.\n"
    "The case's files in DIR are replaced as a whole. See casefile(1).\n";

int usage() {
    std::cerr << usage_text;
    return 2;
}

// Each line of a message after the program's name.
void say(const std::string& message) {
    // Splitting on newlines lets one exception carry several faults: "a\nb" becomes two prefixed
    // lines, and an empty message prints nothing.
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);) std::cerr << "casefile: " << line << "\n";
}

// Writes the sample document to a new file; an existing one is never replaced.
void write_new(const std::string& target) {
    const std::string& text = fd::casefile::sample_document();
    // The error_code overload does not throw, so a path that does not exist yet counts as no
    // directory and goes on to be created below.
    if (std::error_code ec; std::filesystem::is_directory(target, ec))
        return write_new((std::filesystem::path(target) / "case.json").string());
    if (target == "-") {
        std::cout << text;
        // Flushing before the test brings out write errors that would otherwise stay hidden in the
        // buffer.
        std::cout.flush();
        if (!std::cout) throw fd::casefile::Error("cannot write to stdout");
        return;
    }
    // O_EXCL makes the existence test and the creation one step, so a file that appears in between
    // is not overwritten.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fd::casefile::Error(target + ": cannot write the file: " + std::strerror(errno) +
                                  (errno == EEXIST ? " (an existing file is never replaced)" : ""));
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than asked, so each round resumes at done; an interrupted
        // call is repeated with nothing counted.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close and unlink may change errno; removing the partial file
            // also lets a retry pass O_EXCL.
            const int e = errno;
            ::close(fd);
            ::unlink(target.c_str());
            throw fd::casefile::Error(target + ": cannot write the file: " + std::strerror(e));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) throw fd::casefile::Error(target + ": cannot write the file");
}

nlohmann::ordered_json read_document(const std::string& file) {
    std::error_code ec;
    // Opening a directory as a stream can succeed on some platforms and fail only on reading,
    // which would be reported as bad JSON.
    if (std::filesystem::is_directory(file, ec))
        throw fd::casefile::Error(file + ": cannot read the file: it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fd::casefile::Error(file + ": cannot read the file");
    try {
        // The ordered type keeps object members in the order of the file.
        return nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw fd::casefile::Error(file + ": not a JSON document: " + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fd::casefile;
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    try {
        if ((cmd == "--help" || cmd == "-h") && argc == 2) {
            std::cout << usage_text;
            return std::cout.flush() ? 0 : 1;
        }
        if (cmd == "--version" && argc == 2) {
            std::cout << "casefile " << FORMDECK_VERSION << "\n";
            return std::cout.flush() ? 0 : 1;
        }
        if ((cmd == "new" || cmd == "init") && argc == 3) {
            write_new(argv[2]);
            return 0;
        }
        if (cmd == "build" && (argc == 4 || argc == 5)) {
            BuildOptions options;
            int at = 2;
            if (argc == 5) {
                // With five arguments the option must come first: for "build --as-stored a.json
                // out", at becomes 3 and the directory is argv[4].
                if (std::string(argv[2]) != "--as-stored") return usage();
                options.as_stored = true;
                at = 3;
            }
            // The document is parsed before build_case is entered, so an unreadable or malformed
            // file stops the command before any building starts.
            build_case(read_document(argv[at]), argv[at + 1], options);
            return 0;
        }
        if (cmd == "dump" && argc == 3) {
            // Indents by two spaces and leaves non-ASCII characters unescaped; text that is not
            // valid UTF-8 makes dump throw, which ends in the handler for std::exception below.
            std::cout << dump_case(argv[2]).dump(2, ' ', false) << "\n";
            return std::cout.good() ? 0 : 1;
        }
        if (cmd == "schema" && argc == 2) {
            std::cout << schema_markdown();
            return 0;
        }
    } catch (const Error& e) {
        say(e.what());
        return 1;
    } catch (const std::exception& e) {
        // A host failure the checks above did not foresee: said, never a crash.
        say(e.what());
        return 1;
    }
    // Reached by an unknown command and by a known one with the wrong number of arguments.
    return usage();
}
