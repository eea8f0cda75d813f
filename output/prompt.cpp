/*
 * Asks a one-key question on the screen: shows the prompt, loops until an accepted key arrives,
 * then blanks the prompt's place and returns the key.
 */
#include "output/prompt.hpp"

#include <string>

namespace fd {

char ask_key(Machine& m, int row, int col, std::string_view prompt, std::string_view accepted,
             int blank_count) {
    m.screen.colour(0, 15);
    m.screen.print_at(row, col, prompt);
    m.screen.colour(15, 0);
    char answer = 0;
    for (;;) {
        const Key k = m.wait_key();
        // Skipped before the code is read as a character, so an extended key can't pass for a
        // letter.
        if (k.extended) continue;
        char c = static_cast<char>(k.code);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        // c is already in upper case here, so a lower-case letter in `accepted` never matches, and
        // an empty list would wait forever.
        if (accepted.find(c) != std::string_view::npos) {
            answer = c;
            break;
        }
    }
    m.screen.colour(15, 0);
    // The count is the caller's, not taken from the prompt: one shorter than the prompt leaves its
    // tail on the screen.
    m.screen.print_at(row, col, std::string(static_cast<std::size_t>(std::max(blank_count, 0)), ' '));
    return answer;
}

}  // namespace fd
