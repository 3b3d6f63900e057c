/*
 * Packs chip numbers into 64-bit words and lists them back in ascending order, so "3,0,3" comes
 * out as "0,3".
 */
#include "platform/base/ChipSet.h"

#include <vector>

#include "platform/base/Text.h"

namespace Ubo {

ChipSet::ChipSet(std::string_view text) {
  // Empty text is the empty set; past this point a number is expected before each comma and after
  // the last one.
  if (text.empty()) return;
  for (std::size_t comma = text.find(','); comma != text.npos; comma = text.find(',')) {
    add(Kel::parseNumber<unsigned>(text.substr(0, comma)));
    text.remove_prefix(comma + 1);
  }
  add(Kel::parseNumber<unsigned>(text));
}

void ChipSet::add(unsigned chip) {
  if (chip >= maxChips) throw Fenwa::RangeException("Ubo::ChipSet::chip >= maxChips not allowed");
  // Chip 70 becomes bit 6 of word 1.
  words_[chip / wordBits] |= U64{1} << chip % wordBits;
}

Fenwa::String ChipSet::stringValue() const {
  std::vector<unsigned> chips;
  for (unsigned chip = 0; chip < maxChips; ++chip) {
    if ((words_[chip / wordBits] >> chip % wordBits & 1) != 0) chips.push_back(chip);
  }
  return fmt::to_string(fmt::join(chips, ","));
}

}  // namespace Ubo
