// The curses that lie on the board until paid off with health, and the junk ability that monsters
// and an item force into the belt. The boss tiles of this block are built with the bosses.

#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "effects/abilities/curses/CurseOfRadiation.h"
#include "effects/abilities/curses/CurseOfSilence.h"
#include "effects/abilities/curses/Stupidity.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/gold/ModifyCost.h"
#include "effects/items/healing/HealthBonusOnAcquire.h"
#include "effects/items/usage/Untargetable.h"
#include "model/Tile.h"
#include "text/Colors.h"
#include "text/strings/Abilities.h"

#include <array>
#include <memory>
#include <string>

namespace game
{
namespace
{

using Texts = StringResource::Abilities;
using Sprites = AbilityAssetLoader;

// Taking a curse from the board costs this much health, and the curse is gone.
constexpr int CURSE_PRICE = 2;
constexpr int STUPIDITY_PRICE = 2;

// What every curse shares: never for sale, instant, stuck where it lies, dealt after the first
// nine cards, untargetable, paid off with health when taken.
AbilityBuilder Curse(const char* id, const std::string& sprite, const std::string& name,
                     const std::string& description, const std::string& flavor,
                     std::shared_ptr<Effect> own)
{
    AbilityBuilder builder(id);
    builder.Cost(-1)
        .Sprite(sprite)
        .Texts(name, &description, &flavor, {CURSE_PRICE})
        .Instant()
        .Curse()
        .NotDiscardable()
        .NotReplaceable()
        .NotInFirstNine()
        .SpriteColor(Colors::Ability::Curse)
        .AddEffect(std::move(own))
        .AddEffect(std::make_shared<Untargetable>())
        .AddEffect(std::make_shared<HealthBonusOnAcquire>(-CURSE_PRICE));
    return builder;
}

struct CurseBuilders
{
    static std::shared_ptr<Tile> CurseOfRadiation()
    {
        return Curse("CurseOfRadiation", Sprites::RADIATION, Texts::CURSE_OF_RADIATION,
                     Texts::CURSE_OF_RADIATION_DESCRIPTION, Texts::CURSE_OF_RADIATION_FLAVOR,
                     std::make_shared<game::CurseOfRadiation>())
            .Build();
    }

    static std::shared_ptr<Tile> CurseOfSilence()
    {
        return Curse("CurseOfSilence", Sprites::SILENCE, Texts::CURSE_OF_SILENCE,
                     Texts::CURSE_OF_SILENCE_DESCRIPTION, Texts::CURSE_OF_SILENCE_FLAVOR,
                     std::make_shared<game::CurseOfSilence>())
            .Build();
    }

    static std::shared_ptr<Tile> CurseOfGreed()
    {
        return Curse("CurseOfGreed", Sprites::GREED, Texts::CURSE_OF_GREED,
                     Texts::CURSE_OF_GREED_DESCRIPTION, Texts::CURSE_OF_GREED_FLAVOR,
                     std::make_shared<ModifyCost>())
            .Build();
    }

    static std::shared_ptr<Tile> Stupidity()
    {
        return AbilityBuilder("Stupidity")
            .Cost(-1)
            .Sprite(Sprites::STUPIDITY)
            .Texts(Texts::STUPIDITY, &Texts::STUPIDITY_DESCRIPTION, &Texts::STUPIDITY_FLAVOR)
            .NotReplaceable()
            .SpriteColor(Colors::Ability::Red)
            .AddEffect(std::make_shared<RequireConfirmationWithHealthCost>(STUPIDITY_PRICE))
            .AddEffect(std::make_shared<game::Stupidity>())
            .Build();
    }
};

} // namespace

std::span<const TileBuilderEntry> CurseTable()
{
    using B = CurseBuilders;
    static constexpr std::array<TileBuilderEntry, 4> TABLE{{
        {"CurseOfRadiation", &B::CurseOfRadiation},
        {"CurseOfSilence", &B::CurseOfSilence},
        {"CurseOfGreed", &B::CurseOfGreed},
        {"Stupidity", &B::Stupidity},
    }};
    return TABLE;
}

} // namespace game
