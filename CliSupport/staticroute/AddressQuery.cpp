/*
 * Implements the value types that carry an address question to its checker and the answer back.
 * The factories build the query nodes from the caller's arguments, and the constructors store
 * these as inputs. The `describe` functions register the fields and factories by name with the
 * platform's type registry, and the `AddrMatchType` functions convert that enum from numbers and
 * names and to text.
 */
#include "CliSupport/staticroute/AddressQuery.h"

#include <ostream>

#include "platform/registry/Describe.h"

namespace Rix {

// Both overloads leave the lookup, and the handling of a value that the enum does not have, to
// `Kel::EnumType`.
AddrMatchType AddrMatchTypeInstance(unsigned value) {
  return Kel::EnumType<AddrMatchType>::instance(value);
}

AddrMatchType AddrMatchTypeInstance(const Fenwa::String& name) {
  return Kel::EnumType<AddrMatchType>::instance(name);
}

// Takes one word from `text` as the enumerator's name. The right side of an assignment is
// evaluated first, so the word is read before `match` is examined.
void sequenceToValue(Kel::CharRange& text, AddrMatchType* match) {
  Kel::required(match, "match") = AddrMatchTypeInstance(text.readWord());
}

std::ostream& operator<<(std::ostream& stream, const AddrMatchType& match) {
  return stream << stringValue(match);
}

// The pointer and strings are taken by value and moved into place, so a caller that passes
// temporaries pays for no extra copy. The initializers follow the declaration order of the inputs,
// which is the order in which C++ runs them.
AddressQueryParams::AddressQueryParams(Fenwa::Ptr<const Ip::Config> ipConfig,
                                       Fenwa::String intfName, Fenwa::String mgmtPrefix,
                                       AddrMatchType primaryMatch, AddrMatchType secondaryMatch,
                                       const Lanx::IpAddrWithMask& addrWithMask)
    : ipConfig_(std::move(ipConfig)),
      intfName_(std::move(intfName)),
      mgmtPrefix_(std::move(mgmtPrefix)),
      primaryMatch_(primaryMatch),
      secondaryMatch_(secondaryMatch),
      addrWithMask_(addrWithMask) {}

// Works like the IPv4 constructor but takes no match types, since the IPv6 check has one fixed
// rule for addresses that the interface already holds.
Address6QueryParams::Address6QueryParams(Fenwa::Ptr<const Ip6::Config> ipConfig,
                                         Fenwa::String intfName, Fenwa::String mgmtPrefix,
                                         const Lanx::Ip6AddrWithMask& addrWithMask)
    : ipConfig_(std::move(ipConfig)),
      intfName_(std::move(intfName)),
      mgmtPrefix_(std::move(mgmtPrefix)),
      addrWithMask_(addrWithMask) {}

// A free function that the registry can call by name. It has the constructor's parameters in the
// same order; a new input has to be added to both, to the class and to `describe`.
Fenwa::Ptr<AddressQueryParams> addressQueryParamsFactory(
    const Fenwa::Ptr<const Ip::Config>& ipConfig, const Fenwa::String& intfName,
    const Fenwa::String& mgmtPrefix, AddrMatchType primaryMatch, AddrMatchType secondaryMatch,
    const Lanx::IpAddrWithMask& addrWithMask) {
  return AddressQueryParams::AddressQueryParamsIs(ipConfig, intfName, mgmtPrefix, primaryMatch,
                                                  secondaryMatch, addrWithMask);
}

Fenwa::Ptr<Address6QueryParams> address6QueryParamsFactory(
    const Fenwa::Ptr<const Ip6::Config>& ipConfig, const Fenwa::String& intfName,
    const Fenwa::String& mgmtPrefix, const Lanx::Ip6AddrWithMask& addrWithMask) {
  return Address6QueryParams::Address6QueryParamsIs(ipConfig, intfName, mgmtPrefix, addrWithMask);
}

const Fenwa::TypeData& describeAddrMatchType() {
  return Fenwa::describeEnum<AddrMatchType>();
}

// The description is a function-local static: it is built on the first call, and later calls
// return the same object. The strings are the names known to the registry, so renaming a member
// here does not rename them.
const Fenwa::TypeData& AddressQueryParams::describe() {
  static const auto type =
      Fenwa::Describe<AddressQueryParams>("Rix::AddressQueryParams")
          .input("ipConfig", &AddressQueryParams::ipConfig_)
          .input("intfName", &AddressQueryParams::intfName_)
          .input("mgmtPrefix", &AddressQueryParams::mgmtPrefix_)
          .input("primaryMatch", &AddressQueryParams::primaryMatch_)
          .input("secondaryMatch", &AddressQueryParams::secondaryMatch_)
          .input("addrWithMask", &AddressQueryParams::addrWithMask_)
          .factory("Rix::addressQueryParamsFactory", addressQueryParamsFactory);
  return type;
}

const Fenwa::TypeData& Address6QueryParams::describe() {
  static const auto type =
      Fenwa::Describe<Address6QueryParams>("Rix::Address6QueryParams")
          .input("ipConfig", &Address6QueryParams::ipConfig_)
          .input("intfName", &Address6QueryParams::intfName_)
          .input("mgmtPrefix", &Address6QueryParams::mgmtPrefix_)
          .input("addrWithMask", &Address6QueryParams::addrWithMask_)
          .factory("Rix::address6QueryParamsFactory", address6QueryParamsFactory);
  return type;
}

// Registers the answer's fields as state rather than inputs, because the checker fills them in
// after default construction.
const Fenwa::TypeData& AddressQueryResult::describe() {
  static const auto type = Fenwa::Describe<AddressQueryResult>("Rix::AddressQueryResult")
                               .state("acceptable", &AddressQueryResult::acceptable_)
                               .state("msg", &AddressQueryResult::msg_)
                               .constructor<>();
  return type;
}

}  // namespace Rix
