#pragma once

#include "presenters/MonsterTraitViews.h"

namespace game
{

// MonsterTraitViews with no screen: nothing is drawn and every wait ends at once.
class HeadlessMonsterTraitViews : public MonsterTraitViews
{
public:
    void AddStealthPulse(Tile& /*tile*/) override {}
    void RemoveStealthPulse(Tile& /*tile*/) override {}
    void AddDefendedMarker(Tile& /*tile*/) override {}
    void RemoveDefendedMarker(Tile& /*tile*/) override {}
    void ShowTriggerSpecial(Monster& /*monster*/) override {}
    void SetClicksEnabled(Tile& /*tile*/, bool /*isEnabled*/) override {}
    engine::Routine FlyArmorIcon(Tile& /*giver*/, Monster& /*receiver*/,
                                 std::string /*text*/) override
    {
        co_return;
    }
    engine::Routine SwoopLift(Monster& /*monster*/) override { co_return; }
    engine::Routine SwoopShake(Monster& /*monster*/) override { co_return; }
    engine::Routine SwoopLunge(Monster& /*monster*/) override { co_return; }
    engine::Routine SwoopRecoil(Monster& /*monster*/) override { co_return; }
    engine::Routine SwoopReturn(Monster& /*monster*/) override { co_return; }
    engine::Routine GrowCardAt(Tile& /*card*/, Monster& /*monster*/) override { co_return; }
    void ShowDeath(Monster& /*monster*/) override {}
    void ShowStunned(Monster& /*monster*/, bool /*isStunned*/) override {}
    void ShowFreeze(Monster& /*monster*/, bool /*isFrozen*/) override {}
    void ShowHitAnimation(Monster& /*monster*/) override {}
    void ShowCurrentAttack(Monster& /*monster*/) override {}
    void HideCurrentAttack(Monster& /*monster*/) override {}
    void EnableShowInfoOnTap(Monster& /*monster*/, bool /*shouldEnable*/) override {}
    void SyncAttackPattern() override {}
    void DismissAttackPattern() override {}
};

} // namespace game
