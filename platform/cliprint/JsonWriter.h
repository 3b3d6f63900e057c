#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "platform/cliprint/CliPrintBuffer.h"

namespace cliprint {

// Compact JSON, streamed into a print buffer. Any bytes make a valid string: what is not UTF-8
// becomes U+FFFD. Keeping containers balanced, and names within objects, is up to the caller.
class JsonWriter {
public:
  explicit JsonWriter(CliPrintBuffer& buffer) : buffer_(buffer) {}

  void startObject() { open('{'); }
  void endObject() { close('}'); }
  void startArray() { open('['); }
  void endArray() { close(']'); }

  void name(std::string_view text) {
    string(text);
    buffer_.append(':');
    followsValue_ = false;
  }

  void string(std::string_view text);

  void boolean(bool value) {
    separate();
    buffer_.append(value ? std::string_view("true") : std::string_view("false"));
  }

  template <std::integral Number>
  void number(Number value) {
    separate();
    buffer_.appendNumber(value);
  }

  // Null when not finite.
  void number(double value);

private:
  void separate() {
    if (std::exchange(followsValue_, true)) buffer_.append(',');
  }

  void open(char bracket) {
    separate();
    buffer_.append(bracket);
    followsValue_ = false;
  }

  void close(char bracket) {
    buffer_.append(bracket);
    followsValue_ = true;
  }

  CliPrintBuffer& buffer_;
  bool followsValue_ = false;
};

}  // namespace cliprint
