#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"
#include "platform/cliprint/Renderer.h"

namespace demo {

// The command line is wrong. Nothing has been printed yet.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a command, consumed from the left. What does not fit raises `UsageError`.
class Words {
public:
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}
  // Splits at blanks.
  explicit Words(std::string_view line);

  bool atEnd() const { return next_ == words_.size(); }
  void expectEnd() const;

  // Consumes `keywords`, one or several, if they come next.
  bool accept(std::string_view keywords);

  // Consumes one word as a `T`; `what` names it in errors.
  template <class T = std::string>
  T take(std::string_view what) {
    const std::string& word = takeWord(what);
    try {
      return Kel::fromText<T>(word);
    } catch (const Fenwa::Exception& error) {
      throw UsageError(fmt::format("bad {} {:?}: {}", what, word, error.what()));
    }
  }

  // The next word, not consumed; empty at the end.
  std::string_view peek() const { return atEnd() ? std::string_view() : words_[next_]; }

private:
  const std::string& takeWord(std::string_view what);

  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

class Router;

// What a command works on, and where its output goes.
struct Context {
  const Router* router = nullptr;
  U32 fd = 1;
  cliprint::OutputFormat format = cliprint::OutputFormat::text;

  // The format as the library's operations take it.
  U32 fmt() const { return Kel::enumValue(format); }

  // Prints what the library leaves to the CLI to render.
  void render(const std::function<void(cliprint::RendererV2&)>& print) const;
};

// Consumes "vrf NAME" if it comes next. Returns the name of a VRF that exists.
std::string takeVrf(const Context& context, Words& arguments);

struct Command {
  std::string_view keywords;
  std::string_view arguments;          // for the help text
  std::vector<std::string_view> tour;  // the arguments to run it with when no command is given

  // Reads all of its arguments before it prints. Returns false for exit status 1.
  bool (*run)(const Context&, Words& arguments);
};

}  // namespace demo
