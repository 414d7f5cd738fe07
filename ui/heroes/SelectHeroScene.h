#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "model/Hero.h"
#include "profile/HeroClass.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class DailyChallenge;
class OkCancelBottomBar;

// The hero selection: one card per hero of the roster, hung on the narrator's coat sleeves
// (or, while the narrator offers no sleeves, laid out in a row), and a bar with only the
// cancel button. A click on a card that may be played brings it onto the confirmation screen;
// cancel or Escape closes the selection and goes back to the main menu.
class SelectHeroScene final : public StackableUi
{
public:
    static constexpr float HERO_CARD_SCALE = 0.7f;
    // Spacing of the cards when they lie in a row.
    static constexpr float ROW_SPACING = 330.0f;

    // Where the narrator's sleeve i is; none while he has no coat to hang the cards on.
    using SleeveAnchors = std::function<engine::SceneObject*(std::size_t sleeve)>;
    static void SetSleeveAnchors(SleeveAnchors anchors);
    // Where the main menu goes when the selection is left.
    static void SetBackToMenu(std::function<void()> backToMenu);

    // The open selection, or none.
    static SelectHeroScene* Instance();
    // Opens the selection with the run modifier (none for a standard run): Create, Begin and
    // SetMods in one.
    static SelectHeroScene& Open(const DailyChallenge* customMods);
    static SelectHeroScene& Create();

    void Begin();
    void SetMods(const DailyChallenge* customMods);
    void End();
    void DoExit();

    // Why the hero may not be played: the modifier leaves it out, or it is the mage before the
    // main tutorial is done (in that order); none when it may be played.
    static const std::string* RefusalFor(HeroClass heroClass, const DailyChallenge* customMods,
                                         bool hasCompletedMainTutorial);

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode keyCode) override;

    // The card objects, in roster order; entries are none where a card could not be made.
    const std::vector<engine::Handle<engine::SceneObject>>& Cards() const { return _cards; }
    OkCancelBottomBar* CancelBar() const;

private:
    engine::SceneObject* PlaceFor(std::size_t index);

    std::vector<engine::Handle<engine::SceneObject>> _cards;
    std::vector<std::unique_ptr<Hero>> _heroes;
    engine::Handle<engine::SceneObject> _row;
    engine::Handle<OkCancelBottomBar> _cancelBar;
    bool _isOpen = false;
};

// The click handler on a hero card of the selection. Disabled while its card is on the
// confirmation screen.
class SelectHeroBehavior final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr const char* DEBOUNCE_KEY = "SelectHeroBehavior";

    void OnPointerClick(const engine::PointerEventData& event) override;
    // What a click does once past the debounce, started at once: the refusal toast, or the zoom
    // back to the standard view and then the card onto the confirmation screen. True when the
    // card goes.
    bool HandleTap();
    static engine::Routine StartHandleTap(engine::Handle<SelectHeroBehavior> self);

    HeroClass Class = HeroClass::unknown;
    const DailyChallenge* CustomMods = nullptr;
};

} // namespace game
