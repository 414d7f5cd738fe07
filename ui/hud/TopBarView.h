#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "presenters/TopBar.h"
#include "ui/hud/UiSpaceTopBar.h"

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class CoinAmountView;
class DeckRemainingView;
class DungeonState;
class Hero;
class HeroBubbleView;

// The bar across the top of the dungeon screen while the player is not fighting: the hero's
// bubble, the dungeon's gold and the dungeon-deck counter. It slides out whenever a panel, a
// battle or a popup takes the screen and back in when the player returns to the board. While a
// board tile is selected the deck counter gives way to a gold counter beside its price.
class TopBarView final : public UiSpaceTopBar, public TopBar
{
public:
    static constexpr double SWAP_SECONDS = 0.2;
    static constexpr double SHAKE_SECONDS = 0.5;
    static constexpr float SHAKE_STRENGTH = 30.0f;
    static constexpr int SHAKE_VIBRATO = 30;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    // The current bar, or none when there is none.
    static TopBarView* Current();
    // A new or reused bar for the current dungeon, bound to its hero and not yet shown; none
    // during a battle or outside a dungeon, and then nothing changes.
    static TopBarView* Create();
    // The dungeon template pack's "top-bar".
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Replaces the bar's hero bubble with a new one.
    void CreateHeroBubble();

    // Binds the bar to the hero: it follows the hero's hit points and the dungeon's gold, each
    // handler once however often it is attached. Nothing outside a dungeon.
    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    void OnDismissComplete() override;

    void Show() override;
    void Dismiss() override;
    bool IsShown() const override;
    void ShowCoinView(bool show) override;
    void ShakeCoinIcon() override;
    engine::SceneObject* GoldIcon() const override { return XpIcon.Get(); }
    engine::SceneObject* DeckCounter() const override;

    // The hero the bar follows, while its dungeon is the one being played.
    Hero* GetHero() const;
    // Made for the dungeon now being played.
    bool IsOfCurrentDungeon() const;

    engine::Handle<engine::SceneObject> HeroCardAnchor;
    engine::Handle<HeroBubbleView> Bubble;
    engine::Handle<engine::SceneObject> BuffContainer;
    engine::Handle<engine::SceneObject> XpIcon;
    engine::Handle<engine::TextGraphic> XpText;
    engine::Handle<DeckRemainingView> DeckRemaining;
    engine::Handle<engine::SceneObject> CoinView;

    engine::Vec3 DefaultDeckRemainingScale() const { return _defaultDeckRemainingScale; }

protected:
    void OnDestroy() override;

private:
    // Once, when the template has wired the bar's parts: the bar becomes the current one and
    // remembers the deck counter's size.
    void SetUp();
    void Unsubscribe();
    CoinAmountView* CoinCounter() const;
    void WriteGold();

    engine::Vec3 _defaultDeckRemainingScale{1.0f, 1.0f, 1.0f};
    Hero* _hero = nullptr;
    DungeonState* _dungeon = nullptr;
    engine::EventToken _hpToken{};
    engine::EventToken _coinsToken{};
};

} // namespace game
