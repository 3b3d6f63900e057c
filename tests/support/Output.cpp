/*
 * Helpers that capture what a function writes to a descriptor and that compare or pick apart JSON.
 * Every JSON helper goes through one strict parse, which reports problems as test failures, and
 * then prints compactly so that whitespace does not affect comparisons. Failed checks do not stop
 * the helper, so callers still get a result back.
 */
#include "tests/support/Output.h"

#include <sys/mman.h>
#include <unistd.h>

#include <set>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace test {
namespace {

// RapidJSON's default pool hands out blocks too loosely aligned for UBSan on some targets.
using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
using Json = Document::ValueType;

// RapidJSON accepts repeated keys without complaint, so they are looked for here, at every depth.
// The same key in two different objects is fine.
void expectUniqueKeys(const Json& value) {
  if (value.IsArray()) {
    for (const Json& element : value.GetArray()) expectUniqueKeys(element);
  } else if (value.IsObject()) {
    std::set<std::string_view> keys;
    for (const auto& member : value.GetObject()) {
      // Taking the length explicitly keeps keys that contain a NUL whole.
      const std::string_view key(member.name.GetString(), member.name.GetStringLength());
      EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
      expectUniqueKeys(member.value);
    }
  }
}

Document parseStrictly(std::string_view json) {
  Document document;
  // Without this flag, invalid UTF-8 inside strings would be accepted.
  document.Parse<rapidjson::kParseValidateEncodingFlag>(json.data(), json.size());
  EXPECT_FALSE(document.HasParseError())
      << rapidjson::GetParseError_En(document.GetParseError()) << " at "
      << document.GetErrorOffset() << " of " << json.substr(0, 4000);
  expectUniqueKeys(document);
  return document;
}

std::string compact(const Json& value) {
  rapidjson::StringBuffer text;
  text.Reserve(1);
  rapidjson::Writer writer(text);
  value.Accept(writer);
  return {text.GetString(), text.GetSize()};
}

// Looks up one step of a path: a position in an array, a key in an object. Returns null if it is
// not there or the parent is a plain value. For an array the step must start with a number, or
// std::stoul throws.
const Json* child(const Json& parent, const std::string& step) {
  if (parent.IsArray()) {
    const auto position = static_cast<rapidjson::SizeType>(std::stoul(step));
    return position < parent.Size() ? &parent[position] : nullptr;
  }
  return parent.IsObject() && parent.HasMember(step.c_str()) ? &parent[step.c_str()] : nullptr;
}

}  // namespace

std::string captureOutput(const std::function<void(U32 fd)>& write) {
  // Closes the descriptor even if the writer throws, as several renderer tests expect it to.
  struct File {
    int fd = memfd_create("output", 0);
    ~File() { close(fd); }
  } file;
  write(static_cast<U32>(file.fd));
  // An in-memory file grows as needed, so the writer never waits for a reader; seeking to the end
  // gives the number of bytes written.
  std::string output(static_cast<std::size_t>(lseek(file.fd, 0, SEEK_END)), '\0');
  EXPECT_EQ(pread(file.fd, output.data(), output.size(), 0), std::ssize(output));
  return output;
}

std::string compactJson(std::string_view json) {
  return compact(parseStrictly(json));
}

std::string checkedJson(std::string_view output) {
  // Requires an object that starts at the first byte and ends with a newline, which the parser
  // alone would not insist on.
  EXPECT_TRUE(output.starts_with('{') && output.ends_with("}\n")) << output.substr(0, 4000);
  return compactJson(output);
}

std::string jsonAt(std::string_view json, std::initializer_list<std::string_view> path) {
  const Document document = parseStrictly(json);
  // Points into the document, so the document must outlive the walk; an empty path prints the
  // whole of it.
  const Json* value = &document;
  for (const std::string_view step : path) {
    value = child(*value, std::string(step));
    if (!value) return "absent";
  }
  return compact(*value);
}

}  // namespace test
