#include "effects/abilities/bosses/Cardoso.h"

#include "effects/abilities/bosses/BossRules.h"
#include "model/Monster.h"
#include "model/buffs/ModifyHealing.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"

#include <memory>

namespace game
{

Cardoso::Cardoso() = default;

Cardoso::~Cardoso() = default;

Monster* Cardoso::OwnMonster() const
{
    return GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
}

void Cardoso::OnBattleBegin()
{
    Monster* cardoso = OwnMonster();
    if (cardoso != nullptr && bosses::CountInBelt(TOXIC_BLOOD_ID) > 0)
    {
        cardoso->ApplyBuff(std::make_shared<ModifyHealing>(HEALING_CUT));
    }
}

void Cardoso::OnOtherTileRemovedFromBelt(game::Tile* /*tile*/)
{
    if (bosses::CountInBelt(TOXIC_BLOOD_ID) == 0)
    {
        CleanupBuff();
    }
}

void Cardoso::CleanupBuff()
{
    Monster* cardoso = OwnMonster();
    if (cardoso == nullptr)
    {
        return;
    }
    const auto buff = cardoso->Buffs().Find(HEALING_BUFF_ID);
    if (buff == nullptr)
    {
        return;
    }
    cardoso->RemoveBuff(buff.get());
    if (cardoso->GetView() != nullptr)
    {
        ActionViews::Get().SyncAttackBubble(*cardoso);
    }
    MonsterTraitViews::Get().SyncAttackPattern();
}

} // namespace game
