#include "effects/abilities/bosses/Dragon.h"

#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/json/ObjectMapping.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ViewSync.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Stunned.h"
#include "presenters/ActionViews.h"
#include "rules/BattleCalculator.h"
#include "rules/TileUtil.h"
#include "tasks/AttackEnemyTask.h"

#include <memory>

namespace game
{

Dragon::Dragon()
{
    OnTileSpawnedAction = [this](game::Tile* tile) { OnSpawned(tile); };
}

Dragon::~Dragon() = default;

void Dragon::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isFlyAwayTriggered", _isFlyAwayTriggered);
}

int Dragon::NextFlyAwayThresholdForHpValue(int hp)
{
    for (auto it = FLYAWAY_THRESHOLDS.rbegin(); it != FLYAWAY_THRESHOLDS.rend(); ++it)
    {
        if (*it < hp)
        {
            return *it;
        }
    }
    return -1;
}

Monster* Dragon::OwnMonster() const
{
    return GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
}

void Dragon::OnDamageTaken(int amount)
{
    Monster* dragon = OwnMonster();
    if (dragon == nullptr)
    {
        return;
    }
    const int hp = dragon->CurrentHp();
    const int before = hp + amount;
    const int threshold = NextFlyAwayThresholdForHpValue(before);
    // A hit that passes two thresholds counts once.
    if (!(hp <= threshold && threshold < before))
    {
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        ActionViews::Get().PlaySound(Sounds::IMPACT_FIRE);
        dragon->ApplyBuff(std::make_shared<Stunned>());
    }
    dragon->ApplyBuff(std::make_shared<Burn>(BURN_LEVEL));
    if (hp <= 0 || _isFlyAwayTriggered)
    {
        return;
    }
    _isFlyAwayTriggered = true;
    auto flight = std::make_shared<Task>();
    flight->SetChannel(Timeline::MAIN_CHANNEL);
    std::weak_ptr<Effect> self = weak_from_this();
    flight->SetAction(
        [self](Task& task)
        {
            const auto effect = std::static_pointer_cast<Dragon>(self.lock());
            if (effect == nullptr)
            {
                task.NotifyCompletion();
                return;
            }
            effect->StartFlyAway(task);
        });
    Timeline::Instance().QueueAction(std::move(flight));
}

void Dragon::StartFlyAway(Task& task)
{
    Monster* dragon = OwnMonster();
    if (dragon == nullptr || dragon->CurrentHp() == 0)
    {
        task.NotifyCompletion();
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.PlaySound(Sounds::BARTHOLOMEW_VO_APPEAR);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        // With no blow on record, closing the battle screen leaves the battle as a cancel would.
        dungeon->Battle->HasHeroAttackedAtLeastOnce = false;
        dungeon->Battle->ShouldContinueBattle = false;
        views.PlaySound(Sounds::TILE_PUT_DOWN);
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    }
    const std::shared_ptr<Tile> tile = std::static_pointer_cast<Tile>(dragon->shared_from_this());
    std::weak_ptr<Effect> self = weak_from_this();
    std::shared_ptr<Task> running = task.shared_from_this();
    DelayedAction(
        [self, tile, running]
        {
            TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(tile);
            if (const auto effect = std::static_pointer_cast<Dragon>(self.lock()))
            {
                effect->_isFlyAwayTriggered = false;
            }
            running->NotifyCompletion();
        },
        FLY_AWAY_PAUSE)
        .Start(false);
}

void Dragon::OnSpawned(game::Tile* tile)
{
    Monster* dragon = OwnMonster();
    if (dragon != nullptr && tile == dragon)
    {
        dragon->AttackIndex = 0;
    }
}

int Dragon::DamageAmount() const
{
    const Monster* dragon = OwnMonster();
    if (dragon == nullptr)
    {
        return 0;
    }
    const int hp = dragon->CurrentHp();
    const int threshold = NextFlyAwayThresholdForHpValue(hp);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        Monster* opponent = dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
        const int heroDamage = BattleCalculator::CalculateDamageDoneByHero(
            dungeon->Hero.get(), opponent, dungeon->Belt.get());
        if (threshold >= hp - heroDamage &&
            Timeline::Instance().QueuedEventCount<AttackEnemyTask>() == 0)
        {
            return HARMLESS_DAMAGE;
        }
    }
    if (const auto burn = dragon->Buffs().Find("Burn"))
    {
        return burn->Level() + 1;
    }
    return 0;
}

void Dragon::OnTileEquipped(game::Tile* /*equippedTile*/, bool /*isSelected*/)
{
    if (const Monster* dragon = OwnMonster())
    {
        SyncViewOf(*dragon);
    }
}

} // namespace game
