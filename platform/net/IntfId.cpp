#include "platform/net/IntfId.h"

#include <algorithm>
#include <array>

#include "platform/base/Assert.h"
#include "platform/base/Text.h"

namespace Lanx {
namespace {

using Kind = IntfId::Kind;

constexpr auto kindNames = std::to_array<std::string_view>(
    {"", "Ethernet", "Management", "Port-Channel", "Vlan", "Loopback", "Tunnel", "Vxlan", "Null",
     "NexthopGroup", "DynamicTunnel", "Fec"});
static_assert(kindNames.size() == Kel::enumValue(Kind::fec) + 1);

constexpr std::string_view digits = "0123456789";

// One number of an interface's name. It is stored plus one, which leaves 0 for "absent".
struct NumberField {
  std::string_view separator;
  unsigned shift;
  unsigned width;

  U64 mask() const { return (U64{1} << width) - 1; }
  U64 storedIn(U64 payload) const { return payload >> shift & mask(); }
};
constexpr auto numberFields =
    std::to_array<NumberField>({{"", 36, 20}, {"/", 26, 10}, {"/", 16, 10}, {".", 0, 16}});

void checkWidth(U64 number, unsigned bits) {
  if (number >> bits != 0) throw Fenwa::RangeException("Lanx::IntfId: a number is out of range");
}

U64 parseInterfaceNumbers(std::string_view text) {
  U64 payload = 0;
  for (const NumberField& field : numberFields) {
    if (!text.starts_with(field.separator)) continue;
    text.remove_prefix(field.separator.size());
    const std::string_view number = text.substr(0, text.find_first_not_of(digits));
    const U64 stored = U64{Kel::parseNumber<U32>(number)} + 1;
    checkWidth(stored, field.width);
    payload |= stored << field.shift;
    text.remove_prefix(number.size());
  }
  return payload;
}

U64 parseTunnelId(std::string_view text) {
  const std::size_t dot = text.find('.');
  const auto type = Kel::parseNumber<U64>(text.substr(0, dot));
  const auto index = Kel::parseNumber<U64>(text.substr(dot + 1));
  checkWidth(type, IntfId::tunnelIdBits - IntfId::tunnelIndexBits);
  checkWidth(index, IntfId::tunnelIndexBits);
  return type << IntfId::tunnelIndexBits | index;
}

}  // namespace

IntfId::IntfId(Kind kind, U64 payload)
    : value_((kind == Kind::fec ? ~U64{0} << fecIdBits : U64{Kel::enumValue(kind)} << payloadBits) |
             payload) {}

IntfId::IntfId(std::string_view name) {
  const std::string_view kindName = name.substr(0, name.find_first_of(digits));
  const std::string_view numbers = name.substr(kindName.size());
  const auto* known = std::ranges::find(kindNames, kindName);
  if (known != kindNames.end() && !kindName.empty() && !numbers.empty()) {
    const auto kind = static_cast<Kind>(known - kindNames.begin());
    if (kind < Kind::nexthopGroup) {
      *this = IntfId(kind, parseInterfaceNumbers(numbers));
    } else {
      *this = carrying(kind, kind == Kind::dynamicTunnel ? parseTunnelId(numbers)
                                                         : Kel::parseNumber<U64>(numbers));
    }
  }
  // Each id has one spelling. This refuses unknown kinds, leading zeros and anything left over.
  if (stringValue() != name) Kel::throwParseException(name, "an interface name");
}

IntfId IntfId::carrying(Kind kind, U64 id) {
  Fenwa::assertThat(kind >= Kind::nexthopGroup, "kind >= Kind::nexthopGroup");
  checkWidth(id, kind == Kind::fec ? fecIdBits : kind == Kind::dynamicTunnel ? tunnelIdBits : 32);
  return {kind, id};
}

U32 IntfId::port() const {
  return static_cast<U32>(std::max<U64>(numberFields[0].storedIn(payload()), 1) - 1);
}

Fenwa::String IntfId::stringValue() const {
  Fenwa::String name(kindNames[Kel::enumValue(kind())]);
  if (kind() == Kind::dynamicTunnel) {
    const U64 index = payload() & ((U64{1} << tunnelIndexBits) - 1);
    return name + std::to_string(payload() >> tunnelIndexBits) + "." + std::to_string(index);
  }
  if (kind() >= Kind::nexthopGroup) return name + std::to_string(payload());
  for (const NumberField& field : numberFields) {
    const U64 stored = field.storedIn(payload());
    if (stored != 0) name.append(field.separator).append(std::to_string(stored - 1));
  }
  return name;
}

}  // namespace Lanx
