#include "platform/registry/Binding.h"

namespace Fenwa::Impl {

void CallSite::checkCount(std::size_t wanted, std::size_t given) const {
  if (wanted == given) return;
  throw RegistryException(fmt::format("{}: takes {} arguments, got {}", name, wanted, given));
}

void CallSite::rethrowFor(std::size_t position) const {
  if (position >= parameters.size()) rethrowWithContext(name);
  rethrowWithContext(fmt::format("{}({})", name, parameters[position]));
}

AttributeData::Function acceptingMembership(CallSite site, AttributeData::Function addMember) {
  return [site = std::move(site), addMember = std::move(addMember)](void* self,
                                                                    const Arguments& arguments) {
    if (arguments.size() != 2) return addMember(self, arguments);
    if (!convertArgument<bool>(site, arguments, 1)) {
      throw RegistryException(site.name + ": a member of a set cannot be set to false");
    }
    return addMember(self, {arguments[0]});
  };
}

}  // namespace Fenwa::Impl
