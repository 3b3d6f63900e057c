/*
 * Consumes tokens from the front of one remaining view, so calls must follow the order of the
 * text; a mismatch throws with what is left.
 */
#include "platform/base/CharRange.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace Kel {
namespace {

// Shared by reading and writing: text that holds one of these must be quoted, or a bare read would
// stop there.
constexpr std::string_view delimiters = " ,()=\"";

}  // namespace

void CharRange::expect(std::string_view token) {
  skipBlanks();
  if (!rest_.starts_with(token)) throwParseException(rest_, "begun by " + word(token));
  rest_.remove_prefix(token.size());
}

Fenwa::String CharRange::readWord() {
  skipBlanks();
  if (rest_.starts_with('"')) return readQuotedWord();
  Fenwa::String text(rest_.substr(0, rest_.find_first_of(delimiters)));
  if (text.empty()) throwParseException(rest_, "begun by a value");
  rest_.remove_prefix(text.size());
  return text;
}

Fenwa::String CharRange::word(std::string_view text) {
  if (!text.empty() && text.find_first_of(delimiters) == text.npos) return Fenwa::String(text);
  Fenwa::String quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

void CharRange::skipBlanks() {
  // When only blanks are left the search gives npos, which min cuts to the size, since
  // remove_prefix must not go past the end.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
}

Fenwa::String CharRange::readQuotedWord() {
  Fenwa::String text;
  for (std::size_t i = 1; i < rest_.size(); ++i) {
    if (rest_[i] == '"') {
      rest_.remove_prefix(i + 1);
      return text;
    }
    // A backslash makes the next character literal, so "a\"b" reads as a"b.
    if (rest_[i] == '\\' && i + 1 < rest_.size()) ++i;
    text += rest_[i];
  }
  throwParseException(rest_, "a closed quotation");
}

}  // namespace Kel
