#pragma once

#include "presenters/BattleScene.h"

namespace game
{

// The battle screen with no screen: only its marks change, and the hero card leaves at once.
class HeadlessBattleScene : public BattleScene
{
protected:
    void DrawHeroCard(Hero& /*hero*/) override {}
    engine::Routine DrawHeroCardLeaving() override { co_return; }
    void DrawHeroCardHidden() override {}
    void DrawHeroCardAside(bool /*isAside*/) override {}
    void DrawFightButton() override {}
    void DrawFightButtonHidden() override {}
    void DrawCancelButton() override {}
    void DrawCancelButtonHidden() override {}
    void DrawParry() override {}
    void DrawReset() override {}
};

} // namespace game
