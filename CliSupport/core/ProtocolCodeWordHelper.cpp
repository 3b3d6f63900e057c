#include "CliSupport/core/ProtocolCodeWordHelper.h"

#include "CliSupport/core/RouteTypeVocabulary.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

using Helper = ProtocolCodeWordHelper;
using V4 = Routing::Fib::RouteType;
using V6 = Routing6::Fib::RouteType;

template <class List, class RouteType>
Fenwa::Ptr<List> listRouteTypes() {
  Fenwa::Ptr<List> list = Fenwa::make<List>();
  for (const auto& row : routeTypeTable<RouteType>()) list->routeTypePush(row.type);
  return list;
}

}  // namespace

Fenwa::String Helper::protocolCodeWordToCode(std::string_view word) const {
  for (const auto& [type, strings] : routeTypeTable<V4>()) {
    if (!strings.codeWord.empty() && word.starts_with(strings.codeWord))
      return Fenwa::String(strings.code);
  }
  return {};
}

Fenwa::String Helper::routeTypeToProtocolTypeWord(V4 routeType) const {
  return Fenwa::String(pTypeAsWord(routeType));
}

Fenwa::String Helper::routeTypeToRoutePriorityModelAtributeName(V4 routeType) const {
  return Fenwa::String(routeTypeStringsLookup(routeType).priorityAttrName);
}

Fenwa::Ptr<Helper::RouteTypes> Helper::routeTypesForTesting() const {
  return listRouteTypes<RouteTypes, V4>();
}

Fenwa::String Helper::routeType6ToProtocolTypeWord(V6 routeType) const {
  return Fenwa::String(pTypeAsWord(routeType));
}

Fenwa::String Helper::routeType6ToRoutePriorityModelAtributeName(V6 routeType) const {
  return Fenwa::String(routeTypeStringsLookup(routeType).priorityAttrName);
}

Fenwa::Ptr<Helper::Route6Types> Helper::routeTypes6ForTesting() const {
  return listRouteTypes<Route6Types, V6>();
}

const Fenwa::TypeData& Helper::RouteTypes::describe() {
  static const auto type = Fenwa::Describe<RouteTypes>("Rix::ProtocolCodeWordHelper::RouteTypes")
                               .list("routeType", &RouteTypes::routeType_)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& Helper::Route6Types::describe() {
  static const auto type = Fenwa::Describe<Route6Types>("Rix::ProtocolCodeWordHelper::Route6Types")
                               .list("routeType", &Route6Types::routeType_)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& Helper::describe() {
  using T = Helper;
  static const auto type =
      Fenwa::Describe<T>("Rix::ProtocolCodeWordHelper")
          .operation("protocolCodeWordToCode", &T::protocolCodeWordToCode, "word")
          .operation("routeTypeToProtocolTypeWord", &T::routeTypeToProtocolTypeWord, "routeType")
          .operation("routeTypeToRoutePriorityModelAtributeName",
                     &T::routeTypeToRoutePriorityModelAtributeName, "routeType")
          .operation("routeTypesForTesting", &T::routeTypesForTesting)
          .operation("routeType6ToProtocolTypeWord", &T::routeType6ToProtocolTypeWord, "routeType")
          .operation("routeType6ToRoutePriorityModelAtributeName",
                     &T::routeType6ToRoutePriorityModelAtributeName, "routeType")
          .operation("routeTypes6ForTesting", &T::routeTypes6ForTesting)
          .constructor<>();
  return type;
}

}  // namespace Rix
