#include "effects/abilities/classes/Renounce.h"

#include "core/Provider.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/forms/TransformIntoQueen.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "model/Ability.h"
#include "model/Catalogue.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "tasks/HealTask.h"
#include "text/Colors.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <algorithm>

namespace game
{

namespace
{

bool HoldsQueen(const Hero* hero)
{
    if (hero == nullptr)
    {
        return false;
    }
    const auto perks = hero->SafePerks();
    return std::any_of(perks.begin(), perks.end(),
                       [](const auto& perk)
                       { return perk != nullptr && perk->Id == Renounce::QUEEN_PERK; });
}

} // namespace

Renounce::Renounce() = default;

Renounce::~Renounce() = default;

void Renounce::OnThisTileAcquired()
{
    game::Tile* own = GetTile();
    Provider* provider = own != nullptr ? own->Provider : nullptr;
    Hero* hero = provider != nullptr ? provider->GetHero() : abilities::HeroOf(own);
    _formTile = std::make_shared<game::Tile>();
    _formTile->Provider = provider;
    std::shared_ptr<Effect> change;
    if (HoldsQueen(hero))
    {
        change = std::make_shared<TransformIntoVadi>();
    }
    else
    {
        change = std::make_shared<TransformIntoQueen>();
    }
    change->SetTile(_formTile.get());
    change->Apply();
    if (hero != nullptr)
    {
        HealTask::Execute(hero, HealAmount, own, "");
    }
}

void Renounce::OnTileAttached()
{
    // Only a tile just built takes its look here. A tile that already belongs to a run (a
    // loaded one, a copy) keeps the look it was saved with: while a save is being read, the
    // provider still answers for the run being replaced, whose hero may be in the other form.
    // Being dealt, taken into the dungeon or a change of form sets the look anew.
    const game::Tile* own = GetTile();
    if (own == nullptr || own->Provider == nullptr)
    {
        SyncLook();
    }
}

void Renounce::OnTransformed(Provider* /*context*/, const std::string& /*formId*/)
{
    SyncLook();
}

void Renounce::OnGravityFinished()
{
    SyncLook();
}

void Renounce::OnThisTileSpawned()
{
    SyncLook();
}

void Renounce::OnAddedToDungeon(game::Tile* tile)
{
    if (tile != nullptr && tile == GetTile())
    {
        SyncLook();
    }
}

std::string Renounce::PrimaryAttributeString() const
{
    return std::to_string(HealAmount);
}

void Renounce::SyncLook()
{
    game::Tile* own = GetTile();
    Ability* ability = own != nullptr ? own->AsAbility() : nullptr;
    if (ability == nullptr)
    {
        return;
    }
    const Provider* provider = own->Provider;
    const bool isShadow = provider != nullptr && HoldsQueen(provider->GetHero());
    const std::shared_ptr<game::Tile> offered =
        Catalogue::Get().TileById(isShadow ? "PerkPriestess" : "PerkQueen", nullptr);
    ability->Sprite =
        isShadow ? AbilityAssetLoader::RenounceDarkness : AbilityAssetLoader::RenounceLight;
    ability->BackgroundTint = isShadow ? Colors::Ability::BackgroundTint::HolyPink
                                       : Colors::Ability::BackgroundTint::DemonicPurple;
    if (offered != nullptr)
    {
        ability->Description = StringResource::Format(
            StringResource::Abilities::RenounceDescription, HealAmount, offered->Id, offered->Name);
    }
    abilities::Sync(own);
}

} // namespace game
