// FORMDECK on the host: the DOS machine is built from the host configuration, the program
// runs on it, and its end is acted on here once every job and file is closed. Without
// arguments it is the DOS program; `formdeck print` prints menu items with no terminal.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/curses_terminal.hpp"
#include "platform/host_config.hpp"
#include "shell/batch_print.hpp"
#include "shell/program.hpp"

namespace {

void say(const std::string& message) {
    std::fprintf(stderr, "formdeck: %s\n", message.c_str());
}

bool upper_equal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        auto x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return *a == *b;
}

// CASEDESK.EXE in `dir` matched without regard to case: the exact spelling if it is there,
// else the first match in byte order. Empty when there is none.
std::string find_casedesk(const std::filesystem::path& dir) {
    constexpr const char* name = "CASEDESK.EXE";
    const auto regular = [](const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    };
    if (regular(dir / name)) return (dir / name).string();
    std::string best;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            if (!upper_equal(e->d_name, name) || !regular(dir / e->d_name)) continue;
            if (best.empty() || std::string(e->d_name) < best) best = e->d_name;
        }
        ::closedir(d);
    }
    return best.empty() ? best : (dir / best).string();
}

// Replaces this process by CASEDESK; returns the exit status when that cannot be done.
int start_casedesk(const std::filesystem::path& dir) {
    const std::string path = find_casedesk(dir);
    if (path.empty()) {
        say("CASEDESK.EXE is not in " + dir.string() + "; cannot start it");
        return 4;
    }
    // CASEDESK gets the ordinary signal behaviour, not what the printer pipe needed.
    std::signal(SIGPIPE, SIG_DFL);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    ::execv(path.c_str(), argv);
    say("cannot start " + path + ": " + std::strerror(errno));
    return 4;
}

constexpr const char* usage_text =
    "usage: formdeck                    the print menu, in the terminal\n"
    "       formdeck print LETTERS [--answers KEYS]\n"
    "                                   print menu items A to R without a terminal\n"
    "       formdeck --help | --version\n"
    "\n"
    "formdeck runs in its installation directory (SETUP.DAT, COURT.DAT, the printer\n"
    "descriptions and form texts); formdeck-init DIR makes one. `print` prints the named\n"
    "items in menu order as one menu batch, the forms' questions answered by KEYS (one key\n"
    "a character, <ESC> <ENTER> ... as in a key script); it exits 0 when every form\n"
    "printed, 1 with the error and its cause on stderr, 3 when a question had no answer.\n"
    "Host variables: FORMDECK_DRIVE_A..F, FORMDECK_LPT1, FORMDECK_KEYS, FORMDECK_SCREEN.\n"
    "See formdeck(1).\n";

// Writes the screen dump when one is asked for; a failure is said and makes the status 2.
int dump_screen(const fd::HostConfig& cfg, const fd::Machine& m, int status) {
    if (cfg.screen_file.empty()) return status;
    try {
        fd::write_screen_dump(cfg.screen_file, fd::screen_dump(m.screen));
    } catch (const fd::HostConfigError& e) {
        say(e.message);
        return 2;
    }
    return status;
}

