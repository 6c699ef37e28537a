#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Times each round of `work`, and reports the 99th percentile and the worst beside the mean.
template <class Work>
void timeEach(benchmark::State& state, Work work) {
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto round : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
}

}  // namespace bench
