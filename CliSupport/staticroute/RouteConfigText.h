#pragma once

// The words of a static route's configuration line that follow its prefix. Every text here begins
// with a blank.

#include "CliSupport/staticroute/RoutingConsts.h"
#include "platform/routing/RouteList.h"

namespace Routing::Bgp {

// Appends a well-known community's name, or else "high:low".
void saveCommunity(Fenwa::String& text, U32 community);

}  // namespace Routing::Bgp

namespace Rix {

// A line break in a name would start another command, so no control character is ever saved.
inline bool isControlCharacter(char c) {
  return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

struct SaveOptions {
  const RoutingConsts& defaults;
  bool saveAll = false;  // write the preference and the tag even where they are the defaults
  const ConfigTag::ConfigTagIdState* commandTags = nullptr;  // required once a via line needs one
};

// The text of a route that is saved as one line; empty for a route that has a line for each via.
Fenwa::String wholeRouteText(const Routing::Route& route, const SaveOptions& options);

Fenwa::String viaText(const Routing::Route& route, const Routing::Via& via,
                      const SaveOptions& options);

// Appends " community" and the communities, if there are any.
void saveRouteAttributes(Fenwa::String& text, const Routing::RouteAttributes& attributes);

}  // namespace Rix
