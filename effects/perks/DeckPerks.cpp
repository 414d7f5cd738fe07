#include "effects/perks/DeckPerks.h"

#include "audio/Sounds.h"
#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "core/RunGenerator.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/RepeatNTimes.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/recharge/RestoreDurability.h"
#include "effects/items/status/AddEffectToTarget.h"
#include "effects/perks/PerkSupport.h"
#include "engine/Random.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/TileExt.h"
#include "model/Trait.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"
#include "presenters/TopBar.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/AnimateCardsFlyingFromAtoBTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "text/strings/Perks.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

// The cards fly in their turn on the timeline from the perk's sticker to the deck counter, and
// each joins the dungeon deck as it lands, shuffled in below the card on top. The sticker and the
// counter are looked up when the flight starts: the board's row may be rebuilt before then.
void QueueIntoDungeonDeck(const std::string& perkId, std::vector<std::shared_ptr<game::Tile>> cards)
{
    Timeline::Instance().QueueAction(
        [perkId, cards = std::move(cards)]
        {
            const TopBar* bar = TopBar::Instance();
            Timeline::Instance().InsertNextAction(std::make_shared<AnimateCardsFlyingFromAtoBTask>(
                cards, MinionViews::Get().PerkStickerObject(perkId),
                bar != nullptr ? bar->DeckCounter() : nullptr, static_cast<int>(cards.size()),
                [](const std::shared_ptr<game::Tile>& card)
                {
                    DungeonState* dungeon = CurrentRun::Dungeon();
                    if (dungeon != nullptr && card != nullptr)
                    {
                        dungeon->DungeonDeck.AddCard(card);
                        dungeon->DungeonDeck.Shuffle(true);
                    }
                }));
        });
}

std::vector<std::shared_ptr<game::Tile>> FreshTiles(const std::string& id, int count)
{
    std::vector<std::shared_ptr<game::Tile>> tiles;
    for (int i = 0; i < count; ++i)
    {
        tiles.push_back(Catalogue::Get().TileById(id, &GlobalProvider::Provider()));
    }
    return tiles;
}

bool IsItemOfType(const game::Tile* tile, ItemType type)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == type;
}

} // namespace

void Alchemist::OnDungeonStarted()
{
    const Hero* hero = perks::HeroOf(*this);
    if (hero == nullptr)
    {
        return;
    }
    // Drawn with the run's generator, so that a replayed seed shuffles in the same potions.
    QueueIntoDungeonDeck("Alchemist",
                         Catalogue::Get().RandomCardsForHero(
                             hero->HeroClass, POTION_COUNT,
                             [](game::Tile* tile) { return IsItemOfType(tile, ItemType::Potion); },
                             0, RunGenerator()));
}

void Champion::OnDungeonStarted()
{
    QueueIntoDungeonDeck("Champion", FreshTiles("Flex", FLEX_COUNT));
}

void StreetRat::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("HasAcquiredTile", HasAcquiredTile);
}

void StreetRat::OnDungeonStarted()
{
    HasAcquiredTile = false;
    QueueIntoDungeonDeck("StreetRat", FreshTiles("RoyalGuard", GUARD_COUNT));
}

void StreetRat::OnOtherTileAcquired(game::Tile* tile)
{
    if (tile == nullptr || tile->AsMinion() != nullptr || TileUtil::IsTombstone(tile))
    {
        return;
    }
    HasAcquiredTile = true;
    if (const Board* board = perks::BoardOf(*this))
    {
        for (const auto& shown : board->SafeNonNullTiles())
        {
            abilities::Sync(shown.get());
        }
    }
}

int StreetRat::ModifyCost(game::Tile* /*tileToCheck*/, int cost) const
{
    return HasAcquiredTile ? cost : cost - 99;
}

namespace
{

bool IsWeapon(const game::Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Attack;
}

} // namespace

void RiffRaff2::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_hasAcquiredItem", _hasAcquiredItem);
}

void RiffRaff2::OnTileAcquired(game::Tile* tile)
{
    if (!IsWeapon(tile))
    {
        return;
    }
    _hasAcquiredItem = true;
    // The weapons on the board show their full price again.
    if (const Board* board = perks::BoardOf(*this))
    {
        for (const auto& shown : board->SafeNonNullTiles())
        {
            abilities::Sync(shown.get());
        }
    }
}

int RiffRaff2::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    return !_hasAcquiredItem && IsWeapon(tileToCheck) ? cost - 1 : cost;
}

