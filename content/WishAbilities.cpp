// The three wishes a wishing lamp offers: instant abilities that do their work when taken.

#include "audio/Sounds.h"
#include "content/AbilityBuilder.h"
#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/attack/SetPrimaryAttributeValue.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/Heal.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/trinkets/WishStrength.h"
#include "model/Tile.h"
#include "text/Colors.h"
#include "text/strings/Abilities.h"

#include <array>
#include <memory>

namespace game
{
namespace
{

using Texts = StringResource::Abilities;

constexpr int WISH_HEALTH_AMOUNT = 3;
constexpr int WISH_GOLD_AMOUNT = 1;

// Every wish is instant, free and kept out of the encyclopedia.
AbilityBuilder Wish(const char* id)
{
    AbilityBuilder builder(id);
    builder.Cost(0).Instant().NotInEncyclopedia();
    return builder;
}

} // namespace

std::shared_ptr<Tile> TileFactory::WishHealth()
{
    return Wish("WishHealth")
        .Sprite(AbilityAssetLoader::WishHealth)
        .Texts(Texts::WishHealth, &Texts::WishHealthDescription, nullptr, {WISH_HEALTH_AMOUNT})
        .Attribute(PrimaryAttributeType::Heal)
        .Tint(Colors::Ability::BackgroundTint::HolyPink)
        .AddEffect(std::make_shared<TriggerThisAcquired>(
            std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
                std::make_shared<game::Heal>(WISH_HEALTH_AMOUNT),
                std::make_shared<PlaySoundOnUse>(Sounds::COMBAT_HEAL)})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(WISH_HEALTH_AMOUNT))
        .Build();
}

std::shared_ptr<Tile> TileFactory::WishGold()
{
    return Wish("WishGold")
        .Sprite(AbilityAssetLoader::WishGold)
        .Texts(Texts::WishGold, &Texts::WishGoldDescription, nullptr)
        .Attribute(PrimaryAttributeType::Coin)
        .Tint(Colors::Ability::BackgroundTint::HolyYellow)
        .AddEffect(std::make_shared<TriggerThisAcquired>(
            std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
                std::make_shared<GainGold>(WISH_GOLD_AMOUNT),
                std::make_shared<PlaySoundOnUse>(Sounds::COIN_SPEND)})))
        .AddEffect(std::make_shared<SetPrimaryAttributeValue>(WISH_GOLD_AMOUNT))
        .Build();
}

std::shared_ptr<Tile> TileFactory::WishStrength()
{
    return Wish("WishStrength")
        .Sprite(AbilityAssetLoader::WishStrength)
        .Texts(Texts::WishStrength, &Texts::WishStrengthDescription, nullptr)
        .Tint(Colors::Ability::BackgroundTint::Brown)
        .AddEffect(std::make_shared<TriggerThisAcquired>(std::make_shared<MultiEffect>(
            std::vector<std::shared_ptr<Effect>>{std::make_shared<game::WishStrength>()})))
        .Build();
}

std::span<const TileBuilderEntry> WishAbilityTable()
{
    static constexpr std::array<TileBuilderEntry, 3> TABLE{{
        {"WishHealth", &TileFactory::WishHealth},
        {"WishGold", &TileFactory::WishGold},
        {"WishStrength", &TileFactory::WishStrength},
    }};
    return TABLE;
}

} // namespace game
