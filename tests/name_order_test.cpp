#include "output/name_order.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "output/case_files.hpp"

namespace fd {
namespace {

struct Item {
    std::string name;
    int id;  // the place in the file, to tell equal names apart
};

std::string_view name_of(const Item& it) {
    return it.name;
}

// The exchange sort written out plainly, on places in the list, comparing bytes unsigned.
bool greater_bytes(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const auto x = static_cast<unsigned char>(a[k]);
        const auto y = static_cast<unsigned char>(b[k]);
        if (x != y) return x > y;
    }
    return a.size() > b.size();
}

std::vector<int> reference_order(std::vector<Item> items) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (greater_bytes(items[i].name, items[j].name)) {
                const Item t = items[i];
                items[i] = items[j];
                items[j] = t;
            }
        }
    }
    std::vector<int> ids;
    for (const Item& it : items) ids.push_back(it.id);
    return ids;
}

std::vector<int> ids_of(const std::vector<Item>& items) {
    std::vector<int> ids;
    for (const Item& it : items) ids.push_back(it.id);
    return ids;
}

TEST(NameOrder, EqualNamesFollowTheExchangeSortNotAStableSort) {
    // B(0), B(1), A(2): the first B swaps with A and ends last; the two Bs never swap again.
    std::vector<Item> items = {{"B", 0}, {"B", 1}, {"A", 2}};
    exchange_sort(items, name_of);
    EXPECT_EQ(ids_of(items), (std::vector<int>{2, 1, 0}));
}

TEST(NameOrder, MatchesThePlainExchangeSortOnManyEqualNames) {
    // Names from a few blank-padded 35-character creditors, so most of them repeat, plus
    // bytes above 127 that sort after the letters.
    const std::vector<std::string> pool = {
        pad("SMITH, JOHN", 35), pad("SMITH, JOHN", 35), pad("SMITH", 35),
        pad("ACME CREDIT", 35), pad("NONE", 35),        pad("\x80KER BANK", 35),
        pad("Zeta", 35),        pad("ZETA", 35),        blanks(35),
    };
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (const int n : {0, 1, 2, 7, 40, 257}) {
        std::vector<Item> items;
        for (int k = 0; k < n; ++k) items.push_back({pool[next() % pool.size()], k});
        const std::vector<int> expected = reference_order(items);
        exchange_sort(items, name_of);
        EXPECT_EQ(ids_of(items), expected) << n << " items";
        for (std::size_t k = 1; k < items.size(); ++k) {
            EXPECT_FALSE(greater_bytes(items[k - 1].name, items[k].name)) << k;
        }
    }
}

}  // namespace
}  // namespace fd
