#include "bench/Measure.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

double statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024;
  }
  throw std::runtime_error("/proc/self/status has no " + field);
}

// Memory that the allocator has kept from earlier work is given back first, so that reusing it
// does not pass for free.
double peakBytesAddedBy(const Work& work) {
  constexpr int resetPeakResidentSize = 5;
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << resetPeakResidentSize;
  const double before = statusBytes("VmRSS:");
  work();
  return statusBytes("VmHWM:") - before;
}

// The allocator keeps what a small run frees and gives back what a large one does, so without this
// only the large one would pay for its page faults.
void releaseKeptMemory(benchmark::State& state) {
  state.PauseTiming();
  malloc_trim(0);
  state.ResumeTiming();
}

}  // namespace

void measure(const std::string& name, std::size_t items, std::function<Work()> prepare) {
  const auto run = [items, prepare = std::move(prepare)](benchmark::State& state) {
    const Work work = prepare();
    if (items != 0)
      state.counters["bytesPerItem"] = peakBytesAddedBy(work) / static_cast<double>(items);
    for ([[maybe_unused]] const auto iteration : state) {
      if (items != 0) releaseKeptMemory(state);
      work();
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->UseRealTime()
      ->Unit(items == 0 ? benchmark::kMicrosecond : benchmark::kMillisecond);
}

}  // namespace bench
