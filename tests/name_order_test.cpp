#include "output/name_order.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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
                std::swap(items[i], items[j]);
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

// The order by the test's own exchange loop and by exchange_sort, for one list of names.
struct Orders {
    std::vector<int> expected, fast;
};
Orders both_orders(const std::vector<std::string>& names) {
    std::vector<Item> items;
    for (std::size_t k = 0; k < names.size(); ++k) items.push_back({names[k], static_cast<int>(k)});
    Orders o;
    o.expected = reference_order(items);
    // The counted order, which exchange_sort takes only for longer lists, on every list.
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<int> counted;
    for (const std::size_t k : counted_exchange_order(views)) counted.push_back(static_cast<int>(k));
    EXPECT_EQ(counted, o.expected);
    exchange_sort(items, name_of);
    o.fast = ids_of(items);
    return o;
}

// A linear congruential generator, so that every run draws the same lists: next(n) is a
// number below n.
struct Draws {
    std::uint32_t seed;
    std::uint32_t multiplier = 1664525u;
    std::uint32_t increment = 1013904223u;
    int shift = 8;
    std::uint32_t operator()(std::uint32_t below) {
        seed = seed * multiplier + increment;
        return (seed >> shift) % below;
    }
};

// The one-letter name "A", "B", ... of number n.
std::string letter(std::uint32_t n) {
    return std::string(1, static_cast<char>('A' + n));
}

TEST(NameOrder, EveryListOfUpToEightNamesOverThreeValues) {
    const std::string values[3] = {"A", "B", "C"};
    int lists = 0;
    for (int n = 0; n <= 8; ++n) {
        int count = 1;
        for (int k = 0; k < n; ++k) count *= 3;
        for (int code = 0; code < count; ++code) {
            std::vector<std::string> names;
            for (int k = 0, c = code; k < n; ++k, c /= 3) names.push_back(values[c % 3]);
            const Orders o = both_orders(names);
            ASSERT_EQ(o.fast, o.expected) << "list " << code << " of length " << n;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 9841);
}

TEST(NameOrder, RandomListsWithHeavyTies) {
    Draws next{7};
    for (int trial = 0; trial < 100000; ++trial) {
        const std::uint32_t distinct = 1 + next(trial % 3 == 0 ? 2 : 6);
        const std::uint32_t n = 1 + next(trial % 100 == 0 ? 300 : 24);
        std::vector<std::string> names;
        for (std::uint32_t k = 0; k < n; ++k) names.push_back(letter(next(distinct)));
        const Orders o = both_orders(names);
        ASSERT_EQ(o.fast, o.expected) << "trial " << trial;
    }
}

TEST(NameOrder, SortedReversedAndAllEqualLists) {
    for (const int n : {2, 3, 50, 701}) {
        std::vector<std::string> sorted, reversed, equal, two_runs;
        for (int k = 0; k < n; ++k) {
            sorted.push_back(pad(std::to_string(100000 + k), 35));
            reversed.push_back(pad(std::to_string(100000 + n - k), 35));
            equal.push_back(pad("INTERNAL REVENUE SERVICE", 35));
            // A reversed list in which every name stands twice.
            two_runs.push_back(pad(std::to_string(100000 + (n - k) / 2), 35));
        }
        for (const auto* names : {&sorted, &reversed, &equal, &two_runs}) {
            const Orders o = both_orders(*names);
            EXPECT_EQ(o.fast, o.expected) << n;
        }
    }
}

// The lists the forms sort: the creditor names of a case from its second record (schedules A)
// or its fourth (statement of intent), and the plan's unsecured names with 15 blanks added,
// in upper case, so that names differing only in case tie.
TEST(NameOrder, TheFormsOwnListsAndKeys) {
    const std::vector<std::string> pool = {
        "Internal Revenue Service",
        "INTERNAL REVENUE SERVICE",
        "internal revenue service",
        "Acme Credit",
        "ACME CREDIT",
        "Smith, John",
        "SMITH, JOHN",
        "\x80ker Bank",
        "",
        "zeta",
    };
    Draws next{99, 22695477u, 1u, 10};
    auto upper = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<std::string> records;
        const std::uint32_t n = 1 + next(120);
        for (std::uint32_t k = 0; k < n; ++k) records.push_back(pad(pool[next(pool.size())], 35));
        for (const std::size_t first : {std::size_t{1}, std::size_t{3}}) {
            if (records.size() <= first) continue;
            const std::vector<std::string> names(records.begin() + static_cast<long>(first),
                                                 records.end());
            const Orders o = both_orders(names);
            ASSERT_EQ(o.fast, o.expected) << "trial " << trial << " from record " << first + 1;
        }
        std::vector<std::string> keys;
        for (const std::string& r : records) keys.push_back(upper(r + blanks(15)));
        const Orders o = both_orders(keys);
        ASSERT_EQ(o.fast, o.expected) << "trial " << trial << " upper-case keys";
    }
}

TEST(NameOrder, TheLiteralLoopKeptForComparisonAgreesWithThePlainOne) {
    Draws next{3};
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<Item> items;
        const std::uint32_t n = next(30);
        for (std::uint32_t k = 0; k < n; ++k)
            items.push_back({letter(next(4)), static_cast<int>(k)});
        const std::vector<int> expected = reference_order(items);
        literal_exchange_sort(items, name_of);
        ASSERT_EQ(ids_of(items), expected) << "trial " << trial;
    }
}

}  // namespace
}  // namespace fd
