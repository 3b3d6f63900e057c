/*
 * Turns one sequence of calls into text or JSON in a print buffer. Opening a container checks for
 * an interrupt, writes the bracket and returns a scope that holds the member function to close it.
 * `finish` comes last, once the scopes have ended, as it closes the outermost object and flushes.
 */
#include "platform/cliprint/Renderer.h"

#include "platform/base/Assert.h"

namespace cliprint {

RendererV2::Scope& RendererV2::Scope::operator=(Scope&& other) noexcept {
  Fenwa::assertThat(!end_, "an open scope is closed before it is replaced");
  end_ = std::exchange(other.end_, nullptr);
  renderer_ = other.renderer_;
  return *this;
}

RendererV2::RendererV2(OutputFormat format, CliPrintBuffer& buffer)
    : format_(format), buffer_(buffer), json_(buffer) {
  if (!isText() && !isJson()) Fenwa::assertionFailed("0");
  if (isJson()) json_.startObject();
}

void RendererV2::finish() {
  throwIfInterrupted();
  if (isJson()) {
    json_.endObject();
    buffer_.append('\n');
  }
  ioflush();
}

void RendererV2::add(std::string_view frill, std::string_view name, std::string_view value) {
  addFrills("{}", frill);
  addAttributes("{}", attr(name, value));
}

RendererV2::Scope RendererV2::textOnly() {
  // A depth rather than a flag, so that when an inner stretch ends the outer one still keeps JSON
  // silent.
  ++textOnlyDepth_;
  return {*this, &RendererV2::endTextOnly};
}

RendererV2::Scope RendererV2::openDict(std::optional<std::string_view> name) {
  checkpoint();
  if (name) json_.name(*name);
  json_.startObject();
  return {*this, &RendererV2::endJsonDict};
}

RendererV2::Scope RendererV2::openList(std::string_view name) {
  checkpoint();
  json_.name(name);
  json_.startArray();
  return {*this, &RendererV2::endJsonList};
}

// A container that an exception leaves stays open: what it holds is not all there was.
void RendererV2::endJsonDict() {
  // Compared with the count at construction, not with 0: a renderer built during unwinding, at a
  // count of 1, still closes its containers.
  if (std::uncaught_exceptions() == exceptionsAtStart_) json_.endObject();
}

void RendererV2::endJsonList() {
  if (std::uncaught_exceptions() == exceptionsAtStart_) json_.endArray();
}

}  // namespace cliprint
