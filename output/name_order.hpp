#pragma once
// The exchange sort that orders creditors by name. The forms reproduce the order of the DOS
// program exactly, including where equal names end up, so this is the literal exchange
// sort: for each position i and each later position j, swap when name i is greater than
// name j (byte order); equal names never swap.

#include <string_view>
#include <utility>
#include <vector>

namespace fd {

// Sorts `items` in place; `name` gives the sort key of an item as a string_view.
template <class T, class NameOf>
void exchange_sort(std::vector<T>& items, NameOf name) {
    const std::size_t n = items.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::string_view a = name(items[i]);
            const std::string_view b = name(items[j]);
            if (a.compare(b) > 0) std::swap(items[i], items[j]);
        }
    }
}

}  // namespace fd
