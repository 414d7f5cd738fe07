#pragma once

#include "presenters/BetweenDungeonScreens.h"

namespace game
{

// BetweenDungeonScreens with no screen: nothing is drawn and every wait ends at once.
class HeadlessBetweenDungeonScreens : public BetweenDungeonScreens
{
public:
    void ShowRewardsOverview(RewardsOverviewModel& overview) override { overview.ResolveInOrder(); }
    void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                      const std::function<void(int)>& closed) override
    {
        closed(contents.empty() ? -1 : 0);
    }
    void ShowNextDungeonPreview() override {}
    void ShowUpgradeBar(const std::function<void()>& go) override { go(); }
    void ShowShop(const std::function<void()>& closed) override { closed(); }
    void ReleaseNextDungeonPreviews() override {}
    void DeactivateNextDungeonPreview() override {}
    void DismissUpgradeBar() override {}
    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& /*closed*/) override
    {
        finished();
    }
    void ShowNotice(const std::string& /*message*/) override {}
};

} // namespace game
