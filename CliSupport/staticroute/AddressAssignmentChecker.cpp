/*
 * Answers whether an interface may take an IPv4 or IPv6 address by comparing it with the addresses
 * held in the same VRF. Each `check` passes its query to a `findConflict` overload, which settles
 * the special cases and leaves the rest to `conflictInVrf`. That walks the interfaces, while
 * `conflictWithIntf` and `conflictWithAddress` judge one interface and one held address. The first
 * `Conflict` found travels straight back up, and `answer` turns it, or its absence, into the
 * result. Nothing is kept between calls.
 */
#include "CliSupport/staticroute/AddressAssignmentChecker.h"

#include <optional>

#include "platform/registry/Describe.h"

namespace Rix {
namespace {

// Why an address cannot be assigned; nothing if it can.
using Conflict = std::optional<Fenwa::String>;

constexpr const char* noInterfaces = "No interfaces";

// An interface in the VRF of the one being configured.
struct Holder {
  Fenwa::String name;
  bool isSameIntf = false;
  // Lifts the subnet rule but not the rule against duplicate addresses, which is tested before it.
  bool mayOverlap = false;
};

template <class AddrWithMask>
Conflict duplicate(const AddrWithMask& queried, const Holder& holder) {
  return fmt::format("Address {} is already assigned to interface {}", queried.address(),
                     holder.name);
}

template <class Subnet>
Conflict overlap(std::string_view noun, const Subnet& queried, const Subnet& held,
                 const Holder& holder) {
  return fmt::format("{} {} overlaps with existing subnet {} of interface {}", noun, queried, held,
                     holder.name);
}

Lanx::IpAddr subnetAddr(const Lanx::IpAddrWithMask& addrWithMask) {
  return addrWithMask.subnet().address();
}

Conflict conflictWithAddress(const Lanx::IpAddrWithMask& queried, const Lanx::IpAddrWithMask& held,
                             AddrMatchType match, const Holder& holder) {
  const bool matchAllowed = match == AddrMatchType::allowAddressMatch ||
                            (match == AddrMatchType::allowExactMatch && held == queried);
  // The match type helps only on the interface's own addresses. On another interface an equal
  // address is a duplicate, even between two management interfaces, so this test has to come
  // before `mayOverlap`.
  if (held.address() == queried.address() && !(holder.isSameIntf && matchAllowed))
    return duplicate(queried, holder);
  if (holder.mayOverlap || !held.overlaps(queried)) return {};
  return overlap(queried.subnet().isHost() ? "Address" : "Subnet", subnetAddr(queried),
                 subnetAddr(held), holder);
}

Conflict conflictWithAddress(const Lanx::Ip6AddrWithMask& queried,
                             const Lanx::Ip6AddrWithMask& held, const Holder& holder) {
  // Link-local addresses are unique per link, not per VRF, so several interfaces may hold the same
  // one.
  if (held.address().isLinkLocal()) return {};
  if (held.address() == queried.address()) {
    if (!holder.isSameIntf) return duplicate(queried, holder);
    // The same address with another length is refused here. An exact repeat falls through and is
    // accepted, because `mayOverlap` is true for the interface itself.
    if (held != queried)
      return fmt::format("Address {} is already assigned to this interface", held);
  }
  if (holder.mayOverlap || !held.overlaps(queried)) return {};
  return overlap("Subnet", queried.subnet(), held.subnet(), holder);
}

Conflict conflictWithIntf(const AddressQueryParams& query, const Ip::IpIntfConfig& intf,
                          const Holder& holder) {
  const Lanx::IpAddrWithMask unset;
  // The virtual primary address counts only when the ordinary one is unset. A default-constructed
  // value stands for unset.
  const auto& primary = intf.addrWithMask != unset ? intf.addrWithMask : intf.virtualAddrWithMask;
  if (primary != unset) {
    if (auto conflict =
            conflictWithAddress(query.addrWithMask(), primary, query.primaryMatch(), holder))
      return conflict;
  }
  for (const auto* secondaries : {&intf.secondaryWithMask, &intf.virtualSecondaryWithMask}) {
    for (const Lanx::IpAddrWithMask& held : *secondaries) {
      if (auto conflict =
              conflictWithAddress(query.addrWithMask(), held, query.secondaryMatch(), holder))
        return conflict;
    }
  }
  return {};
}

Conflict conflictWithIntf(const Address6QueryParams& query, const Ip6::IntfConfig& intf,
                          const Holder& holder) {
  for (const auto* addresses : {&intf.addr, &intf.virtualAddr}) {
    for (const Lanx::Ip6AddrWithMask& held : *addresses) {
      if (auto conflict = conflictWithAddress(query.addrWithMask(), held, holder)) return conflict;
    }
  }
  return {};
}

template <class Query, class Interfaces>
Conflict conflictInVrf(const Query& query, const Interfaces& interfaces) {
  const Lanx::IntfId queriedId(query.intfName());
  const auto* own = Kel::find(interfaces, queriedId);
  // An interface that has no entry in the configuration yet is judged as a member of the default
  // VRF.
  const L3::VrfName vrf = own ? own->vrf : L3::VrfName::defaultVrf();
  const bool isManagement = query.intfName().starts_with(query.mgmtPrefix());

  for (const auto& [id, intf] : interfaces) {
    if (intf.vrf != vrf) continue;
    Holder holder{.name = id.stringValue(), .isSameIntf = id == queriedId};
    holder.mayOverlap =
        holder.isSameIntf || (isManagement && holder.name.starts_with(query.mgmtPrefix()));
    if (auto conflict = conflictWithIntf(query, intf, holder)) return conflict;
  }
  return {};
}

Conflict findConflict(const AddressQueryParams& query) {
  if (!query.ipConfig()) return noInterfaces;
  // A zero address is accepted without a look at the interfaces, though not before the
  // configuration is known to exist.
  if (query.addrWithMask().address().isZero()) return {};
  return conflictInVrf(query, query.ipConfig()->ipIntfConfig);
}

Conflict findConflict(const Address6QueryParams& query) {
  // This comes first, so a link-local address gets this message even when there is no
  // configuration.
  if (query.addrWithMask().address().isLinkLocal())
    return "'link-local' keyword must be used to configure a link local address.";
  if (!query.ipConfig()) return noInterfaces;
  return conflictInVrf(query, query.ipConfig()->intf);
}

AddressQueryResult answer(const Conflict& conflict) {
  AddressQueryResult result;
  result.acceptableIs(!conflict);
  result.msgIs(conflict.value_or(""));
  return result;
}

// The two checkers differ only in type and registered name, so one template describes both.
template <class Checker>
Fenwa::TypeData describeChecker(const char* name) {
  return Fenwa::Describe<Checker>(name)
      .operation("check", &Checker::check, "params")
      .template constructor<>();
}

}  // namespace

AddressQueryResult AddressAssignmentChecker::check(
    const Fenwa::Ptr<const AddressQueryParams>& params) const {
  return answer(findConflict(Kel::required(params, "params")));
}

AddressQueryResult Address6AssignmentChecker::check(
    const Fenwa::Ptr<const Address6QueryParams>& params) const {
  return answer(findConflict(Kel::required(params, "params")));
}

const Fenwa::TypeData& AddressAssignmentChecker::describe() {
  static const auto type =
      describeChecker<AddressAssignmentChecker>("Rix::AddressAssignmentChecker");
  return type;
}

const Fenwa::TypeData& Address6AssignmentChecker::describe() {
  static const auto type =
      describeChecker<Address6AssignmentChecker>("Rix::Address6AssignmentChecker");
  return type;
}

}  // namespace Rix
