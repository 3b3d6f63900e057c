#pragma once

// The codes and words by which route types are shown, filtered and counted.

#include <concepts>
#include <span>
#include <string_view>

#include "platform/routing/RouteType.h"

namespace Rix {

template <class T>
concept FibRouteType =
    std::same_as<T, Routing::Fib::RouteType> || std::same_as<T, Routing6::Fib::RouteType>;

// The empty string stands for none.
struct RouteTypeStrings {
  std::string_view code;              // in the text table; at most five characters
  std::string_view codeWord;          // in JSON
  std::string_view protocolCode;      // what a command's protocol filter names
  std::string_view typeWord;          // what a summary counts under
  std::string_view priorityAttrName;  // in the route-priority model
};

template <FibRouteType RouteType>
struct RouteTypeRow {
  RouteType type;
  RouteTypeStrings strings;
};

// Whether IPv6 shows the OSPFv3 subtypes, or all of them as one type.
bool toggleOspf3RouteTypesDisplayEnabled();

// The family's table, in ascending order of type.
template <FibRouteType RouteType>
std::span<const RouteTypeRow<RouteType>> routeTypeTable();

// A type without a row is a broken invariant here, and in the three functions below.
template <FibRouteType RouteType>
const RouteTypeStrings& routeTypeStringsLookup(RouteType type);

template <FibRouteType RouteType>
std::string_view pcode(RouteType type);
template <FibRouteType RouteType>
std::string_view pcodeAsWord(RouteType type);
template <FibRouteType RouteType>
std::string_view pTypeAsWord(RouteType type);

// For the type of a published route, which another agent chose: one without a row reads as empty.
template <FibRouteType RouteType>
const RouteTypeStrings& publishedRouteTypeStrings(RouteType type);

// The letter and the JSON word of the host-route table.
template <FibRouteType RouteType>
char hcode(RouteType type);
template <FibRouteType RouteType>
std::string_view hcodeWord(RouteType type);

// The JSON word and the code of a configured route's kind.
std::string_view ribRouteType(Routing::RouteType type);
std::string_view ribRouteTypeCode(Routing::RouteType type);

template <FibRouteType RouteType>
constexpr bool isInvalid(RouteType type) {
  return type == RouteType::invalid;
}

// Whether the route is for one of the router's own addresses.
template <FibRouteType RouteType>
constexpr bool isReceive(RouteType type) {
  return type >= RouteType::receive && type < RouteType::attached;
}

template <FibRouteType RouteType>
constexpr bool isAttached(RouteType type) {
  return type == RouteType::attached;
}

template <FibRouteType RouteType>
constexpr bool isNexthopGroup(RouteType type) {
  return type == RouteType::nexthopGroup;
}

template <FibRouteType RouteType>
constexpr bool isRouteCacheConnected(RouteType type) {
  return type == RouteType::routeCacheConnected;
}

template <FibRouteType RouteType>
constexpr bool isMartian(RouteType type) {
  return type == RouteType::martian;
}

}  // namespace Rix