// formdeck print LETTERS [--answers KEYS]
int print_command(const std::vector<std::string>& args) {
    std::string letters, answers;
    bool have_letters = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--answers" && i + 1 < args.size()) {
            answers = args[++i];
        } else if (args[i].rfind("--answers=", 0) == 0) {
            answers = args[i].substr(10);
        } else if (!have_letters && !args[i].empty() && args[i][0] != '-') {
            letters = args[i];
            have_letters = true;
        } else {
            say("print: unexpected \"" + args[i] +
                "\"; usage: formdeck print LETTERS [--answers KEYS]");
            return fd::batch_status::usage;
        }
    }
    std::vector<int> items;
    std::vector<fd::Key> keys;
    fd::HostConfig cfg;
    try {
        if (!have_letters) throw fd::HostConfigError{"print: which menu items? (letters A to R)"};
        items = fd::batch_items(letters);
        try {
            keys = fd::parse_key_script(answers);
        } catch (const fd::HostConfigError& e) {
            throw fd::HostConfigError{"print: --answers: " + e.message};
        }
        // The answers stand in for the key script; FORMDECK_KEYS is not read.
        std::error_code ec;
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        if (ec)
            throw fd::HostConfigError{"cannot determine the current directory: " + ec.message()};
        cfg = fd::read_host_config(
            [](const char* name) {
                return std::strcmp(name, "FORMDECK_KEYS") == 0 ? nullptr : std::getenv(name);
            },
            cwd);
    } catch (const fd::HostConfigError& e) {
        say(e.message);
        return fd::batch_status::usage;
    }
    std::signal(SIGPIPE, SIG_IGN);
    fd::Machine m;
    fd::apply_host_config(cfg, m);
    fd::BatchOutcome outcome;
    try {
        outcome = fd::print_batch(m, items, keys);
    } catch (const std::exception& e) {
        outcome = {fd::batch_status::failed, std::string("internal error: ") + e.what()};
    }
    m.printer.abandon_job();
    const int status = dump_screen(cfg, m, outcome.status);
    if (!outcome.message.empty()) say(outcome.message);
    return outcome.status != 0 ? outcome.status : status;
}

int menu_program();

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return menu_program();
    if (args[0] == "--help" || args[0] == "-h") {
        std::fputs(usage_text, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (args[0] == "--version") {
        std::printf("formdeck %s\n", FORMDECK_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (args[0] == "print") return print_command(args);
    say("unknown argument \"" + args[0] + "\"; formdeck --help shows the usage");
    return 2;
}

namespace {

int menu_program() {
    fd::HostConfig cfg;
    try {
        cfg = fd::read_host_config();
    } catch (const fd::HostConfigError& e) {
        say(e.message);
        return 2;
    }
    // A printer command that stops reading is a device fault, not the end of FORMDECK.
    std::signal(SIGPIPE, SIG_IGN);

    fd::Machine m;
    fd::apply_host_config(cfg, m);

    std::unique_ptr<fd::CursesTerminal> terminal;
    if (!cfg.headless) {
        try {
            terminal = std::make_unique<fd::CursesTerminal>();
        } catch (const fd::HostConfigError& e) {
            say(e.message);
            return 2;
        }
        m.terminal = terminal.get();
    }

    fd::ProgramEnd end{fd::EndKind::exit, 0};
    std::string failure;
    for (;;) {
        try {
            end = fd::run_program(m);
        } catch (const fd::ProgramEnd& e) {
            end = e;
        } catch (const fd::RuntimeError& e) {
            failure = "run-time error " + std::to_string(e.code) + " was not handled";
            end = fd::ProgramEnd{fd::EndKind::exit, 1};
        } catch (const fd::HostConfigError& e) {
            failure = e.message;
            end = fd::ProgramEnd{fd::EndKind::exit, 2};
        } catch (const std::exception& e) {
            failure = std::string("internal error: ") + e.what();
            end = fd::ProgramEnd{fd::EndKind::exit, 1};
        }
        m.printer.abandon_job();
        if (end.kind != fd::EndKind::restart_formdeck) break;
        // A restart that reached this far: start-up again in the same process.
    }

    int status = end.status;
    std::string dump_failure;
    if (!cfg.screen_file.empty()) {
        try {
            fd::write_screen_dump(cfg.screen_file, fd::screen_dump(m.screen));
        } catch (const fd::HostConfigError& e) {
            // Whoever reads the dump must not take an old or missing one for this run's: the
            // end is a host problem, whatever the program's own end would have been.
            dump_failure = e.message;
            status = 2;
            end.kind = fd::EndKind::exit;
        }
    }
    terminal.reset();
    m.terminal = nullptr;
    if (!failure.empty()) say(failure);
    if (!dump_failure.empty()) say(dump_failure);

    if (const int sig = fd::terminal_end_signal()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    if (end.kind == fd::EndKind::start_casedesk) return start_casedesk(m.files.current_dir);
    return status;
}

}  // namespace
