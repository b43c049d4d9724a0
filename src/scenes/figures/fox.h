#pragma once

#include "scenes/figures/act.h"

/// The fox cub, 235 tall with its origin between the feet, and all that it can do.
namespace tavrinel::fox {

Actor Build(Object& root, int order = 0);

/// Bounds in from the left and waves.
Act Arrive(const Actor& fox);
Act Wave(const Actor& fox);

// The four ways of passing the time.
Act StudyBoard(const Actor& fox);
Act Dance(const Actor& fox);
Act Hover(const Actor& fox);
Act Stand(const Actor& fox);

/// Cheers a shot on its way; `lean` is -1 for one to the left, 0 straight up and 1 to the right.
Act Throw(const Actor& fox, float lean);
Act Marvel(const Actor& fox);
Act Sigh(const Actor& fox);
Act Doze(const Actor& fox);
Act Celebrate(const Actor& fox);
Act Cry(const Actor& fox);

}  // namespace tavrinel::fox
