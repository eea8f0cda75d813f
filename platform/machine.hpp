#pragma once
// The DOS machine the program believes it runs on: screen, keyboard, files, printer and the
// speaker. Everything the shell and the forms use of the host goes through it, so tests run
// the menu and every form in-process with scripted keys, a temporary directory and a
// captured printer.

#include <deque>
#include <memory>

#include "platform/dos_files.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer.hpp"
#include "platform/run_time_error.hpp"
#include "platform/screen.hpp"

namespace fd {

// A real terminal that mirrors the screen and delivers keys.
class Terminal {
  public:
    virtual ~Terminal() = default;
    virtual void draw(const Screen& screen) = 0;
    virtual Key read_key() = 0;
    virtual void beep() = 0;
};

struct Machine {
    Screen screen;
    DosFiles files;
    Printer printer;
    // Keys of the headless mode and the tests; used when there is no terminal.
    std::deque<Key> script;
    Terminal* terminal = nullptr;
    int beeps = 0;
    // Batch printing: no terminal, the scripted keys answer the forms' questions, and a
    // message that only waits for any key passes by itself once they are used up.
    bool batch = false;

    // Mirrors the screen on the terminal and waits for one key. With no terminal the next
    // scripted key; when the script is used up the program ends with status 3.
    Key wait_key();
    // Waits for any key to acknowledge a message; in batch printing with no key left, goes
    // on at once. Otherwise the same as wait_key.
    Key acknowledge();
    void beep();
    // Mirrors the screen on the terminal and lets it stand for a moment, for a message that
    // is taken away again without a key; without a terminal there is nothing to wait for.
    void pause_shown(int milliseconds);

    void script_keys(std::string_view key_script);
};

}  // namespace fd
