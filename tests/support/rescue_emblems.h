#pragma once

#include <utility>

namespace tavrinel {

/// Shipped rescue levels and the emblem each should show, by what its lowest cage holds at the
/// start: 14 has only puppies and 6 only rabbits, the others more than one kind.
inline constexpr std::pair<int, const char*> kShippedRescueEmblems[] = {
    {209, "ui/goals/type3_panda"}, {60, "ui/goals/type3_panda"},  {72, "ui/goals/type3_panda"},
    {266, "ui/goals/type3_panda"}, {120, "ui/goals/type3_puppy"}, {14, "ui/goals/type3_puppy"},
    {6, "ui/goals/type3"},
};

}  // namespace tavrinel
