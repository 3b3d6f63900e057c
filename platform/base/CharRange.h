#pragma once

#include <string_view>

#include "platform/base/Types.h"

namespace Kel {

// A cursor over the text form of values, which reads `Type(name=word, name="any text")`.
// Blanks between tokens are passed over. The text must outlive the cursor.
class CharRange {
public:
  explicit CharRange(std::string_view text) : rest_(text) {}

  // Consumes `token`, or raises the parse exception.
  void expect(std::string_view token);

  // Consumes one bare or quoted word and returns what it stands for.
  Fenwa::String readWord();

  // The word that `readWord` reads as `text`.
  static Fenwa::String word(std::string_view text);

private:
  void skipBlanks();
  Fenwa::String readQuotedWord();

  std::string_view rest_;
};

}  // namespace Kel
