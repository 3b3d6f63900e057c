#include "example/commands/Command.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "example/router/Router.h"

namespace demo {

Words::Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  words_.assign(std::istream_iterator<std::string>(stream), {});
}

void Words::expectEnd() const {
  if (!atEnd()) throw UsageError(fmt::format("unexpected {:?}", peek()));
}

bool Words::accept(std::string_view keywords) {
  const std::vector<std::string> wanted = Words(keywords).words_;
  const auto rest = std::span(words_).subspan(next_);
  if (std::ranges::mismatch(wanted, rest).in1 != wanted.end()) return false;
  next_ += wanted.size();
  return true;
}

const std::string& Words::takeWord(std::string_view what) {
  if (atEnd()) throw UsageError(fmt::format("missing {}", what));
  return words_[next_++];
}

void Context::render(const std::function<void(cliprint::RendererV2&)>& print) const {
  cliprint::CliPrintBuffer buffer(static_cast<int>(fd));
  cliprint::RendererV2 renderer(format, buffer);
  print(renderer);
  renderer.finish();
}

std::string takeVrf(const Context& context, Words& arguments) {
  std::string name = arguments.accept("vrf") ? arguments.take("VRF name") : "default";
  if (!context.router->findVrf(name)) throw UsageError(fmt::format("unknown VRF {:?}", name));
  return name;
}

}  // namespace demo
