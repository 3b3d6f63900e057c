#include "platform/registry/TypeData.h"

#include <algorithm>

namespace Fenwa {

Value TypeData::construct(const Arguments& arguments) const {
  if (!constructor) throw RegistryException(name + " cannot be constructed");
  return constructor(arguments);
}

const AttributeData& TypeData::attribute(std::string_view attributeName) const {
  for (const TypeData* type = this; type; type = type->base) {
    const auto found = std::ranges::find(type->attributes, attributeName, &AttributeData::name);
    if (found != type->attributes.end()) return *found;
  }
  refuse(attributeName, "no such attribute");
}

U32 TypeData::parseEnumerator(std::string_view text) const {
  const AttributeData& enumerator = attribute(text);
  if (enumerator.kind != AttributeKind::enumerator) refuse(text, "not an enumerator");
  return enumerator.read(nullptr, {}).as<U32>();
}

void TypeData::refuse(std::string_view attributeName, std::string_view reason) const {
  throw RegistryException(fmt::format("{}.{}: {}", name, attributeName, reason));
}

const TypeData& nodeType() {
  static const TypeData type{.name = "Fenwa::Node", .kind = TypeKind::abstractEntity};
  return type;
}

void rethrowWithContext(std::string_view context) {
  try {
    throw;
  } catch (const RangeException& error) {
    throw RangeException(fmt::format("{}: {}", context, error.what()));
  } catch (const Exception& error) {
    throw RegistryException(fmt::format("{}: {}", context, error.what()));
  }
}

}  // namespace Fenwa
