/*
 * Describes a few sample types to the registry, then uses them purely by name: constructing,
 * reading, writing and calling through Value objects. Each describe() builds its type's
 * description once, and a namespace-level registration hands them all over before the tests look
 * anything up. The later tests cover error messages, enumerators and the text form of values.
 * Messages are compared as text, so renaming a sample type or attribute means changing the
 * expectations too.
 */
#include "platform/net/Mpls.h"
#include "platform/net/Prefix.h"
#include "platform/registry/Describe.h"
#include "platform/registry/Registry.h"
#include "tests/support/Process.h"

namespace Sample {

using Fenwa::Describe;
using Fenwa::Ptr;
using Fenwa::RangeException;
using Fenwa::RegistryException;
using Fenwa::TypeData;
using Fenwa::Value;
using test::raises;
using testing::ElementsAre;

// The gap between 1 and 4 leaves in-range numbers such as 2 that name no enumerator, which the
// enumerator test relies on.
enum class Duplex : U8 { half = 1, full = 4 };

class Hop {
  KEL_VALUE(Hop);
  Hop() = default;
  explicit Hop(Lanx::IpGenAddr address) : address_(address) {}
  KEL_INPUT(address, Lanx::IpGenAddr);
  KEL_STATE(label, Lanx::MplsLabel);
  KEL_STATE(note, Fenwa::String);
  // The third argument is the initial value, so a new Hop has full duplex until told otherwise.
  KEL_STATE(duplex, Duplex, Duplex::full);
};

class Path {
  KEL_VALUE(Path);
  Path() = default;
  KEL_LIST(hop, Hop);
};

class Device : public Fenwa::Node {
  KEL_ENTITY(Device);
  explicit Device(U8 slot) : slot_(slot) {}
  KEL_INPUT(slot, U8);
  KEL_COUNTER(resets, U32);
  // Returns the counter after the increase: from 5, reset(2) gives 7.
  U32 reset(U32 times) { return resetsInc(times); }
};

class Port : public Device {
  KEL_ENTITY(Port);
  Port(U8 slot, Ptr<const Device> peer) : Device(slot), peer_(std::move(peer)) {}
  // The peer is held as a pointer to const, which is what makes it read-only when reached through
  // the registry.
  KEL_INPUT(peer, Ptr<const Device>);
  KEL_MAP(hop, Kel::OrderedMap<Lanx::Prefix, Hop>);
  KEL_SET(vlan, Kel::OrderedSet<U16>);
  // The key comes from the device's own slot(), so callers insert only the device and a null one
  // has no key to offer.
  KEL_KEYED_MAP(member, &Device::slot, Kel::HashMap<U8, Ptr<Device>>);
};

const TypeData& Hop::describe() {
  // A function-local static is built on the first call and shared afterwards, so the references
  // handed out stay valid and the order of static initialisation across files does not matter.
  static const auto type = Describe<Hop>("Sample::Hop")
                               .input("address", &Hop::address_)
                               .state("label", &Hop::label_)
                               .state("note", &Hop::note_)
                               .state("duplex", &Hop::duplex_)
                               .constructor<Lanx::IpGenAddr>();
  return type;
}

const TypeData& Path::describe() {
  static const auto type = Describe<Path>("Sample::Path").list("hop", &Path::hop_).constructor<>();
  return type;
}

const TypeData& Device::describe() {
  static const auto type = Describe<Device>("Sample::Device")
                               .input("slot", &Device::slot_)
                               .state("resets", &Device::resets_)
                               .operation("reset", &Device::reset, "times")
                               .notConstructible();
  return type;
}

const TypeData& Port::describe() {
  static const auto type = Describe<Port>("Sample::Port")
                               .base<Device>()
                               .input("peer", &Port::peer_)
                               .collection("hop", &Port::hop_, &Port::hopIs)
                               .collection("vlan", &Port::vlan_, &Port::vlanIs)
                               .collection("member", &Port::member_, &Port::memberIs)
                               .constructor<U8, Ptr<const Device>>();
  return type;
}

namespace {

const Fenwa::ModuleRegistration registration("Sample", {&Hop::describe(), &Path::describe(),
                                                        &Device::describe(), &Port::describe(),
                                                        &Fenwa::describeEnum<Duplex>()});

struct Registry : testing::Test {
  // Built afresh for each test: slot 3, with a peer in slot 9, so a read that reaches the wrong
  // device shows.
  const Value port = Fenwa::construct("Sample::Port", {3, Device::DeviceIs(U8{9})});
};

TEST_F(Registry, ListsAttributesInOrderWithTheirTypes) {
  std::vector<std::string> listed;
  for (const auto& a : Fenwa::findType("Sample::Port").attributes) {
    listed.push_back(
        fmt::format("{} {} [{}] {}", Kel::stringValue(a.kind), a.name, a.keyType, a.valueType));
  }
  // Only Port's own attributes are listed, in the order describe() gives them; the inherited slot
  // and resets are absent. A set appears as a collection with bool values.
  EXPECT_THAT(
      listed,
      ElementsAre("constructor peer [] Sample::Device", "collection hop [Lanx::Prefix] Sample::Hop",
                  "collection vlan [U16] bool", "collection member [U8] Sample::Device"));
  // Constructor parameters do include the inherited slot, since a caller must supply it.
  EXPECT_THAT(port.type().constructorParameters, ElementsAre("slot", "peer"));
}

TEST_F(Registry, ReadsWritesAndCallsInheritedAttributes) {
  port.set("resets", 5);
  EXPECT_EQ(port.call("reset", {2}).as<U32>(), 7U);
  EXPECT_EQ(port.get("slot").as<int>(), 3);
  EXPECT_EQ(port.get("peer").get("slot").as<int>(), 9);
}

TEST_F(Registry, EditsMapsSetsAndLists) {
  const Value hop = Fenwa::construct("Sample::Hop", {"10.0.0.1"});
  hop.set("label", 16);
  port.insert("hop", {"10.0.0.0/8", hop});
  hop.set("label", 17);  // the map holds a copy
  EXPECT_EQ(port.keys("hop").at(0).as<Lanx::Prefix>(), Lanx::Prefix("10.0.0.0/8"));
  // Erasing returns the removed value, whose label is still 16 because the later change to 17
  // touched only the original.
  EXPECT_EQ(port.erase("hop", {"10.0.0.0/8"}).as<Hop>().label().value(), 16U);
  // A missing key yields a Hop that tests false; it does not raise.
  EXPECT_FALSE(port.get("hop", "10.0.0.0/8").as<Hop>());

  port.insert("vlan", {10});
  // A set member may be given alone or with true; false is refused, as the refusal test shows.
  port.insert("vlan", {20, true});
  EXPECT_TRUE(port.erase("vlan", {10}).as<bool>());
  EXPECT_TRUE(port.get("vlan", 20).as<bool>());
  port.clear("vlan");
  EXPECT_TRUE(port.keys("vlan").empty());

  const Value path = Fenwa::construct("Sample::Path");
  path.insert("hop", {0, hop});
  // The list has one element, so position 1 would append, but 2 would leave a gap.
  EXPECT_THROW(path.insert("hop", {2, hop}), RangeException);
  EXPECT_EQ(path.erase("hop", {0}).get("duplex").as<std::string>(), "full");
  EXPECT_THROW(path.erase("hop", {0}), RangeException);
}

TEST_F(Registry, RefusalsNameTheTypeAndTheAttribute) {
  // Each row pairs an attempt with the message it must raise. The prefix names the type that
  // declares the attribute, so writing resets through a Port reports Sample::Device.resets.
  const std::pair<std::function<void()>, const char*> refusals[] = {
      {[] { Fenwa::findType("Sample::Nope"); }, "Sample::Nope: no such type"},
      {[] { Fenwa::construct("Sample::Device", {1}); }, "Sample::Device cannot be constructed"},
      {[] { Fenwa::construct("Sample::Port", {1}); }, "Sample::Port: takes 2 arguments, got 1"},
      {[] {
         Fenwa::construct("Sample::Port", {1, Hop()});
       },
       "Sample::Port(peer): expected Sample::Device, got Sample::Hop"},
      {[] { Fenwa::construct("Sample::Hop", {"10.0.0"}); },
       "Sample::Hop(address): \"10.0.0\" is not"},
      {[&] { port.get("speed"); }, "Sample::Port.speed: no such attribute"},
      {[&] { port.get("hop"); }, "Sample::Port.hop: not a single value"},
      {[&] { port.call("slot"); }, "Sample::Port.slot: not an operation"},
      {[&] { port.insert("slot", {1}); }, "Sample::Port.slot: not a collection"},
      {[&] { port.set("slot", 1); }, "Sample::Port.slot: the attribute is read-only"},
      {[&] { port.set("resets", true); }, "Sample::Device.resets: expected U32, got a bool"},
      {[&] { port.call("reset", {1.5}); },
       "Sample::Device.reset(times): expected U32, got a double"},
      {[&] { port.get("peer").call("reset", {1}); },
       "Sample::Device.reset: the object is read-only"},
      {[&] { port.insert("member", {port.get("peer")}); },
       "Sample::Port.member: expected Sample::Device, got a read-only"},
      {[&] {
         port.insert("vlan", {10, false});
       },
       "Sample::Port.vlan: a member of a set cannot be set to false"},
      {[] { Value().get("slot"); }, "got null"},
  };
  for (const auto& [attempt, message] : refusals)
    EXPECT_THAT(attempt, raises<RegistryException>(message));

  EXPECT_THAT(
      [] {
        // 256 is an integer but one more than a U8 holds, so this is a range failure and not a
        // type failure.
        Fenwa::construct("Sample::Port", {256, nullptr});
      },
      raises<RangeException>("Sample::Port(slot): 256"));
  EXPECT_THAT([&] { port.set("resets", -1); }, raises<RangeException>("Sample::Device.resets: -1"));
  EXPECT_THAT([&] { port.insert("member", {nullptr}); },
              raises<Fenwa::NullArgumentException>("member"));
}

TEST_F(Registry, KnowsEnumeratorsByNameAndNumber) {
  EXPECT_EQ(Fenwa::findType("Sample::Duplex").parseEnumerator("full"), 4U);
  EXPECT_THROW(Fenwa::findType("Sample::Duplex").parseEnumerator("third"), RegistryException);
  EXPECT_EQ(Value("half").as<Duplex>(), Duplex::half);
  EXPECT_EQ(Value(4).as<Duplex>(), Duplex::full);
  // 2 fits the underlying U8 but matches no enumerator.
  EXPECT_THROW(Value(2).as<Duplex>(), RangeException);
  // 260 is 256 + 4; cut to eight bits it would pass as full.
  EXPECT_THROW(Value(260).as<Duplex>(), RangeException);
  // Printing is more lenient than conversion: an unknown number comes out as digits.
  EXPECT_EQ(Kel::stringValue(Duplex{2}), "2");
}

Hop parseHop(std::string_view text) {
  // The range needs a name because it is passed on as an lvalue; it views the text, which the
  // caller keeps alive for the call.
  Kel::CharRange range(text);
  return Hop(range);
}

TEST(TextForm, RoundTripsAnyText) {
  Hop hop(Lanx::IpGenAddr("fe80::1"));
  // The note holds the characters that delimit the text form, so it reads back correctly only if
  // quoting and escaping agree in both directions.
  hop.noteIs(R"x(a, "b" \ (c))x");
  EXPECT_EQ(
      hop.textForm(),
      R"x(Sample::Hop(address=fe80::1, label=1048576, note="a, \"b\" \\ (c)", duplex=full))x");
  EXPECT_EQ(parseHop(hop.textForm()), hop);
  EXPECT_EQ(parseHop(Hop().textForm()), Hop());
}

TEST(TextForm, NamesTheAttributeThatCannotBeRead) {
  // The label is above the type's limit, and the error must name the attribute as well as the
  // limit.
  EXPECT_THAT([] { parseHop("Sample::Hop(address=::, label=9999999, note=a, duplex=full)"); },
              raises<RangeException>("Sample::Hop.label: Lanx::MplsLabel::value <"));
  EXPECT_THAT([] { parseHop("Sample::Hop(address=::, label=1, note=\"open"); },
              raises<Fenwa::Exception>("Sample::Hop.note"));
  EXPECT_THROW(parseHop("Sample::Path()"), Fenwa::ParseException);
}

TEST(TextForm, DoesNotExistForAValueWithCollections) {
  Kel::CharRange text("");
  // This ends the process instead of throwing, so it needs a death test.
  EXPECT_DEATH(Path{text}, "\"No String constructor for Path - has collection\" == nullptr");
}

}  // namespace
}  // namespace Sample
