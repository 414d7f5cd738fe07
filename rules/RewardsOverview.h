#pragma once

#include "presenters/BetweenDungeonScreens.h"

#include <memory>
#include <vector>

namespace game
{

class Reward;

// The rewards of one cleared journey dungeon while the overview is up: it opens the first
// pending reward of the kind the player clicked, one screen at a time, and reports when none is
// pending any more. The rewards stay the run's own; the overview only points at them.
class RewardsOverview final : public RewardsOverviewModel,
                              public std::enable_shared_from_this<RewardsOverview>
{
public:
    // The rewards of the journey dungeon at the index of the current run; none without one.
    explicit RewardsOverview(int dungeonIndex);

    int DungeonIndex() const override { return _dungeonIndex; }
    std::vector<LocationTreasure*> PendingTreasures() const override;
    std::vector<Academy*> PendingPerkChoices() const override;
    bool ResolveNextTreasure() override;
    bool ResolveNextPerks() override;
    void ResolveInOrder() override;
    bool IsResolving() const override { return _resolving != nullptr; }

    bool HasPending() const;
    // Reports onCompleted when nothing is pending (at once for a dungeon without rewards).
    void CompleteIfDone();

private:
    bool Open(Reward* reward, const std::function<void()>& afterwards);
    void ResolveFrom(std::size_t next);

    int _dungeonIndex = -1;
    std::vector<Reward*> _rewards;
    Reward* _resolving = nullptr;
    bool _isCompleted = false;
};

} // namespace game
