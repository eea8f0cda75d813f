// The real program on a real terminal (tmux): what the terminal shows is the screen that the
// headless mode dumps for the same keys, and the terminal is given back on the way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/curses_terminal.hpp"
#include "tests/screen_fixture.hpp"
#include "tests/test_support.hpp"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace fd {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string run_output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// A tmux server of our own, with an 80 x 25 window and no status line; killed at the end.
class Tmux {
  public:
    explicit Tmux(const fs::path& dir) : conf_(dir / "tmux.conf") {
        socket_ = "formdeck-test-" + std::to_string(::getpid());
        test::write_file(conf_,
                         "set -g status off\nset -g default-terminal screen-256color\n"
                         "set -g remain-on-exit on\n");
    }
    ~Tmux() { std::system((base() + " kill-server >/dev/null 2>&1").c_str()); }
    std::string base() const { return "tmux -u -L " + socket_ + " -f " + quoted(conf_); }
    bool start(const std::string& command) {
        return std::system(
                   (base() + " new-session -d -x 80 -y 25 " + quoted(command) + " >/dev/null 2>&1")
                       .c_str()) == 0;
    }
    void send(const std::string& keys) {
        std::system((base() + " send-keys " + keys + " >/dev/null 2>&1").c_str());
    }
    std::string capture() { return run_output(base() + " capture-pane -p 2>/dev/null"); }
    // The pane with its colours as escape sequences and every trailing blank kept.
    std::string capture_coloured() {
        return run_output(base() + " capture-pane -p -e -N 2>/dev/null");
    }

  private:
    fs::path conf_;
    std::string socket_;
};

// The text lines of a screen, trailing blanks removed (as a terminal capture shows them).
std::vector<std::string> trimmed_lines(const std::string& text, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (lines.size() < count && pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    lines.resize(count);
    return lines;
}

// The colours of a coloured capture in the dump's form: per row 160 hexadecimal digits,
// foreground then background as DOS colour numbers ("X" for the terminal's default colour).
std::vector<std::string> captured_colours(const std::string& text) {
    // ANSI colour numbers to DOS ones: the same swap of blue and red, cyan and brown.
    static constexpr int dos[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    static constexpr char hex[] = "0123456789ABCDEF";
    int fg = -1, bg = -1;
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\n') {
            rows.emplace_back();
        } else if (b == 0x1B && i + 1 < text.size() && text[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E)) ++end;
            if (end < text.size() && text[end] == 'm') {
                std::vector<int> p;
                std::string params = text.substr(i + 2, end - i - 2);
                if (params.empty()) params = "0";
                for (std::size_t at = 0; at <= params.size();) {
                    const auto semi = std::min(params.find(';', at), params.size());
                    p.push_back(std::atoi(params.substr(at, semi - at).c_str()));
                    at = semi + 1;
                }
                for (std::size_t k = 0; k < p.size(); ++k) {
                    const int v = p[k];
                    if (v == 0) fg = bg = -1;
                    if (v >= 30 && v <= 37) fg = dos[v - 30];
                    if (v >= 90 && v <= 97) fg = dos[v - 90 + 8];
                    if (v >= 40 && v <= 47) bg = dos[v - 40];
                    if (v >= 100 && v <= 107) bg = dos[v - 100 + 8];
                    if (v == 39) fg = -1;
                    if (v == 49) bg = -1;
                    if ((v == 38 || v == 48) && k + 2 < p.size() && p[k + 1] == 5) {
                        const int n = p[k + 2];
                        (v == 38 ? fg : bg) = n >= 0 && n < 16 ? dos[n] : -1;
                        k += 2;
                    }
                }
            }
            i = end;
        } else if (b < 0x80 || b >= 0xC0) {
            // The first byte of a character: one cell.
            rows.back() += fg < 0 ? 'X' : hex[fg];
            rows.back() += bg < 0 ? 'X' : hex[bg];
        }
    }
    rows.resize(25);
    return rows;
}

template <class Pred>
bool wait_for(Pred pred, int seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pred();
}

