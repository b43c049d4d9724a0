#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace tavrinel {

class PressArea;

/// Plays the running engine as a player would, by touches and the back key, advancing it frame by
/// frame. Points are on the logical screen. Objects are given by name, or by names of ancestors and
/// then their own ("LosePanel/retry", with any levels between them left out).
namespace robot {

/// What was asked could not be done by a player.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void RunFrames(int frames);
void Run(float seconds);
/// Runs until `done` holds, and tells whether it did within `limit` seconds.
bool RunUntil(const std::function<bool()>& done, float limit = 30);

/// The first shown object at a path; null if there is none.
Object* Shown(std::string_view path);
/// The text of the first label on or beneath a shown object; fails if there is none.
std::string TextOf(std::string_view path);

/// Whether a finger could press that button now: it is shown, on the screen and not covered.
bool CanTap(std::string_view path);
/// Taps the button on or beneath an object, and fails with the reason if a finger could not.
void Tap(std::string_view path);
/// Waits up to `limit` seconds for a button to be within reach and at rest, and taps it.
void TapWhenReady(std::string_view path, float limit = 30);
void TapAt(Vec2 point);
/// The middle of a press area.
Vec2 CentreOf(const PressArea& area);

/// Each of these takes one frame.
void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release();
/// Presses, moves evenly and lifts.
void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);

void PressEscape();

/// Gives the screen the shape of a window of that many pixels.
void Resize(int width, int height);
/// Saves the present frame as a PNG file, making its folder if need be.
void Screenshot(const std::string& file);
/// The same as a window of that size would show it; the screen then gets its shape back.
void Screenshot(const std::string& file, int width, int height);

}  // namespace robot
}  // namespace tavrinel
