#include "effects/abilities/monsters/Defender.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/monsters/DefendedEffect.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "presenters/MonsterTraitViews.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game
{
namespace
{

bool IsGuarded(const Monster& monster)
{
    const auto& effects = monster.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect)
                       { return dynamic_cast<const DefendedEffect*>(effect.get()) != nullptr; });
}

} // namespace

Defender::Defender()
{
    OnTileSpawnedAction = [this](game::Tile*) { OnGravityFinished(); };
    OnGameResumeAction = [this]
    {
        std::weak_ptr<Effect> weak = weak_from_this();
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [weak]
            {
                if (const auto self = weak.lock())
                {
                    self->OnGravityFinished();
                }
            }));
    };
}

Defender::~Defender() = default;

bool Defender::IsDefendable(const game::Tile* tile)
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && !monster->IsDefender();
}

void Defender::OnGravityFinished()
{
    Monster* defender = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (defender == nullptr || dungeon == nullptr || dungeon->Board == nullptr ||
        (defender->Hp != nullptr && defender->Hp->Current() == 0))
    {
        return;
    }
    std::vector<std::shared_ptr<game::Tile>> kept = dungeon->Board->TilesInRow(defender);
    std::erase_if(kept, [](const auto& tile) { return !IsDefendable(tile.get()); });
    ActionViews& views = ActionViews::Get();
    for (const auto& tile : kept)
    {
        Monster& guarded = *tile->AsMonster();
        if (IsGuarded(guarded))
        {
            continue;
        }
        views.PlaySound(Sounds::ENEMY_BUFF_ADJACENT);
        views.ShowFxOnTile(guarded, EffectsAssets::UPGRADE);
        guarded.AddEffect(std::make_shared<DefendedEffect>());
    }
    if (!kept.empty())
    {
        MonsterTraitViews::Get().ShowTriggerSpecial(*defender);
    }
}

} // namespace game
