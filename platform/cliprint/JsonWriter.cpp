#include "platform/cliprint/JsonWriter.h"

#include <cmath>
#include <cstring>

#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

#include "platform/base/Types.h"

namespace cliprint {
namespace {

// The output stream as RapidJSON wants it.
struct BufferStream {
  using Ch = char;
  void Put(char c) { buffer.append(c); }
  void Flush() {}

  CliPrintBuffer& buffer;
};

// Whether the bytes at `bytes`, as many as a `Word` has, are all ASCII that needs no escape. Each
// subtraction sets the top bit of a byte that is below a blank, a quote or a backslash in turn.
template <class Word>
bool isPlainWord(const char* bytes) {
  constexpr auto ones = static_cast<Word>(0x0101010101010101);
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  const auto flagged =
      word | (word - ones * ' ') | ((word ^ ones * '"') - ones) | ((word ^ ones * '\\') - ones);
  return (flagged & ones * 0x80) == 0;
}

// The last word overlaps the one before it.
template <class Word>
bool isPlainByWords(std::string_view text) {
  const char* const last = text.data() + text.size() - sizeof(Word);
  for (const char* word = text.data(); word < last; word += sizeof(Word)) {
    if (!isPlainWord<Word>(word)) return false;
  }
  return isPlainWord<Word>(last);
}

// Nearly every string is a name or an address, which can be copied whole.
bool isPlain(std::string_view text) {
  if (text.size() >= sizeof(U64)) return isPlainByWords<U64>(text);
  if (text.size() >= sizeof(U32)) return isPlainByWords<U32>(text);
  return text.empty() || isPlainByWords<U8>(text);
}

Fenwa::String asValidUtf8(std::string_view text) {
  constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";
  Fenwa::String valid;
  while (!text.empty()) {
    rapidjson::MemoryStream input(text.data(), text.size());
    unsigned codePoint = 0;
    const bool isValid = rapidjson::UTF8<>::Decode(input, &codePoint);
    const std::size_t length = isValid ? input.Tell() : 1;
    valid += isValid ? text.substr(0, length) : replacementCharacter;
    text.remove_prefix(length);
  }
  return valid;
}

[[gnu::noinline]] void appendEscaped(CliPrintBuffer& buffer, std::string_view text) {
  const Fenwa::String valid = asValidUtf8(text);
  BufferStream stream{buffer};
  rapidjson::Writer<BufferStream>(stream).String(valid.data(),
                                                 static_cast<rapidjson::SizeType>(valid.size()));
}

}  // namespace

void JsonWriter::string(std::string_view text) {
  separate();
  if (!isPlain(text)) return appendEscaped(buffer_, text);
  buffer_.append('"');
  buffer_.append(text);
  buffer_.append('"');
}

void JsonWriter::number(double value) {
  separate();
  if (!std::isfinite(value)) return buffer_.append("null");
  buffer_.appendFormatted("{}", fmt::make_format_args(value));
}

}  // namespace cliprint
