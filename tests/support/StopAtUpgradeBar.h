#pragma once

#include "presenters/BetweenDungeonScreens.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"

#include <functional>

namespace game::testing
{

// The between-dungeon screens of a player who stands at the bar after a dungeon until the test
// presses Go (PostDungeon::Go), so that a test sees the run between two dungeons.
class StopAtUpgradeBar final : public HeadlessBetweenDungeonScreens
{
public:
    void ShowUpgradeBar(const std::function<void()>& /*go*/) override {}
};

} // namespace game::testing
