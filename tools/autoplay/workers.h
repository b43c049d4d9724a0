#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace tavrinel::autoplay {

/// How a task that ran in another process has ended.
struct TaskEnd {
  std::string output;
  bool succeeded = false;
  /// What ended the process, if the task did not get to return, or else "leaked memory" if the
  /// address sanitizer found memory that the task lost.
  std::string crash;
};

/// Does task number `index`, writes to `out`, and tells whether all went well.
using Task = std::function<bool(int index, std::FILE* out)>;

/// Runs tasks 0 to `count` - 1, shared out among `jobs` forked processes; one that crashes is
/// replaced. `report` hears of their ends in the order of their numbers.
void RunForked(int count, int jobs, const Task& task,
               const std::function<void(int index, const TaskEnd& end)>& report);

}  // namespace tavrinel::autoplay
