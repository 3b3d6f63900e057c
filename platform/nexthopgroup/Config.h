#pragma once

// Nexthop groups as they are configured.

#include <limits>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/IntfId.h"
#include "platform/net/IpAddr.h"
#include "platform/net/Mpls.h"
#include "platform/nexthopgroup/ConnectivityMonitor.h"
#include "platform/nexthopgroup/GroupType.h"

namespace Lanx {

enum class GreKeyType : U8 { noKey = 0, ingressIntf = 1 };

struct SbfdEchoSessionKey {
  U32 discriminator = 0;

  bool operator==(const SbfdEchoSessionKey&) const = default;
};

}  // namespace Lanx

namespace Routing::NexthopGroup {

using NexthopGroupEntryIndex = U16;

// Whether the entries that lead to one destination may use one hardware counter.
enum class EntryCounterType : U8 { shared = 0, unshared = 1 };

// The default value is no TOS.
struct TosValue {
  U16 value = std::numeric_limits<U16>::max();

  bool valid() const { return value <= std::numeric_limits<U8>::max(); }
};

struct DestIpIntf {
  Lanx::IpGenAddr destIp;
  Lanx::IntfId intfId;
  Fenwa::String nextLevelName;
};

struct EntryConfig {
  Lanx::IpGenAddr destIp;
  Lanx::IntfId intfId;
  Fenwa::String nextLevelName;
  Lanx::UnboundedMplsLabelOperation labelOperation;
  Lanx::IpGenAddr sourceIp;
  ConnectivityMonitor::HostNameVrfKey connectivityCheck;
  Lanx::SbfdEchoSessionKey sbfdEchoSession;

  bool isEq(const EntryConfig& other) const { return *this == other; }
  bool operator==(const EntryConfig&) const = default;
};

// Walks the configured entries of a group, those that differ from the default, by ascending index.
template <class Group, class Entry>
class NexthopGroupEntryIteratorConst {
public:
  NexthopGroupEntryIteratorConst(const Group& group, NexthopGroupEntryIndex from)
      : group_(&group), index_(from) {
    advance();
  }

  NexthopGroupEntryIndex index() const { return index_; }

  Entry operator*() const {
    Entry entry = group_->entry(index_);
    Fenwa::assertThat(!entry.isEq({}), "iter_");
    return entry;
  }

  NexthopGroupEntryIteratorConst& operator++() {
    ++index_;
    advance();
    return *this;
  }

  // Stops on the first configured entry at or after the current one, or at the end.
  void advance() {
    while (index_ < group_->endIndex() && group_->entry(index_).isEq({})) ++index_;
  }

  bool operator==(const NexthopGroupEntryIteratorConst&) const = default;

private:
  const Group* group_;
  NexthopGroupEntryIndex index_;
};

struct NexthopGroupConfigEntry : Fenwa::Node {
  using Iterator = NexthopGroupEntryIteratorConst<NexthopGroupConfigEntry, EntryConfig>;

  Fenwa::String name;
  NexthopGroupType type = NexthopGroupType::invalid;
  U32 size = 0;  // 0 lets the size follow the entries
  U16 ttl = 64;
  TosValue tos;
  Fenwa::String dscpToDscpMap;
  Lanx::GreKeyType greKeyType = Lanx::GreKeyType::noKey;
  Lanx::AddressFamily family = Lanx::AddressFamily::ipunknown;
  Lanx::IpGenAddr sourceIp;
  Lanx::IntfId sourceIntf;
  EntryCounterType entryCounterType = EntryCounterType::shared;
  bool persistentCounters = false;
  bool perEntryBackups = false;
  bool hierarchicalFecsEnabled = false;

  // The entries, column by column. A column is only as long as it needs to be.
  std::vector<DestIpIntf> destination;
  std::vector<Lanx::UnboundedMplsLabelOperation> labelOperation;
  std::vector<Lanx::IpGenAddr> entrySourceIp;
  std::vector<ConnectivityMonitor::HostNameVrfKey> connectivityCheck;
  std::vector<Lanx::SbfdEchoSessionKey> sbfdEchoSession;

  Kel::OrderedMap<NexthopGroupEntryIndex, EntryConfig> backupEntry;

  bool autoSize() const { return size == 0; }

  // One row of the columns; a column that is too short gives its default value.
  EntryConfig entry(NexthopGroupEntryIndex index) const;

  // The length of the destination column.
  NexthopGroupEntryIndex endIndex() const;
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, endIndex()}; }

  // The family of the tunnel addresses: the stored one, else that of the first destination, else
  // that of the source. A zero address tells nothing, so there may be none.
  Lanx::AddressFamily srcAndDestIpFamily() const;
};

struct Config : Fenwa::Node {
  Kel::OrderedMap<Fenwa::String, Fenwa::Ptr<const NexthopGroupConfigEntry>> nexthopGroup;
};

}  // namespace Routing::NexthopGroup

namespace Rix {

// How many entries, or backup entries, a group has in hardware that holds at most `maxSize`. Where
// no size is configured, as for backups, they reach up to the last configured one.
U32 getNhgSize(const Routing::NexthopGroup::NexthopGroupConfigEntry& group, U32 maxSize,
               bool backup);

}  // namespace Rix
