// rix-bench [--benchmark_...] [PREFIX_FILE]: time and memory of the library's commands, on the
// table in PREFIX_FILE or else on a generated one of the Internet's size.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>

#include <benchmark/benchmark.h>

#include "bench/Workloads.h"
#include "example/router/PrefixTable.h"
#include "platform/base/Lock.h"

namespace bench {
namespace {

using cliprint::OutputFormat;
using Lanx::AddressFamily;

void measureTable(AddressFamily af, const Prefixes& prefixes) {
  if (prefixes.empty()) return;
  const std::size_t size = prefixes.size();
  const auto name = [&](std::string_view work, std::size_t routes) {
    return fmt::format("{}/{}/{}", Kel::stringValue(af), work, routes);
  };
  measure(name("text", size), size, [&] { return printTable(prefixes, OutputFormat::text); });
  measure(name("json", size), size, [&] { return printTable(prefixes, OutputFormat::json); });
  measure(name("summary", size), size, [&] { return summarise(prefixes); });
  for (const std::size_t part : {size / 100 + 1, size}) {
    measure(name("longestMatch", part), 0, [&prefixes, part] {
      return printLongestMatch({prefixes.begin(), prefixes.begin() + part});
    });
  }
}

void measureScaling() {
  const struct {
    std::string_view name;
    Work (*prepare)(std::size_t);
    std::size_t count;
  } workloads[] = {
      {"routes", printRoutes, 100'000},
      {"routesWithOwnFecs", printRoutesWithOwnFecs, 20'000},
      {"attachedHosts", printAttachedHosts, 20'000},
      {"addStaticRoutes", addStaticRoutes, 10'000},
      {"saveStaticRoutes", saveStaticRoutes, 10'000},
      {"printStaticRoutes", printStaticRoutes, 10'000},
      {"nexthopGroups", printNexthopGroups, 5'000},
  };
  for (const auto& workload : workloads) {
    for (const std::size_t count : {workload.count, 10 * workload.count}) {
      measure(fmt::format("scaling/{}/{}", workload.name, count), count,
              [prepare = workload.prepare, count] { return prepare(count); });
    }
  }
}

void run(const char* prefixFile) {
  Prefixes ipv4;
  Prefixes ipv6;
  if (prefixFile) {
    std::ranges::partition_copy(
        demo::readPrefixFile(prefixFile), std::back_inserter(ipv4), std::back_inserter(ipv6),
        [](const Lanx::IpGenPrefix& prefix) { return prefix.af() == AddressFamily::ipv4; });
  } else {
    ipv4 = generatePrefixes(AddressFamily::ipv4, 900'000);
    ipv6 = generatePrefixes(AddressFamily::ipv6, 160'000);
  }
  measureTable(AddressFamily::ipv4, ipv4);
  measureTable(AddressFamily::ipv6, ipv6);
  measureScaling();

  const std::lock_guard activity(Kel::activityLock());
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc > 2) {
    std::fputs("usage: rix-bench [--benchmark_...] [PREFIX_FILE]\n", stderr);
    return 2;
  }
  try {
    bench::run(argc == 2 ? argv[1] : nullptr);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rix-bench: %s\n", error.what());
    return 1;
  }
}
