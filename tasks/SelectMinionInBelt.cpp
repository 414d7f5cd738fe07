#include "tasks/SelectMinionInBelt.h"

#include "core/ActionTask.h"
#include "core/Provider.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/ProviderShortcuts.h"
#include "model/TileExt.h"
#include "presenters/BattleScene.h"
#include "presenters/MinionViews.h"
#include "rules/ActiveHeroManager.h"

#include <algorithm>

namespace game
{
namespace
{

// The copy's card is drawn larger than the hero card it stands in for: a belt card is small.
constexpr float FIGHTER_SCALE = 1.6f;

} // namespace

std::shared_ptr<Minion> SelectMinionInBelt::Execute(Minion& minion, bool isEquipped, bool isTagTeam)
{
    Provider* provider = minion.Provider;
    if (ProviderBattle(provider) == nullptr)
    {
        return nullptr;
    }
    ActiveHeroManager& activeUnits = ActiveHeroManager::Instance();
    BattleScene* scene = BattleScene::Current();
    const Belt* belt = ProviderBelt(provider);
    const auto selected =
        belt != nullptr ? belt->SelectedTiles() : std::vector<std::shared_ptr<Tile>>{};
    const bool minionSelected =
        std::any_of(selected.begin(), selected.end(),
                    [](const auto& tile) { return tile->AsMinion() != nullptr; });
    Unit* outgoing = activeUnits.ActiveUnit;
    // A copy that stops fighting leaves the battle screen; the hero is never hidden this way.
    const auto stepOff = [](Unit* unit)
    {
        Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
        if (Minion* copy = tile != nullptr ? tile->AsMinion() : nullptr)
        {
            MinionViews::Get().HideFighter(*copy);
        }
    };
    if (!isTagTeam && !minionSelected)
    {
        if (scene != nullptr)
        {
            scene->SetHeroCardAside(false);
        }
        stepOff(outgoing);
        activeUnits.UpdateActiveUnit(ProviderHero(provider));
        return nullptr;
    }
    if (outgoing != nullptr && outgoing->AsTile() == nullptr)
    {
        if (scene != nullptr)
        {
            scene->SetHeroCardAside(true);
        }
    }
    else
    {
        stepOff(outgoing);
    }
    if (!isEquipped)
    {
        return nullptr;
    }
    auto clone = std::dynamic_pointer_cast<Minion>(TileExt::Clone(&minion));
    if (clone == nullptr)
    {
        return nullptr;
    }
    // The copied buffs act on the copy, not on the belt minion.
    for (const auto& buff : clone->SafeBuffList())
    {
        buff->Attach(clone.get());
    }
    MinionViews::Get().ShowFighterAtHeroCard(*clone, FIGHTER_SCALE);
    activeUnits.UpdateActiveUnit(clone.get());
    return clone;
}

std::shared_ptr<Task> SelectMinionInBelt::AsTask(std::shared_ptr<Minion> minion, bool isEquipped)
{
    return std::make_shared<ActionTask>(
        [minion, isEquipped]
        {
            if (minion != nullptr)
            {
                Execute(*minion, isEquipped, false);
            }
        });
}

} // namespace game
