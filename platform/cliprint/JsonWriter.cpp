#include "platform/cliprint/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Assert.h"

// A printer that breaks the syntax is a broken invariant, in every build type.
#define RAPIDJSON_ASSERT(condition) ((condition) ? void() : Fenwa::assertionFailed(#condition))
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

namespace cliprint {
namespace {

// The output stream as RapidJSON wants it.
struct BufferStream {
  using Ch = char;
  void Put(char c) { buffer.append(c); }
  void Flush() {}

  CliPrintBuffer& buffer;
};

bool needsNoEscape(char c) {
  return c >= ' ' && c <= '~' && c != '"' && c != '\\';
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

}  // namespace

class JsonWriter::Syntax : private BufferStream, public rapidjson::Writer<BufferStream> {
public:
  explicit Syntax(CliPrintBuffer& output)
      : BufferStream{output}, Writer(static_cast<BufferStream&>(*this)) {}

  // Nearly every string is a name or an address, which can be copied whole.
  void plainString(std::string_view text) {
    Prefix(rapidjson::kStringType);
    buffer.append('"');
    buffer.append(text);
    buffer.append('"');
  }
};

JsonWriter::JsonWriter(CliPrintBuffer& buffer) : syntax_(std::make_unique<Syntax>(buffer)) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::startObject() {
  syntax_->StartObject();
}
void JsonWriter::endObject() {
  syntax_->EndObject();
}
void JsonWriter::startArray() {
  syntax_->StartArray();
}
void JsonWriter::endArray() {
  syntax_->EndArray();
}

void JsonWriter::string(std::string_view text) {
  if (std::ranges::all_of(text, needsNoEscape)) return syntax_->plainString(text);
  const Fenwa::String valid = asValidUtf8(text);
  syntax_->String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void JsonWriter::boolean(bool value) {
  syntax_->Bool(value);
}
void JsonWriter::number(S64 value) {
  syntax_->Int64(value);
}
void JsonWriter::number(U64 value) {
  syntax_->Uint64(value);
}
void JsonWriter::number(double value) {
  std::isfinite(value) ? syntax_->Double(value) : syntax_->Null();
}

}  // namespace cliprint
