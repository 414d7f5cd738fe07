#pragma once

#include "core/Tutorial.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <memory>

namespace engine
{
class RectTransform;
class RichTextLabel;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The box that carries a tutorial step's text, stretched across the screen-space canvas with a
// margin on both sides, at one of three fixed heights. Boxes come from the "tutorial-message-ui"
// template of the core interface pack and go back to its pool when dismissed, so in practice
// one box exists and is reused.
class TutorialMessageView : public engine::Component
{
public:
    static constexpr float SIDE_INSET = 270.0f;
    static constexpr float TOP_Y = -165.0f;
    static constexpr float MIDDLE_Y = -515.0f;
    static constexpr float MIDDLE_LOW_Y = -820.0f;
    // The box's tallest and shortest heights and the room its text has inside it, in canvas
    // units; between the two the box takes the height of its lines. The text keeps clear of
    // the frame's rim (about 80 at the sides and 25 at the top and bottom).
    static constexpr float BOX_HEIGHT = 230.0f;
    static constexpr float MIN_BOX_HEIGHT = 110.0f;
    static constexpr float TEXT_PADDING_Y = 12.0f;
    static constexpr float TEXT_INSET_X = 100.0f;
    static constexpr float TEXT_INSET_Y = 24.0f;
    static constexpr float FONT_SIZE = 40.0f;

    // A box from the pool holding the step's text, not yet placed; none, with the error logged,
    // when the template cannot give one.
    static TutorialMessageView* Create(std::shared_ptr<Tutorial> tutorial);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The box most recently made (the one in use), or none.
    static TutorialMessageView* Instance() { return _instance.Get(); }
    // Every value but MiddleLow and Middle sits at the top.
    static float GetYPositionForSlot(MessageSlot slot);
    // How far up (positive) or down a panel on the message's canvas must move to keep the
    // clearance from the message on show, in the canvas's units: 0 when no message shows or the
    // panel is clear of it. The side that stays on the screen with the smaller move wins.
    static float ShiftClearOfMessage(engine::RectTransform& panel, float clearance);

    // Parents the box under the screen-space canvas at its slot's height, above the canvas's
    // other children.
    void Show();
    // Turns the box off, which hands it back to the pool.
    void Dismiss();
    // Keeps the message on show drawn above a panel just put on its canvas (a title banner), so
    // the panel never covers the text the player is asked to read.
    static void KeepAbove(engine::SceneObject& panel);

    engine::RichTextLabel* Body() const;
    const std::shared_ptr<Tutorial>& GetTutorial() const { return _tutorial; }

protected:
    void OnCreate() override;

private:
    void FitHeightToText(engine::RectTransform& rect);

    static inline engine::Handle<TutorialMessageView> _instance;
    engine::Handle<engine::RichTextLabel> _body;
    std::shared_ptr<Tutorial> _tutorial;
};

} // namespace game
