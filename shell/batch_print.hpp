#pragma once
// Batch printing without a terminal (formdeck print LETTERS): start-up, the named menu items
// marked and printed as one menu batch, the forms' questions answered from a key script.
// The outcome says whether every form printed; a failure is described for stderr, with the
// error handler's message and the host's reason, since no one is there to read the screen.

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.hpp"

namespace fd {

namespace batch_status {
constexpr int printed = 0;     // every form printed
constexpr int failed = 1;      // the error handler was reached, or the settings are wrong
constexpr int usage = 2;       // bad arguments or host configuration
constexpr int unanswered = 3;  // a form asked a question that no answer was left for
}  // namespace batch_status

struct BatchOutcome {
    int status = batch_status::printed;
    std::string message;  // empty when every form printed
};

// The form items (1 to 18) that the letters A to R name, either case, in menu order, each
// once. Throws HostConfigError for any other character or for no letter at all.
std::vector<int> batch_items(std::string_view letters);

// Runs start-up and prints `items` on a machine without a terminal; `answers` are the keys
// the forms' questions take, in order.
BatchOutcome print_batch(Machine& m, const std::vector<int>& items,
                         const std::vector<Key>& answers);

}  // namespace fd
