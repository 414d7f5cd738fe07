#include "effects/abilities/boosts/NewMightySwing.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

NewMightySwing::NewMightySwing() = default;

NewMightySwing::~NewMightySwing() = default;

int NewMightySwing::GetDamageAdded() const
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt == nullptr)
    {
        return 0;
    }
    int added = 0;
    for (const auto& tile : belt->SafeActiveTiles())
    {
        const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
        if (item == nullptr || item->ItemType != ItemType::Attack)
        {
            continue;
        }
        for (const auto& effect : tile->EffectsReadOnly())
        {
            added += effect->DamageAmount();
        }
    }
    return added;
}

int NewMightySwing::DamageAmount() const
{
    const game::Tile* tile = GetTile();
    return tile != nullptr && tile->IsConditionMet() ? GetDamageAdded() : 0;
}

std::string NewMightySwing::PrimaryAttributeString() const
{
    return abilities::Plus(GetDamageAdded());
}

void NewMightySwing::OnTileEquipped(game::Tile* /*equippedTile*/, bool /*isSelected*/)
{
    abilities::Sync(GetTile());
}

std::string NewMightySwing::Description() const
{
    return StringResource::Format(StringResource::Abilities::MIGHTY_SWING_DESCRIPTION,
                                  ROUNDS_TO_RECHARGE);
}

} // namespace game
