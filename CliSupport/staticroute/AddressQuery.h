/*
 * Declares what passes between a caller and the address checkers: an immutable-configuration query
 * node for each IP version and one result type that both share. The caller builds a query through
 * its factory, hands it to the matching checker and reads `acceptable` before `msg`.
 * `AddrMatchType` tunes the IPv4 query alone.
 */
#pragma once

// The question "may this interface have this address?", and its answer.

#include <iosfwd>

#include "platform/registry/Attribute.h"
#include "platform/routing/IpConfig.h"

namespace Rix {

// How an IPv4 address is judged that the interface being configured has already.
enum class AddrMatchType : U8 {
  allowNoMatch,       // refused
  allowExactMatch,    // accepted with the same length
  allowAddressMatch,  // accepted with any length
};

using Kel::stringValue;
AddrMatchType AddrMatchTypeInstance(unsigned value);
AddrMatchType AddrMatchTypeInstance(const Fenwa::String& name);
void sequenceToValue(Kel::CharRange& text, AddrMatchType* match);
std::ostream& operator<<(std::ostream& stream, const AddrMatchType& match);
const Fenwa::TypeData& describeAddrMatchType();

class AddressQueryParams : public Fenwa::Node {
  KEL_ENTITY(AddressQueryParams);
  AddressQueryParams(Fenwa::Ptr<const Ip::Config> ipConfig, Fenwa::String intfName,
                     Fenwa::String mgmtPrefix, AddrMatchType primaryMatch,
                     AddrMatchType secondaryMatch, const Lanx::IpAddrWithMask& addrWithMask);

  // May be null, in which case the check answers that there are no interfaces.
  KEL_INPUT(ipConfig, Fenwa::Ptr<const Ip::Config>);
  // Selects the VRF to search and tells the interface's own addresses from those of others.
  KEL_INPUT(intfName, Fenwa::String);
  KEL_INPUT(mgmtPrefix, Fenwa::String);  // how the names of management interfaces begin
  // Applies to the primary address, or to the virtual primary that stands in for it.
  KEL_INPUT(primaryMatch, AddrMatchType);
  // Applies to secondary and virtual secondary addresses. With `allowExactMatch` here and
  // `allowNoMatch` for the primary, repeating a secondary passes while repeating the primary is
  // refused.
  KEL_INPUT(secondaryMatch, AddrMatchType);
  KEL_INPUT(addrWithMask, Lanx::IpAddrWithMask);
};

// Has no match types: on the interface itself an address may be repeated with the same length,
// never with another.
class Address6QueryParams : public Fenwa::Node {
  KEL_ENTITY(Address6QueryParams);
  Address6QueryParams(Fenwa::Ptr<const Ip6::Config> ipConfig, Fenwa::String intfName,
                      Fenwa::String mgmtPrefix, const Lanx::Ip6AddrWithMask& addrWithMask);

  KEL_INPUT(ipConfig, Fenwa::Ptr<const Ip6::Config>);
  KEL_INPUT(intfName, Fenwa::String);
  KEL_INPUT(mgmtPrefix, Fenwa::String);
  KEL_INPUT(addrWithMask, Lanx::Ip6AddrWithMask);
};

Fenwa::Ptr<AddressQueryParams> addressQueryParamsFactory(
    const Fenwa::Ptr<const Ip::Config>& ipConfig, const Fenwa::String& intfName,
    const Fenwa::String& mgmtPrefix, AddrMatchType primaryMatch, AddrMatchType secondaryMatch,
    const Lanx::IpAddrWithMask& addrWithMask);

Fenwa::Ptr<Address6QueryParams> address6QueryParamsFactory(
    const Fenwa::Ptr<const Ip6::Config>& ipConfig, const Fenwa::String& intfName,
    const Fenwa::String& mgmtPrefix, const Lanx::Ip6AddrWithMask& addrWithMask);

class AddressQueryResult {
  KEL_VALUE(AddressQueryResult);
  AddressQueryResult() = default;

  // Both fields are set together by the checker, and `msg` is empty when this is true.
  KEL_STATE(acceptable, bool);
  KEL_STATE(msg, Fenwa::String);  // why not
};

}  // namespace Rix
