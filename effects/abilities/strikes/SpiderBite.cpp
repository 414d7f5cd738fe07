#include "effects/abilities/strikes/SpiderBite.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "presenters/MonsterTraitViews.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

SpiderBite::SpiderBite() = default;

SpiderBite::~SpiderBite() = default;

bool SpiderBite::Apply(game::Tile* target)
{
    abilities::ShowFx(target, EffectsAssets::POISON);
    if (Monster* monster = target != nullptr ? target->AsMonster() : nullptr)
    {
        if (monster->GetView() != nullptr)
        {
            MonsterTraitViews::Get().ShowHitAnimation(*monster);
        }
        monster->ApplyBuff(std::make_shared<Poison>(POISON_LEVEL));
    }
    abilities::PlaySound(Sounds::IMPACT_POISON);
    return true;
}

std::string SpiderBite::PrimaryAttributeString() const
{
    return abilities::Plus(POISON_LEVEL + 1);
}

std::string SpiderBite::Description() const
{
    return StringResource::Format(StringResource::Abilities::SPIDERBITE_DESCRIPTION,
                                  POISON_LEVEL + 1);
}

} // namespace game