// The exit status the pane's shell wrote once the program ended (-1 while unknown).
int exit_status(const fs::path& dir) {
    const std::string s = test::read_file(dir / "status.txt");
    return s.size() >= 2 && s.back() == '\n' ? std::atoi(s.c_str()) : -1;
}

void write_setup(const fs::path& dir) {
    test::write_file(dir / "SETUP.DAT", test::setup_record({.data_path = ""}));
}

TEST(Terminal, KeysAsTheDosKeyboardGivesThem) {
    struct Case {
        bool function_key;
        unsigned code;
        bool known;
        Key key;
    };
    const Case cases[] = {
        {true, KEY_UP, true, keys::up},
        {true, KEY_DOWN, true, keys::down},
        {true, KEY_LEFT, true, keys::left},
        {true, KEY_RIGHT, true, keys::right},
        {true, KEY_HOME, true, keys::home},
        {true, KEY_END, true, keys::end},
        {true, KEY_IC, true, keys::ins},
        {true, KEY_DC, true, keys::del},
        {true, KEY_BACKSPACE, true, keys::backspace},
        {true, KEY_ENTER, true, keys::enter},
        {true, KEY_F(1), true, Key::scan(59)},
        {true, KEY_F(10), true, Key::scan(68)},
        {true, KEY_MOUSE, false, {}},
        {false, 127, true, keys::backspace},
        {false, 8, true, keys::backspace},
        {false, 13, true, keys::enter},
        {false, 10, true, keys::enter},
        {false, 27, true, keys::esc},
        {false, 9, true, keys::tab},
        {false, 'a', true, Key::chr('a')},
        {false, 0xE9, true, Key::chr(130)},
        {false, 0x2591, true, Key::chr(176)},
        {false, 0x4E00, false, {}},
    };
    for (const Case& c : cases) {
        Key k = Key::chr(255);
        EXPECT_EQ(key_from_curses(c.function_key, c.code, k), c.known) << c.code;
        if (c.known) {
            EXPECT_EQ(k, c.key) << c.code;
        }
    }
}

TEST(Terminal, ShowsWhatTheHeadlessDumpShows) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    test::TempDir dir;
    write_setup(dir.path());
    const std::string binary = FORMDECK_BINARY_DIR "/formdeck";

    // Headless: the menu after moving down twice and marking that item.
    test::write_file(dir.path() / "keys", "<DOWN><DOWN>+");
    const std::string headless =
        "cd " + quoted(dir.path()) + " && env -u FORMDECK_LPT1 FORMDECK_KEYS=keys " +
        "FORMDECK_SCREEN=headless.txt " + quoted(binary) + " </dev/null >/dev/null 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(headless.c_str())), 3);
    const std::string dump = test::read_file(dir.path() / "headless.txt");
    const auto expected = trimmed_lines(dump, 25);
    ASSERT_NE(expected[5].find("PRINT MENU"), std::string::npos);
    const auto expected_colours = trimmed_lines(dump.substr(dump.find("--\n") + 3), 25);

    // The same keys on the terminal.
    Tmux tmux(dir.path());
    const std::string command = "cd " + quoted(dir.path()) +
                                " && env -u FORMDECK_KEYS LANG=C.UTF-8 FORMDECK_SCREEN=tty.txt " +
                                quoted(binary) + " 2>err.txt; echo $? >status.txt";
    ASSERT_TRUE(tmux.start(command));
    ASSERT_TRUE(wait_for([&] { return tmux.capture().find("PRINT MENU") != std::string::npos; }))
        << tmux.capture();
    // Alt+B reaches the program as ESC and "b" together: an extended key the menu ignores,
    // not ESC (which would quit).
    tmux.send("M-b");
    tmux.send("Down Down +");
    std::vector<std::string> shown;
    EXPECT_TRUE(wait_for([&] {
        shown = trimmed_lines(tmux.capture(), 25);
        return shown == expected;
    }));
    for (std::size_t r = 0; r < 25; ++r) EXPECT_EQ(shown[r], expected[r]) << "row " << r + 1;
    // The colours too, cell by cell: the grey-on-black shadow, the frame, column 80.
    const auto colours = captured_colours(tmux.capture_coloured());
    for (std::size_t r = 0; r < 25; ++r)
        EXPECT_EQ(colours[r], expected_colours[r]) << "row " << r + 1;

    // ESC quits to CASEDESK, which is not there: status 4, the terminal given back, and the
    // dump of the terminal run equal to the headless one.
    tmux.send("Escape");
    ASSERT_TRUE(wait_for([&] { return exit_status(dir.path()) >= 0; })) << tmux.capture();
    EXPECT_EQ(exit_status(dir.path()), 4);
    EXPECT_NE(test::read_file(dir.path() / "err.txt").find("CASEDESK.EXE"), std::string::npos);
    EXPECT_EQ(trimmed_lines(test::read_file(dir.path() / "tty.txt"), 25), expected);
    EXPECT_EQ(tmux.capture().find("PRINT MENU"), std::string::npos) << "full screen not left";
}

