#pragma once
// Shared test fixtures: a temporary directory that serves as every drive and the current
// directory, a machine with a captured printer, and small file helpers.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine.hpp"

namespace fd::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes bytes to a host file, creating its directories.
void write_file(const std::filesystem::path& p, std::string_view bytes);
std::string read_file(const std::filesystem::path& p);

// A machine whose drives and current directory are one temporary directory, printing to
// memory, with no keys scripted yet.
struct TestMachine {
    TempDir dir;
    Machine m;
    TestMachine() {
        m.files.use_one_directory(dir.path());
        m.printer.use_memory();
    }
    std::filesystem::path path(std::string_view rel) const { return dir.path() / rel; }
};

// How a program run by run_program ended.
struct ProgramOutcome {
    int status = -1;  // exit status, or 128 + signal
    std::string out;  // what reached stdout
    std::string err;
};
using EnvVars = std::vector<std::pair<std::string, std::string>>;

// Runs `program` (a path) with `args` in `dir`: the environment without any FORMDECK_
// variable but `vars`, stdin from /dev/null, no inherited descriptors but 0, 1 and 2; a run
// that lasts 30 seconds is killed and fails the test.
ProgramOutcome run_program(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& dir, const EnvVars& vars);

// Runs the package's program `name` with --version and with --help in `dir`: each ends with
// status 0, the first printing "NAME VERSION", the second a text that starts with `usage`,
// which is returned.
std::string expect_version_and_help(const std::string& name, const std::filesystem::path& dir,
                                    const std::string& usage);

// The lines of a text, split at `line_end` (the line ends removed; none after the last).
std::vector<std::string> split_at(std::string_view text, std::string_view line_end);
// The lines of a printed stream, split at CR LF.
std::vector<std::string> printed_lines(std::string_view stream);

}  // namespace fd::test
