#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "platform/base/Bounded.h"

namespace Lanx {

struct MplsLabelLimits {
  using Rep = U32;
  static constexpr std::string_view typeName = "Lanx::MplsLabel";
  static constexpr U64 noLabel = 1 << 20, luWithdraw = 1 << 23;
  static constexpr U64 min = 0, max = luWithdraw, initial = noLabel;
  static constexpr const char* message =
      "Lanx::MplsLabel::value < Lanx::MplsLabel::min or > Lanx::MplsLabel::luWithdraw not allowed";
};

// The default value is no label, and is false.
class MplsLabel : public Kel::Bounded<MplsLabelLimits> {
public:
  using Bounded::Bounded;

  // The number, or the name of a null label: "imp-null(3)".
  Fenwa::String prettyString() const;
};

enum class MplsLabelAction : U8 { none = 0, push, pop, swap, forward, unknown = 15 };

using Kel::stringValue;

struct MplsLabelAndAction {
  MplsLabel label;
  MplsLabelAction action = MplsLabelAction::none;

  bool operator==(const MplsLabelAndAction&) const = default;
};

struct MplsStackEntryIndexLimits {
  using Rep = U8;
  static constexpr std::string_view typeName = "Lanx::MplsStackEntryIndex";
  static constexpr U64 nullValue = 13;
  static constexpr U64 min = 0, max = nullValue, initial = 0;
  static constexpr const char* message =
      "Lanx::MplsStackEntryIndex::value < Lanx::MplsStackEntryIndex::min or > "
      "Lanx::MplsStackEntryIndex::nullValue not allowed";
};

// A position in a label stack, counted from the bottom.
using MplsStackEntryIndex = Kel::Bounded<MplsStackEntryIndexLimits>;

// An action and a label stack of any depth. The default value is no operation. Its text is the
// action and the labels, "push 16001 24005".
class UnboundedMplsLabelOperation {
public:
  UnboundedMplsLabelOperation() = default;
  UnboundedMplsLabelOperation(MplsLabelAction action, std::vector<MplsLabel> topFirst)
      : action_(action), labels_(std::move(topFirst)) {}
  explicit UnboundedMplsLabelOperation(std::string_view text);

  MplsLabelAction action() const { return action_; }
  // The top of the stack comes first.
  const std::vector<MplsLabel>& labels() const { return labels_; }
  U32 stackSize() const { return static_cast<U32>(labels_.size()); }
  MplsLabel labelStack(MplsStackEntryIndex index) const;

  // Adds what the tunnel that carries this one does: its labels go on top.
  void smush(const UnboundedMplsLabelOperation& carrier);

  Fenwa::String stringValue() const;
  auto operator<=>(const UnboundedMplsLabelOperation&) const = default;

private:
  MplsLabelAction action_ = MplsLabelAction::unknown;
  std::vector<MplsLabel> labels_;
};

}  // namespace Lanx