TEST(Terminal, TooSmallIsRefusedBeforeDrawing) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    for (const char* size : {"cols 79 rows 25", "cols 80 rows 24", "cols 40 rows 10"}) {
        SCOPED_TRACE(size);
        test::TempDir dir;
        write_setup(dir.path());
        Tmux tmux(dir.path());
        const std::string command =
            "cd " + quoted(dir.path()) + " && stty " + size + " && env -u FORMDECK_KEYS " +
            quoted(FORMDECK_BINARY_DIR "/formdeck") + " 2>err.txt; echo $? >status.txt";
        ASSERT_TRUE(tmux.start(command));
        ASSERT_TRUE(wait_for([&] { return exit_status(dir.path()) >= 0; })) << tmux.capture();
        EXPECT_EQ(exit_status(dir.path()), 2);
        EXPECT_NE(test::read_file(dir.path() / "err.txt").find("80 columns and 25 rows"),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(dir.path() / "COURT.DAT")) << "start-up ran";
    }
}

TEST(Terminal, GivenBackWhenEndedBySignals) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    struct Case {
        int signal;
        bool dump;  // an ending signal while a key is awaited ends the ordinary way
    };
    for (const Case c :
         {Case{SIGTERM, true}, Case{SIGHUP, true}, Case{SIGINT, true}, Case{SIGSEGV, false}}) {
        test::TempDir dir;
        write_setup(dir.path());
        Tmux tmux(dir.path());
        const std::string command =
            "cd " + quoted(dir.path()) + " && sh -c 'echo $$ >pid.txt; exec env -u FORMDECK_KEYS " +
            "FORMDECK_SCREEN=tty.txt " + FORMDECK_BINARY_DIR "/formdeck 2>err.txt'" +
            "; echo $? >status.txt; stty -a >stty.txt";
        ASSERT_TRUE(tmux.start(command));
        ASSERT_TRUE(
            wait_for([&] { return tmux.capture().find("PRINT MENU") != std::string::npos; }));
        const pid_t pid = std::atoi(test::read_file(dir.path() / "pid.txt").c_str());
        ASSERT_GT(pid, 1);
        ::kill(pid, c.signal);
        ASSERT_TRUE(wait_for([&] {
            return fs::exists(dir.path() / "stty.txt") &&
                   !test::read_file(dir.path() / "stty.txt").empty();
        })) << c.signal;
        EXPECT_EQ(exit_status(dir.path()), 128 + c.signal);
        const std::string modes = test::read_file(dir.path() / "stty.txt");
        EXPECT_NE(modes.find(" icanon"), std::string::npos) << c.signal << modes;
        EXPECT_NE(modes.find(" echo "), std::string::npos) << c.signal << modes;
        EXPECT_EQ(fs::exists(dir.path() / "tty.txt"), c.dump) << c.signal;
        EXPECT_EQ(tmux.capture().find("PRINT MENU"), std::string::npos) << c.signal;
    }
}

}  // namespace
}  // namespace fd
