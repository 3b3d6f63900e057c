/*
 * Drives the renderer through real file descriptors and compares the bytes that arrive. One group
 * checks layout and escaping by capturing output in a file; the other uses pipes, terminals and
 * signals to make writes block, fail or be interrupted. The same print callbacks serve text and
 * JSON, and renderTo() always builds the buffer, renders and finishes in that order. Large outputs
 * matter, because small ones would fit into the kernel's buffers and never block.
 */
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/cliprint/Renderer.h"
#include "platform/net/Prefix.h"
#include "tests/support/Output.h"
#include "tests/support/Process.h"

namespace cliprint {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using Print = std::function<void(RendererV2&)>;

void renderTo(int fd, OutputFormat format, const Print& print) {
  // The renderer refers to the buffer, so the buffer is declared first and destroyed last.
  CliPrintBuffer buffer(fd);
  RendererV2 out(format, buffer);
  print(out);
  // Not reached if printing throws.
  out.finish();
}

std::string render(OutputFormat format, const Print& print) {
  return test::captureOutput([&](U32 fd) { renderTo(static_cast<int>(fd), format, print); });
}

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (const int end : ends) close(end);
  }
  // Leaves -1 behind, so the destructor cannot close a descriptor number that has since been
  // reused.
  void closeEnd(int i) { close(std::exchange(ends[i], -1)); }

  int ends[2]{};
};

constexpr int manyLines = 100'000;

void printManyLines(RendererV2& out) {
  // Nine digits and a newline make 10 bytes a line, 1,000,000 in all, far beyond what a pipe holds
  // by default.
  for (int i = 0; i < manyLines; ++i) out.addFrills("{:09}\n", i);
}

TEST(Renderer, WritesOneSequenceOfCallsAsTextOrJson) {
  const Print print = [](RendererV2& out) {
    const Lanx::Prefix prefix("10.0.0.0/8");
    // The returned guards keep their entry open until they go out of scope, so they must be named;
    // an unnamed temporary would close it at once.
    const auto route = out.startDictEntry(prefix);
    out.addFrills("{:<12}", prefix);
    out.addAttributes("{}{} [{}/{}]", attr("up", true), attr("type", "static").shownAs(" S"),
                      attr("low", std::numeric_limits<S64>::min()),
                      attr("high", std::numeric_limits<U64>::max()));
    // Plain add() takes the value literally: the percent sign and the braces are not treated as
    // format codes.
    out.add(" ", "note", "100%s {}");
    {
      // The inner block closes the list and its guards before the next entry starts; otherwise "5"
      // would land inside vias.
      const auto vias = out.startList("vias");
      out.addAttributes(" {}", attr("", U8{7}));
      const auto via = out.startJsonListEntry();
      out.addJson(attr("share", 0.5));
      // While this guard lives, output goes to text only, so neither "hidden" nor "below" appears
      // in the JSON.
      const auto quiet = out.textOnly();
      const auto hidden = out.startList("hidden");
      out.newLine(2);
      out.addAttributes("{}", attr("", "below"));
    }
    const auto sizes = out.startDictEntry(5);
    // A simple entry holds its value directly, giving "8":2 and not an object.
    const auto size = out.startSimpleDictEntry(8);
    out.addAttributes(" x{}", attr("count", 2));
  };
  EXPECT_EQ(
      render(OutputFormat::text, print),
      "10.0.0.0/8  True S [-9223372036854775808/18446744073709551615] 100%s {} 7\n  below x2");
  EXPECT_EQ(
      render(OutputFormat::json, print),
      R"({"10.0.0.0/8":{"up":true,"type":"static","low":-9223372036854775808,"high":18446744073709551615,)"
      R"("note":"100%s {}","vias":[7,{"share":0.5}],"5":{"8":2}}})"
      "\n");
}

