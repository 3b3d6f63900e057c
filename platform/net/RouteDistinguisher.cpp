#include "platform/net/RouteDistinguisher.h"

#include <utility>

#include "platform/net/IpAddr.h"

namespace Lanx {

RouteDistinguisher::RouteDistinguisher(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == text.npos) Kel::throwParseException(text, "a route distinguisher");
  const std::string_view administrator = text.substr(0, colon);
  const std::string_view number = text.substr(colon + 1);

  administratorIsAddress_ = administrator.find('.') != text.npos;
  administrator_ = administratorIsAddress_ ? IpAddr(administrator).value()
                                           : Kel::parseNumber<U32>(administrator);
  // The two fields share six bytes.
  const bool shortAdministrator = !administratorIsAddress_ && std::in_range<U16>(administrator_);
  assignedNumber_ =
      shortAdministrator ? Kel::parseNumber<U32>(number) : Kel::parseNumber<U16>(number);
}

Fenwa::String RouteDistinguisher::stringValue() const {
  return (administratorIsAddress_ ? IpAddr(administrator_).stringValue()
                                  : std::to_string(administrator_)) +
         ":" + std::to_string(assignedNumber_);
}

}  // namespace Lanx
