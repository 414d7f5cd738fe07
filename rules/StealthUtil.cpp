#include "rules/StealthUtil.h"

#include "audio/Sounds.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/buffs/StealthBuff.h"
#include "text/strings/Misc.h"
#include "presenters/CombatTextPresenter.h"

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
    // TODO: the hide effect at the hero's view (larger over the hero card) once the effect
    // asset pack exists; the text rises either way.
    CombatTextPresenter::Get().ShowScrollingText(StringResource::Misc::STEALTH_GAINED);
}

} // namespace game