TEST(Renderer, MakesValidJsonOfAnyBytes) {
  // Each byte that belongs to no valid UTF-8 sequence gets its own replacement character, so the
  // two bytes of a cut-off euro sign give two.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\"b\\c\n\0\x1f"sv, R"(a\"b\\c\n\u0000\u001F)"},
      {"é€😀", "é€😀"},
      {"a\xffz", "a�z"},
      {"\xe2\x82", "��"},            // cut short
      {"\xe2\"", "�\\\""},           // must not swallow the quote
      {"\xc0\xaf", "��"},            // overlong
      {"\xed\xa0\x80", "���"},       // a surrogate
      {"\xf4\x90\x80\x80", "����"},  // above U+10FFFF
  };
  for (const auto& [bytes, json] : cases) {
    const std::string_view text = bytes;
    const std::string output =
        render(OutputFormat::json, [&](RendererV2& out) { out.addJson(attr(text, text)); });
    EXPECT_EQ(output, fmt::format("{{\"{0}\":\"{0}\"}}\n", json));
  }
}

TEST(Renderer, FindsWhatNeedsEscapingAnywhereInAString) {
  const std::pair<char, std::string_view> escapes[] = {
      {'"', "\\\""}, {'\\', "\\\\"}, {'\x1f', "\\u001F"}, {'\x80', "\uFFFD"}};
  for (const auto& [special, escape] : escapes) {
    // Tries every position in every length up to 20, 210 strings per character, so a search that
    // handles several bytes at a time is tested at its start, middle and tail.
    for (std::size_t length = 1; length <= 20; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        std::string text(length, 'x');
        const std::string json = std::string(text).replace(at, 1, escape);
        text[at] = special;
        EXPECT_EQ(
            render(OutputFormat::json, [&](RendererV2& out) { out.addJson(attr("a", text)); }),
            "{\"a\":\"" + json + "\"}\n");
      }
    }
  }
}

TEST(Renderer, FlushesAboveTwoThirdsAndWhenFull) {
  test::captureOutput([](U32 fd) {
    CliPrintBuffer buffer(static_cast<int>(fd), 100);
    RendererV2 out(OutputFormat::text, buffer);
    // Two thirds of 100 is 66.7: 66 bytes stay in the buffer, and the 67th makes the next check
    // flush.
    out.addFrills("{:66}", "");
    out.flushIfFilling();
    EXPECT_EQ(out.fullness(), 66U);
    out.addFrills("x");
    out.flushIfFilling();
    EXPECT_EQ(out.fullness(), 0U);
    for (int i = 0; i < 250; ++i) out.addFrills("x");
    // The buffer empties itself at 100 and at 200, which leaves 50.
    EXPECT_EQ(out.fullness(), 50U);
  });
}

// Starts a process that copies the pipe to `fd` in small steps, signalling this one after each.
pid_t startNaggingReader(Pipe& pipe, int fd) {
  const pid_t reader = fork();
  if (reader != 0) return reader;
  // The child inherits a copy of the write end and must close it, or its own read() would never
  // see end of file.
  pipe.closeEnd(1);
  char chunk[3000];
  for (ssize_t n = 0;
       (n = read(pipe.ends[0], chunk, sizeof chunk)) > 0 && write(fd, chunk, n) == n;) {
    kill(getppid(), SIGUSR1);
  }
  // Leaves at once, without running the test program's exit handlers or flushing its copied stdio
  // buffers a second time.
  _exit(0);
}

