#pragma once

// How a type describes itself to the registry, one line to an attribute, in declaration order:
//
//   const Fenwa::TypeData& Counter::describe() {
//     static const auto type = Fenwa::Describe<Counter>("Rix::Counter")
//                                  .input("name", &Counter::name_)
//                                  .state("count", &Counter::count_)
//                                  .operation("add", &Counter::add, "amount")
//                                  .factory("Rix::counterFactory", counterFactory);
//     return type;
//   }
//
// This header is heavy: include it from source files only.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Assert.h"
#include "platform/base/Collections.h"
#include "platform/registry/Attribute.h"
#include "platform/registry/Binding.h"
#include "platform/registry/TypeData.h"

namespace Fenwa {

template <class T>
class Describe {
public:
  explicit Describe(String name) {
    type_.name = std::move(name);
    type_.kind = !Entity<T>              ? TypeKind::value
                 : std::is_abstract_v<T> ? TypeKind::abstractEntity
                                         : TypeKind::entity;
    if constexpr (Entity<T>) type_.base = &nodeType();
  }

  // Comes first, for an entity type whose base is not `Node`. The base's constructor attributes
  // precede the type's own.
  template <class Base>
  Describe& base() {
    static_assert(Entity<Base> && std::derived_from<T, Base>);
    type_.base = &Base::describe();
    type_.constructorParameters = type_.base->constructorParameters;
    return *this;
  }

  // A constructor attribute, which is read-only. `member` is its storage or its getter.
  template <class Member>
  Describe& input(const char* name, Member member) {
    type_.constructorParameters.emplace_back(name);
    addScalar(name, AttributeKind::constructor, member);
    return *this;
  }

  // A constructor argument at `position`, counted from 0, that is no constructor attribute.
  Describe& extraParameter(std::size_t position, const char* name) {
    type_.constructorParameters.emplace(type_.constructorParameters.begin() + position, name);
    return *this;
  }

  template <class V, class Owner>
  Describe& state(const char* name, V Owner::*member) {
    addScalar(name, AttributeKind::state, member).write = Impl::bind<T, V>(
        site(name), [member](T& object, V&& value) { object.*member = std::move(value); });
    return *this;
  }

  // A state attribute that lives behind a getter and a setter; it is no part of the text form.
  template <class Getter, class Setter>
  Describe& state(const char* name, Getter getter, Setter setter) {
    addScalar(name, AttributeKind::state, getter).write = Impl::bindMethod<T>(site(name), setter);
    return *this;
  }

  // A state attribute that holds an entity the object makes itself, with its Is and Del operations.
  template <class Getter, class Maker, class Remover>
  Describe& instance(const char* name, Getter getter, Maker maker, Remover remover) {
    AttributeData& data = addScalar(name, AttributeKind::state, getter);
    data.insert = Impl::bindMethod<T>(site(name), maker);
    data.erase = Impl::bindMethod<T>(site(name), remover);
    return *this;
  }

  // A map or a set, with its Is operation.
  template <class Collection, class Owner, class Inserter>
  Describe& collection(const char* name, Collection Owner::*member, Inserter inserter) {
    using Key = typename Collection::key_type;
    AttributeData& data = addCollection<Key>(name, member);
    data.insert = Impl::bindMethod<T>(site(name), inserter);
    if constexpr (requires { typename Collection::mapped_type; }) {
      data.valueType = typeName<typename Collection::mapped_type>();
      data.read = Impl::bind<T, Key>(site(name), [member](T& object, const Key& key) {
        return Kel::lookup(object.*member, key);
      });
      data.erase = Impl::bind<T, Key>(site(name), [member](T& object, const Key& key) {
        return Kel::take(object.*member, key);
      });
    } else {
      data.valueType = typeName<bool>();
      data.insert = Impl::acceptingMembership(site(name), std::move(data.insert));
      data.read = Impl::bind<T, Key>(site(name), [member](T& object, const Key& key) {
        return (object.*member).contains(key);
      });
      data.erase = Impl::bind<T, Key>(site(name), [member](T& object, const Key& key) {
        return (object.*member).erase(key) != 0;
      });
    }
    return *this;
  }

  // A list. Inserting at the position after the last appends; only the last can be erased.
  template <class V, class Owner>
  Describe& list(const char* name, std::vector<V> Owner::*member) {
    AttributeData& data = addCollection<U32>(name, member);
    data.valueType = typeName<V>();
    data.read = Impl::bind<T, U32>(
        site(name), [member](T& object, U32 i) { return Kel::Impl::element(object.*member, i); });
    data.insert = Impl::bind<T, U32, V>(site(name), [member](T& object, U32 i, const V& value) {
      if (i == (object.*member).size()) (object.*member).emplace_back();
      Kel::Impl::element(object.*member, i) = value;
    });
    data.erase = Impl::bind<T, U32>(site(name), [member, at = site(name)](T& object, U32 i) {
      if (i + 1 != (object.*member).size())
        throw RangeException(at.name + ": not the last position");
      return Kel::Impl::pop(object.*member);
    });
    return *this;
  }

