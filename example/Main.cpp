// rix-demo stands in for the CLI: it opens the library and turns a command into calls by name.

#include <dlfcn.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <mutex>

#include "example/commands/Command.h"
#include "example/commands/NexthopGroupCommands.h"
#include "example/commands/RouteCommands.h"
#include "example/commands/StaticRouteCommands.h"
#include "example/commands/SummaryCommands.h"
#include "example/router/PrefixTable.h"
#include "example/sample/SampleRouter.h"
#include "platform/base/Lock.h"
#include "platform/registry/Registry.h"

namespace demo {
namespace {

enum ExitStatus { success = 0, failure = 1, badUsage = 2, interruptedByUser = 128 + SIGINT };

bool showModules(const Context& context, Words& arguments) {
  using cliprint::attr;
  arguments.expectEnd();
  context.render([](cliprint::RendererV2& out) {
    const auto modules = out.startList("modules");
    for (const Fenwa::ModuleInspectData& module : Fenwa::loadedModules()) {
      const auto entry = out.startJsonListEntry();
      out.addAttributes("{:<40}{:>3} types\n", attr("name", module.name),
                        attr("types", module.types.size()));
    }
  });
  return true;
}

std::vector<Command> allCommands() {
  const std::vector<Command> modules{{"show modules", "", {""}, showModules}};
  const std::vector<Command> groups[] = {routeCommands(), summaryCommands(), nexthopGroupCommands(),
                                         staticRouteCommands(), modules};
  std::vector<Command> commands;
  for (const auto& group : groups) commands.insert(commands.end(), group.begin(), group.end());
  return commands;
}

void printText(std::string_view text) {
  Context().render([&](cliprint::RendererV2& out) { out.addFrills("{}", text); });
}

std::string commandLine(const Command& command, std::string_view arguments) {
  return fmt::format("{}{}{}", command.keywords, arguments.empty() ? "" : " ", arguments);
}

void printHelp() {
  std::string help =
      "Usage: rix-demo [--json] [[--prefixes FILE] COMMAND]\n"
      "Runs COMMAND, or else a tour of all commands, on a built-in sample router.\n"
      "With --prefixes the router has instead a BGP route for each line of FILE.\n\n"
      "Commands:\n";
  for (const Command& command : allCommands())
    help += "  " + commandLine(command, command.arguments) + "\n";
  printText(help);
}

void loadLibrary() {
  if (!dlopen("libRixCliSupport.so", RTLD_NOW)) throw std::runtime_error(dlerror());
}

void forwardCtrlCToRenderer() {
  std::signal(SIGINT, [](int) { cliprint::setInterrupted(); });
}

// Runs the command with the most keywords that `words` begins with.
bool runCommand(const Context& context, Words& words) {
  std::vector<Command> commands = allCommands();
  std::ranges::sort(commands, std::greater(), [](const Command& c) { return c.keywords.size(); });
  for (const Command& command : commands) {
    if (words.accept(command.keywords)) return command.run(context, words);
  }
  throw UsageError("unknown command; try --help");
}

// A refusal is part of the tour, so it does not end it.
void runTour(const Context& context) {
  for (const Command& command : allCommands()) {
    for (const std::string_view arguments : command.tour) {
      printText(fmt::format("=== {} ===\n", commandLine(command, arguments)));
      Words words(arguments);
      command.run(context, words);
      printText("\n");
    }
  }
}

bool run(Words words) {
  Context context;
  std::optional<std::string> prefixFile;
  while (words.peek().starts_with("--")) {
    if (words.accept("--help")) {
      printHelp();
      return true;
    }
    if (words.accept("--prefixes")) {
      prefixFile = words.take("file name");
    } else if (words.accept("--json")) {
      context.format = cliprint::OutputFormat::json;
    } else {
      words.expectEnd();
    }
  }

  if (prefixFile && words.atEnd()) throw UsageError("--prefixes needs a command; try --help");

  loadLibrary();
  const std::lock_guard activity(Kel::activityLock());
  const Router router =
      prefixFile ? prefixTableRouter(readPrefixFile(*prefixFile)) : sampleRouter();
  context.router = &router;
  if (!words.atEnd()) return runCommand(context, words);
  runTour(context);
  return true;
}

ExitStatus report(const std::exception& error, ExitStatus status) {
  std::fprintf(stderr, "rix-demo: %s\n", error.what());
  return status;
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
  using namespace demo;
  forwardCtrlCToRenderer();
  try {
    const bool succeeded = run(Words(std::vector<std::string>(argv + 1, argv + argc)));
    cliprint::throwIfInterrupted();
    return succeeded ? success : failure;
  } catch (const cliprint::SigIntException&) {
    return interruptedByUser;
  } catch (const UsageError& error) {
    return report(error, badUsage);
  } catch (const std::exception& error) {
    return report(error, failure);
  }
}
