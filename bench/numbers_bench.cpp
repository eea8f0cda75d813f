// Times the shared routines on a large case: the exchange sort of 10,000 creditors (the
// size where its n*n/2 comparisons start to be felt) and summing and printing their amounts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "output/case_files.hpp"
#include "output/decimal.hpp"
#include "output/name_order.hpp"
#include "output/numbers.hpp"

namespace {

struct Creditor {
    std::string name;
    std::string amount;
};

// A large case: names drawn from a few hundred, so that many repeat, as mailing lists do.
std::vector<Creditor> make_creditors(int n) {
    std::uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<Creditor> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        std::string name = "CREDITOR " + std::to_string(next() % 400);
        std::string amount =
            std::to_string(next() % 1000000) + "." + std::to_string(next() % 90 + 10);
        out.push_back({fd::pad(name, 35), fd::pad(amount, 10)});
    }
    return out;
}

void BM_ExchangeSortCreditors(benchmark::State& state) {
    const std::vector<Creditor> creditors = make_creditors(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Creditor> list = creditors;
        fd::exchange_sort(list, [](const Creditor& c) { return std::string_view(c.name); });
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ExchangeSortCreditors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SumAndPrintAmounts(benchmark::State& state) {
    const std::vector<Creditor> creditors = make_creditors(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fd::Decimal total;
        std::size_t printed = 0;
        for (const Creditor& c : creditors) {
            const fd::Decimal v = fd::Decimal::value_of(c.amount);
            total += v;
            printed += fd::picture(v, "###,###.##").size();
        }
        benchmark::DoNotOptimize(printed);
        benchmark::DoNotOptimize(fd::money_cell(total));
    }
}
BENCHMARK(BM_SumAndPrintAmounts)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
