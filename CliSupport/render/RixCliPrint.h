/*
 * Pairs the JSON name and value of a route field with the differing text that the table shows for
 * it. The constructors work out the text, so code that prints a route passes the plain value and
 * gets both outputs from it.
 */
#pragma once

// The library's own renderer attributes: fields whose text is a mark or a code, not their JSON
// value.

#include "CliSupport/core/RouteTypeVocabulary.h"
#include "platform/cliprint/AttrInfo.h"
#include "platform/routing/Rib.h"

namespace cliprint {

struct HardwareProgrammedAttrInfo : WordedAttrInfo<bool> {
  // A programmed route yields a blank, not empty text, so the mark takes one column either way.
  explicit HardwareProgrammedAttrInfo(bool programmed)
      : WordedAttrInfo{"hardwareProgrammed", programmed, programmed ? " " : "*"} {}
};

struct KernelProgrammedAttrInfo : WordedAttrInfo<bool> {
  explicit KernelProgrammedAttrInfo(bool programmed)
      : WordedAttrInfo{"kernelProgrammed", programmed, programmed ? " " : "%"} {}
};

struct RouteLeakedAttrInfo : WordedAttrInfo<bool> {
  // Takes two columns or none, so what follows has to be aligned by the width actually written.
  explicit RouteLeakedAttrInfo(bool leaked)
      : WordedAttrInfo{"routeLeaked", leaked, leaked ? " L" : ""} {}
};

struct RouteTypeAttrInfo : WordedAttrInfo<std::string_view> {
  explicit RouteTypeAttrInfo(const Rix::RouteTypeStrings& strings)
      : WordedAttrInfo{"routeType", strings.codeWord, strings.code} {}
};

// Only for the OSPFv3 subtypes, and only while the vocabulary tells them apart; it has no text.
struct RouteSubtypeAttrInfo : WordedAttrInfo<std::string_view> {
  static constexpr std::string_view ospfv3 = "ospfv3";

  static bool appliesTo(const Rix::RouteTypeStrings& strings) {
    // The bare word is refused as well, since nothing would be left of it as a subtype.
    return strings.typeWord.starts_with(ospfv3) && strings.typeWord != ospfv3;
  }

  // Call only where appliesTo() holds: the prefix is cut off by length alone, and substr() throws
  // for a word shorter than six characters.
  explicit RouteSubtypeAttrInfo(const Rix::RouteTypeStrings& strings)
      : WordedAttrInfo{"routeSubtype", strings.typeWord.substr(ospfv3.size()), ""} {}
};

// The one-letter code of the host-route table.
struct HostRouteTypeAttrInfo {
  template <Rix::FibRouteType RouteType>
  explicit HostRouteTypeAttrInfo(RouteType type)
      : letter(Rix::hcode(type)), word(Rix::hcodeWord(type)) {}

  char text() const { return letter; }
  std::string_view json() const { return word; }

  static constexpr std::string_view name = "routeType";
  char letter;
  std::string_view word;
};

struct RibRouteTypeAttrInfo : WordedAttrInfo<std::string_view> {
  explicit RibRouteTypeAttrInfo(Routing::RouteType type)
      : WordedAttrInfo{"routeType", Rix::ribRouteType(type), Rix::ribRouteTypeCode(type)} {}
};

struct DecapTypeAttrInfo : WordedAttrInfo<Routing::Rib::DecapActionType> {
  // Any action but decapIpInIp reads "None" in the text, while the JSON value still carries the
  // action itself.
  explicit DecapTypeAttrInfo(Routing::Rib::DecapActionType action)
      : WordedAttrInfo{"decapActionType", action,
                       action == Routing::Rib::DecapActionType::decapIpInIp ? "IP-in-IP" : "None"} {
  }
};

}  // namespace cliprint
