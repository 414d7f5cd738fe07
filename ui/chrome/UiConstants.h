#pragma once

#include <functional>

namespace engine
{
class SceneObject;
}

namespace game
{

struct UiConstants
{
    // The buttons placed under a selected board tile (the fight button, the cancel of a
    // replacement).
    struct ActionButtons
    {
        // The world-space drop below a selected tile at which its action buttons stand.
        static constexpr float VERTICAL_OFFSET = -610.0f;
        static constexpr float HORIZONTAL_OFFSET = 400.0f;
        // The z the button starts at, in front of the board, before it drops onto it.
        static constexpr float DROP_FROM_Z = -300.0f;
        static constexpr double DROP_SECONDS = 0.3;

        // Drops the button from in front of the board onto the board's plane; onComplete, when
        // set, runs when it lands.
        static void AnimateButtonIn(engine::SceneObject& button, std::function<void()> onComplete);
    };
};

} // namespace game
