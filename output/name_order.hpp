#pragma once
// The exchange sort that orders creditors by name: for each position i and each later
// position j, the entries swap when name i is greater than name j (byte order); equal names
// never swap. The forms reproduce its order exactly, including where equal names end up.
//
// The loop itself takes n*n/2 steps, far too many for a large case, so `exchange_sort` computes
// the same order directly for all but short lists (see name_order.cpp); `literal_exchange_sort`
// runs the loop as written and is kept as the reference the fast one is checked and timed
// against.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace fd {

// The order the exchange sort leaves `names` in: entry k of the result is the index in `names`
// of the name that ends at position k. A short list runs the loop itself, which is cheaper
// there; a longer one takes counted_exchange_order.
std::vector<std::size_t> exchange_order(const std::vector<std::string_view>& names);
// The same order worked out without the loop (see name_order.cpp), in about n log n steps.
std::vector<std::size_t> counted_exchange_order(const std::vector<std::string_view>& names);
// The same order by running the exchange loop itself (quadratic).
std::vector<std::size_t> literal_exchange_order(const std::vector<std::string_view>& names);

namespace detail {
template <class T, class NameOf, class Order>
void apply_order(std::vector<T>& items, NameOf name, Order order) {
    if (items.size() < 2) return;
    std::vector<std::string_view> names;
    names.reserve(items.size());
    for (const T& item : items) names.push_back(std::string_view(name(item)));
    const std::vector<std::size_t> from = order(names);
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t k : from) sorted.push_back(std::move(items[k]));
    items = std::move(sorted);
}
}  // namespace detail

// Sorts `items` in place; `name` gives the sort key of an item as a string_view.
template <class T, class NameOf>
void exchange_sort(std::vector<T>& items, NameOf name) {
    detail::apply_order(items, name, exchange_order);
}

template <class T, class NameOf>
void literal_exchange_sort(std::vector<T>& items, NameOf name) {
    detail::apply_order(items, name, literal_exchange_order);
}

}  // namespace fd
