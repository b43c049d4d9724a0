/*
 * Maps level numbers to tutorial pages through a fixed table, and keeps a stored mark per page.
 * Pages rather than levels are marked, so one page of a pair can count as shown and the other not.
 */
#include "ui/tutorial/lessons.h"

#include <algorithm>

#include "board/state/stored_keys.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

// Level 3 shows page 8 and then page 3; level 24 has page 11 alone, with the waving host.
constexpr Lesson kLessons[] = {
    {1, 1},
    {2, 2},
    {3, 8, 3},
    {4, 4},
    {5, 6, 5},
    {8, 7},
    {9, 9, 10},
    {10, 13},
    {18, 12},
    {20, 32},
    {24, 11, 0, true},
    {29, 14},
    {38, 15},
    {48, 17},
    {50, 18},
    {79, 16},
    {84, 19, 0, true},
    {90, 20, 0, true},
    {201, 21, 0, true},
    {214, 22, 0, true},
    {241, 23},
    {263, 24},
    {281, 25},
    {301, 26, 27},
    {315, 28},
    {324, 29},
    {352, 30},
    {401, 31},
};

}  // namespace

std::span<const Lesson> Lessons() { return kLessons; }

// Only an exact level matches: 5 finds its row, 6 gives null.
const Lesson* LessonOf(int level) {
  const Lesson* found = std::ranges::find(kLessons, level, &Lesson::level);
  return found == std::end(kLessons) ? nullptr : found;
}

std::string PagePath(int page) { return "PanelGuide/Panel_" + std::to_string(page); }

bool WasPageShown(int page) { return prefs().GetInt(keys::TutorialPage(page), 0) != 0; }

void MarkPageShown(int page) { prefs().SetInt(keys::TutorialPage(page), 1); }

}  // namespace tavrinel