  template <class Method, class... Names>
  Describe& operation(const char* name, Method method, Names... parameters) {
    using Traits = Impl::MethodTraits<Method>;
    static_assert(sizeof...(Names) == Traits::arity, "every parameter needs its name");
    AttributeData& data = add(name, AttributeKind::operation);
    data.valueType = typeName<typename Traits::Result>();
    data.parameters = {String(parameters)...};
    data.mutates = Traits::mutates;
    data.invoke = Impl::bindMethod<T>({site(name).name, data.parameters}, method);
    return *this;
  }

  // One of the next three ends the description.

  // An entity that is built by a factory function.
  template <class... Params>
  TypeData factory(const char* name, Ptr<T> (*function)(Params...)) {
    type_.factoryName = name;
    return constructedBy<Params...>(function);
  }

  // A value or an entity that is built by its constructor from `Params`.
  template <class... Params>
  TypeData constructor() {
    return constructedBy<Params...>([](Params... arguments) {
      if constexpr (Entity<T>) {
        return make<T>(std::move(arguments)...);
      } else {
        return T(std::move(arguments)...);
      }
    });
  }

  TypeData notConstructible() { return std::move(type_); }

private:
  Impl::CallSite site(const char* name) const { return {type_.name + "." + name}; }

  AttributeData& add(const char* name, AttributeKind kind) {
    return type_.attributes.emplace_back(AttributeData{.name = name, .kind = kind});
  }

  template <class Member>
  AttributeData& addScalar(const char* name, AttributeKind kind, Member member) {
    AttributeData& data = add(name, kind);
    data.valueType = typeName<std::remove_cvref_t<std::invoke_result_t<Member, T&>>>();
    data.read = [member](void* self, const Arguments&) -> Value {
      return std::invoke(member, Impl::objectAt<T>(self));
    };
    if constexpr (!Entity<T> && std::is_member_object_pointer_v<Member>) addTextForm(data, member);
    return data;
  }

  // An entity has no text: it is written as a mere mark, and only "null" reads back.
  template <class V>
  static void addTextForm(AttributeData& data, V T::*member) {
    if constexpr (EntityPtr<V>) {
      data.toText = [member](const void* self) -> String {
        return static_cast<const T*>(self)->*member ? "entity" : "null";
      };
      data.fromText = [](void*, std::string_view text) {
        if (text != "null") Kel::throwParseException(text, "null");
      };
    } else if constexpr (Kel::ParsesText<V>) {
      data.toText = [member](const void* self) {
        return Kel::toText(static_cast<const T*>(self)->*member);
      };
      data.fromText = [member](void* self, std::string_view text) {
        static_cast<T*>(self)->*member = Kel::fromText<V>(text);
      };
    }
  }

  template <class Key, class Collection, class Owner>
  AttributeData& addCollection(const char* name, Collection Owner::*member) {
    AttributeData& data = add(name, AttributeKind::collection);
    data.keyType = typeName<Key>();
    data.clear = [member](void* self) { (Impl::objectAt<T>(self).*member).clear(); };
    data.keys = [member](void* self) {
      std::vector<Value> keys;
      for ([[maybe_unused]] const auto& entry : Impl::objectAt<T>(self).*member) {
        if constexpr (requires { typename Collection::mapped_type; }) {
          keys.emplace_back(entry.first);
        } else if constexpr (requires { typename Collection::key_type; }) {
          keys.emplace_back(entry);
        } else {
          keys.emplace_back(keys.size());
        }
      }
      return keys;
    };
    return data;
  }

  template <class... Params, class Function>
  TypeData constructedBy(Function function) {
    assertThat(sizeof...(Params) == type_.constructorParameters.size(),
               type_.name + " takes its constructor attributes");
    type_.constructor = [site = Impl::CallSite{type_.name, type_.constructorParameters},
                         function](const Arguments& arguments) {
      return Impl::convertAndCall<Params...>(site, arguments, function);
    };
    return std::move(type_);
  }

  TypeData type_;
};

// The description of an enumeration, whose attributes are its enumerators.
template <Kel::Enumeration E>
const TypeData& describeEnum() {
  static const TypeData type = [] {
    TypeData data{.name = typeName<E>(), .kind = TypeKind::enumeration};
    for (U32 value = 0; value < Kel::EnumType<E>::limit; ++value) {
      if (Kel::EnumType<E>::name(value).empty()) continue;
      data.attributes.push_back(
          {.name = String(Kel::EnumType<E>::name(value)),
           .kind = AttributeKind::enumerator,
           .valueType = data.name,
           .read = [value](void*, const Arguments&) { return Value(value); }});
    }
    return data;
  }();
  return type;
}

}  // namespace Fenwa
