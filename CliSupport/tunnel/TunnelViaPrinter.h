#pragma once

#include "CliSupport/tunnel/TunnelPrinting.h"
#include "platform/tunnel/CachedTunVia.h"

namespace Rix {

class PolicyInfoSet;

// One of the two records of a tunnel via. The references point into a FEC's display maps, whose
// tunnels are all resolved before the first is printed, and are not resolved again meanwhile.
struct TunnelVias {
  const Tunnel::CliSupport::CachedTunVia& record;
  // If there are any, they are printed instead of the record's vias. Empty for a backup record.
  const PolicyInfoSet& policies;
  bool isBackup = false;
  Lanx::IpGenPrefix prefix;
  // Of the via line that these stand under.
  unsigned indent = 0;
  // Of both records together, so that a loop shows either both or neither.
  std::size_t viaCount = 0;
};

// Print a tunnel's next hops, each on a new line, in the IPv4 or the IPv6 layout. In JSON they are
// the list "vias" or "tunViaBackupVias" of the open object, even if it is empty. `nesting` is that
// of the via line.
void printFormatTunVia4(const TunnelPrinting& printing, const TunnelVias& vias,
                        const Nesting& nesting);
void printFormatTunVia6(const TunnelPrinting& printing, const TunnelVias& vias,
                        const Nesting& nesting);

}  // namespace Rix
