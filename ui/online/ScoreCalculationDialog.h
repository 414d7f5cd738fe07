#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "text/StaticText.h"

#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;
struct RunDetail;

// One line of the score breakdown: what earned the points and how many.
class ScoreCalculationRow final : public engine::Component
{
public:
    engine::Handle<engine::TextGraphic> label;
    engine::Handle<engine::TextGraphic> value;
};

// How a run's score is made up, line by line down to the total. The game stands still while it
// is open; cancel, Escape or a tap outside close it.
class ScoreCalculationDialog final : public engine::Component,
                                     public StackableUi,
                                     public StaticTextOwner
{
public:
    // Its title.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr const char* DEBOUNCE_KEY = "ScoreCalculationDialog";
    // The template's rows: the five that always show, special scoring, speed bonus, a gap and
    // the total.
    static constexpr int ROW_COUNT = 9;

    // The dialog filled from the record; none (with the error logged) when the template cannot
    // give one.
    static ScoreCalculationDialog* Create(const RunDetail& detail);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ScoreCalculationDialog& Show();
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    // Every row of the template, shown or not, in order.
    std::vector<ScoreCalculationRow*> Rows() const;
    OkCancelBottomBar* Bar() const;
    bool IsOpen() const { return _isOpen; }

    engine::Handle<engine::TextGraphic> Title;
    engine::Handle<engine::SceneObject> contentRoot;

private:
    engine::Handle<ShadeView> _shadeView;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    bool _isOpen = false;
};

} // namespace game
