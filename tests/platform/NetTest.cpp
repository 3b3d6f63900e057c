/*
 * Checks that network identifiers survive the trip from text to value and back, that bad text is
 * refused with the right kind of exception, and that values sort as intended. Two templates carry
 * most of the work: one feeds texts through a type's constructor and printer, the other compares
 * the parsed values pairwise. The remaining tests cover conversions between identifier types and
 * label stacking.
 */
#include <algorithm>
#include <vector>

#include "platform/net/EthAddr.h"
#include "platform/net/FecId.h"
#include "platform/net/Mpls.h"
#include "platform/net/Prefix.h"
#include "platform/net/RouteDistinguisher.h"
#include "platform/net/TunnelId.h"
#include "tests/support/Process.h"

namespace Lanx {
namespace {

using Texts = std::initializer_list<std::string_view>;
using namespace std::string_view_literals;

// Canonical texts must print back unchanged. Malformed text and well-formed text with too large or
// unfit a value raise different exceptions, so a text has to be put in the right list.
template <class T>
void expectTexts(Texts canonical, Texts malformed, Texts outOfRange = {}) {
  for (const auto text : canonical) EXPECT_EQ(T(text).stringValue(), text);
  for (const auto text : malformed) EXPECT_THROW(T{text}, Fenwa::ParseException) << text;
  for (const auto text : outOfRange) EXPECT_THROW(T{text}, Fenwa::RangeException) << text;
}

template <class T>
void expectAscending(Texts texts) {
  // Compares every pair in both directions and each text with itself, so it also catches an
  // ordering that calls a value less than itself. Two equal values in the list would fail.
  for (const auto* a = texts.begin(); a != texts.end(); ++a) {
    for (const auto* b = texts.begin(); b != texts.end(); ++b) {
      EXPECT_EQ(T(*a) < T(*b), a < b) << *a << " < " << *b;
    }
  }
}

TEST(Addresses, RoundTripAndRefuseWhatIsNoAddress) {
  // The sv suffix keeps the NUL inside the text; a plain literal would end there and read as the
  // valid 1.2.3.4.
  expectTexts<IpAddr>({"0.0.0.0", "10.1.20.255"},
                      {"", "10.1.2", "10.1.2.256", "10.01.2.3", "1.2.3.4\0x"sv, "::"});
  // Only the longest run of zero groups is shortened, the first one on a tie, and a single zero
  // group stays: 2001:db8:0:0:1:0:0:1 prints as 2001:db8::1:0:0:1, while 2001:0:0:1:0:0:0:1 prints
  // as 2001:0:0:1::1.
  expectTexts<Ip6Addr>(
      {"::", "::1", "1::", "2001:db8:0:1:1:1:1:1", "2001:db8::1:0:0:1", "2001:0:0:1::1",
       "::ffff:10.0.0.1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
      {"", ":::", "1::2::3", "10.0.0.1", "fe80::1%eth0"});
  expectTexts<IpGenAddr>({"", "10.0.0.1", "fe80::1"}, {"router"});
  expectTexts<EthAddr>({"00:1c:73:0a:0b:ff"}, {"", "00:1c:73:0a:0b", "00:1c:73:0a:0b:fg"});
  EXPECT_EQ(Ip6Addr("2001:0DB8:0:0:0:0:0:0A").stringValue(), "2001:db8::a");
  EXPECT_EQ(EthAddr("001C.730a.0bff"), EthAddr("00:1c:73:0a:0b:ff"));
}

TEST(Addresses, KeepTheirFamiliesApart) {
  expectAscending<IpGenAddr>({"", "0.0.0.0", "9.0.0.0", "10.0.0.0", "::", "::1", "1::"});
  EXPECT_THROW(IpGenAddr("a00::").v4Addr(), Fenwa::RangeException);
  EXPECT_THROW(IpGenPrefix("10.0.0.0/8").as<Ip6Prefix>(), Fenwa::RangeException);
}

TEST(Prefixes, RoundTripAndNeverWrapOrMask) {
  expectTexts<Prefix>(
      {"0.0.0.0/0", "10.1.2.3/32"}, {"10.0.0.0", "10.0.0.0/", "10.0.0.0/-8", "10.0.0.0/8 "},
      {"10.0.0.1/8", "10.0.0.0/33", "10.0.0.0/264", "0.0.0.0/255", "0.0.0.0/4294967296"});
  expectTexts<Ip6Prefix>({"::/0", "2001:db8::ff00/120"}, {"::"}, {"2001:db8::1/127", "::/129"});
  expectTexts<IpGenPrefix>({"", "10.0.0.0/8", "::/0"}, {"/8"});
  expectTexts<IpAddrWithMask>({"10.1.2.3/24"}, {"10.1.2.3"}, {"10.1.2.3/33"});
}

TEST(Prefixes, ComeAfterThoseTheyContain) {
  expectAscending<Prefix>({"9.0.0.0/8", "10.0.0.0/25", "10.0.0.128/25", "10.0.0.0/24",
                           "10.1.0.0/16", "10.0.0.0/8", "11.0.0.0/8", "255.255.255.255/32",
                           "0.0.0.0/0"});
  expectAscending<Ip6Prefix>({"::1/128", "2001:db8::/65", "2001:db8:0:0:8000::/65", "2001:db8::/64",
                              "2001:db8:1::/48", "2001:db8::/32", "fe80::/10", "::/0"});
}

TEST(InterfaceIds, NamesParseBackAndSortNumerically) {
  // The accepted extremes sit right below refused ones, as with Fec 2^61 - 1 and 2^61.
  expectTexts<IntfId>(
      {"", "Ethernet0", "Ethernet3/1/2.4094", "Port-Channel10.1", "Management1/1", "Null0",
       "NexthopGroup4294967295", "DynamicTunnel63.17592186044415", "Fec2305843009213693951"},
      {"Ethernet", "7", "Serial1", "Ethernet01", "Ethernet1/", "Ethernet1/2/3/4", "Vlan1x",
       "DynamicTunnel3"},
      {"Ethernet1/1023", "Vlan99999999999", "NexthopGroup4294967296", "DynamicTunnel64.0",
       "Fec2305843009213693952"});
  expectAscending<IntfId>(
      {"", "Ethernet2", "Ethernet2.5", "Ethernet2/1", "Ethernet10", "Vlan1", "Fec0"});
}

TEST(InterfaceIds, CarryOtherIdsWithoutLossOrConfusion) {
  using Kyto::Fib::FecId;
  using Tunnel::TunnelTable::TunnelId;
  const FecId fec((U64{1} << 61) - 1);
  const TunnelId tunnel((U64{1} << 50) - 1);
  EXPECT_EQ(FecIdIntfId::intfIdToFecId(FecIdIntfId::fecIdToIntfId(fec)), fec);
  EXPECT_EQ(DynamicTunnelIntfId::tunnelId(DynamicTunnelIntfId::tunnelIdToIntfId(tunnel)), tunnel);
  // An interface id made from a tunnel must not read as a FEC, even with all 50 tunnel bits set.
  EXPECT_FALSE(FecIdIntfId::intfIdToFecId(DynamicTunnelIntfId::tunnelIdToIntfId(tunnel)));
  EXPECT_EQ(NexthopGroupIntfId::nexthopGroupId(IntfId("Ethernet1")), 0U);
  EXPECT_THROW(FecId(U64{1} << 61), Fenwa::RangeException);
  EXPECT_THROW(TunnelId(U64{1} << 50), Fenwa::RangeException);
}

TEST(Labels, RoundTripWithinTheirRange) {
  // 4294967299 is 2^32 + 3 and would pass as label 3 if it wrapped.
  expectTexts<MplsLabel>({"0", "1048576", "8388608"}, {"", "-1"}, {"8388609", "4294967299"});
  expectTexts<UnboundedMplsLabelOperation>({"unknown", "push 16001 3"}, {"push 1 ", "push x"},
                                           {"shove 1"});
}

TEST(Labels, OfACarryingTunnelGoOnTop) {
  UnboundedMplsLabelOperation operation("push 100 200");
  operation.smush(UnboundedMplsLabelOperation("push 7"));
  EXPECT_EQ(operation.stringValue(), "push 7 100 200");
  // Index 0 is the bottom of the stack, the last label in the text.
  EXPECT_EQ(operation.labelStack(MplsStackEntryIndex(0)), MplsLabel(200));
}

TEST(RouteDistinguishers, FitTheirTwoFieldsIntoSixBytes) {
  // The six bytes split either as two and four or as four and two: 65535 leaves room for a 32-bit
  // second number, while 65536 or an address leaves only 16 bits.
  expectTexts<RouteDistinguisher>({"0:0", "65535:4294967295", "65536:65535", "192.0.2.1:7"},
                                  {"", "1", "1:", "1.2:3"},
                                  {"65536:65536", "192.0.2.1:65536", "4294967296:1"});
  // The address form and the number form stay distinct even when their numbers are equal.
  EXPECT_NE(RouteDistinguisher("0.0.0.1:1"), RouteDistinguisher("1:1"));
}

}  // namespace
}  // namespace Lanx
