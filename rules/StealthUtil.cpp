#include "rules/StealthUtil.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/buffs/StealthBuff.h"
#include "presenters/ActionViews.h"
#include "presenters/CombatTextPresenter.h"
#include "text/strings/Misc.h"

#include <memory>

namespace game
{

void StealthUtil::ApplyStealthToHero()
{
    ShowStealthAnimation();
    Sounds::PlaySound(Sounds::GAIN_STEALTH);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        dungeon->Hero->ApplyBuff(std::make_shared<StealthBuff>());
    }
}

void StealthUtil::RemoveStealthFromHero()
{
    Sounds::PlaySound(Sounds::LOSE_STEALTH);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    for (const auto& buff : dungeon->Hero->SafeBuffList())
    {
        if (dynamic_cast<StealthBuff*>(buff.get()) != nullptr)
        {
            dungeon->Hero->RemoveBuff(buff.get());
            return;
        }
    }
}

void StealthUtil::ShowStealthAnimation()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr || dungeon->Hero->View() == nullptr)
    {
        return;
    }
    // The views place the cloud: small at the portrait, larger over the hero card.
    ActionViews::Get().ShowFxOnHero(*dungeon->Hero, EffectsAssets::Hide);
    CombatTextPresenter::Get().ShowScrollingText(StringResource::Misc::STEALTH_GAINED);
}

} // namespace game
