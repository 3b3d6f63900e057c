#include "CliSupport/render/LoopMarking.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CliSupport/render/ViaResolution.h"
#include "CliSupport/tunnel/Nesting.h"

namespace Rix {
namespace {

// The chains multiply with every level, so a FEC is passed over wherever that can cost no mark.
// Each walk either is the FEC's first at its depth or sets a mark, which bounds their number.
class LoopMarking {
public:
  // Only the marks found before this line of a print and those of this walk count, so that a walk
  // that a later print takes again finds what the first print found here.
  explicit LoopMarking(const RouteSorterCommon& sorter)
      : sorter_(sorter), line_(sorter.routeLinesBegun()) {}

  void walk(CachedFec& fec) {
    chain_.push_back(&fec);
    for (const CachedVia& via : fec.via()) {
      CachedFec* child = childOf(via);
      if (!child) continue;
      if (isWorthWalking(*child)) walk(*child);
      if (marksItsParent(*child)) {
        fec.markLooping(line_);
        marked_.insert(fec.fecId());
      }
    }
    chain_.pop_back();
    std::size_t& least = finishedAtDepth_.try_emplace(fec.fecId(), chain_.size()).first->second;
    least = std::min(least, chain_.size());
  }

private:
  // Null for a via at which resolution ends.
  CachedFec* childOf(const CachedVia& via) const {
    CachedFec* child = sorter_.nextLevelFec(via);
    return viaIntoVrf(via, child) ? nullptr : child;
  }

  bool marksItsParent(const CachedFec& child) const {
    return isMarked(child) || std::ranges::find(chain_, &child) != chain_.end();
  }

  bool isMarked(const CachedFec& fec) const {
    return fec.isLoopingBefore(line_) || marked_.contains(fec.fecId());
  }

  // A walk that started no lower has found the loops that lie wholly below the FEC. What it cannot
  // have known is the present chain, and the marks that were set since.
  bool isWorthWalking(const CachedFec& fec) const {
    if (chain_.size() >= maxNestingDepth) return false;
    const std::size_t* finished = Kel::find(finishedAtDepth_, fec.fecId());
    return !finished || *finished > chain_.size() || reachesMissingMark(fec);
  }

  // Breadth first, which meets each FEC at its least depth.
  bool reachesMissingMark(const CachedFec& start) const {
    Kel::HashSet<FecId> seen{start.fecId()};
    std::vector<const CachedFec*> level{&start};
    for (std::size_t depth = chain_.size(); depth < maxNestingDepth; ++depth) {
      for (const CachedFec* fec : std::exchange(level, {})) {
        for (const CachedVia& via : fec->via()) {
          const CachedFec* child = childOf(via);
          if (!child) continue;
          if (!isMarked(*fec) && marksItsParent(*child)) return true;
          if (seen.insert(child->fecId()).second) level.push_back(child);
        }
      }
    }
    return false;
  }

  const RouteSorterCommon& sorter_;
  const U32 line_;
  std::vector<const CachedFec*> chain_;  // from the route's FEC down to the one being walked
  Kel::HashMap<FecId, std::size_t> finishedAtDepth_;
  Kel::HashSet<FecId> marked_;  // by this walk
};

}  // namespace

void markLoops(const RouteSorterCommon& sorter, CachedFec& routeFec) {
  LoopMarking(sorter).walk(routeFec);
}

}  // namespace Rix
