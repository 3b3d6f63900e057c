#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Types.h"
#include "platform/cliprint/CliPrintBuffer.h"

namespace cliprint {

// Compact JSON, streamed into a print buffer. Any bytes make a valid string: what is not UTF-8
// becomes U+FFFD.
class JsonWriter {
public:
  explicit JsonWriter(CliPrintBuffer& buffer);
  ~JsonWriter();

  void startObject();
  void endObject();
  void startArray();
  void endArray();

  // Also writes a member's name.
  void string(std::string_view text);
  void boolean(bool value);
  void number(S64 value);
  void number(U64 value);
  // Null when not finite.
  void number(double value);

private:
  class Syntax;
  const std::unique_ptr<Syntax> syntax_;
};

}  // namespace cliprint
