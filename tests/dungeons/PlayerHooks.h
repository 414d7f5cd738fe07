#pragma once

// What the headless players (the fair scripted one and the random soak one) put in place of the
// screen: the buttons the action effects show above belt tiles, the targets a selected tile
// marks, a battle's confirmation button, and the stepping of the engine until the game's work
// is done. Header-only, so that the full-run benchmark, which builds the scripted player alone,
// needs nothing more.

#include "content/CardPools.h"
#include "content/DungeonDeckBuilder.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "effects/base/TargetedEffect.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "engine/Engine.h"
#include "engine/MonotonicClock.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DraftScreen.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/headless/HeadlessActionViews.h"
#include "rules/TakeRules.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SetupDungeonDeckTask.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace game::players
{

// The buttons the action effects show above belt tiles, kept so that the player can press them;
// sounds play as the headless default plays them.
class PlayerViews final : public HeadlessActionViews
{
public:
    struct Button
    {
        const Tile* tile = nullptr;
        std::function<void()> press;
        // What the button says: a price, as "-2", or nothing.
        std::string label;
    };

    ButtonHandle ShowButtonAbove(Tile& tile, const std::string& /*buttonAsset*/, float /*raise*/,
                                 const std::string& label, std::function<void()> onPress) override
    {
        const ButtonHandle handle = ++_lastButton;
        buttons[handle] = Button{&tile, std::move(onPress), label};
        return handle;
    }
    void HideButton(ButtonHandle button) override { buttons.erase(button); }

    // Presses the tile's button; false when it shows none. The press may take the button away,
    // so its action is copied first.
    bool Press(const Tile& tile)
    {
        for (const auto& [handle, button] : buttons)
        {
            if (button.tile == &tile && button.press)
            {
                const std::function<void()> press = button.press;
                press();
                return true;
            }
        }
        return false;
    }

    // The label of the tile's button; empty when it shows none or a plain one.
    std::string LabelOf(const Tile& tile) const
    {
        for (const auto& [handle, button] : buttons)
        {
            if (button.tile == &tile)
            {
                return button.label;
            }
        }
        return {};
    }

    std::map<ButtonHandle, Button> buttons;

private:
    ButtonHandle _lastButton = 0;
};

// The picking of a target as the player does it: the marked targets wait for a tap, a use
// spends its charge through the real exhaust task, and a battle's confirmation button is the
// game's own, which spends the tile when pressed and waits for a press until the game takes it
// away.
class PlayerTargeting final : public TargetedEffect::Support
{
public:
    struct Mark
    {
        Tile* target = nullptr;
        std::function<void(Tile*)> onTargeted;
    };

    bool IsBoardSelectionQueued() override { return false; }
    void ShowValidTargets(const Effect::TileList& /*targets*/) override {}
    void MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted) override
    {
        taps[target.Guid] = Mark{&target, std::move(onTargeted)};
    }
    void UnmarkTarget(Tile& target) override { taps.erase(target.Guid); }
    void EnableTap(Tile& /*target*/) override {}
    void UnhighlightAllTiles() override {}
    void ExhaustTile(Tile& tile, Belt* belt, const std::string& channel) override
    {
        ExhaustTileTask::Execute(&tile, belt, channel);
    }
    // The button the screen's targeting makes; a press goes through the button it shows above
    // its tile, as a tap on the screen does.
    std::shared_ptr<Effect> MakeConfirmation(std::function<void()> afterActivate) override
    {
        auto button = std::make_shared<RequiresConfirmation>(true);
        button->AfterActivateTask = std::move(afterActivate);
        const std::weak_ptr<RequiresConfirmation> shown = button;
        battleButton = [shown]
        {
            const auto live = shown.lock();
            auto* views = dynamic_cast<PlayerViews*>(&ActionViews::Get());
            if (live != nullptr && live->GetTile() != nullptr && views != nullptr)
            {
                views->Press(*live->GetTile());
            }
        };
        return button;
    }

    // Nothing marked and no button on show, as after a fresh start.
    void Forget()
    {
        taps.clear();
        battleButton = nullptr;
    }

    // By the target's identifier.
    std::map<std::string, Mark> taps;
    // Presses the last confirmation button made, while the game still shows it.
    std::function<void()> battleButton;
};

