#pragma once

#include "presenters/TopBarPresenter.h"

namespace game
{

// TopBarPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessTopBarPresenter : public TopBarPresenter
{
public:
    void SetGoldText(std::optional<int> /*gold*/) override {}
    void ShowCoinView(bool /*isShown*/) override {}
    void ShakeCoinIcon() override {}
    void SyncHeroBubble() override {}
    void InvalidateHeroBubble() override {}
    engine::SceneObject* GoldIcon() override { return nullptr; }
    engine::SceneObject* HealthDisplay() override { return nullptr; }
    void SpinCoinsAtCell(int /*cell*/, int /*count*/) override {}
};

} // namespace game
