/*
 * Feeds the program its keys: an attached terminal is redrawn before each read, otherwise keys
 * leave the script queue from the front.
 */
#include "platform/machine.hpp"

#include <chrono>
#include <thread>

namespace fd {

Key Machine::wait_key() {
    if (terminal) {
        terminal->draw(screen);
        return terminal->read_key();
    }
    if (script.empty()) throw ProgramEnd{EndKind::exit, 3};
    const Key k = script.front();
    script.pop_front();
    return k;
}

Key Machine::acknowledge() {
    if (batch && !terminal && script.empty()) return keys::enter;
    return wait_key();
}

void Machine::beep() {
    ++beeps;
    if (terminal) terminal->beep();
}

void Machine::pause_shown(int milliseconds) {
    if (!terminal) return;
    terminal->draw(screen);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Parsing finishes before the first push, so a malformed script queues nothing; new keys go behind
// those still waiting.
void Machine::script_keys(std::string_view key_script) {
    for (const Key& k : parse_key_script(key_script)) script.push_back(k);
}

}  // namespace fd
