#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "text/StaticText.h"

#include <functional>

namespace engine
{
class SceneManager;
class SceneObject;
class SkeletonGraphic;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The victory panel after a cleared dungeon: the title, the gems for the dungeon, the bonus for
// the tiles left unused and the growth of the deck's maximum, over a shade, with one OK button.
// The body drops in from above, and once it has landed the eagle over the title comes to life
// and the OK button shows. OK (or a confirm key, or a click on the shade) then confirms once
// and closes the panel; pressed while the body is still falling it does nothing.
class DungeonCompleteView final : public engine::Component,
                                  public StackableUi,
                                  public StaticTextOwner
{
public:
    static constexpr const char* DEBOUNCE_KEY = "DungeonCompletionView";
    static constexpr float DROP_HEIGHT = 3000.0f;
    static constexpr float NOTES_FINAL_Y = -175.0f;
    static constexpr double DROP_SECONDS = 0.3;

    static DungeonCompleteView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static DungeonCompleteView* Current();

    // Writes the texts from the run.
    void Sync();
    // The title, the panel's one text that the catalogue gives as it stands (already in
    // capitals in every language); the rows' words are written upper-cased by Sync.
    std::vector<StaticTextField> StaticTextFields() override;
    // confirmed runs once, when the player presses OK.
    DungeonCompleteView& Show(std::function<void()> confirmed);
    void Confirm();
    void Dismiss();
    OkCancelBottomBar* Bar() const;
    // The body has landed: the eagle plays and OK closes the panel.
    bool IsEntranceDone() const { return _isEntranceDone; }

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    engine::Handle<engine::SceneObject> Notes;
    engine::Handle<engine::SkeletonGraphic> Eagle;
    engine::Handle<engine::TextLabel> VictoryTitle;
    engine::Handle<engine::TextLabel> RewardLabel;
    engine::Handle<engine::TextLabel> RewardAmount;
    engine::Handle<engine::TextLabel> UnusedItemBonusLabel;
    engine::Handle<engine::TextLabel> UnusedItemBonusAmount;
    engine::Handle<engine::TextLabel> MaxDeckSizeLabel;
    engine::Handle<engine::TextLabel> PlusDeckSizeAmount;

private:
    static engine::Routine StartShow(engine::Handle<DungeonCompleteView> panel);
    void ShowBarNow(bool isShown);

    static inline engine::Handle<DungeonCompleteView> _current;
    std::function<void()> _confirmed;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    bool _isOpen = false;
    bool _isEntranceDone = false;
};

} // namespace game
