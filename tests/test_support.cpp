/*
 * Starts programs as child processes and gives tests scratch folders and byte-exact file access. A
 * run's output travels through files in its folder, which are read back once the child has ended
 * and then removed. A run that goes wrong shows as a status number or a test failure, whereas a
 * scratch folder that can't be made throws.
 */
#include "tests/test_support.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace fd::test {

ProgramOutcome run_program(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& dir, const EnvVars& vars) {
    std::vector<std::string> env_text;
    // Inherited variables with this prefix would steer the program under test, so they are dropped
    // before vars is added.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "FORMDECK_", 9) != 0) env_text.emplace_back(*e);
    for (const auto& [k, v] : vars) env_text.push_back(k + "=" + v);
    // Pointers are taken only once env_text is complete, since a later push_back could move the
    // strings. execve needs the closing null.
    std::vector<char*> envp;
    for (auto& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> arg_text{program};
    arg_text.insert(arg_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : arg_text) argv.push_back(s.data());
    argv.push_back(nullptr);
    // Runs may share a folder at once: each has its own output files.
    static std::atomic<int> runs{0};
    const std::string tag = std::to_string(++runs);
    const std::string out_file = (dir / (".stdout" + tag)).string(),
                      err_file = (dir / (".stderr" + tag)).string();

    // The child works on data prepared before the fork and leaves by _exit, so buffered output
    // copied from the parent isn't flushed twice. Statuses 120, 121 and 122 mean that chdir, an
    // open or execve failed. A relative program path is looked up from dir.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(120);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(121);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::close_range(3, ~0U, 0);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(122);
    }
    ProgramOutcome o;
    if (pid < 0) return o;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << program << " did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by SIGKILL gives 128 + 9 = 137.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.out = read_file(out_file);
    o.err = read_file(err_file);
    std::filesystem::remove(out_file);
    std::filesystem::remove(err_file);
    return o;
}

TempDir::TempDir() {
    // mkdtemp writes over the six X in place, so it needs a writable string.
    std::string templ = (std::filesystem::temp_directory_path() / "formdeck-test-XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // A folder without owner rights would block the removal. Errors go to ec because a destructor
    // must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void write_file(const std::filesystem::path& p, std::string_view bytes) {
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened reads as an empty string, just like an empty one.
std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string expect_version_and_help(const std::string& name, const std::filesystem::path& dir,
                                    const std::string& usage) {
    const std::string path = std::string(FORMDECK_BINARY_DIR "/") + name;
    const auto version = run_program(path, {"--version"}, dir, {});
    EXPECT_EQ(version.status, 0) << name;
    EXPECT_EQ(version.out, name + " " + FORMDECK_VERSION + "\n");
    const auto help = run_program(path, {"--help"}, dir, {});
    EXPECT_EQ(help.status, 0) << name;
    EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
    return help.out;
}

std::vector<std::string> split_at(std::string_view text, std::string_view line_end) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // Split at CR LF, "a\r\n\r\nb" gives "a", "" and "b"; an empty text gives no lines. line_end
    // must not be empty, or pos would stop advancing.
    while (pos < text.size()) {
        const auto end = text.find(line_end, pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end + line_end.size();
    }
    return lines;
}

std::vector<std::string> printed_lines(std::string_view stream) {
    return split_at(stream, "\r\n");
}

}  // namespace fd::test
