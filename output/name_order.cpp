#include "output/name_order.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace fd {

namespace {

// Counts over positions 0 .. size-1: add, prefix sums and the k-th position still counted.
class CountTree {
  public:
    explicit CountTree(std::size_t size = 0) : tree_(size + 1, 0) {}
    // Every position counted once, built in linear time.
    void fill_ones(std::size_t size) {
        tree_.assign(size + 1, 0);
        for (std::size_t i = 1; i <= size; ++i) tree_[i] = static_cast<std::uint32_t>(i & (~i + 1));
    }
    void add(std::size_t pos, int delta) {
        for (std::size_t i = pos + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] = static_cast<std::uint32_t>(static_cast<int>(tree_[i]) + delta);
    }
    // Count of positions before `end`.
    std::size_t prefix(std::size_t end) const {
        std::size_t sum = 0;
        for (std::size_t i = end; i > 0; i -= i & (~i + 1)) sum += tree_[i];
        return sum;
    }
    // The position of the k-th (from 0) counted position.
    std::size_t kth(std::size_t k) const {
        std::size_t pos = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size()) step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < tree_.size() && tree_[pos + step] <= k) {
                pos += step;
                k -= tree_[pos];
            }
        }
        return pos;
    }

  private:
    std::vector<std::uint32_t> tree_;
};

// The places of the names in name order, equal names by place, and where each run of equal
// names begins (with n at the end). Lists of creditors repeat names a great deal, so each
// distinct name is sorted once and the places are then dealt out by name.
struct NameRuns {
    std::vector<std::size_t> places;
    std::vector<std::size_t> run_starts;
};

NameRuns runs_of_names(const std::vector<std::string_view>& names) {
    const std::size_t n = names.size();
    std::unordered_map<std::string_view, std::size_t> id_of;
    id_of.reserve(n);
    std::vector<std::string_view> distinct;
    std::vector<std::size_t> id(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto [it, added] = id_of.try_emplace(names[k], distinct.size());
        if (added) distinct.push_back(names[k]);
        id[k] = it->second;
    }
    std::vector<std::size_t> by_name(distinct.size());
    std::iota(by_name.begin(), by_name.end(), std::size_t{0});
    std::sort(by_name.begin(), by_name.end(),
              [&](std::size_t a, std::size_t b) { return distinct[a].compare(distinct[b]) < 0; });
    std::vector<std::size_t> rank(distinct.size());
    for (std::size_t r = 0; r < by_name.size(); ++r) rank[by_name[r]] = r;

    NameRuns out;
    out.run_starts.assign(distinct.size() + 1, 0);
    for (std::size_t k = 0; k < n; ++k) ++out.run_starts[rank[id[k]] + 1];
    for (std::size_t r = 0; r < distinct.size(); ++r) out.run_starts[r + 1] += out.run_starts[r];
    std::vector<std::size_t> next(out.run_starts.begin(), out.run_starts.end() - 1);
    out.places.resize(n);
    for (std::size_t k = 0; k < n; ++k) out.places[next[rank[id[k]]]++] = k;
    return out;
}

}  // namespace

// Names that differ end in plain sorted order; only the order within each group of equal
// names needs working out. Within a group of k equal names at original positions
// p1 < ... < pk, each pass of the loop moves at most the group's leftmost entry, and moves it
// exactly when it stands before the leftmost smaller name, to that name's place. Counting
// r(u), the smaller names standing between p(u) and p(u+1) (after pk for u = k), the group's
// final order is its original order with, for u = 1 .. k in turn, the first u entries rotated
// left by r(u) mod u. The counts come from one sweep over the groups in increasing order with
// the smaller names' positions in a count tree; the rotations are undone from the last one
// back, placing each entry straight into its final slot among the slots still free.
std::vector<std::size_t> counted_exchange_order(const std::vector<std::string_view>& names) {
    const std::size_t n = names.size();
    const NameRuns runs = runs_of_names(names);
    const std::vector<std::size_t>& by_name = runs.places;

    std::vector<std::size_t> out(n);
    CountTree smaller(n);  // positions of the names below the current group
    CountTree free_slots;
    std::vector<std::size_t> shift;
    for (std::size_t run = 0; run + 1 < runs.run_starts.size(); ++run) {
        const std::size_t begin = runs.run_starts[run], end = runs.run_starts[run + 1];
        const std::size_t k = end - begin;
        const std::size_t* p = by_name.data() + begin;  // the group's positions, ascending
        if (k == 1) {
            out[begin] = p[0];
        } else {
            // shift[u] for the rotation of the first u + 1 entries.
            shift.assign(k, 0);
            const std::size_t below = begin;  // every name before the group in by_name is smaller
            for (std::size_t u = 0; u < k; ++u) {
                const std::size_t after = smaller.prefix(p[u] + 1);
                const std::size_t upto = u + 1 < k ? smaller.prefix(p[u + 1]) : below;
                shift[u] = (upto - after) % (u + 1);
            }
            // The free slots in slot order, read cyclically from `start`, are where the entries
            // of the array before the rotation being undone end up.
            free_slots.fill_ones(k);
            std::size_t start = 0;
            for (std::size_t len = k; len >= 1; --len) {
                const std::size_t at = (start + len - 1 - shift[len - 1]) % len;
                const std::size_t slot = free_slots.kth(at);
                free_slots.add(slot, -1);
                out[begin + slot] = p[len - 1];
                start = len > 1 ? at % (len - 1) : 0;
            }
        }
        for (std::size_t u = 0; u < k; ++u) smaller.add(p[u], 1);
    }
    return out;
}

std::vector<std::size_t> exchange_order(const std::vector<std::string_view>& names) {
    // Up to this many names the loop's n*n/2 comparisons cost less than the counting's tables.
    constexpr std::size_t short_list = 24;
    const std::size_t n = names.size();
    if (n > short_list) return counted_exchange_order(names);
    std::vector<std::size_t> from(n);
    std::iota(from.begin(), from.end(), std::size_t{0});
    std::string_view at[short_list];
    std::copy(names.begin(), names.end(), at);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (at[i].compare(at[j]) > 0) {
                std::swap(at[i], at[j]);
                std::swap(from[i], from[j]);
            }
        }
    }
    return from;
}

std::vector<std::size_t> literal_exchange_order(const std::vector<std::string_view>& names) {
    const std::size_t n = names.size();
    // Each name is ranked once (equal names share a rank), so that the loop compares integers,
    // not texts; the ranks order exactly as the names do, so the swaps are the same.
    std::vector<std::size_t> by_name(n);
    std::iota(by_name.begin(), by_name.end(), std::size_t{0});
    std::sort(by_name.begin(), by_name.end(),
              [&](std::size_t a, std::size_t b) { return names[a].compare(names[b]) < 0; });
    std::vector<std::size_t> rank(n), from(n);
    std::size_t r = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && names[by_name[k - 1]] != names[by_name[k]]) ++r;
        rank[by_name[k]] = r;
    }
    std::iota(from.begin(), from.end(), std::size_t{0});
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (rank[i] > rank[j]) {
                std::swap(rank[i], rank[j]);
                std::swap(from[i], from[j]);
            }
        }
    }
    return from;
}

}  // namespace fd
