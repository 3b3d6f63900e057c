#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

inline constexpr std::size_t cliprint_globalBufsize = 64 * 1024;

namespace cliprint {

// The output buffer on a CLI's descriptor. Appending never writes and never blocks; whoever appends
// calls `flushIfFull()` between fragments, so the buffer holds at most its size and one fragment.
class CliPrintBuffer {
public:
  explicit CliPrintBuffer(int fd, std::size_t size = cliprint_globalBufsize);
  CliPrintBuffer(const CliPrintBuffer&) = delete;
  CliPrintBuffer& operator=(const CliPrintBuffer&) = delete;

  // Delivers what is left, but cannot report failure, and after an interrupt does not wait for a
  // stalled reader. An operation that succeeds ends with `flush()` instead.
  ~CliPrintBuffer();

  void append(char c) { *extend(1) = c; }
  void append(std::size_t count, char c) { std::fill_n(extend(count), count, c); }
  void append(std::string_view text) { text.copy(extend(text.size()), text.size()); }
  void appendFormatted(fmt::string_view format, fmt::format_args args);

  template <std::integral Number>
  void appendNumber(Number number) {
    constexpr std::size_t maxLength = 20;
    char* const start = extend(maxLength);
    used_ = std::to_chars(start, start + maxLength, number).ptr - bytes_.data();
  }

  // The number of characters that wait to be written.
  std::size_t used() const { return used_; }

  // In percent of the buffer's size.
  unsigned fullness() const { return static_cast<unsigned>(used_ * 100 / size_); }

  // Writes everything out. Raises `SigIntException` when interrupted, also while the descriptor is
  // blocked, and `std::system_error` when a write fails.
  void flush();

  void flushIfFull() {
    if (used_ >= size_) flush();
  }

private:
  // Returns `count` more characters to fill in.
  char* extend(std::size_t count) {
    if (count > bytes_.size() - used_) [[unlikely]]
      makeRoomFor(count);
    return bytes_.data() + std::exchange(used_, used_ + count);
  }
  void makeRoomFor(std::size_t count);

  // Empties the buffer. Returns false if an interrupt ended the wait for a reader.
  bool drain();
  bool waitUntilWritable() const;
  std::size_t writeSome(std::string_view bytes) const;

  int ownFd_ = -1;  // opened here on the host's terminal; otherwise -1
  int fd_ = -1;     // what is written to
  const std::size_t size_;
  const bool mayBlock_;
  std::vector<char> bytes_;
  std::size_t used_ = 0;
};

}  // namespace cliprint
