#include "model/RunSaveRebinding.h"

#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/Unit.h"
#include "text/Localizer.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

[[noreturn]] void Fail(const std::string& problem)
{
    throw engine::JsonMappingError(problem);
}

// A tile holds the texts of the language its run was saved in. One whose saved name is its
// catalogue name in some language takes its name, description and flavour in the language
// loaded now; a name the run gave it itself is no catalogue name and stays.
void TextsInTheLoadedLanguage(Tile& tile)
{
    if (tile.Id.empty() || !Catalogue::Get().KnowsTile(tile.Id))
    {
        return;
    }
    const std::shared_ptr<Tile> fresh = Catalogue::Get().TileById(tile.Id, tile.Provider);
    if (fresh != nullptr && fresh->Name != tile.Name &&
        Localizer::IsTextOfTheSameKey(tile.Name, fresh->Name))
    {
        tile.Name = fresh->Name;
        tile.Description = fresh->Description;
        tile.Flavor = fresh->Flavor;
    }
}

// Through SetEffects, so each effect hears it was attached again, as on every re-link. An
// ability or minion keeps its saved effects, but only under an id some builder still knows.
void OwnEffects(Tile& tile)
{
    if ((tile.AsAbility() != nullptr || tile.AsMinion() != nullptr) && !tile.Id.empty() &&
        !Catalogue::Get().KnowsTile(tile.Id))
    {
        Fail(std::string("the saved run holds the ") +
             (tile.AsMinion() != nullptr ? "minion " : "ability ") +
             engine::mapping::Quote(tile.Id) + ", which this game does not know");
    }
    tile.Provider = &GlobalProvider::Provider();
    tile.SetEffects(tile.EffectsReadOnly());
    TextsInTheLoadedLanguage(tile);
}

std::shared_ptr<Trait> CataloguePerk(const std::string& id)
{
    std::shared_ptr<Trait> perk = Catalogue::Get().PerkById(id);
    if (perk == nullptr)
    {
        Fail("the saved run holds the perk " + engine::mapping::Quote(id) +
             ", which this game does not know");
    }
    return perk;
}

void ReplaceWithCataloguePerks(std::vector<std::shared_ptr<Trait>>& perks)
{
    for (auto& perk : perks)
    {
        // A perk saved as a prototype (a starting perk, the perks on offer) comes back as one:
        // with the generators but no processor or effect that would hear the run's events.
        const bool wasPrototype = perk->Processor == nullptr && perk->Effect == nullptr;
        perk = CataloguePerk(perk->Id);
        if (wasPrototype)
        {
            perk->Processor = nullptr;
            perk->Effect = nullptr;
        }
    }
}

// A fresh catalogue monster around the saved fight state, effects and Guid.
std::shared_ptr<Tile> RebuildMonster(Monster& saved)
{
    std::vector<std::shared_ptr<Effect>> effects = saved.EffectsReadOnly();
    std::shared_ptr<Monster> fresh = Monster::Clone(saved);
    if (fresh == nullptr)
    {
        Fail("the saved run holds the monster " + engine::mapping::Quote(saved.Id) +
             ", which this game does not know");
    }
    if (fresh->Hp == nullptr)
    {
        Fail("the saved monster " + engine::mapping::Quote(saved.Id) + " has no hit points");
    }
    if (!fresh->Attacks.empty() &&
        (fresh->AttackIndex < 0 ||
         static_cast<std::size_t>(fresh->AttackIndex) >= fresh->Attacks.size()))
    {
        Fail("the saved monster " + engine::mapping::Quote(saved.Id) + " is at attack " +
             std::to_string(fresh->AttackIndex) + " of " + std::to_string(fresh->Attacks.size()));
    }
    fresh->Guid = saved.Guid;
    fresh->SetEffects(effects);
    return fresh;
}

std::shared_ptr<Tile> RebindCard(const std::shared_ptr<Tile>& tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    std::shared_ptr<Tile> bound = tile;
    if (Monster* monster = tile->AsMonster())
    {
        bound = RebuildMonster(*monster);
    }
    OwnEffects(*bound);
    return bound;
}

void AttachBuffs(Unit& unit)
{
    for (const auto& buff : unit.SafeBuffList())
    {
        buff->Attach(&unit);
    }
}

void AttachMonsterBuffs(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    for (const auto& tile : tiles)
    {
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            AttachBuffs(*tile->AsMonster());
        }
    }
}

