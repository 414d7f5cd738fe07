#pragma once

#include "engine/json/EnumNames.h"
#include "model/Effect.h"
#include "presenters/TutorialStarter.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game
{

class SaveData;

std::span<const engine::EnumName<OneTimeTip>> EnumNames(OneTimeTip);

// A dungeon-wide effect that waits for the first meeting with one mechanic and then begins its
// tip, as long as the profile has not seen it. The dungeon start installs one per unseen tip;
// they are saved with the dungeon, so a resumed dungeon keeps the tips it had armed. Once the
// tip's flag is set the watcher stays and does nothing.
class TipWatcher final : public Effect
{
public:
    // How long after an acquisition the companion tip waits, in real time.
    static constexpr float COMPANION_TIP_DELAY = 0.4f;

    TipWatcher();
    explicit TipWatcher(OneTimeTip tip);
    ~TipWatcher() override;

    void Describe(engine::ObjectMapper& mapper);
    // The loaded watcher listens for its own tip's event again.
    void OnAfterDeserialize();

    OneTimeTip Tip() const { return _tip; }

    // The watched tips in the order they hear an event that several listen to.
    static std::span<const OneTimeTip> WatchedTips();
    // The profile's flag of the tip; none for a tip no flag guards.
    static bool* SeenFlag(SaveData& save, OneTimeTip tip);
    // One watcher per watched tip whose flag the profile has not set, in the watching order.
    static std::vector<std::shared_ptr<Effect>> ForUnseenTips(SaveData& save);

    void OnHeroFinishedAttack() override;
    void OnBuffAppliedToHero(Hero* hero, Buff* buff) override;

private:
    void Wire();
    bool IsUnseen() const;
    void Acquired(game::Tile* tile);

    OneTimeTip _tip = OneTimeTip::ReplaceTile;
    // The last acquired tile heard, by Guid: the same tile twice in a row counts once.
    std::string _acquiredTileGuid;
};

} // namespace game
