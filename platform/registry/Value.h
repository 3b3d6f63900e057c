#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Node.h"
#include "platform/base/Text.h"
#include "platform/base/Types.h"

namespace Fenwa {

// The registry refuses a name, an argument or an access.
struct RegistryException : Exception {
  using Exception::Exception;
};

class Value;
using Arguments = std::vector<Value>;

// What a scripting host holds: null, a flag, a number, a text, or a handle on an entity or on a
// copy of a value. Copies of a handle refer to the same object. An entity handed out as const stays
// read-only, and an enumerator travels as its name.
class Value {
public:
  Value() = default;

  // Converts, so that arguments can be listed as they are.
  template <class T>
  Value(const T& value);

  bool isNull() const { return std::holds_alternative<std::monostate>(held_); }

  // Converts without loss or raises. A text stands for any type that is constructed from its text,
  // such as an address, and a number for any numbered type.
  template <class T>
  T as() const;

  // The rest is for objects of registered types, and raises an error that names the type and the
  // attribute when it cannot be done.
  const TypeData& type() const;
  Value get(std::string_view attribute) const;
  void set(std::string_view attribute, const Value& value) const;
  Value call(std::string_view operation, const Arguments& arguments = {}) const;

  // In the collection's order. The keys of a set are its members, those of a list its positions.
  std::vector<Value> keys(std::string_view collection) const;
  // The value under `key`, the default value for an absent one; for a set, whether it is a member.
  Value get(std::string_view collection, const Value& key) const;
  // The Is and Del operations of a collection, or of an entity that the object makes itself.
  Value insert(std::string_view collection, const Arguments& arguments) const;
  Value erase(std::string_view collection, const Arguments& arguments) const;
  void clear(std::string_view collection) const;

private:
  struct Box : Node {
    virtual void* contents() = 0;
    virtual String contentName() const = 0;
  };

  template <class T>
  struct BoxOf;

  struct Object {
    Ptr<Node> node;
    bool readOnly = false;
  };

  template <class T>
  T asNumber() const;
  template <class T>
  Ptr<T> asEntity() const;
  template <class T>
  T asValue() const;

  // The object as `TypeData`'s functions take it: a value's address, or an entity's `Node`.
  void* self() const;
  void* writableSelf(std::string_view attribute) const;
  [[noreturn]] void throwMismatch(std::string_view wanted) const;

  std::variant<std::monostate, bool, S64, U64, double, String, Object> held_;
};

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

String demangledName(const std::type_info& type);

// The name under which the registry lists `T`.
template <class T>
String typeName() {
  if constexpr (std::is_void_v<T>) {
    return "void";
  } else if constexpr (std::same_as<T, bool>) {
    return "bool";
  } else if constexpr (std::integral<T>) {
    return (std::is_signed_v<T> ? "S" : "U") + std::to_string(8 * sizeof(T));
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return "string";
  } else if constexpr (EntityPtr<T>) {
    return typeName<std::remove_const_t<typename T::element_type>>();
  } else if constexpr (isOptional<T>) {
    return typeName<typename T::value_type>();
  } else if constexpr (requires { T::typeName; }) {
    return String(T::typeName);
  } else {
    return demangledName(typeid(T));
  }
}

template <class T>
struct Value::BoxOf final : Box {
  explicit BoxOf(T initial) : value(std::move(initial)) {}

  void* contents() override { return &value; }
  String contentName() const override { return typeName<T>(); }

  const TypeData* typeData() const override {
    if constexpr (requires { T::describe(); }) return &T::describe();
    return nullptr;
  }

  T value;
};

template <class T>
Value::Value(const T& value) {
  if constexpr (std::same_as<T, std::nullptr_t>) {
    held_ = std::monostate();
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, double>) {
    held_ = value;
  } else if constexpr (std::integral<T>) {
    held_ = std::conditional_t<std::is_signed_v<T>, S64, U64>{value};
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    held_ = String(value);
  } else if constexpr (Kel::Enumeration<T>) {
    const std::string_view name = Kel::EnumType<T>::name(Kel::enumValue(value));
    *this = name.empty() ? Value(Kel::enumValue(value)) : Value(name);
  } else if constexpr (isOptional<T>) {
    if (value) *this = Value(*value);
  } else if constexpr (EntityPtr<T>) {
    const Node* node = value.get();
    if (node) held_ = Object{const_cast<Node*>(node), std::is_const_v<typename T::element_type>};
  } else {
    static_assert(!std::is_pointer_v<T>, "entities travel as Ptr");
    held_ = Object{make<BoxOf<T>>(value)};
  }
}

template <class T>
T Value::as() const {
  if constexpr (std::same_as<T, bool> || std::same_as<T, String>) {
    if (const T* value = std::get_if<T>(&held_)) return *value;
    throwMismatch(typeName<T>());
  } else if constexpr (std::is_arithmetic_v<T>) {
    return asNumber<T>();
  } else if constexpr (isOptional<T>) {
    return isNull() ? T() : T(as<typename T::value_type>());
  } else if constexpr (EntityPtr<T>) {
    return asEntity<typename T::element_type>();
  } else {
    return asValue<T>();
  }
}

template <class T>
T Value::asNumber() const {
  const auto convert = [](auto number) {
    if constexpr (std::integral<T>) {
      if (!std::in_range<T>(number)) {
        throw RangeException(std::to_string(number) + " is out of range for " + typeName<T>());
      }
    }
    return static_cast<T>(number);
  };
  if (const S64* number = std::get_if<S64>(&held_)) return convert(*number);
  if (const U64* number = std::get_if<U64>(&held_)) return convert(*number);
  if constexpr (std::same_as<T, double>) {
    if (const double* number = std::get_if<double>(&held_)) return *number;
  }
  throwMismatch(typeName<T>());
}

template <class T>
Ptr<T> Value::asEntity() const {
  if (isNull()) return nullptr;
  const Object* object = std::get_if<Object>(&held_);
  T* entity = object ? dynamic_cast<T*>(object->node.get()) : nullptr;
  if (!entity || (object->readOnly && !std::is_const_v<T>)) throwMismatch(typeName<Ptr<T>>());
  return entity;
}

template <class T>
T Value::asValue() const {
  if (const Object* object = std::get_if<Object>(&held_)) {
    if (const auto* box = dynamic_cast<const BoxOf<T>*>(object->node.get())) return box->value;
  }
  if constexpr (Kel::ParsesText<T>) {
    if (const String* text = std::get_if<String>(&held_)) return Kel::fromText<T>(*text);
  }
  if (std::holds_alternative<S64>(held_) || std::holds_alternative<U64>(held_)) {
    if constexpr (Kel::Enumeration<T>) return Kel::EnumType<T>::instance(asNumber<U64>());
    if constexpr (requires { typename T::Rep; }) return T(asNumber<U64>());
  }
  throwMismatch(typeName<T>());
}

}  // namespace Fenwa
