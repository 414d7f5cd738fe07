#include "effects/perks/AttackPerks.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/perks/PerkSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddCoinsTask.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "text/strings/Perks.h"

#include <algorithm>
#include <string>

namespace game
{

int Bandit::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr && TileUtil::IsMonsterSolitary(monster) ? 1 : 0;
}

int Beggar::DamageAmount() const
{
    const Belt* belt = perks::BeltOf(*this);
    return belt != nullptr && belt->SafeNonNullTiles().empty() ? 1 : 0;
}

void Beggar::OnOtherTileAcquired(game::Tile* /*tile*/)
{
    perks::SyncHero(*this);
}

int Cannibal::DamageAmount() const
{
    const Board* board = perks::BoardOf(*this);
    if (board == nullptr)
    {
        return 0;
    }
    const auto tiles = board->SafeNonNullTiles();
    const auto tombstones =
        std::count_if(tiles.begin(), tiles.end(),
                      [](const auto& tile) { return TileUtil::IsTombstone(tile.get()); });
    return tombstones >= TombstoneCountThreshold ? 1 : 0;
}

int Crafty::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr && monster->HasBuff("Stunned") ? DAMAGE_AMOUNT : 0;
}

int Elementalist::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr &&
                   (monster->IsBurned() || monster->IsPoisoned() || monster->IsFrozen())
               ? BONUS_DAMAGE
               : 0;
}

int Giantslayer::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr && monster->IsBoss ? DAMAGE_BONUS : 0;
}

Greedy::Greedy()
{
    OnGoldUpdatedAction = [this](int goldAmount)
    {
        const DungeonState* dungeon = perks::DungeonOf(*this);
        if (dungeon == nullptr)
        {
            return;
        }
        perks::SyncHero(*this);
        if (goldAmount > 0 && dungeon->Gold == GOLD_THRESHOLD && GetTile() != nullptr)
        {
            ActionViews::Get().ShowPing(*GetTile(), 3.0f);
            ActionViews::Get().PlayNarratorLine(Sounds::Velkin::VO_GEN_SURPRISE);
        }
    };
}

int Greedy::DamageAmount() const
{
    const DungeonState* dungeon = perks::DungeonOf(*this);
    return dungeon != nullptr && dungeon->Gold >= GOLD_THRESHOLD ? DAMAGE_AMOUNT : DAMAGE_PENALTY;
}

int Judicator::HealthLost() const
{
    std::shared_ptr<GlobalStatListener> listener = _listener.lock();
    if (listener == nullptr)
    {
        const game::Tile* tile = GetTile();
        GlobalStatListener* found =
            DungeonUtil::GlobalStatListener(tile != nullptr ? tile->Provider : nullptr);
        if (found == nullptr)
        {
            return 0;
        }
        listener = std::static_pointer_cast<GlobalStatListener>(found->weak_from_this().lock());
        _listener = listener;
        if (listener == nullptr)
        {
            return found->HealthLost;
        }
    }
    return listener->HealthLost;
}

void Judicator::OnDamageTaken(int amount)
{
    // The perks hear a blow before the statistics count it: this is the blow that crosses.
    const int lost = HealthLost();
    if (lost > Threshold - 1 || lost + amount < Threshold)
    {
        return;
    }
    perks::PlaySound(Sounds::LEVEL_UP);
    MinionViews& views = MinionViews::Get();
    if (views.HasPerkSticker("Judicator"))
    {
        views.ShowFxAtPerkSticker("Judicator", EffectsAssets::UPGRADE);
        views.SyncPerkStickerAfter("Judicator", 0.1f);
    }
}

int Judicator::DamageAmount() const
{
    return HealthLost() > Threshold - 1 ? 1 : 0;
}

bool Judicator::CanThisTileActivate(game::Tile* tile) const
{
    if (tile != nullptr)
    {
        return true;
    }
    return perks::DungeonOf(*this) == nullptr || HealthLost() > Threshold - 1;
}

std::string Judicator::Description() const
{
    return StringResource::Format(StringResource::Perks::JudicatorDescription, Threshold,
                                  std::min(HealthLost(), Threshold), Threshold);
}

int Berserker::DamageAmount() const
{
    return IsConditionMet() ? BONUS_ATTACK_AMOUNT : 0;
}

bool Berserker::IsConditionMet() const
{
    return perks::SelectedMeleeWeapons(*this) > 1;
}

bool Berserker::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return IsConditionMet();
}

std::string Berserker::GetCantActivateReason() const
{
    return StringResource::Errors::BERSERKER;
}

std::string Berserker::PrimaryAttributeString() const
{
    return "+" + std::to_string(BONUS_ATTACK_AMOUNT);
}

int MartialArtist::DamageAmount() const
{
    return perks::SelectedMeleeWeapons(*this) > 0 ? -DAMAGE_AMOUNT : DAMAGE_AMOUNT;
}

int PackRat::DamageAmount() const
{
    const Belt* belt = perks::BeltOf(*this);
    return belt != nullptr && static_cast<int>(belt->SafeNonNullTiles().size()) == BELT_TILES
               ? DAMAGE_AMOUNT
               : 0;
}

void PackRat::OnOtherTileAcquired(game::Tile* /*tile*/)
{
    if (const Belt* belt = perks::BeltOf(*this))
    {
        belt->SyncTiles();
    }
    perks::SyncHero(*this);
}

void PackRat::OnOtherTileRemovedFromBelt(game::Tile* tile)
{
    OnOtherTileAcquired(tile);
}

void Privileged::OnDungeonStarted()
{
    AddCoinsTask::Execute(NUM_COINS, perks::DungeonOf(*this), true);
    if (GetTile() != nullptr)
    {
        ActionViews::Get().ShowSpinningSprites(*GetTile(), NUM_COINS, {});
    }
}

int Reaper::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr && monster->CurrentHp() < monster->MaxHp() ? 1 : 0;
}

int Scrapper::DamageAmount() const
{
    const Monster* monster = perks::BattleMonsterOf(*this);
    return monster != nullptr && (monster->Armor > 0 || monster->Block > 0) ? DAMAGE_AMOUNT : 0;
}

void SneakyProcessor::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_hasUsedThisBattle", _hasUsedThisBattle);
}

void SneakyProcessor::OnBattleBegin()
{
    _hasUsedThisBattle = false;
    perks::SyncHero(*this);
}

void SneakyProcessor::OnHeroFinishedAttack()
{
    const Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    if (active != nullptr && active != perks::HeroOf(*this))
    {
        return;
    }
    _hasUsedThisBattle = true;
    perks::SyncHero(*this);
}

int SneakyProcessor::DamageAmount() const
{
    return _hasUsedThisBattle ? 0 : DAMAGE_AMOUNT;
}

int Valiant::DamageAmount() const
{
    return perks::MonstersOnBoard(*this) >= MONSTERS_NEEDED ? DAMAGE_BONUS : 0;
}

int Stabby::ModifyDirectDamage(game::Tile* tile, int damage, Monster* /*target*/) const
{
    return tile != nullptr && tile->Id == "Stab" ? damage + 1 : damage;
}

} // namespace game
