#include "effects/abilities/bosses/Megaton.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/CameraUtil.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <memory>

namespace game
{
namespace
{

bool IsInBottomRow(const Tile* tile, const Board& board)
{
    const int cell = board.IndexOfTile(tile);
    return cell >= Board::BOARD_TILE_COUNT - Board::COLUMNS;
}

} // namespace

Megaton::Megaton()
{
    HealthBonusOnAcquire = [this](game::Tile* tile)
    { return tile != nullptr && tile == GetTile() ? -HEALTH_REMOVAL_COST : 0; };
    OnThisTileDidMove = [this] { OnMoved(); };
}

Megaton::~Megaton() = default;

void Megaton::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isTriggered", _isTriggered);
}

std::string Megaton::Description() const
{
    return StringResource::Format(StringResource::Abilities::MEGATON_DESCRIPTION,
                                  HEALTH_REMOVAL_COST, BOTTOM_ROW_DAMAGE);
}

void Megaton::OnMoved()
{
    std::weak_ptr<Effect> self = weak_from_this();
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self]
        {
            const auto megaton = std::static_pointer_cast<Megaton>(self.lock());
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (megaton == nullptr || megaton->_isTriggered || dungeon == nullptr ||
                dungeon->Board == nullptr || megaton->GetTile() == nullptr ||
                !IsInBottomRow(megaton->GetTile(), *dungeon->Board))
            {
                return;
            }
            megaton->_isTriggered = true;
            Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
                [megaton]
                {
                    megaton->DoImpact(BOTTOM_ROW_DAMAGE);
                    DungeonState* current = CurrentRun::Dungeon();
                    if (current == nullptr || current->Board == nullptr)
                    {
                        return;
                    }
                    const int cell = current->Board->IndexOfTile(megaton->GetTile());
                    if (cell >= 0)
                    {
                        RemoveTileFromBoardTask::Execute(cell, current->Board.get(), true, true,
                                                         nullptr, std::nullopt);
                    }
                }));
        }));
}

void Megaton::DoImpact(int damage)
{
    ActionViews& views = ActionViews::Get();
    if (Tile* tile = GetTile())
    {
        views.ShowFxOnTile(*tile, EffectsAssets::FIREBALL);
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    if (hero != nullptr)
    {
        views.ShowFxOnHero(*hero, EffectsAssets::FIREBALL);
    }
    views.PlaySound(Sounds::COMBAT_SPELL_FIRE);
    if (hero != nullptr)
    {
        DealDamageTask::Execute(hero, nullptr, damage, true, DamageType::Fire, true);
    }
    CameraUtil::PunchCamera();
}

} // namespace game