Balanced::Balanced()
{
    ModifyAbilityBaseCost = [](int baseCost, game::Tile* tile)
    {
        return tile != nullptr && tile->AsAbility() != nullptr && tile->IsReplaceable ? BASE_COST
                                                                                      : baseCost;
    };
}

int OneArmed::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    return tileToCheck != nullptr && tileToCheck->AsItem() != nullptr ? cost - 1 : cost;
}

bool OneArmed::CanThisTileActivate(game::Tile* tile) const
{
    if (tile == nullptr || tile->AsItem() == nullptr)
    {
        return true;
    }
    const Belt* belt = perks::BeltOf(*this);
    if (belt == nullptr || belt->IsTileSelected(tile))
    {
        return true;
    }
    for (const auto& selected : belt->SafeActiveTiles())
    {
        if (selected != nullptr && selected->AsItem() != nullptr)
        {
            return false;
        }
    }
    return true;
}

std::string OneArmed::GetCantActivateReason() const
{
    return StringResource::Errors::ONE_ARMED;
}

void Jester::OnTileDiscarded(game::Tile* tile)
{
    const DungeonState* dungeon = abilities::DungeonOf(tile != nullptr ? tile : GetTile());
    engine::Random* rng = RunGenerator();
    if (dungeon == nullptr || dungeon->Board == nullptr || rng == nullptr)
    {
        return;
    }
    for (const auto& shown : dungeon->Board->SafeNonNullTiles())
    {
        if (shown->AsMonster() != nullptr || shown->IsCurse)
        {
            continue;
        }
        Ability* ability = shown->AsAbility();
        Item* item = shown->AsItem();
        const bool isRepriced =
            (ability != nullptr && ability->SpriteColor != Colors::Ability::Red) || item != nullptr;
        if (isRepriced)
        {
            const int cost = rng->Next(0, COST_BOUND);
            if (ability != nullptr)
            {
                ability->Cost = cost;
            }
            else
            {
                item->Cost = cost;
            }
            abilities::Sync(shown.get());
            ActionViews::Get().ShowFxOnCost(*shown, EffectsAssets::Confetti);
        }
        // Every tile the jest passes over jingles, repriced or not.
        perks::PlaySound(Sounds::JESTER_TRIGGERED);
    }
}

Miner::Miner()
{
    PerkAcquiredAction = [](Trait* perk)
    {
        GameState* meta = CurrentRun::Meta();
        if (perk == nullptr || perk->Id != "Miner" || meta == nullptr)
        {
            return;
        }
        perks::PlaySound(Sounds::ACQUIRED_GEM);
        meta->UpdateGems(GEM_AMOUNT);
    };
}

void Miner::OnDungeonStarted()
{
    Hero* hero = perks::HeroOf(*this);
    if (hero == nullptr || hero->Hp == nullptr)
    {
        return;
    }
    hero->Hp->UpdateBonusMax(HP_AMOUNT);
    hero->Hp->SetToMax();
    hero->RequestSync();
}

void Brewer::OnOtherTileAcquired(game::Tile* tile)
{
    if (!IsItemOfType(tile, ItemType::Potion) || tile->IsSpawned)
    {
        return;
    }
    std::shared_ptr<game::Tile> copy = tile->Copy();
    if (copy == nullptr)
    {
        return;
    }
    // A spawned copy never copies itself again.
    copy->IsSpawned = true;
    TileUtil::AddViewToTile(copy);
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(copy, true, true));
    perks::PlaySound(Sounds::BREWER);
}

void Poet::OnOtherTileAcquired(game::Tile* tile)
{
    const Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
    const Board* board = perks::BoardOf(*this);
    if (ability == nullptr || !ability->IsReplaceable || ability->GetAdjustedGoldCost() != 1 ||
        board == nullptr)
    {
        return;
    }
    const int cell = board->IndexOfTile(tile);
    if (cell < 2 * Board::COLUMNS)
    {
        return;
    }
    std::shared_ptr<game::Tile> clone = TileExt::Clone(tile);
    if (clone == nullptr)
    {
        return;
    }
    clone->IsSpawned = true;
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(clone, true, false));
    perks::PlaySound(Sounds::POET);
}

void Savage::OnMonsterDeath(Monster* monster)
{
    const Belt* belt = perks::BeltOf(*this);
    if (monster == nullptr || belt == nullptr || belt->FindFirstEmptySlot() < 0 ||
        DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    auto frenzy = TileUtil::CreateTileWithView("Frenzy", monster->Provider);
    if (frenzy != nullptr)
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(frenzy, true, true));
    }
}

