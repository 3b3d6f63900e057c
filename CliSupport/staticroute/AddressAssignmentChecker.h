#pragma once

// Within one VRF, two interfaces may have neither the same address nor overlapping subnets; only
// two management interfaces may share a subnet. A check reports the first conflict that it meets.

#include "CliSupport/staticroute/AddressQuery.h"

namespace Rix {

class AddressAssignmentChecker {
  KEL_VALUE(AddressAssignmentChecker);
  AddressAssignmentChecker() = default;

  AddressQueryResult check(const Fenwa::Ptr<const AddressQueryParams>& params) const;
};

class Address6AssignmentChecker {
  KEL_VALUE(Address6AssignmentChecker);
  Address6AssignmentChecker() = default;

  AddressQueryResult check(const Fenwa::Ptr<const Address6QueryParams>& params) const;
};

}  // namespace Rix
