#pragma once

#include "engine/MonotonicClock.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessActionViews.h"
#include "presenters/headless/HeadlessMinionViews.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/Installed.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class Companion;
class DraftScreen;
class Minion;
} // namespace game

namespace game::testing
{

// What the minion and draft effects showed, as lines of a journal.
class MinionViewsRecorder final : public HeadlessMinionViews
{
public:
    void ShowDraft(DraftScreen& /*screen*/) override { journal.push_back("draft"); }
    bool HasPerkSticker(const std::string& perkId) override { return perkId == stickered; }
    void ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx) override
    {
        journal.push_back("fx " + fx + " at " + perkId);
    }
    void SyncPerkStickerAfter(const std::string& perkId, float realSeconds) override
    {
        journal.push_back("sync " + perkId + " after " + std::to_string(int(realSeconds * 10)));
    }
    void FloatText(const std::string& text, int size, Unit* over) override
    {
        journal.push_back(text + " " + std::to_string(size) +
                          (over != nullptr ? " over unit" : ""));
    }

    // The fighting copies' cards on the battle screen, in the order they came and went.
    void ShowFighterAtHeroCard(Minion& fighter, float scale) override
    {
        fighters.push_back({"shown", &fighter, scale});
    }
    void HideFighter(Minion& fighter) override { fighters.push_back({"hidden", &fighter, 0.0f}); }
    void ReleaseFighterCard(Minion& fighter) override
    {
        fighters.push_back({"released", &fighter, 0.0f});
    }

    struct FighterCard
    {
        std::string what;
        const Minion* fighter;
        float scale;
    };

    std::string stickered;
    std::vector<std::string> journal;
    std::vector<FighterCard> fighters;
};

// Plays sounds into a list and keeps the confirmation buttons so that a test can press them.
class ActionViewsRecorder final : public HeadlessActionViews
{
public:
    ActionViewsRecorder() { ActionViews::Install(this); }
    ~ActionViewsRecorder() override { ActionViews::Install(nullptr); }
    ActionViewsRecorder(const ActionViewsRecorder&) = delete;
    ActionViewsRecorder& operator=(const ActionViewsRecorder&) = delete;

    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void ShowFxOnTile(Tile& tile, const std::string& asset) override
    {
        fx.push_back(asset + " on " + tile.Id);
    }
    ButtonHandle ShowButtonAbove(Tile& /*tile*/, const std::string& /*asset*/, float /*raise*/,
                                 const std::string& /*label*/,
                                 std::function<void()> onPress) override
    {
        buttons[++_last] = std::move(onPress);
        return _last;
    }
    void HideButton(ButtonHandle button) override { buttons.erase(button); }
    // Presses the latest button on show; false without one.
    bool PressButton()
    {
        if (buttons.empty())
        {
            return false;
        }
        const std::function<void()> press = buttons.rbegin()->second;
        press();
        return true;
    }
    bool Played(const std::string& path) const
    {
        for (const auto& sound : sounds)
        {
            if (sound == path)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> sounds;
    std::vector<std::string> fx;
    std::map<ButtonHandle, std::function<void()>> buttons;

private:
    ButtonHandle _last = 0;
};

// A belt tile's effect that writes, when it hears of a minion's death, whether a minion of
// that id still sits in the dungeon belt.
class DeathWitness final : public Effect
{
public:
    explicit DeathWitness(std::vector<std::string>* journal) : _journal(journal) {}
    void OnMinionDied(Minion* minion) override;

private:
    std::vector<std::string>* _journal;
};

// A dungeon in progress on a headless engine the test steps, with a small catalogue of its own:
// the companion's tiles as the game builds them, the tiles and monsters the test adds, and a
// plain stand-in ability for any other id (the companion's pet abilities, say).
class MinionFixture : public SteppedRunFixture
{
protected:
    using Builder = std::function<std::shared_ptr<Tile>()>;

    void SetUp() override;
    void TearDown() override;

    // A monster in the cell that strikes with the given damage every round.
    std::shared_ptr<Monster> AddMonster(const std::string& id, int hp, int damage, int cell);
    // A minion with the hit points and attack, made as the catalogue hands tiles out.
    static std::shared_ptr<Minion> MakeMinion(const std::string& id, int hp, int attack);
    // The companion as the catalogue builds it, taken into the belt for free.
    std::shared_ptr<Companion> TakeCompanion();

    // Selects (or deselects) a tile of the belt as a tap does.
    void Tap(const std::shared_ptr<Tile>& tile, Belt* belt = nullptr);
    Unit* ActiveUnit() const;

    std::map<std::string, Builder> catalogue;
    Installed<MinionViews, MinionViewsRecorder> looks;
    Installed<ToastPresenter, ToastRecorder> toasts;
    std::unique_ptr<ActionViewsRecorder> views;
    // Button presses are debounced on this clock, which only the test moves.
    engine::ManualClock clock;
};

} // namespace game::testing