void Forester::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("IsExhausted", IsExhausted);
}

void Forester::OnReplaceTileInInventory(game::Tile* replacedTile)
{
    if (IsExhausted || replacedTile == nullptr ||
        (replacedTile->AsItem() == nullptr && replacedTile->AsAbility() == nullptr))
    {
        return;
    }
    IsExhausted = true;
    auto copyIntoDeck = std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
        std::make_shared<RestoreDurability>(nullptr, DURABILITY_RESTORED),
        std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_MEDITATE),
        std::make_shared<AddEffectToTarget>(std::make_shared<CostReduction>(99)),
        std::make_shared<ConjureTileIntoDeck>(std::string(), nullptr, 1, 0.0f, false, false),
    });
    auto twice = std::make_shared<RepeatNTimes>(
        COPIES, std::make_shared<CloneTarget>(std::move(copyIntoDeck), true));
    twice->SetTile(GetTile());
    twice->Apply(replacedTile);
}

bool Forester::CanThisTileActivate(game::Tile* tile) const
{
    return tile != nullptr || !IsExhausted;
}

void Tinker::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_itemsDiscarded", _itemsDiscarded);
}

void Tinker::OnTileDiscarded(game::Tile* tile)
{
    if (tile == nullptr || tile->AsAbility() != nullptr || TileUtil::IsTombstone(tile))
    {
        return;
    }
    if (++_itemsDiscarded < ItemsDiscardedToTrigger)
    {
        return;
    }
    _itemsDiscarded = 0;
    const Belt* belt = perks::BeltOf(*this);
    engine::Random* rng = RunGenerator();
    if (belt == nullptr || rng == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<game::Tile>> worn;
    for (const auto& held : belt->SafeNonNullTiles())
    {
        const Item* item = held->AsItem();
        if (item != nullptr && item->Durability != nullptr &&
            item->Durability->Current() < item->Durability->Max())
        {
            worn.push_back(held);
        }
    }
    if (worn.empty())
    {
        return;
    }
    const auto& chosen = worn[static_cast<std::size_t>(rng->Next(static_cast<int>(worn.size())))];
    chosen->AsItem()->Durability->Update(1);
    perks::PlaySound(Sounds::TINKER);
    ActionViews::Get().ShowFxOnTile(*chosen, EffectsAssets::UPGRADE);
}

std::string Tinker::Description() const
{
    return StringResource::Format(StringResource::Perks::TINKER_DESCRIPTION,
                                  ItemsDiscardedToTrigger, _itemsDiscarded,
                                  ItemsDiscardedToTrigger);
}

Sturdy::Sturdy()
{
    HealthBonusOnAcquire = [](game::Tile* tile)
    { return IsItemOfType(tile, ItemType::Armor) ? HEALTH_AMOUNT : 0; };
}

void Sturdy::OnOtherTileAcquired(game::Tile* tile)
{
    if (IsItemOfType(tile, ItemType::Armor) && GetTile() != nullptr)
    {
        ActionViews::Get().ShowSpinningSprites(*GetTile(), HEALTH_AMOUNT,
                                               CoreUiAssetsLoader::ICON_HEALTH);
    }
}

void Blessed::OnOtherTileAcquired(game::Tile* tile)
{
    const Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
    if (ability == nullptr || !ability->IsReplaceable || ability->Id == "HanasProtection")
    {
        return;
    }
    HealTask::Execute(perks::HeroOf(*this), 1, nullptr, {});
}

void Arcanist::OnOtherTileAcquired(game::Tile* tile)
{
    const Board* board = perks::BoardOf(*this);
    if (tile == nullptr || tile->AsAbility() == nullptr || board == nullptr)
    {
        return;
    }
    for (const auto& above : board->TilesInColumn(tile))
    {
        Monster* monster = above != nullptr ? above->AsMonster() : nullptr;
        if (monster == nullptr)
        {
            continue;
        }
        DealDamageTask::Execute(monster, nullptr, DAMAGE, true, DamageType::Electric, true);
        perks::PlaySound(Sounds::COMBAT_SPELL_ELECTRICITY);
        ActionViews::Get().ShowFxOnUnit(monster, EffectsAssets::LIGHTNING);
        return;
    }
}

} // namespace game
