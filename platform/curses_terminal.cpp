/*
 * Puts a grid of DOS text cells on a curses screen and turns what curses reads back into DOS keys.
 * The constructor makes its checks and opens curses before it fills the globals the signal
 * handlers use and installs those handlers; the destructor puts the old handlers back before it
 * closes curses. An ending signal that arrives during read_key is only noted, and its polling loop
 * throws; at other times the handler restores the terminal itself and lets the signal end the
 * process. draw keeps a copy of the screen so that read_key can repaint after a resize. The
 * globals describe one terminal, so two of these objects must not be alive together.
 */
#include "platform/curses_terminal.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// curses last: its names must not shadow ours.
#define NCURSES_NOMACROS 1
// Makes the header declare the wide-character calls used below (setcchar, mvwadd_wch, wget_wch),
// so it has to come before the include.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace fd {

namespace {

// What the signal handlers need to give the terminal back without calling curses.
int g_tty_fd = -1;
// Read before newterm changes the modes; restore_now hands them back as they were.
termios g_saved_modes{};
// The leaving sequences, looked up in advance because a signal handler must not call tigetstr. It
// is not NUL-terminated: g_reset_len bytes count.
char g_reset[512];
std::size_t g_reset_len = 0;
// 1 while restore_now has something to undo.
volatile std::sig_atomic_t g_active = 0;
volatile std::sig_atomic_t g_waiting = 0;
// The number of a signal put off until read_key looks; 0 when none.
volatile std::sig_atomic_t g_pending = 0;
// Set outside the handlers, and kept after the terminal object is gone.
int g_end_signal = 0;

// Constructor and destructor walk both lists in this order, so old_actions 0 to 2 belong to these
// signals and 3 to 6 to the crash signals.
constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int crash_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// Async-signal-safe: terminal modes and the strings that leave the full-screen mode.
void restore_now() {
    if (!g_active) return;
    // Cleared before the writing, so a crash during it does not start the restoring again.
    g_active = 0;
    std::size_t done = 0;
    while (done < g_reset_len) {
        const ssize_t n = ::write(g_tty_fd, g_reset + done, g_reset_len - done);
        // A failed write gives up the rest of the strings, but the modes are still put back below.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::tcsetattr(g_tty_fd, TCSANOW, &g_saved_modes);
}

void on_end_signal(int sig) {
    if (g_waiting) {
        // read_key ends the program the ordinary way, closing the print job.
        g_pending = sig;
        return;
    }
    restore_now();
    // With the default action back, the raised signal stays blocked until this handler returns and
    // then ends the process, so the parent sees the true cause.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Never put off, even during a key wait: the code that failed cannot be continued.
void on_crash_signal(int sig) {
    restore_now();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void append_cap(const char* name) {
    const char* s = tigetstr(name);
    // Null means the terminal lacks the capability, -1 that the name is no string capability.
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
    const std::size_t n = std::strlen(s);
    // A string goes in whole or not at all, since part of an escape sequence would garble the
    // terminal.
    if (g_reset_len + n > sizeof g_reset) return;
    std::memcpy(g_reset + g_reset_len, s, n);
    g_reset_len += n;
}

// The destructor does not run when the constructor throws, so callers release what they have
// opened before calling this.
[[noreturn]] void config_error(std::string message) {
    throw HostConfigError{std::move(message)};
}

std::string too_small(int cols, int rows) {
    return "the terminal is " + std::to_string(cols) + " x " + std::to_string(rows) +
           "; formdeck needs at least 80 columns and 25 rows";
}

// DOS colour numbers to curses ones: blue and red, cyan and brown trade places.
short curses_colour(int dos) {
    // Blue, 1 in DOS, becomes 4; bright blue, 9, becomes 12. The upper half is the lower one plus
    // 8.
    static constexpr short map[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    return map[dos & 15];
}

}  // namespace

struct CursesTerminal::State {
    SCREEN* screen = nullptr;
    FILE* out = nullptr;
    enum class Colours { none, eight, sixteen } colours = Colours::none;
    int pair_offset = 1;  // 0: pair 0 stands for 7 on 0 (terminals with exactly 256 pairs)
    struct sigaction old_actions[8]{};
    Screen last;
    bool drawn = false;
};

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {
    if (!::isatty(STDIN_FILENO))
        config_error(
            "no terminal (standard input is not a terminal) and no key script "
            "(FORMDECK_KEYS)");
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        config_error("no terminal: TERM is not set, and no key script (FORMDECK_KEYS)");
    // Opened by name, so the screen reaches the terminal even when standard output is redirected.
    const char* tty = ::ttyname(STDIN_FILENO);
    const int fd = tty ? ::open(tty, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
    if (fd < 0) config_error("cannot open the terminal for output");
    winsize ws{};
    // A failed query or a zero size is let through; LINES and COLS decide after newterm.
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0 &&
        (ws.ws_col < 80 || ws.ws_row < 25)) {
        ::close(fd);
        config_error(too_small(ws.ws_col, ws.ws_row));
    }
    if (::tcgetattr(STDIN_FILENO, &g_saved_modes) != 0) {
        ::close(fd);
        config_error("cannot read the terminal's modes");
    }

    // Only the character type: number formatting stays that of the C locale.
    std::setlocale(LC_CTYPE, "");
    // Without a UTF-8 character type curses could not put out the line-drawing and accented
    // characters of the code page.
    if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");

    State& st = *state_;
    // From here the stream owns fd, so later failures close the stream and not the descriptor.
    st.out = ::fdopen(fd, "w");
    if (st.out == nullptr) {
        ::close(fd);
        config_error("cannot open the terminal for output");
    }
    st.screen = newterm(term, st.out, stdin);
    if (st.screen == nullptr) {
        std::fclose(st.out);
        config_error(std::string("the terminal type TERM=") + term + " is not usable");
    }
    const char* cup = tigetstr("cup");
    if (LINES < 25 || COLS < 80 || cup == nullptr || cup == reinterpret_cast<const char*>(-1)) {
        const std::string why =
            (cup == nullptr || cup == reinterpret_cast<const char*>(-1))
                ? std::string("the terminal type TERM=") + term + " cannot place the cursor"
                : too_small(COLS, LINES);
        // newterm has already changed the terminal, so it is given back before the error is
        // thrown.
        endwin();
        delscreen(st.screen);
        std::fclose(st.out);
        config_error(why);
    }

    g_tty_fd = fileno(st.out);
    g_reset_len = 0;
    // Order of leaving: attributes off, cursor shown, keypad mode off, then back to the normal
    // screen.
    append_cap("sgr0");
    append_cap("cnorm");
    append_cap("rmkx");
    append_cap("rmcup");
    g_pending = 0;
    g_waiting = 0;
    // Set once the descriptor, modes and strings are ready, because restore_now relies on all of
    // them.
    g_active = 1;

    cbreak();
    noecho();
    // Keeps Enter arriving as CR; key_from_curses takes CR and LF alike.
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    // Milliseconds curses waits after ESC for the rest of a function key's sequence.
    set_escdelay(25);
    // Short waits, so that an ending signal is noticed while a key is awaited.
    wtimeout(stdscr, 100);
    leaveok(stdscr, FALSE);

    if (has_colors() && start_color() == OK) {
        if (COLORS >= 16 && COLOR_PAIRS >= 256) {
            st.colours = State::Colours::sixteen;
            st.pair_offset = COLOR_PAIRS >= 257 ? 1 : 0;
            for (int bg = 0; bg < 16; ++bg) {
                for (int fg = 0; fg < 16; ++fg) {
                    const int n = fg + 16 * bg;
                    // Pair 0 cannot be given colours of one's own. With exactly 256 pairs, n ^ 7
                    // sends 7 on 0 (n = 7) to pair 0 and 0 on 0 to pair 7, so every combination
                    // still has its own pair.
                    const int pair = st.pair_offset ? n + 1 : (n ^ 7);
                    if (pair != 0)
                        init_pair(static_cast<short>(pair), curses_colour(fg), curses_colour(bg));
                }
            }
        } else if (COLORS >= 8 && COLOR_PAIRS >= 65) {
            // 64 combinations plus the reserved pair 0 make the 65 pairs asked for.
            st.colours = State::Colours::eight;
            for (int bg = 0; bg < 8; ++bg)
                for (int fg = 0; fg < 8; ++fg)
                    init_pair(static_cast<short>(1 + fg + 8 * bg), curses_colour(fg),
                              curses_colour(bg));
        }
    }

    int i = 0;
    for (int sig : end_signals) {
        struct sigaction sa {};
        sa.sa_handler = on_end_signal;
        sigemptyset(&sa.sa_mask);
        ::sigaction(sig, &sa, &st.old_actions[i++]);
    }
    for (int sig : crash_signals) {
        struct sigaction sa {};
        sa.sa_handler = on_crash_signal;
        sigemptyset(&sa.sa_mask);
        // A second fault inside the handler then meets the default action instead of calling it
        // again.
        sa.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &sa, &st.old_actions[i++]);
    }
}

CursesTerminal::~CursesTerminal() {
    State& st = *state_;
    int i = 0;
    for (int sig : end_signals) ::sigaction(sig, &st.old_actions[i++], nullptr);
    for (int sig : crash_signals) ::sigaction(sig, &st.old_actions[i++], nullptr);
    // The handlers are gone by now; endwin does the restoring from here.
    g_active = 0;
    g_waiting = 0;
    curs_set(1);
    endwin();
    delscreen(st.screen);
    // Last, because curses writes through this stream until the screen is deleted.
    std::fclose(st.out);
    g_tty_fd = -1;
}

// Every cell is set on each call; wrefresh sends only what differs from the terminal. Cells and
// cursor count from 1 here, from 0 in curses.
void CursesTerminal::draw(const Screen& s) {
    State& st = *state_;
    for (int r = 1; r <= Screen::rows; ++r) {
        for (int c = 1; c <= Screen::cols; ++c) {
            const Cell& cell = s.cell(r, c);
            const wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
            attr_t attrs = A_NORMAL;
            short pair = 0;
            const int fg = cell.fg & 15, bg = cell.bg & 15;
            switch (st.colours) {
                case State::Colours::sixteen: {
                    const int n = fg + 16 * bg;
                    // Must match the numbering in the constructor: 14 on 1 gives n = 30, so pair
                    // 31 with the offset.
                    pair = static_cast<short>(st.pair_offset ? n + 1 : (n ^ 7));
                    break;
                }
                case State::Colours::eight:
                    // Bold stands for the bright half: 14 on 1 becomes pair 1 + 6 + 8 = 15 in
                    // bold. A bright background drops to its plain colour.
                    pair = static_cast<short>(1 + (fg & 7) + 8 * (bg & 7));
                    if (fg >= 8) attrs |= A_BOLD;
                    break;
                case State::Colours::none:
                    // Without colours, a light or bright background is shown as reverse video.
                    if ((bg & 7) == 7 || bg >= 8) attrs |= A_REVERSE;
                    if (fg >= 8) attrs |= A_BOLD;
                    break;
            }
            cchar_t cc{};
            setcchar(&cc, text, attrs, pair, nullptr);
            // The bottom right cell cannot move the cursor on; curses says so, harmlessly.
            mvwadd_wch(stdscr, r - 1, c - 1, &cc);
        }
    }
    if (s.cursor_on() && s.cursor_start() <= 31) {
        // A tall cursor (the editor's overwrite block) against a thin line.
        curs_set(s.cursor_end() - s.cursor_start() >= 2 ? 2 : 1);
        wmove(stdscr, s.cursor_row() - 1, s.cursor_col() - 1);
    } else {
        curs_set(0);
        wmove(stdscr, s.cursor_row() - 1, s.cursor_col() - 1);
    }
    wrefresh(stdscr);
    st.last = s;
    st.drawn = true;
}

// Sets `key` only when it returns true.
bool key_from_curses(bool function_key, unsigned code, Key& key) {
    if (!function_key) {
        if (code == 127 || code == 8) {
            key = keys::backspace;
        } else if (code == '\n' || code == '\r') {
            key = keys::enter;
        } else if (code < 128) {
            key = Key::chr(static_cast<std::uint8_t>(code));
        } else {
            // A typed character the code page has: its byte.
            for (int b = 128; b < 255; ++b) {
                // é arrives as 233 and leaves as byte 130.
                if (cp437_to_unicode(static_cast<std::uint8_t>(b)) == code) {
                    key = Key::chr(static_cast<std::uint8_t>(b));
                    return true;
                }
            }
            return false;
        }
        return true;
    }
    struct Map {
        unsigned curses;
        Key key;
    };
    static const Map map[] = {
        {KEY_UP, keys::up},         {KEY_DOWN, keys::down},
        {KEY_LEFT, keys::left},     {KEY_RIGHT, keys::right},
        {KEY_HOME, keys::home},     {KEY_A1, keys::home},
        {KEY_END, keys::end},       {KEY_C1, keys::end},
        {KEY_IC, keys::ins},        {KEY_DC, keys::del},
        {KEY_PPAGE, Key::scan(73)}, {KEY_A3, Key::scan(73)},
        {KEY_NPAGE, Key::scan(81)}, {KEY_C3, Key::scan(81)},
        {KEY_BTAB, Key::scan(15)},  {KEY_BACKSPACE, keys::backspace},
        {KEY_ENTER, keys::enter},
    };
    for (const Map& m : map) {
        if (m.curses == code) {
            key = m.key;
            return true;
        }
    }
    for (int f = 1; f <= 10; ++f) {
        if (code == static_cast<unsigned>(KEY_F(f))) {
            // F1 gives 59 and F10 gives 68; higher function keys fall through to false.
            key = Key::scan(static_cast<std::uint8_t>(58 + f));
            return true;
        }
    }
    return false;
}

// The extended key DOS gave for Alt and a key: the key's scan code for letters and digits.
static Key alt_key(unsigned c) {
    static constexpr std::uint8_t letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c >= 'A' && c <= 'Z') return Key::scan(letters[c - 'A']);
    // 1 to 9 give 120 to 128, and 0 follows as 129.
    if (c >= '1' && c <= '9') return Key::scan(static_cast<std::uint8_t>(120 + (c - '1')));
    if (c == '0') return Key::scan(129);
    // Any other character still yields an extended key, so the ESC before it is not taken for a
    // real one.
    return Key::scan(0);
}

Key CursesTerminal::read_key() {
    State& st = *state_;
    g_waiting = 1;
    for (;;) {
        // Looked at before each wait, so a signal noted by the handler is acted on within about a
        // tenth of a second.
        if (g_pending) {
            g_end_signal = g_pending;
            g_pending = 0;
            g_waiting = 0;
            // SIGINT, 2, gives exit code 130.
            throw ProgramEnd{EndKind::exit, 128 + g_end_signal};
        }
        wint_t ch = 0;
        const int r = wget_wch(stdscr, &ch);
        if (r == ERR) continue;
        if (r == KEY_CODE_YES && ch == KEY_RESIZE) {
            if (st.drawn) {
                // After a resize the terminal's contents are unknown, so the next refresh repaints
                // everything.
                clearok(curscr, TRUE);
                draw(st.last);
            }
            continue;
        }
        Key key;
        if (key_from_curses(r == KEY_CODE_YES, static_cast<unsigned>(ch), key)) {
            // A terminal sends Alt+key as ESC and the key at once; the DOS keyboard gave an
            // extended key instead, which the menu and the prompts ignore. A person typing
            // ESC and then a key is never that fast.
            if (key == keys::esc) {
                wint_t next = 0;
                // No waiting: only a key that has already arrived counts as part of Alt.
                wtimeout(stdscr, 0);
                const int r2 = wget_wch(stdscr, &next);
                // Left at zero, the loop would spin without pause.
                wtimeout(stdscr, 100);
                // With nothing behind it the key stays ESC; a function key behind it drops both.
                if (r2 == OK) key = alt_key(static_cast<unsigned>(next));
                else if (r2 == KEY_CODE_YES) continue;
            }
            g_waiting = 0;
            return key;
        }
    }
}

void CursesTerminal::beep() {
    ::beep();
}

int terminal_end_signal() {
    return g_end_signal;
}

}  // namespace fd
