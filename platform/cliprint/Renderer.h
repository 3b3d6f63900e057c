#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/Text.h"
#include "platform/cliprint/AttrInfo.h"
#include "platform/cliprint/CliPrintBuffer.h"
#include "platform/cliprint/Interrupt.h"
#include "platform/cliprint/JsonWriter.h"
#include "platform/cliprint/TextFormat.h"

namespace cliprint {

enum class OutputFormat : U32 { text = 1, json = 2 };

// One sequence of calls that comes out as text or as one JSON object:
//
//   const auto route = out.startDictEntry(prefix);
//   out.addFrills("{}", prefix);
//   out.addAttributes(" [{}/{}]", attr("preference", preference), attr("metric", metric));
//
// Every operation that writes raises `SigIntException` once the user has interrupted, and
// `std::system_error` when the output cannot be delivered.
class RendererV2 {
public:
  // An open JSON container or a text-only stretch. It ends with the scope, or earlier by `close()`;
  // scopes end in the reverse order of their opening. One built by default is closed.
  class [[nodiscard]] Scope {
  public:
    Scope() = default;
    Scope(Scope&& other) noexcept
        : end_(std::exchange(other.end_, nullptr)), renderer_(other.renderer_) {}
    // Only a closed scope can take another's place: the other has been opened by then.
    Scope& operator=(Scope&& other) noexcept;
    ~Scope() { close(); }

    void close() {
      if (end_) (renderer_->*std::exchange(end_, nullptr))();
    }

  private:
    friend class RendererV2;
    using End = void (RendererV2::*)();
    Scope(RendererV2& renderer, End end) : end_(end), renderer_(&renderer) {}

    End end_ = nullptr;
    RendererV2* renderer_ = nullptr;
  };

  // Opens the outermost JSON object. A format that is neither is a broken invariant.
  RendererV2(OutputFormat format, CliPrintBuffer& buffer);

  // Closes the outermost object and delivers everything. Output that ends any other way stays open,
  // so that no reader takes it for complete.
  void finish();

  bool isText() const { return format_ == OutputFormat::text; }
  bool isJson() const { return format_ == OutputFormat::json; }

  // Text only. Returns the number of characters written.
  template <class... Args>
  std::size_t addFrills(const TextFormat<Args...>& format, const Args&... args) {
    if (!isText()) return 0;
    checkpoint();
    const std::size_t before = buffer_.used();
    format.write(buffer_, args...);
    return buffer_.used() - before;
  }

  // Text only: a new line that begins with `indent` blanks.
  void newLine(unsigned indent) {
    if (addFrills("\n") != 0) buffer_.append(indent, ' ');
  }

  // In text, `format` filled with the attributes; in JSON, each as a member of the open object, or
  // as an element of the open list if its name is empty. Returns the number of text characters.
  template <Attribute... Attrs>
  std::size_t addAttributes(
      const TextFormat<decltype(std::declval<const Attrs&>().text())...>& format,
      const Attrs&... attributes) {
    if (isText()) return addFrills(format, attributes.text()...);
    addJson(attributes...);
    return 0;
  }

  // JSON only.
  template <Attribute... Attrs>
  void addJson(const Attrs&... attributes) {
    if (!writesJson()) return;
    checkpoint();
    (writeMember(attributes.name, attributes.json()), ...);
  }

  // In text, `frill` and `value`; in JSON, the string member `name`.
  void add(std::string_view frill, std::string_view name, std::string_view value);

  unsigned fullness() const { return buffer_.fullness(); }
  void ioflush() { buffer_.flush(); }

  // Called between entries, so that a reader mostly receives whole ones.
  void flushIfFilling() {
    constexpr unsigned threshold = 66;
    if (fullness() > threshold) ioflush();
  }

  // The rest is JSON only.

  // An object or a list as the member `name`, and an object as the next element of the open list.
  Scope startJsonDict(std::string_view name) { return writesJson() ? openDict(name) : Scope(); }
  Scope startList(std::string_view name) { return writesJson() ? openList(name) : Scope(); }
  Scope startJsonListEntry() { return writesJson() ? openDict(std::nullopt) : Scope(); }

  // An object as the member named by the text of `key`, which may be a number.
  template <class Key>
  Scope startDictEntry(const Key& key) {
    if (!writesJson()) return {};
    return withKeyText(key, [&](std::string_view name) { return openDict(name); });
  }

  // The member named by the text of `key`, with the value of the next attribute written.
  template <class Key>
  Scope startSimpleDictEntry(const Key& key) {
    if (!writesJson()) return {};
    simpleKey_ = Kel::toText(key);
    return {*this, &RendererV2::endSimpleDictEntry};
  }

  // Nothing reaches JSON while this scope lasts: for lines that the JSON model has no place for.
  Scope textOnly();

private:
  template <class Key, class Use>
  static Scope withKeyText(const Key& key, Use use) {
    if constexpr (std::integral<Key>) {
      return use(Kel::toText(key));
    } else {
      return Kel::withText(key, use);
    }
  }

  template <class T>
  void writeMember(std::string_view name, const T& value) {
    if (simpleKey_) {
      json_.name(*std::exchange(simpleKey_, std::nullopt));
    } else if (!name.empty()) {
      json_.name(name);
    }
    if constexpr (std::same_as<T, bool>) {
      json_.boolean(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      json_.number(value);
    } else {
      Kel::withText(value, [&](std::string_view text) { json_.string(text); });
    }
  }

  bool writesJson() const { return isJson() && textOnlyDepth_ == 0; }

  // Where output is delivered and an interrupt is noticed.
  void checkpoint() {
    throwIfInterrupted();
    buffer_.flushIfFull();
  }

  Scope openDict(std::optional<std::string_view> name);
  Scope openList(std::string_view name);
  void endJsonDict();
  void endJsonList();
  void endSimpleDictEntry() { simpleKey_.reset(); }
  void endTextOnly() { --textOnlyDepth_; }

  const OutputFormat format_;
  CliPrintBuffer& buffer_;
  JsonWriter json_;
  const int exceptionsAtStart_ = std::uncaught_exceptions();
  unsigned textOnlyDepth_ = 0;
  std::optional<Fenwa::String> simpleKey_;
};

}  // namespace cliprint
