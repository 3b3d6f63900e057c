#include "platform/net/Mpls.h"

namespace Lanx {

Fenwa::String MplsLabel::prettyString() const {
  constexpr U32 explicitNullIpv4 = 0, explicitNullIpv6 = 2, implicitNull = 3;
  switch (value()) {
    case explicitNullIpv4:
    case explicitNullIpv6:
      return "exp-null(" + stringValue() + ")";
    case implicitNull:
      return "imp-null(" + stringValue() + ")";
    default:
      return stringValue();
  }
}

UnboundedMplsLabelOperation::UnboundedMplsLabelOperation(std::string_view text) {
  std::size_t blank = text.find(' ');
  action_ = Kel::fromText<MplsLabelAction>(text.substr(0, blank));
  while (blank != text.npos) {
    text.remove_prefix(blank + 1);
    blank = text.find(' ');
    labels_.emplace_back(text.substr(0, blank));
  }
}

MplsLabel UnboundedMplsLabelOperation::labelStack(MplsStackEntryIndex index) const {
  if (index.value() >= stackSize())
    Kel::PodArrayImpl::throwRangeException(stackSize(), index.value());
  return labels_.rbegin()[index.value()];
}

void UnboundedMplsLabelOperation::smush(const UnboundedMplsLabelOperation& carrier) {
  if (labels_.empty() && carrier.action_ != MplsLabelAction::unknown) action_ = carrier.action_;
  labels_.insert(labels_.begin(), carrier.labels_.begin(), carrier.labels_.end());
}

Fenwa::String UnboundedMplsLabelOperation::stringValue() const {
  Fenwa::String text = Kel::stringValue(action_);
  for (const MplsLabel label : labels_) text += " " + label.stringValue();
  return text;
}

}  // namespace Lanx
