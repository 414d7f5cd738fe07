#include "effects/items/trinkets/WishStrength.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "engine/Random.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "presenters/ActionViews.h"

#include <vector>

namespace game
{

WishStrength::WishStrength() = default;

WishStrength::~WishStrength() = default;

void WishStrength::Apply()
{
    Belt* belt = actions::DungeonBelt();
    GameState* run = CurrentRun::Meta();
    if (belt == nullptr || run == nullptr)
    {
        return;
    }
    std::vector<Item*> damaged;
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        Item* item = tile->AsItem();
        if (item != nullptr && item->Id != LAMP_ID && item->Durability != nullptr &&
            item->Durability->Current() < item->Durability->Max())
        {
            damaged.push_back(item);
        }
    }
    if (damaged.empty())
    {
        return;
    }
    Item* item = damaged[static_cast<std::size_t>(run->Rng.Next(static_cast<int>(damaged.size())))];
    item->Durability->Update(1);
    ActionViews& views = ActionViews::Get();
    views.PlaySound(Sounds::TINKER);
    views.ShowFxOnTile(*item, EffectsAssets::UPGRADE);
}

} // namespace game
