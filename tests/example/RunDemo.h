/*
 * Runs the demo through the shell and returns its exit status and both output streams as one value
 * that tests can match.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include <fmt/format.h>

#include "tests/support/Output.h"

namespace test {

// FieldsAre matches by position, so the order status, out, err is part of what the tests rely on.
struct DemoRun {
  // Stays -1 unless the shell exits normally.
  int status = -1;
  std::string out;
  std::string err;

  friend void PrintTo(const DemoRun& run, std::ostream* os) {
    *os << "status " << run.status << "\nout: " << run.out << "\nerr: " << run.err;
  }
};

// Runs rix-demo with `arguments`, as a shell reads them.
inline DemoRun runDemo(const std::string& arguments) {
  DemoRun run;
  run.out = captureOutput([&](U32 out) {
    run.err = captureOutput([&](U32 err) {
      // The arguments come last and unquoted, so callers can add their own quoting, redirections
      // or here-documents.
      const std::string command = fmt::format("{} '{}' >/dev/fd/{} 2>/dev/fd/{} {}", RIX_EMULATOR,
                                              RIX_DEMO, out, err, arguments);
      const int status = std::system(command.c_str());
      if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    });
  });
  return run;
}

}  // namespace test
