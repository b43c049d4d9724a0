#include "engine/scene/ref.h"

#include <deque>
#include <vector>

namespace tavrinel {
namespace {

/// One counter for each living `Tracked`. Counters are reused but never freed or moved.
struct GenerationTable {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

GenerationTable& Generations() {
  static auto* const table = new GenerationTable;  // static handles may outlive any destructor
  return *table;
}

}  // namespace

Tracked::Tracked() {
  GenerationTable& table = Generations();
  if (table.unused.empty()) {
    generation_ = &table.counters.emplace_back(0);
  } else {
    generation_ = table.unused.back();
    table.unused.pop_back();
  }
}

Tracked::~Tracked() {
  ForgetRefs();
  Generations().unused.push_back(generation_);
}

}  // namespace tavrinel
