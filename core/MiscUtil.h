#pragma once

#include "engine/Math.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

class StackableUi;

// Small functions many parts of the game share: platform and screen checks, the camera and
// interface sizes that depend on the screen's shape, colours from 0-255 values, path joining,
// and the tap-beside-a-dialog dismissal.
struct MiscUtil
{
    static bool IsMobile();
    static bool IsLandscape();
    // Only an authoring tool runs outside the game; the running game never is in edit mode.
    static constexpr bool IsEditMode() { return false; }

    // Very tall screens (width / height below 0.5) get a larger camera and interface.
    static float CameraOrthoSize();
    static float UiReferenceHeight();
    static constexpr float UI_REFERENCE_WIDTH = 1920.0f;

    // +1 or -1 with equal chance, from the game's own unseeded source (not the run's).
    static int CoinFlip();

    static engine::Color NormalizedColor(int r, int g, int b);
    static engine::Color NormalizedColor(int r, int g, int b, int a);

    // Joins left to right; a later rooted part replaces what came before.
    static std::string CombinePaths(std::initializer_list<std::string_view> paths);

    // The action for the shade behind a dialog: on phones and tablets a tap beside the dialog
    // pops the top screen of "main" (at most once a second per dialog), but not while the
    // dungeon shows a tutorial step. On the desktop it does nothing.
    static std::function<void()> DismissUi(const StackableUi* ui);
};

} // namespace game
