#pragma once
// The exchange sort that orders creditors by name. The forms reproduce the order of the DOS
// program exactly, including where equal names end up, so this is the literal exchange
// sort: for each position i and each later position j, swap when name i is greater than
// name j (byte order); equal names never swap.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace fd {

// Sorts `items` in place; `name` gives the sort key of an item as a string_view.
template <class T, class NameOf>
void exchange_sort(std::vector<T>& items, NameOf name) {
    const std::size_t n = items.size();
    if (n < 2) return;
    // Each name is ranked once (equal names share a rank), so that the quadratic exchange
    // loop, tens of millions of steps for a large case, compares integers, not texts. The
    // ranks order exactly as the names do, so the swaps are the same.
    auto key = [&](std::size_t k) { return std::string_view(name(items[k])); };
    std::vector<std::size_t> by_name(n);
    std::iota(by_name.begin(), by_name.end(), std::size_t{0});
    std::sort(by_name.begin(), by_name.end(),
              [&](std::size_t a, std::size_t b) { return key(a).compare(key(b)) < 0; });
    std::vector<std::size_t> rank(n), from(n);
    std::size_t r = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && key(by_name[k - 1]) != key(by_name[k])) ++r;
        rank[by_name[k]] = r;
    }
    std::iota(from.begin(), from.end(), std::size_t{0});
    std::size_t* rk = rank.data();
    std::size_t* fr = from.data();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (rk[i] > rk[j]) {
                std::swap(rk[i], rk[j]);
                std::swap(fr[i], fr[j]);
            }
        }
    }
    std::vector<T> sorted;
    sorted.reserve(n);
    for (std::size_t k = 0; k < n; ++k) sorted.push_back(std::move(items[fr[k]]));
    items = std::move(sorted);
}

}  // namespace fd
