#pragma once

#include <optional>
#include <string_view>

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/staticroute/RoutingConsts.h"
#include "platform/routing/Interface.h"
#include "platform/routing/RouteList.h"

namespace Rix {

// Prints static routes, which must come in key order: JSON groups them by prefix and preference.
class StaticRoutePrinter {
public:
  struct Options {
    const RoutingConsts& defaults;
    const ConfigTag::ConfigTagIdState* commandTags = nullptr;
    const Interface::AllIntfConfigDir* interfaces = nullptr;
    // A key then has a list of routes, one for each source; otherwise it has a single route.
    bool showsSources = false;
  };

  StaticRoutePrinter(RendererV2& out, const Options& options) : out_(out), options_(options) {}

  void print(const Routing::Route& route, std::string_view source = {});

  // Ends the text with an empty line, if there were routes.
  void finish();

private:
  void enterGroupOf(const Routing::RouteKey& key);
  void renderPreferenceEntryPerPrefix(const Routing::Route& route);
  void renderTags(const Routing::Route& route);
  void renderNexthopGroup(const Routing::Route& route);
  void renderDrop(const Routing::Route& route);
  void renderSortedVias(const Routing::Route& route);
  void renderVxlanVia(const Routing::Via& via);
  void renderIpVia(const Routing::Route& route, const Routing::Via& via, U32 weight);
  void renderDescription(Lanx::IntfId intf);

  RendererV2& out_;
  const Options options_;
  std::optional<Routing::RouteKey> previousKey_;

  // The JSON containers around the previous route, outermost first.
  RendererV2::Scope prefix_;
  RendererV2::Scope preferences_;
  RendererV2::Scope preference_;
  RendererV2::Scope sources_;
};

}  // namespace Rix
