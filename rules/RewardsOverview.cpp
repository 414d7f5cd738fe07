#include "rules/RewardsOverview.h"

#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"

#include <algorithm>

namespace game
{
namespace
{

template <class Kind> std::vector<Kind*> PendingOf(const std::vector<Reward*>& rewards)
{
    std::vector<Kind*> pending;
    for (Reward* reward : rewards)
    {
        if (auto* ofKind = dynamic_cast<Kind*>(reward); ofKind != nullptr && !reward->IsCompleted)
        {
            pending.push_back(ofKind);
        }
    }
    return pending;
}

} // namespace

RewardsOverview::RewardsOverview(int dungeonIndex) : _dungeonIndex(dungeonIndex)
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentJourney == nullptr || dungeonIndex < 0 ||
        dungeonIndex >= static_cast<int>(meta->CurrentJourney->Dungeons.size()))
    {
        return;
    }
    for (const auto& reward :
         meta->CurrentJourney->Dungeons[static_cast<std::size_t>(dungeonIndex)]->Rewards)
    {
        if (reward != nullptr)
        {
            _rewards.push_back(reward.get());
        }
    }
}

std::vector<LocationTreasure*> RewardsOverview::PendingTreasures() const
{
    return PendingOf<LocationTreasure>(_rewards);
}

std::vector<Academy*> RewardsOverview::PendingPerkChoices() const
{
    return PendingOf<Academy>(_rewards);
}

bool RewardsOverview::HasPending() const
{
    return std::any_of(_rewards.begin(), _rewards.end(),
                       [](const Reward* reward) { return !reward->IsCompleted; });
}

bool RewardsOverview::ResolveNextTreasure()
{
    const auto pending = PendingTreasures();
    return !pending.empty() && Open(pending.front(), [this] { CompleteIfDone(); });
}

bool RewardsOverview::ResolveNextPerks()
{
    const auto pending = PendingPerkChoices();
    return !pending.empty() && Open(pending.front(), [this] { CompleteIfDone(); });
}

void RewardsOverview::ResolveInOrder()
{
    ResolveFrom(0);
}

void RewardsOverview::ResolveFrom(std::size_t next)
{
    while (next < _rewards.size() && _rewards[next]->IsCompleted)
    {
        ++next;
    }
    if (next >= _rewards.size())
    {
        // A reward put back stays pending, but the walk visits each once and ends.
        _isCompleted = true;
        if (auto completed = onCompleted)
        {
            completed();
        }
        return;
    }
    if (!Open(_rewards[next], [this, next] { ResolveFrom(next + 1); }))
    {
        ResolveFrom(next + 1);
    }
}

bool RewardsOverview::Open(Reward* reward, const std::function<void()>& afterwards)
{
    if (_resolving != nullptr || _isCompleted)
    {
        return false;
    }
    _resolving = reward;
    const std::shared_ptr<RewardsOverview> keep = shared_from_this();
    reward->Resolve();
    reward->WaitForCompletion(
        [keep, afterwards]
        {
            keep->_resolving = nullptr;
            afterwards();
        });
    return true;
}

void RewardsOverview::CompleteIfDone()
{
    if (_isCompleted)
    {
        return;
    }
    if (HasPending())
    {
        if (auto returned = onReturned)
        {
            returned();
        }
        return;
    }
    _isCompleted = true;
    if (auto completed = onCompleted)
    {
        completed();
    }
}

} // namespace game
