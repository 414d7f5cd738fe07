#pragma once

namespace engine
{
class SceneObject;
}

namespace game
{

// What a click would do now, asked of the same gate the taps themselves ask, for a player that
// clicks on what the window shows and checks after every step that what it shows answers.
struct PointerAnswers
{
    // Whether a click on the object now would act:
    // - a board tile's view: its tap would queue the selection or explain a refusal (the board's
    //   one-second repeat filter left out);
    // - a target of a tile waiting for one: releasing the pointer on it picks it;
    // - a belt tile's view: its tap would select or put away the tile;
    // - a button: it is shown and interactable and, when a screen has claimed it, that screen
    //   is in front (UiStackManager::MayTap); a button no screen claims answers while shown.
    // Anything else, or an object not active in the hierarchy: false.
    // It says what the object does with a click that reaches it, not whether something drawn
    // over it (a shade, a panel) takes the click first.
    static bool WouldActOnClick(const engine::SceneObject& object);
};

} // namespace game