std::unique_ptr<Hero> RebuildDungeonHero(Hero& saved)
{
    std::unique_ptr<Hero> fresh = Catalogue::Get().CreateHero(saved.HeroClass);
    if (fresh == nullptr)
    {
        Fail("the saved run's dungeon hero cannot be rebuilt: no catalogue makes heroes");
    }
    fresh->Hp = std::move(saved.Hp);
    fresh->Attack = std::move(saved.Attack);
    fresh->Buffs() = std::move(saved.Buffs());
    fresh->Perks = std::move(saved.Perks);
    fresh->Provider = &GlobalProvider::Provider();
    return fresh;
}

void RebindDungeonPerks(Hero& dungeonHero, const Hero* runHero)
{
    std::vector<std::shared_ptr<Trait>>& perks = dungeonHero.Perks;
    if (perks.empty())
    {
        return;
    }
    // Perks saved without their texts are the run hero's own.
    if (perks.front()->Name.empty())
    {
        perks = runHero != nullptr ? runHero->Perks : std::vector<std::shared_ptr<Trait>>{};
        return;
    }
    for (const auto& perk : perks)
    {
        const std::shared_ptr<Trait> catalogue = CataloguePerk(perk->Id);
        perk->EffectGenerator = catalogue->EffectGenerator;
        perk->ProcessorGenerator = catalogue->ProcessorGenerator;
        perk->Context = &GlobalProvider::Provider();
        // A stand-alone tile under the perk's id, owned by the perk.
        perk->GiveEffectATile();
    }
}

} // namespace

std::vector<std::shared_ptr<Tile>> RunSaveRebinding::Rebind(GameState* meta, DungeonState* dungeon)
{
    std::vector<std::shared_ptr<Tile>> owners;
    if (meta == nullptr)
    {
        return owners;
    }
    for (const auto& card : meta->HeroDeck.CardsReadOnly())
    {
        OwnEffects(*card);
    }
    if (meta->CurrentShopViewModel != nullptr)
    {
        // Every kind of stock, minions too: a tile whose effects point elsewhere misbehaves
        // in the shop as much as in play.
        for (const auto& item : meta->CurrentShopViewModel->Items)
        {
            if (item != nullptr)
            {
                OwnEffects(*item);
            }
        }
    }
    if (meta->Hero != nullptr)
    {
        meta->Hero->Provider = &GlobalProvider::Provider();
        ReplaceWithCataloguePerks(meta->Hero->Perks);
    }
    ReplaceWithCataloguePerks(meta->GetAvailablePerks());

    // One plain tile without an id owns every run-wide effect.
    auto globalOwner = std::make_shared<Tile>();
    globalOwner->Provider = &GlobalProvider::Provider();
    for (const auto& effect : meta->GlobalEffectsReadOnly())
    {
        effect->SetTile(globalOwner.get());
    }
    owners.push_back(std::move(globalOwner));

    // A dungeon not yet begun holds no tile and no hero to bind; its way in gives it both.
    if (dungeon == nullptr || dungeon->IsNotYetBegun())
    {
        return owners;
    }
    dungeon->Hero = RebuildDungeonHero(*dungeon->Hero);

    for (auto& cell : dungeon->Board->Tiles)
    {
        cell = RebindCard(cell);
    }
    for (const auto& slot : dungeon->Belt->Tiles)
    {
        if (slot != nullptr)
        {
            OwnEffects(*slot);
        }
    }
    std::vector<std::shared_ptr<Tile>> deck = dungeon->DungeonDeck.Cards();
    for (auto& card : deck)
    {
        card = RebindCard(card);
    }
    dungeon->DungeonDeck.Empty();
    dungeon->DungeonDeck.AddCards(deck);

    RebindDungeonPerks(*dungeon->Hero, meta->Hero.get());

    AttachMonsterBuffs(dungeon->Board->Tiles);
    AttachBuffs(*dungeon->Hero);
    AttachMonsterBuffs(deck);
    // Minions in the belt fight with their buffs as well; a buff attached to nothing would act
    // for no unit.
    for (const auto& slot : dungeon->Belt->Tiles)
    {
        if (slot != nullptr && slot->AsMinion() != nullptr && slot->AsUnit() != nullptr)
        {
            AttachBuffs(*slot->AsUnit());
        }
    }
    return owners;
}

} // namespace game
