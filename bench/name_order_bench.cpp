// The exchange order of n creditor names from the large-case generator (many exact repeats):
// the direct computation up to a million names, the exchange loop itself up to 100,000.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/large_case.hpp"
#include "output/name_order.hpp"

namespace {

template <class Order>
void order_names(benchmark::State& state, Order order) {
    const std::vector<std::string> names = fd::bench::creditor_names(state.range(0));
    const std::vector<std::string_view> views(names.begin(), names.end());
    for (auto _ : state) benchmark::DoNotOptimize(order(views).data());
    state.SetComplexityN(state.range(0));
}

void BM_ExchangeOrderFast(benchmark::State& state) {
    order_names(state, fd::exchange_order);
}
BENCHMARK(BM_ExchangeOrderFast)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_ExchangeOrderLiteral(benchmark::State& state) {
    order_names(state, fd::literal_exchange_order);
}
BENCHMARK(BM_ExchangeOrderLiteral)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace
