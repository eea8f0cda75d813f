#pragma once
// The real terminal: mirrors the 80 x 25 screen through ncursesw and reads keys as the DOS
// keyboard delivers them. The terminal is given back in its original state on every way
// out: the destructor, SIGINT, SIGTERM and SIGHUP, and crashes (restored, then re-raised).

#include <memory>

#include "platform/machine.hpp"

namespace fd {

class CursesTerminal final : public Terminal {
  public:
    // Throws HostConfigError before drawing anything when standard input is not a terminal,
    // TERM is unusable or the terminal is smaller than 80 x 25.
    CursesTerminal();
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;
    ~CursesTerminal() override;

    void draw(const Screen& screen) override;
    // Throws ProgramEnd{exit, 128 + signal} when SIGINT, SIGTERM or SIGHUP arrives while
    // waiting, so that the program ends through its normal way out.
    Key read_key() override;
    void beep() override;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

// The ending signal that made read_key end the program (0 when none): main re-raises it
// once everything is closed, so that the exit status tells the truth.
int terminal_end_signal();

// The key a curses key code gives (`function_key` for KEY_* codes, else a Unicode character);
// false for keys the DOS keyboard has no code for.
bool key_from_curses(bool function_key, unsigned code, Key& key);

}  // namespace fd
