#pragma once

#include <compare>
#include <string_view>

#include "platform/base/Bounded.h"
#include "platform/base/Node.h"
#include "platform/tables/Table.h"

namespace L3 {

// The default value is the empty name, which is no VRF. "default" orders before every other name.
class VrfName {
public:
  static constexpr std::size_t maxLength = 100;

  VrfName() = default;
  explicit VrfName(std::string_view name) : name_(name) { Kel::checkMaxLength(maxLength, name); }
  static VrfName defaultVrf() { return VrfName(defaultName); }

  const Fenwa::String& stringValue() const { return name_; }
  bool empty() const { return name_.empty(); }
  bool isDefault() const { return name_ == defaultName; }

  bool operator==(const VrfName&) const = default;
  std::strong_ordering operator<=>(const VrfName& other) const {
    return isDefault() != other.isDefault() ? other.isDefault() <=> isDefault()
                                            : name_ <=> other.name_;
  }
  friend std::size_t hash_value(const VrfName& name) { return boost::hash_value(name.name_); }

private:
  static constexpr std::string_view defaultName = "default";

  Fenwa::String name_;
};

}  // namespace L3

namespace Vrf::VrfIdMap {

struct VrfIdLimits {
  using Rep = U32;
  static constexpr std::string_view typeName = "Vrf::VrfIdMap::VrfId";
  static constexpr U64 noVrf = 0xffffff;
  static constexpr U64 min = 0, max = 0xffffffff, initial = noVrf;
  static constexpr const char* message = "Vrf::VrfIdMap::VrfId::value > 32 bits not allowed";
};

// The default value is no VRF, and is false.
using VrfId = Kel::Bounded<VrfIdLimits>;

inline constexpr VrfId defaultVrfId{0};
// The source of a route that was leaked from several VRFs.
inline constexpr VrfId multipleSourceVrfs{0xfffffe};

struct VrfEntry {
  static constexpr std::size_t nameBound = 101;

  VrfId vrfId;
  Fenwa::String name;

  VrfId key() const { return vrfId; }
  L3::VrfName vrfName() const { return L3::VrfName(checkedName()); }

  std::string_view checkedName() const {
    Kel::checkArrayBound(nameBound, name.size());
    Kel::checkMaxLength(L3::VrfName::maxLength, name);
    return name;
  }
};

struct Status : Fenwa::Node {
  Kyto::Table<VrfId, VrfEntry> entry;

  // For an unknown id, the default entry: no VRF and the empty name.
  VrfEntry vrfIdToName(VrfId id) const { return entry.lookup(id); }

  // The same as comparing that entry's name, without a copy.
  bool isNamed(VrfId id, const L3::VrfName& name) const {
    const VrfEntry* found = entry.peek(id);
    return (found ? found->checkedName() : "") == name.stringValue();
  }
};

struct ReverseMapper : Fenwa::Node {};

}  // namespace Vrf::VrfIdMap
