#pragma once

#include <cstddef>
#include <string_view>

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

  void append(char c) { pending_.push_back(c); }
  void append(std::string_view text) { pending_.append(text); }

  // Returns the number of characters appended.
  std::size_t appendFormatted(fmt::string_view format, fmt::format_args args);

  // In percent of the buffer's size.
  unsigned fullness() const { return static_cast<unsigned>(pending_.size() * 100 / size_); }

  // Writes everything out. Raises `SigIntException` when interrupted, also while the descriptor is
  // blocked, and `std::system_error` when a write fails.
  void flush();

  void flushIfFull() {
    if (pending_.size() >= size_) flush();
  }

private:
  // Empties the buffer. Returns false if an interrupt ended the wait for a reader.
  bool drain();
  bool waitUntilWritable() const;
  std::size_t writeSome(std::string_view bytes) const;

  const int fd_;
  const std::size_t size_;
  const bool mayBlock_;
  fmt::memory_buffer pending_;
};

}  // namespace cliprint
