#pragma once

#include <span>
#include <string>

namespace tavrinel {

/// The tutorial of one level.
struct Lesson {
  int level;
  int page;
  /// 0 when there is only one.
  int second_page = 0;
  /// The fox waves beside the page instead of pointing at it.
  bool waving_host = false;
};

/// In the order of the levels.
std::span<const Lesson> Lessons();
/// Null for a level without a tutorial.
const Lesson* LessonOf(int level);

/// The path of a page's template.
std::string PagePath(int page);

/// Each page is shown once on a device.
bool WasPageShown(int page);
void MarkPageShown(int page);

}  // namespace tavrinel
