#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/registry/Attribute.h"
#include "platform/registry/TypeData.h"

namespace Fenwa {
namespace {

void assertHasTextForm(const TypeData& type) {
  if (std::ranges::count(type.attributes, AttributeKind::collection, &AttributeData::kind) != 0) {
    assertionFailed(fmt::format("\"No String constructor for {} - has collection\" == nullptr",
                                type.name.substr(type.name.rfind(':') + 1)));
  }
}

[[noreturn]] void rethrowFromDeserializeAttr(const TypeData& type, const AttributeData& attribute) {
  rethrowWithContext(type.name + "." + attribute.name);
}

}  // namespace

void readTextForm(const TypeData& type, void* object, Kel::CharRange& text) {
  assertHasTextForm(type);
  if (std::ranges::none_of(type.attributes, [](const auto& a) { return bool(a.fromText); })) return;

  text.expect(type.name);
  std::string_view separator = "(";
  for (const AttributeData& attribute : type.attributes) {
    if (!attribute.fromText) continue;
    try {
      text.expect(std::exchange(separator, ","));
      text.expect(attribute.name);
      text.expect("=");
      attribute.fromText(object, text.readWord());
    } catch (const Exception&) {
      rethrowFromDeserializeAttr(type, attribute);
    }
  }
  text.expect(")");
}

String textForm(const TypeData& type, const void* object) {
  assertHasTextForm(type);
  std::vector<String> fields;
  for (const AttributeData& attribute : type.attributes) {
    if (!attribute.toText) continue;
    fields.push_back(attribute.name + "=" + Kel::CharRange::word(attribute.toText(object)));
  }
  return fields.empty() ? String() : fmt::format("{}({})", type.name, fmt::join(fields, ", "));
}

}  // namespace Fenwa