TEST(Renderer, LosesNothingToASlowReaderANonBlockingPipeOrSignals) {
  // With no SA_RESTART flag, a signal makes a blocked system call fail with EINTR, which the
  // writer must retry.
  struct sigaction withoutRestart {};
  withoutRestart.sa_handler = [](int) {};
  sigaction(SIGUSR1, &withoutRestart, nullptr);

  for (const int flags : {0, O_NONBLOCK}) {
    const std::string received = test::captureOutput([&](U32 fd) {
      Pipe pipe;
      fcntl(pipe.ends[1], F_SETFL, flags);
      const pid_t reader = startNaggingReader(pipe, static_cast<int>(fd));
      renderTo(pipe.ends[1], OutputFormat::text, printManyLines);
      // Closing the last write end lets the reader finish; waiting before this would deadlock.
      pipe.closeEnd(1);
      // The reader's signals can interrupt this wait too, so it is repeated on EINTR.
      TEMP_FAILURE_RETRY(waitpid(reader, nullptr, 0));
    });
    EXPECT_TRUE(received == render(OutputFormat::text, printManyLines));
    EXPECT_EQ(std::ssize(received), manyLines * 10);
  }
}

TEST(Renderer, RaisesWhenOutputCannotBeDelivered) {
  Pipe closed;
  closed.closeEnd(0);
  const int fullDisk = open("/dev/full", O_WRONLY);
  // Three ways to fail: a pipe without a reader, a device that is always full and an invalid
  // descriptor.
  for (const int fd : {closed.ends[1], fullDisk, -1}) {
    EXPECT_THROW(renderTo(fd, OutputFormat::text, printManyLines), std::system_error);
    // Even with nothing added, a JSON document produces output, so the failure must still surface.
    EXPECT_THROW(renderTo(fd, OutputFormat::json, [](RendererV2&) {}), std::system_error);
  }
  close(fullDisk);
}

// Both sides of a pseudo-terminal.
struct Terminal {
  Terminal() { EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
  ~Terminal() {
    close(master);
    close(slave);
  }

  int master = -1;
  int slave = -1;
};

TEST(Renderer, LosesNothingToATerminalAndLeavesItsFlagsAlone) {
  const Terminal terminal;
  termios mode{};
  // Raw mode stops the terminal from turning newlines into carriage return and newline, which
  // would change the byte count.
  cfmakeraw(&mode);
  tcsetattr(terminal.slave, TCSANOW, &mode);
  const std::string expected = render(OutputFormat::text, printManyLines);
  for (const auto& ends :
       {std::pair(terminal.slave, terminal.master), std::pair(terminal.master, terminal.slave)}) {
    std::string received;
    std::thread reader([&] {
      char chunk[3000];
      // The terminal stays open, so there is no end of file to wait for; the reader stops once it
      // has the expected number of bytes.
      for (ssize_t n = 0;
           received.size() < expected.size() && (n = read(ends.second, chunk, sizeof chunk)) > 0;)
        received.append(chunk, n);
    });
    renderTo(ends.first, OutputFormat::text, printManyLines);
    reader.join();
    EXPECT_TRUE(received == expected);
    // The flags belong to the open file, which other processes may share, so non-blocking mode
    // must not be left on.
    EXPECT_EQ(fcntl(ends.first, F_GETFL) & O_NONBLOCK, 0);
  }
}

TEST(Renderer, InterruptFromASignalHandlerEndsABlockedWrite) {
  const auto previous = std::signal(SIGINT, [](int) { setInterrupted(); });
  // Nobody reads from either target, so the writer blocks once the kernel's buffer is full.
  const Pipe pipe;
  const Terminal terminal;
  for (const int unread : {pipe.ends[1], terminal.slave}) {
    const test::InterruptReset reset;
    // The handler runs on this other thread, so the writer's system call is not even interrupted.
    std::thread user([] {
      // Gives the writer time to fill that buffer and block before the signal comes.
      std::this_thread::sleep_for(200ms);
      raise(SIGINT);
    });
    EXPECT_THROW(renderTo(unread, OutputFormat::text, printManyLines), SigIntException);
    user.join();
  }
  std::signal(SIGINT, previous);
}

TEST(Renderer, RefusesAnUnknownFormat) {
  EXPECT_DEATH(render(OutputFormat{3}, [](RendererV2&) {}), "Assertion `0' failed");
}

}  // namespace
}  // namespace cliprint
