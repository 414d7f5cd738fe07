#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "model/Hero.h"
#include "profile/HeroClass.h"
#include "profile/RunHistory.h"
#include "text/StaticText.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class SceneManager;
class RectMask;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class HeroCardView;
class OkCancelBottomBar;
class ShadeView;
class Tile;
class Trait;

// One recorded run: result, score, date, play time, seed, prestige level or modifier, the
// hero, the perks and the final deck. At the end of a run it offers a retry and closing goes to
// the main menu; from the history it has no retry and closing returns to the list.
class SummaryScreen final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // The captions of the score, the date, the play time, the perks and the deck.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr const char* DEBOUNCE_KEY = "SummaryScreen";

    static SummaryScreen* Create(const RunDetail& runDetail, bool showRetry,
                                 std::function<void()> onDismissAction);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    SummaryScreen& Show(bool useNewSeed);
    void Sync();

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    const RunDetail& Record() const { return _runDetail; }
    OkCancelBottomBar* BottomBar() const;
    engine::SceneObject* PerkContainer() const;
    engine::SceneObject* DeckContainer() const;
    // Every label of the screen, for checks that the texts fit.
    std::vector<engine::TextGraphic*> Labels() const;
    engine::TextGraphic* Value(const char* name) const;

private:
    void Retry(bool useNewSeed);
    // The deck's cards and the perks' stickers go back to their pools.
    void LetViewsGo();
    // The recorded hero on a card of its own in the hero's place.
    void ShowHeroCard(HeroClass heroClass);

    RunDetail _runDetail;
    bool _showRetry = false;
    std::function<void()> _onDismissAction;
    engine::Handle<engine::SceneObject> _perks;
    engine::Handle<engine::SceneObject> _deck;
    // The record's perks and deck tiles, kept while their stickers and cards show them.
    std::vector<std::shared_ptr<Trait>> _shownPerks;
    std::vector<std::shared_ptr<Tile>> _shownTiles;
    std::vector<engine::Handle<engine::SceneObject>> _stickers;
    engine::Handle<HeroCardView> _heroCard;
    engine::Handle<engine::RectMask> _heroCardClip;
    std::unique_ptr<Hero> _cardHero;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<ShadeView> _shade;
};

// One row of the run history. Hovering enlarges the hero's mark and shows the bookmark; a click
// opens the run's summary, without retry.
class RunDetailRow final : public engine::Component,
                           public engine::IPointerClickHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler
{
public:
    static constexpr const char* DEBOUNCE_KEY = "RunDetailRow";

    static RunDetailRow* Create(const RunDetail& detail);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Sync();
    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    RunDetail Data;
    bool IsSelected = false;
    std::vector<engine::TextGraphic*> Labels() const;

private:
    engine::Handle<engine::SceneObject> _portrait;
    engine::Handle<engine::SceneObject> _bookmark;
    engine::Handle<engine::TextGraphic> _victory;
    engine::Handle<engine::TextGraphic> _date;
    engine::Handle<engine::TextGraphic> _score;
    engine::Handle<engine::TextGraphic> _duration;
    engine::Handle<engine::TextGraphic> _difficulty;
};

// The newest recorded runs, newest first, or a word that there are none.
class RunHistoryScreen final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // Its title and the words shown when there is no run yet.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr float ROW_SCALE = 0.8f;

    static RunHistoryScreen* Create(const std::vector<RunDetail>& runs);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static std::vector<RunDetail> FilterRuns(const std::vector<RunDetail>& runs)
    {
        return RunManager::FilterRuns(runs);
    }

    RunHistoryScreen& Show();
    // What closing the screen runs, after it has gone.
    RunHistoryScreen& WithDismissAction(std::function<void()> action);
    void Dismiss();

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    engine::SceneObject* NoRunSection() const;
    engine::SceneObject* Content() const;
    std::vector<RunDetailRow*> Rows() const;
    std::vector<engine::TextGraphic*> Labels() const;
    OkCancelBottomBar* CancelBar() const;

private:
    void CreateRows();
    void Sync();

    std::vector<RunDetail> _runs;
    std::function<void()> _dismissAction;
    engine::Handle<engine::SceneObject> _noRunSection;
    engine::Handle<engine::SceneObject> _scrollSection;
    engine::Handle<engine::SceneObject> _content;
    engine::Handle<engine::TextGraphic> _title;
    engine::Handle<engine::TextGraphic> _noRunData;
    engine::Handle<OkCancelBottomBar> _cancelBar;
    engine::Handle<ShadeView> _shade;
};

} // namespace game
