#include "effects/abilities/bosses/GatheringStorm.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/WaitTask.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "tasks/DealDamageTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <memory>

namespace game
{
namespace
{

Board* DungeonBoard()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

bool IsInBottomRow(const Tile* tile)
{
    const Board* board = DungeonBoard();
    return board != nullptr && board->IndexOfTile(tile) >= Board::BOARD_TILE_COUNT - Board::COLUMNS;
}

} // namespace

GatheringStorm::GatheringStorm()
{
    OnTileSpawnedAction = [this](game::Tile* tile) { OnSpawned(tile); };
    OnThisTileRemovedFromBoard = [this] { HideRain(); };
    HealthBonusOnAcquire = [this](game::Tile* tile)
    { return ShouldApplyDamage(tile) && IsOnBoard() ? -HERO_DAMAGE_AMOUNT : 0; };
    TileSelectedOnBoardAction = [this](game::Tile* tile)
    {
        const Board* board = DungeonBoard();
        _lastSelectedTileBoardIndex = board != nullptr ? board->IndexOfTile(tile) : -1;
    };
    OnGameResumeAction = [this]
    {
        if (IsOnBoard())
        {
            ShowRain();
        }
    };
    OnThisTileDidMove = [this] { OnMoved(); };
    OnDungeonCompletedAction = [this](SubDungeon*) { HideRain(); };
    OnPlayerDeathAction = [this] { HideRain(); };
}

GatheringStorm::~GatheringStorm()
{
    if (_loopingSound)
    {
        engine::AudioSystem& audio = AudioHost::Get();
        audio.Stop(_loopingSound, engine::StopMode::Immediate);
        audio.Release(_loopingSound);
    }
}

void GatheringStorm::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_lastSelectedTileBoardIndex", _lastSelectedTileBoardIndex);
    mapper.Field("_hasProcessedBottomRow", _hasProcessedBottomRow);
}

bool GatheringStorm::ShouldApplyDamage(const game::Tile* tile)
{
    return tile != nullptr && !tile->IsSpawned && !tile->IsDrafted && !tile->IsCurse &&
           !tile->IsBlessing && !TileUtil::IsTombstone(tile);
}

bool GatheringStorm::IsOnBoard() const
{
    const Board* board = DungeonBoard();
    return board != nullptr && GetTile() != nullptr && board->IndexOfTile(GetTile()) >= 0;
}

std::string GatheringStorm::Description() const
{
    return StringResource::Format(StringResource::Abilities::PERFECT_STORM_DESCRIPTION,
                                  HERO_DAMAGE_AMOUNT, MONSTER_DAMAGE_AMOUNT);
}

void GatheringStorm::OnOtherTileAcquired(game::Tile* tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (!IsOnBoard() || !ShouldApplyDamage(tile) || dungeon == nullptr ||
        dungeon->Hero == nullptr || dungeon->Hero->CurrentHp() <= 0)
    {
        return;
    }
    const auto neighbours = dungeon->Board->AdjacentTiles(_lastSelectedTileBoardIndex);
    ActionViews& views = ActionViews::Get();
    for (const auto& neighbour : neighbours)
    {
        if (neighbour == nullptr || neighbour->AsMonster() == nullptr)
        {
            continue;
        }
        DealDamageTask::Execute(neighbour->AsMonster(), nullptr, MONSTER_DAMAGE_AMOUNT, true,
                                DamageType::Electric, true);
        views.ShowFxOnTile(*neighbour, EffectsAssets::LIGHTNING);
    }
    if (!neighbours.empty())
    {
        views.PlaySound(Sounds::COMBAT_SPELL_ELECTRICITY);
    }
}

void GatheringStorm::OnSpawned(game::Tile* tile)
{
    if (tile == nullptr || tile != GetTile())
    {
        return;
    }
    _hasProcessedBottomRow = false;
    ShowRain();
    if (IsInBottomRow(tile))
    {
        OnMoved();
    }
}

void GatheringStorm::OnMoved()
{
    Tile* storm = GetTile();
    if (storm == nullptr || !IsInBottomRow(storm) || _hasProcessedBottomRow)
    {
        return;
    }
    HideRain();
    _hasProcessedBottomRow = true;
    const std::shared_ptr<Tile> tile = std::static_pointer_cast<Tile>(storm->shared_from_this());
    Timeline& timeline = Timeline::Instance();
    if (static_cast<int>(DungeonUtil::TotalRemainingTiles().size()) >= MIN_REMAINING_TO_RETURN)
    {
        timeline.QueueAction(std::make_shared<WaitTask>(RETURN_PAUSE));
        timeline.QueueAction(std::make_shared<ActionTask>(
            [tile] { TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(tile); }));
        return;
    }
    timeline.QueueAction(std::make_shared<ActionTask>(
        [tile]
        {
            Board* board = DungeonBoard();
            const int cell = board != nullptr ? board->IndexOfTile(tile.get()) : -1;
            if (cell >= 0)
            {
                RemoveTileFromBoardTask::Execute(cell, board, true, true, nullptr, std::nullopt);
            }
        }));
}

void GatheringStorm::ShowRain()
{
    if (_loopingSound)
    {
        return;
    }
    ActionViews::Get().ShowRain(true);
    _loopingSound = Sounds::LoopSound(Sounds::AMB_PERFECTSTORM_LOOP);
    AudioHost::Get().Start(_loopingSound);
}

void GatheringStorm::HideRain()
{
    if (_loopingSound)
    {
        engine::AudioSystem& audio = AudioHost::Get();
        audio.Stop(_loopingSound, engine::StopMode::AllowFadeOut);
        audio.Release(_loopingSound);
        _loopingSound = {};
    }
    ActionViews::Get().ShowRain(false);
    ActionViews::Get().PlaySound(Sounds::AMB_PERFECTSTORM_STOP);
}

} // namespace game
