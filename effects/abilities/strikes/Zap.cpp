#include "effects/abilities/strikes/Zap.h"

#include "core/Deck.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/damage/DirectDamage.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <algorithm>
#include <memory>

namespace game
{

Zap::Zap() = default;

Zap::~Zap() = default;

int Zap::GetTotalDamage() const
{
    const Deck<game::Tile>* deck = abilities::DeckOf(GetTile());
    if (deck == nullptr)
    {
        return BASE_DAMAGE;
    }
    const auto& cards = deck->CardsReadOnly();
    return BASE_DAMAGE +
           static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [](const auto& card)
                                          { return card != nullptr && card->Id == ZAP_ID; }));
}

bool Zap::Apply(game::Tile* target)
{
    // The damage runs through the direct-damage chain with the target as its source tile.
    const auto damage =
        std::make_shared<DirectDamage>(GetTotalDamage(), DamageType::Electric, true);
    damage->SetTile(target);
    damage->Apply(target);
    Effect::NotifyTileUsed(GetTile());
    return target != nullptr && target->AsMonster() != nullptr;
}

std::string Zap::PrimaryAttributeString() const
{
    return std::to_string(GetTotalDamage());
}

std::string Zap::Description() const
{
    const int total = GetTotalDamage();
    if (total == BASE_DAMAGE)
    {
        return StringResource::Abilities::ZAP_DESCRIPTION;
    }
    return StringResource::Format(StringResource::Abilities::ZAP_BATTLE_DESCRIPTION, total,
                                  StringResource::Abilities::ZAP_DESCRIPTION);
}

} // namespace game
