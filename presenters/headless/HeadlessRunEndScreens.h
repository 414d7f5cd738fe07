#pragma once

#include "presenters/RunEndScreens.h"

namespace game
{

// RunEndScreens with no screen: nothing is drawn and every wait ends at once.
class HeadlessRunEndScreens : public RunEndScreens
{
public:
    void DissolveHeroCard() override {}
    engine::Routine HideBox(bool showAnimation) override
    {
        co_await NarratorStage::Get().HideBox(showAnimation);
    }
    engine::Routine Dialog(const std::vector<std::string>& /*pages*/,
                           const std::vector<std::string>& /*voices*/) override
    {
        co_return;
    }
    engine::Routine ShowTelevision() override { co_return; }
    engine::Routine HideTelevision() override { co_return; }
    void ShowTelevisionDefeat() override {}
    void ShowTea() override {}
    void DismissTea() override {}
    void ShowEndOfRun(GameState& /*run*/, bool /*prestigeUnlocked*/) override {}
};

} // namespace game
