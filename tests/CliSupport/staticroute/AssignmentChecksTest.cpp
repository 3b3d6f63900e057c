/*
 * Checks whether a new interface address or route distinguisher would clash with what a router
 * already has. The checkers are built by type name through the registry, given the router's
 * configuration and the candidate, and their answer is reduced to "ok" or the refusal text.
 * Nothing is kept between checks, so a test can change the configuration and ask again. The
 * address checks share one fixed set of interfaces in two VRFs, while each RD test fills in its
 * own inputs.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "CliSupport/staticroute/AddressQuery.h"
#include "CliSupport/staticroute/RdAssignmentChecker.h"
#include "example/router/Router.h"
#include "platform/registry/Registry.h"

namespace test {
namespace {

using Fenwa::construct;
using Fenwa::Value;
using Lanx::IntfId;
using Lanx::IpAddrWithMask;
using enum Rix::AddrMatchType;

// "ok", or the reason for the refusal.
std::string verdictOf(const Value& result, std::string_view messageName) {
  // The name of the message attribute differs between checkers, so the caller passes it. An empty
  // message and the acceptable flag have to agree, and a mismatch fails the test without stopping
  // it.
  const auto message = result.get(messageName).as<std::string>();
  EXPECT_EQ(result.get("acceptable").as<bool>(), message.empty());
  return message.empty() ? "ok" : message;
}

class AddressCheck : public testing::Test {
protected:
  AddressCheck() {
    router.addVrf("blue");
    // The first IPv4 address is the primary and the next a secondary, which decides the match type
    // that applies to each. Vlan3 has no addresses, so it shows that a VRF is taken from the
    // interface and not from its addresses.
    router.interface("Vlan1", {"10.0.1.1/24", "10.0.2.1/24", "2001:db8:1::1/64", "fe80::1/64"});
    router.interface("Vlan2", {"10.9.0.1/24", "2001:db8:9::1/64"}, "blue");
    router.interface("Vlan3", {}, "blue");
    router.interface("Management1", {"172.16.0.1/24", "2001:db8:16::1/64"});
  }

  std::string check(const char* intf, const char* address,
                    Rix::AddrMatchType primary = allowAddressMatch,
                    Rix::AddrMatchType secondary = allowAddressMatch) {
    // The two match types say how far an address may equal one already on the same interface,
    // first for its primary slot and then for its secondaries. They have no bearing on other
    // interfaces.
    const Value query = construct("Rix::AddressQueryParams", {router.ipConfig, intf, "Management",
                                                              primary, secondary, address});
    return verdictOf(construct("Rix::AddressAssignmentChecker").call("check", {query}), "msg");
  }

  std::string check6(const char* intf, const char* address) {
    const Value query =
        construct("Rix::Address6QueryParams", {router.ip6Config, intf, "Management", address});
    return verdictOf(construct("Rix::Address6AssignmentChecker").call("check", {query}), "msg");
  }

  struct Case {
    const char* intf;
    const char* address;
    const char* verdict;
  };

  demo::Router router;
};

TEST_F(AddressCheck, JudgesIpv4AgainstTheOtherInterfacesOfTheVrf) {
  const Case cases[] = {
      {"Vlan9", "10.0.1.1/24", "Address 10.0.1.1 is already assigned to interface Vlan1"},
      {"Vlan9", "10.0.2.1/30", "Address 10.0.2.1 is already assigned to interface Vlan1"},
      {"Vlan9", "10.0.1.5/32",
       "Address 10.0.1.5 overlaps with existing subnet 10.0.1.0 of interface Vlan1"},
      {"Vlan9", "10.0.7.7/16",
       "Subnet 10.0.0.0 overlaps with existing subnet 10.0.1.0 of interface Vlan1"},
      {"Vlan9", "10.0.3.1/24", "ok"},
      {"Vlan9", "0.0.0.0/1", "ok"},
      {"Vlan9", "10.9.0.1/24", "ok"},
      {"Vlan2", "10.0.1.1/24", "ok"},
      {"Vlan3", "1.1.1.1/0",
       "Subnet 0.0.0.0 overlaps with existing subnet 10.9.0.0 of interface Vlan2"},
      {"Management2", "172.16.0.2/24", "ok"},
      {"Management2", "172.16.0.1/24",
       "Address 172.16.0.1 is already assigned to interface Management1"},
      {"Management2", "10.0.1.2/24",
       "Subnet 10.0.1.0 overlaps with existing subnet 10.0.1.0 of interface Vlan1"},
      {"Vlan9", "172.16.0.2/24",
       "Subnet 172.16.0.0 overlaps with existing subnet 172.16.0.0 of interface Management1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check(c.intf, c.address), c.verdict) << c.intf << " " << c.address;
}

TEST_F(AddressCheck, JudgesIpv4OnTheSameInterfaceByTheMatchTypeOfItsSlot) {
  const std::string primary = "Address 10.0.1.1 is already assigned to interface Vlan1";
  EXPECT_EQ(check("Vlan1", "10.0.1.1/24", allowNoMatch), primary);
  EXPECT_EQ(check("Vlan1", "10.0.1.1/25", allowNoMatch), primary);
  EXPECT_EQ(check("Vlan1", "10.0.1.1/24", allowExactMatch, allowNoMatch), "ok");
  EXPECT_EQ(check("Vlan1", "10.0.1.1/25", allowExactMatch), primary);
  EXPECT_EQ(check("Vlan1", "10.0.1.1/25", allowAddressMatch, allowNoMatch), "ok");
  EXPECT_EQ(check("Vlan1", "10.0.1.2/16", allowNoMatch, allowNoMatch), "ok");
  EXPECT_EQ(check("Vlan1", "10.0.2.1/24", allowNoMatch, allowExactMatch), "ok");
  EXPECT_EQ(check("Vlan1", "10.0.2.1/24", allowAddressMatch, allowNoMatch),
            "Address 10.0.2.1 is already assigned to interface Vlan1");
}

TEST_F(AddressCheck, CountsTheVirtualPrimaryOnlyInPlaceOfAnUnsetPrimary) {
  // A reference into the live configuration, so each change below is seen by the next check. While
  // the primary is set, the virtual primary is ignored but the virtual secondary counts.
  Ip::IpIntfConfig& vlan = router.ipConfig->ipIntfConfig[IntfId("Vlan1")];
  vlan.virtualAddrWithMask = IpAddrWithMask("10.0.5.1/24");
  vlan.virtualSecondaryWithMask.emplace("10.0.6.1/24");
  EXPECT_EQ(check("Vlan9", "10.0.5.1/24"), "ok");
  EXPECT_EQ(check("Vlan9", "10.0.6.1/24"),
            "Address 10.0.6.1 is already assigned to interface Vlan1");
  // With the primary cleared, the virtual one takes over its slot and is judged by the primary
  // match type, here against the same interface.
  vlan.addrWithMask = {};
  EXPECT_EQ(check("Vlan1", "10.0.5.1/24", allowNoMatch),
            "Address 10.0.5.1 is already assigned to interface Vlan1");
  vlan.vrf = {};  // which is not the default VRF
  EXPECT_EQ(check("Vlan9", "10.0.5.1/24"), "ok");
}

TEST_F(AddressCheck, JudgesIpv6) {
  router.ip6Config->intf[IntfId("Vlan1")].virtualAddr.emplace("2001:db8:2::1/64");
  // The link-local rule goes by the address itself: fe00::1/7 passes, although its range takes in
  // fe80::1 on Vlan1. Virtual addresses count beside the real ones. On the same interface an equal
  // address needs an equal prefix length, so /96 is refused against the existing /64, while
  // another address in an overlapping subnet is accepted.
  const Case cases[] = {
      {"Vlan9", "fe80::2/64",
       "'link-local' keyword must be used to configure a link local address."},
      {"Vlan9", "fe00::1/7", "ok"},
      {"Vlan9", "2001:db8:1::1/96", "Address 2001:db8:1::1 is already assigned to interface Vlan1"},
      {"Vlan9", "2001:db8:2::1/64", "Address 2001:db8:2::1 is already assigned to interface Vlan1"},
      {"Vlan9", "2001:db8:1::2/128",
       "Subnet 2001:db8:1::2/128 overlaps with existing subnet 2001:db8:1::/64 of interface Vlan1"},
      {"Vlan9", "2001:db8:2:1::1/48",
       "Subnet 2001:db8:2::/48 overlaps with existing subnet 2001:db8:2::/64 of interface Vlan1"},
      {"Vlan9", "2001:db8:9::1/64", "ok"},
      {"Vlan3", "2001:db8:9::1/64", "Address 2001:db8:9::1 is already assigned to interface Vlan2"},
      {"Vlan1", "2001:db8:1::1/64", "ok"},
      {"Vlan1", "2001:db8:1::2/48", "ok"},
      {"Vlan1", "2001:db8:1::1/96",
       "Address 2001:db8:1::1/64 is already assigned to this interface"},
      {"Management2", "2001:db8:16::2/64", "ok"},
      {"Management2", "2001:db8:16::1/64",
       "Address 2001:db8:16::1 is already assigned to interface Management1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check6(c.intf, c.address), c.verdict) << c.intf << " " << c.address;
}

TEST_F(AddressCheck, RefusesWithoutAConfiguration) {
  router.ipConfig.reset();
  router.ip6Config.reset();
  EXPECT_EQ(check("Vlan1", "0.0.0.0/0"), "No interfaces");
  EXPECT_EQ(check6("Vlan1", "2001:db8::1/64"), "No interfaces");
  // The link-local rule comes before the look at the configuration, so it gives the reason even
  // when there is none.
  EXPECT_THAT(check6("Vlan1", "fe80::1/64"), testing::StartsWith("'link-local'"));
}

TEST(AddrMatchType, ConvertsFromNumbersAndNames) {
  // Starts at a value other than the expected one, so a conversion that left it alone would show.
  // Numbers are checked against the range: 2 is accepted and 3 throws.
  Rix::AddrMatchType match = allowNoMatch;
  Kel::CharRange text("allowExactMatch");
  Rix::sequenceToValue(text, &match);
  std::ostringstream names;
  names << match << " " << Rix::AddrMatchTypeInstance(2);
  EXPECT_EQ(names.str(), "allowExactMatch allowAddressMatch");
  EXPECT_THROW(Rix::AddrMatchTypeInstance(3), Fenwa::RangeException);
}

class RdCheck : public testing::Test {
protected:
  // The VRF name is used twice, as the key of the directory entry and inside the input. A second
  // call for the same VRF in the same directory replaces the first.
  static void assign(Kel::Dir& dir, const char* vrf, const char* rd) {
    const auto input = Fenwa::make<Ip::RouteDistinguisherInput>();
    input->routeDistinguisher[L3::VrfName(vrf)] = Lanx::RouteDistinguisher(rd);
    dir.entity[vrf] = input;
  }

  std::string check(const char* vrf, const char* rd) {
    // The checker does its work while it is constructed, so the object itself carries the verdict
    // and there is no method to call.
    return verdictOf(construct("Rix::RdAssignmentChecker",
                               {router.rdAutoInputs, router.rdConfigInputs, vrf, rd}),
                     "errorMessage");
  }

  demo::Router router;
};

TEST_F(RdCheck, NamesTheFirstOtherVrfThatUsesItConfiguredOnesFirst) {
  assign(*router.rdConfigInputs, "green", "65000:1");
  assign(*router.rdConfigInputs, "red", "65000:1");
  assign(*router.rdAutoInputs, "amber", "65000:1");
  assign(*router.rdAutoInputs, "blue", "192.0.2.1:2");
  // Three VRFs use 65000:1. Configured inputs are searched before automatic ones, so green is
  // named and not amber. Asking for green skips its own entry and goes on to red, still ahead of
  // amber. A VRF may keep the RD it already has, as blue does.
  EXPECT_EQ(check("new", "65000:1"), "RD 65000:1 already in use by VRF green");
  EXPECT_EQ(check("green", "65000:1"), "RD 65000:1 already in use by VRF red");
  EXPECT_EQ(check("new", "192.0.2.1:2"), "RD 192.0.2.1:2 already in use by VRF blue");
  EXPECT_EQ(check("blue", "192.0.2.1:2"), "ok");
  EXPECT_EQ(check("new", "65000:2"), "ok");
}

TEST_F(RdCheck, PassesOverWhatIsAbsentOrOfAnotherType) {
  // An absent directory, a null entry and an entry of another type must each be stepped over
  // without ending the search, so that red is still found. A checker built without arguments
  // reports acceptable.
  router.rdConfigInputs.reset();
  router.rdAutoInputs->entity["gone"] = nullptr;
  router.rdAutoInputs->entity["other"] = Fenwa::make<Kel::Dir>();
  assign(*router.rdAutoInputs, "red", "65000:1");
  EXPECT_EQ(check("new", "65000:1"), "RD 65000:1 already in use by VRF red");
  EXPECT_TRUE(Rix::RdAssignmentChecker().acceptable());
}

}  // namespace
}  // namespace test
