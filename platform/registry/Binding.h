#pragma once

// Turns C++ functions into functions over `Value`s; the conversions are deduced.

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/registry/TypeData.h"

namespace Fenwa::Impl {

// What a bound function is called in errors.
struct CallSite {
  String name;
  std::vector<String> parameters;  // may be left empty

  void checkCount(std::size_t wanted, std::size_t given) const;
  [[noreturn]] void rethrowFor(std::size_t position) const;
};

// How an argument is held between its conversion and the call, and how it is then passed.
template <class T>
struct Argument {
  using Held = T;
  static T&& pass(Held& held) { return std::move(held); }
};

template <>
struct Argument<std::string_view> {
  using Held = String;
  static std::string_view pass(const Held& held) { return held; }
};

template <class T>
struct Argument<T*> {
  using Held = Ptr<T>;
  static T* pass(const Held& held) { return held.get(); }
};

template <class T>
T convertArgument(const CallSite& site, const Arguments& arguments, std::size_t position) {
  try {
    return arguments[position].as<T>();
  } catch (const Exception&) {
    site.rethrowFor(position);
  }
}

// Converts every argument, left to right, before it calls: what `function` raises passes unchanged.
template <class... Params, class Function>
Value convertAndCall(const CallSite& site, const Arguments& arguments, Function function) {
  site.checkCount(sizeof...(Params), arguments.size());
  return [&]<std::size_t... i>(std::index_sequence<i...>)->Value {
    [[maybe_unused]] std::tuple<typename Argument<std::remove_cvref_t<Params>>::Held...> held{
        convertArgument<typename Argument<std::remove_cvref_t<Params>>::Held>(site, arguments,
                                                                              i)...};
    const auto call = [&]() -> decltype(auto) {
      return function(Argument<std::remove_cvref_t<Params>>::pass(std::get<i>(held))...);
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return {};
    } else {
      return call();
    }
  }
  (std::index_sequence_for<Params...>());
}

// The object behind the `self` of an `AttributeData::Function`.
template <class T>
T& objectAt(void* self) {
  if constexpr (Entity<T>) {
    return static_cast<T&>(*static_cast<Node*>(self));
  } else {
    return *static_cast<T*>(self);
  }
}

// Binds `function(T&, Params...)`, which may be a member function.
template <class T, class... Params, class Function>
AttributeData::Function bind(CallSite site, Function function) {
  return [site = std::move(site), function](void* self, const Arguments& arguments) {
    return convertAndCall<Params...>(site, arguments, [&](auto&&... converted) -> decltype(auto) {
      return std::invoke(function, objectAt<T>(self),
                         std::forward<decltype(converted)>(converted)...);
    });
  };
}

// What the registry needs to know of a member function.
template <class Method>
struct MethodTraits;

template <class Class, class R, class... Params>
struct MethodTraits<R (Class::*)(Params...)> {
  using Result = std::remove_cvref_t<R>;
  static constexpr std::size_t arity = sizeof...(Params);
  static constexpr bool mutates = true;

  template <class T>
  static AttributeData::Function bindTo(CallSite site, auto method) {
    return Impl::bind<T, Params...>(std::move(site), method);
  }
};

template <class Class, class R, class... Params>
struct MethodTraits<R (Class::*)(Params...) const> : MethodTraits<R (Class::*)(Params...)> {
  static constexpr bool mutates = false;
};

template <class T, class Method>
AttributeData::Function bindMethod(CallSite site, Method method) {
  return MethodTraits<Method>::template bindTo<T>(std::move(site), method);
}

// Lets a set's Is operation also take the member and `true`, the way a script assigns to a set.
AttributeData::Function acceptingMembership(CallSite site, AttributeData::Function addMember);

}  // namespace Fenwa::Impl
