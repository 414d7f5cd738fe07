#include "effects/perks/CombatPerks.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/perks/PerkSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Board.h"
#include "model/BuffMap.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"
#include "model/buffs/StealthBuff.h"
#include "presenters/ActionViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/HeroUtil.h"
#include "rules/ParryUtil.h"
#include "rules/StealthUtil.h"

#include <algorithm>

namespace game
{

int Thorny::GetThornsAmount() const
{
    const Hero* hero = perks::HeroOf(*this);
    return hero != nullptr && hero->BlockAmount() > BLOCK_REQUIREMENT ? DAMAGE_AMOUNT : 0;
}

int Cautious::BlockAdded() const
{
    return BLOCK_PER_WEAPON * perks::SelectedWeapons(*this);
}

void Cautious::OnTileEquipped(game::Tile* equippedTile, bool /*isSelected*/)
{
    const Item* item = equippedTile != nullptr ? equippedTile->AsItem() : nullptr;
    if (item != nullptr && item->ItemType == ItemType::Attack)
    {
        perks::PlaySound(Sounds::PARRY_PARTIAL);
    }
}

void Hornet::OnHeroFinishedAttack()
{
    Monster* monster = perks::BattleMonsterOf(*this);
    if (perks::SelectedWeapons(*this) == 0 || monster == nullptr || monster->CurrentHp() <= 0)
    {
        return;
    }
    perks::PlaySound(Sounds::IMPACT_POISON);
    ActionViews::Get().ShowFxOnUnit(monster, EffectsAssets::POISON);
    monster->ApplyBuff(std::make_shared<Poison>(0));
}

int Hornet::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    if (monster == nullptr || !monster->IsPoisoned())
    {
        return 0;
    }
    const game::Tile* tile = GetTile();
    if (HeroUtil::IsQuick(tile != nullptr ? tile->Provider : nullptr))
    {
        return 1;
    }
    const auto poison = monster->Buffs().Find("Poison");
    if (poison != nullptr && poison->Level() > 0)
    {
        return 1;
    }
    // Against a quick blow the poison ticks before the hero strikes.
    return monster->CurrentAttack != nullptr && monster->CurrentAttack->IsQuick() ? 0 : 1;
}

int Hornet::WillApplyPoison() const
{
    return perks::SelectedWeapons(*this) > 0 ? 1 : 0;
}

Chill::Chill()
{
    AfterEnemyAttackAction = [this](Monster* monster)
    {
        const Unit* active = ActiveHeroManager::Instance().ActiveUnit;
        if (monster == nullptr || (active != nullptr && dynamic_cast<const Minion*>(active)) ||
            perks::BattleMonsterOf(*this) == nullptr || !_canUse)
        {
            return;
        }
        const Attack* attack = monster->CurrentAttack.get();
        const bool damages =
            attack != nullptr &&
            std::any_of(attack->Details.begin(), attack->Details.end(),
                        [](const auto& detail) {
                            return detail != nullptr &&
                                   detail->Type == AttackDetail::DetailType::Damage;
                        });
        if (!damages)
        {
            return;
        }
        _canUse = false;
        if (monster->HasBuff("Frozen"))
        {
            return;
        }
        auto frozen = std::make_shared<Frozen>();
        frozen->SetLevel(1);
        monster->ApplyBuff(frozen);
        ActionViews::Get().ShowFxOnUnit(monster, EffectsAssets::ICE);
        perks::PlaySound(Sounds::COMBAT_SPELL_ICE);
        ActionViews::Get().SyncAttackBubble(*monster);
    };
}

void Chill::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_canUse", _canUse);
}

void Toxic::OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    Monster* monster = targetedTile != nullptr ? targetedTile->AsMonster() : nullptr;
    if (monster == nullptr || targetedBy == nullptr || targetedBy->Id != "Stab")
    {
        return;
    }
    ActionViews::Get().ShowFxOnUnit(monster, EffectsAssets::POISON);
    perks::PlaySound(Sounds::IMPACT_POISON_DOT);
    monster->ApplyBuff(std::make_shared<Poison>(0));
}

Radioactive::Radioactive()
{
    OnTileSpawnedAction = [](game::Tile* tile)
    {
        if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
        {
            monster->ApplyBuff(std::make_shared<Poison>(0));
        }
    };
}

Ghostly::Ghostly() = default;

Ghostly::Ghostly(int hpThreshold) : HpThreshold(hpThreshold) {}

void Ghostly::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HpThreshold", HpThreshold);
}

void Ghostly::StealthIfLow()
{
    const Hero* hero = perks::HeroOf(*this);
    if (hero != nullptr && hero->CurrentHp() <= HpThreshold && !HeroUtil::HasStealth(hero))
    {
        StealthUtil::ApplyStealthToHero();
    }
}

void Ghostly::OnDamageTaken(int /*amount*/)
{
    StealthIfLow();
}

void Ghostly::OnHeroFinishedAttack()
{
    StealthIfLow();
}

void Ghostly::OnBattleBegin()
{
    StealthIfLow();
}

void Ghostly::OnBattleEnd()
{
    StealthIfLow();
}

void Riffraff::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    // The stealth given for this battle, the same buff the hero carries, so that a battle
    // continued after a quit still takes it away at its end.
    mapper.Field("_tempStealthBuff", _tempStealthBuff);
}

void Riffraff::OnBattleBegin()
{
    Hero* hero = perks::HeroOf(*this);
    const Monster* monster = perks::BattleMonsterOf(*this);
    const Board* board = perks::BoardOf(*this);
    if (hero == nullptr || monster == nullptr || board == nullptr || HeroUtil::HasStealth(hero))
    {
        return;
    }
    const auto row = board->TilesInRow(monster);
    const auto monsters = std::count_if(
        row.begin(), row.end(),
        [](const auto& tile) { return tile != nullptr && tile->AsMonster() != nullptr; });
    if (monsters != 1)
    {
        return;
    }
    perks::PlaySound(Sounds::GAIN_STEALTH);
    _tempStealthBuff = std::make_shared<StealthBuff>();
    _tempStealthBuff->Id = "Riffraff";
    hero->ApplyBuff(_tempStealthBuff);
    StealthUtil::ShowStealthAnimation();
}

void Riffraff::OnBattleEnd()
{
    Hero* hero = perks::HeroOf(*this);
    if (hero != nullptr && _tempStealthBuff != nullptr)
    {
        hero->RemoveBuff(_tempStealthBuff.get());
    }
    _tempStealthBuff = nullptr;
}

ScaredyCat::MyBuff::MyBuff()
{
    Id = "ScaredyCat";
}

void ScaredyCat::MyBuff::AfterLeaveBattle()
{
    Remove();
}

ScaredyCat::ScaredyCat()
{
    FleeAction = [this]
    {
        Hero* hero = perks::HeroOf(*this);
        if (hero == nullptr)
        {
            return;
        }
        const bool parriedBefore = ParryUtil::WillParryTrigger();
        hero->ApplyBuff(std::make_shared<MyBuff>());
        perks::PlaySound(!parriedBefore && ParryUtil::WillParryTrigger() ? Sounds::PARRY_WILL_OCCUR
                                                                         : Sounds::PARRY_PARTIAL);
        hero->RequestSync();
    };
}

} // namespace game
