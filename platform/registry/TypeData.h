#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/registry/Value.h"

namespace Fenwa {

enum class TypeKind : U8 { value, entity, abstractEntity, enumeration };
enum class AttributeKind : U8 { constructor, state, collection, operation, enumerator };

// One attribute of a type: what it is, and the functions through which `Value` reaches it.
struct AttributeData {
  // Takes a value's address or an entity's `Node`, and arguments that it converts itself.
  using Function = std::function<Value(void* self, const Arguments&)>;

  String name;
  AttributeKind kind = AttributeKind::state;
  String valueType;                // of an operation: its result type
  String keyType;                  // collections only
  std::vector<String> parameters;  // operations only

  Function read;         // with a key, for a collection
  Function write;        // empty for a read-only attribute
  Function insert;       // the Is operation of a collection or an instance
  Function erase;        // its Del operation
  Function invoke;       // operations
  bool mutates = false;  // whether `invoke` needs a writable object
  std::function<std::vector<Value>(void* self)> keys;
  std::function<void(void* self)> clear;

  // The attribute's word in a value's text form; empty for one that takes no part in it.
  std::function<String(const void* self)> toText;
  std::function<void(void* self, std::string_view)> fromText;
};

// The registry's description of one type. `Describe` builds it.
class TypeData {
public:
  String name;
  TypeKind kind = TypeKind::value;
  const TypeData* base = nullptr;
  std::vector<AttributeData> attributes;  // the type's own, in declaration order
  std::vector<String> constructorParameters;
  String factoryName;  // empty for a type without a factory function
  std::function<Value(const Arguments&)> constructor;

  // A new object from the constructor attributes, in order.
  Value construct(const Arguments& arguments = {}) const;

  // The attribute of that name, the type's own or an inherited one.
  const AttributeData& attribute(std::string_view attributeName) const;

  // The number of the enumerator of that name.
  U32 parseEnumerator(std::string_view text) const;

  // Raises the registry's error as "Type.attribute: reason".
  [[noreturn]] void refuse(std::string_view attributeName, std::string_view reason) const;
};

// The description of `Node`, the base of every entity type that names no other. It cannot be
// constructed by name.
const TypeData& nodeType();

// Raises the exception being handled again, its message now beginning with `context`. A range
// exception stays one; any other becomes the registry's error.
[[noreturn]] void rethrowWithContext(std::string_view context);

}  // namespace Fenwa