// The taps a player makes on a board tile: selecting it (a monster's fight begins so), and the
// take and discard buttons of the bar the selection shows.
enum class BoardTap
{
    Select,
    Take,
    Discard,
};

// Whether the screens would let the tap through, by the rules they ask themselves: the tile
// takes taps, the bar offers the button, and a take's press would take the tile rather than be
// refused or sent to the replace screen.
inline bool ScreensAllow(BoardTap tap, Tile& tile)
{
    if (!TakeRules::IsTapAllowed(tile))
    {
        return false;
    }
    switch (tap)
    {
    case BoardTap::Select:
        return true;
    case BoardTap::Take:
        return TakeRules::IsTakeOffered(tile) && TakeRules::Next(tile) == TakeRules::Step::Take;
    case BoardTap::Discard:
        return TakeRules::IsDiscardOffered(tile);
    }
    return false;
}

inline constexpr const char* CARD_POOLS_PATH = "/AssetBundles/Android/texts/data/card-pools.csv";

// What a player needs of the game after start-up: the card pools loaded (treasure, rewards and
// drafts draw from them), the content's deck builder dealing the dungeons, the press debounce
// on the player's own clock, and its views and target picking. The replace screen and the
// between-dungeon screens are the player's own.
inline void InstallPlayer(engine::ManualClock& clock, PlayerViews& views,
                          const std::shared_ptr<PlayerTargeting>& targeting,
                          std::unique_ptr<ReplaceScreenPresenter> replaceScreen,
                          std::unique_ptr<BetweenDungeonScreens> betweenScreens)
{
    std::ifstream pools(std::string(NINECELL_SOURCE_ASSETS) + CARD_POOLS_PATH);
    std::stringstream text;
    text << pools.rdbuf();
    CardPools::LoadFromText(text.str());
    SetupDungeonDeckTask::SetDeckBuilder(&DungeonDeckBuilder::GenerateDeck);
    DebounceHelper::Instance().SetClock(clock);
    DebounceHelper::Instance().Forget();
    ReplaceScreenPresenter::Slot::Install(std::move(replaceScreen));
    ActionViews::Install(&views);
    TargetedEffect::SetSupport(targeting);
    BetweenDungeonScreens::Slot::Install(std::move(betweenScreens));
}

// Everything InstallPlayer put in place taken away again, with the run and its queued work.
inline void UninstallPlayer()
{
    Timeline::Instance().ClearQueue();
    CurrentRun::ClearDungeonState();
    SetupDungeonDeckTask::SetDeckBuilder({});
    DebounceHelper::Instance().Forget();
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    ReplaceScreenPresenter::Slot::Install(nullptr);
    ActionViews::Install(nullptr);
    TargetedEffect::SetSupport(nullptr);
    BetweenDungeonScreens::Slot::Install(nullptr);
    CardPools::LoadFromText({});
}

// Steps the engine until no task has waited on any channel for a while, at most frameLimit
// frames: a monster's death and some presentation pauses run as delayed actions of about a
// second, outside the timeline. A choose-one screen on show is the player's turn: what waits
// behind it (a boss waiting for a calm board to be presented) waits for the choice. False when
// tasks still wait at the limit.
inline bool SettleTimeline(int frameLimit, double frameSeconds)
{
    constexpr double QUIET_SECONDS = 1.5;
    Timeline& timeline = Timeline::Instance();
    const auto isQuiet = [&timeline]
    { return timeline.QueuedEventCount() == 0 || !DraftScreen::Open().empty(); };
    double quiet = 0.0;
    for (int frame = 0; frame < frameLimit && quiet < QUIET_SECONDS; ++frame)
    {
        EngineHost::Get().Step(frameSeconds);
        quiet = isQuiet() ? quiet + frameSeconds : 0.0;
    }
    return isQuiet();
}

} // namespace game::players
