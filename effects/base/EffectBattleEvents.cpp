// The broadcasters of battle and unit events.

#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/HolderWalk.h"
#include "model/Minion.h"
#include "model/Unit.h"
#include "presenters/DungeonHud.h"
#include "rules/DeathPredictor.h"
#include "rules/ExhaustedItemManager.h"
#include "rules/ProcessorPipeline.h"

namespace game
{

using namespace walk;

namespace
{

const std::vector<TilePtr>& ActiveBeltTiles(const DungeonState* dungeon)
{
    static const std::vector<TilePtr> none;
    return dungeon != nullptr && dungeon->Belt != nullptr ? dungeon->Belt->SelectedTilesReadOnly()
                                                          : none;
}

} // namespace

void Effect::NotifyOnBattleBegin(Provider* provider)
{
    DungeonState* dungeon = DungeonOf(provider);
    if (dungeon != nullptr)
    {
        PerkEffects(dungeon->Hero.get(), true, [](Effect& e) { e.OnBattleBegin(); });
        Live(dungeon->GlobalEffects, [](Effect& e) { IfSet(e.OnBattleBeginAction); });
        if (Monster* monster = BattleMonster(dungeon))
        {
            Live(monster->Specials, [](Effect& e) { IfSet(e.OnBattleBeginAction); });
            const TilePtr keepAlive = Shared(monster);
            Copied(monster->EffectsReadOnly(), [](Effect& e) { IfSet(e.OnBattleBeginAction); });
        }
        TileEffects(BeltSlots(dungeon), [](Effect& e) { e.OnBattleBegin(); });
    }
    // The forecast is made once every holder has heard the event, so it sees what they changed.
    DeathPredictor::SyncBattle(provider);
}

void Effect::NotifyHeroBeganAttack(Provider* provider)
{
    DungeonState* dungeon = DungeonOf(provider);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnHeroBeganAttack(provider); };
    TileEffects(ActiveBeltTiles(dungeon), hear);
    PerkEffects(dungeon->Hero.get(), true, hear);
    Live(dungeon->GlobalEffects, hear);
}

void Effect::NotifyHeroFinishedAttack()
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [](Effect& e) { e.OnHeroFinishedAttack(); };
    PerkEffects(dungeon->Hero.get(), true, hear);
    TileEffects(ActiveBeltTiles(dungeon), hear);
    Live(dungeon->GlobalEffects, hear);
}

void Effect::NotifyMonsterBeginAttack(Provider* context)
{
    Monster* monster = BattleMonster(DungeonOf(context));
    if (monster == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnMonsterBeginAttack(context); };
    Copied(monster->Specials, hear);
    if (const std::shared_ptr<Attack> attack = monster->CurrentAttack)
    {
        for (std::size_t i = 0; i < attack->Details.size(); ++i)
        {
            const std::shared_ptr<AttackDetail> detail = attack->Details[i];
            if (detail != nullptr && detail->Effect != nullptr)
            {
                const EffectPtr effect = detail->Effect;
                hear(*effect);
            }
        }
    }
}

void Effect::NotifyOnAfterEnemyAttack(Monster* monster)
{
    const auto hear = [&](Effect& e) { IfSet(e.AfterEnemyAttackAction, monster); };
    TileEffects(ActiveBeltTiles(CurrentDungeon()), hear);
    if (DungeonState* dungeon = DungeonOf(monster != nullptr ? monster->Provider : nullptr))
    {
        PerkEffects(dungeon->Hero.get(), true, hear);
    }
}

void Effect::NotifyOnAfterAttackPhase()
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    // Only perks hear the hook: the battle calls the other holders' hook itself.
    const auto callback = [](Effect& e) { IfSet(e.AfterAttackPhaseAction); };
    PerkEffects(dungeon->Hero.get(), true, [](Effect& e) { e.OnAfterAttackPhase(); });
    Live(dungeon->GlobalEffects, callback);
    if (Monster* monster = BattleMonster(dungeon))
    {
        Copied(monster->Specials, callback);
    }
    TileEffects(ActiveBeltTiles(dungeon), callback);
}

void Effect::NotifyParryWillOccur()
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, [](Effect& e) { IfSet(e.ParryWillOccurAction); });
    }
}

void Effect::NotifyOnParry()
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [](Effect& e) { IfSet(e.OnParryAction); };
    TileEffects(BeltSlots(dungeon), hear);
    Live(dungeon->GlobalEffects, hear);
    PerkEffects(dungeon->Hero.get(), false, hear);
}

void Effect::NotifyOnAttackBlocked()
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        PerkEffects(dungeon->Hero.get(), true, [](Effect& e) { e.OnAttackBlocked(); });
    }
}

void Effect::NotifyFatalDamage(Provider* context)
{
    DungeonState* dungeon = DungeonOf(context);
    if (dungeon == nullptr)
    {
        return;
    }
    Collection collected;
    collected.AddTileEffects(BeltSlots(dungeon));
    collected.AddPerks(dungeon->Hero.get());
    collected.DropRepeats();
    collected.Each([](Effect& e) { e.OnFatalDamage(); });
}

void Effect::NotifyOverheal(Provider* context, int overhealAmount)
{
    DungeonState* dungeon = DungeonOf(context);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnOverheal(context, overhealAmount); };
    PerkEffects(dungeon->Hero.get(), true, hear);
    TileEffects(BeltSlots(dungeon), hear);
}

void Effect::NotifyOnHealed(Unit* unit, int amount)
{
    const auto hear = [&](Effect& e) { IfSet(e.OnHealedAction, unit, amount); };
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Copied(dungeon->GlobalEffects, hear);
    }
    if (DungeonState* dungeon = DungeonOf(unit != nullptr ? unit->GetProvider() : nullptr))
    {
        TileSnapshot tiles(BeltSlots(dungeon));
        for (const TilePtr& tile : tiles)
        {
            Live(tile->EffectsReadOnly(), hear);
        }
    }
}

void Effect::NotifyBuffAppliedToHero(Hero* hero, Buff* buff)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    Collection collected;
    collected.AddTileEffects(BeltSlots(dungeon));
    collected.AddTileEffects(BoardCells(dungeon));
    collected.Add(dungeon->GlobalEffects);
    collected.DropRepeats();
    collected.Each([&](Effect& e) { e.OnBuffAppliedToHero(hero, buff); });
}

void Effect::NotifyBuffRemovedFromHero(Hero* hero, Buff* buff)
{
    DungeonState* dungeon = CurrentDungeon();
    const auto hear = [&](Effect& e) { e.OnBuffRemovedFromHero(hero, buff); };
    TileEffects(BeltSlots(dungeon), hear);
    TileEffects(BoardCells(dungeon), hear);
}

void Effect::NotifyBuffAppliedToMonsterAction(Monster* monster, Buff* buff)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { IfSet(e.OnBuffAppliedToMonsterAction, monster, buff); };
    Live(dungeon->GlobalEffects, hear);
    TileEffects(BeltSlots(dungeon), hear);
    PerkEffects(dungeon->Hero.get(), false, hear);
}

void Effect::NotifyOnBuffRemovedFromMonster(Monster* monster, Buff* buff)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, [&](Effect& e) { e.OnBuffRemovedFromMonster(monster, buff); });
    }
}

void Effect::NotifyPoisoned(Unit* poisonedUnit)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, [&](Effect& e) { IfSet(e.OnPoisoned, poisonedUnit); });
    }
}

void Effect::NotifyBurned(Unit* burnedUnit)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { IfSet(e.OnBurned, burnedUnit); };
    Live(dungeon->GlobalEffects, hear);
    TileEffects(BoardCells(dungeon), hear);
    TileEffects(BeltSlots(dungeon), hear);
}

void Effect::NotifyFrozen(Unit* frozenUnit)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, [&](Effect& e) { IfSet(e.OnFrozen, frozenUnit); });
    }
}

void Effect::NotifyOnMonsterDeath(Monster* monster)
{
    Provider* provider = monster != nullptr ? monster->Provider : nullptr;
    DungeonState* dungeon = DungeonOf(provider);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hook = [&](Effect& e) { e.OnMonsterDeath(monster); };
    const auto hookThenCallback = [&](Effect& e)
    {
        e.OnMonsterDeath(monster);
        IfSet(e.OnMonsterDeathAction, monster);
    };
    const TilePtr keepAlive = Shared(monster);

    TileSnapshot beforeDeath;
    beforeDeath.Append(BeltSlots(dungeon)).Append(BoardCells(dungeon));

    Monsters(BoardCells(dungeon),
             [&](Monster& onBoard) { Live(onBoard.Specials, hookThenCallback); });
    if (dungeon->Board == nullptr || dungeon->Board->IndexOfTile(monster) < 0)
    {
        Live(monster->Specials, hookThenCallback);
        Live(monster->EffectsReadOnly(), hookThenCallback);
    }
    Monsters(dungeon->DungeonDeck.CardsReadOnly(),
             [&](Monster& inDeck) { Live(inDeck.Specials, hook); });
    if (GameState* meta = MetaOf(provider))
    {
        Copied(meta->GlobalEffectsReadOnly(), hook);
    }
    PerkEffects(dungeon->Hero.get(), true, hook);
    Live(dungeon->GlobalEffects,
         [&](Effect& e)
         {
             IfSet(e.OnMonsterDeathAction, monster);
             e.OnMonsterDeath(monster);
         });
    ProcessorPipeline::Instance().OnMonsterDeath(monster);

    beforeDeath.Append(ExhaustedItemManager::Instance().ExhaustedTiles());
    DropRepeatedTiles(beforeDeath.List());
    EffectsOfTiles(beforeDeath.List(), hook);
    // The score shown counts the kill.
    DungeonHud::Get().SyncGameInfo();
}

void Effect::NotifyMinionSummoned(Minion* minion, game::Tile* source)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    if (dungeon->Hero != nullptr)
    {
        for (const auto& buff : dungeon->Hero->SafeBuffList())
        {
            buff->OnMinionSummoned(minion, source);
        }
    }
    TileEffects(BeltSlots(dungeon), [&](Effect& e) { e.OnMinionSummoned(minion); });
}

void Effect::NotifyMinionDied(Minion* minion)
{
    TileEffects(BeltSlots(CurrentDungeon()), [&](Effect& e) { e.OnMinionDied(minion); });
}

void Effect::NotifyOnCompanionLeveled(Companion* companion)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, [&](Effect& e) { e.OnCompanionLeveled(companion); });
    }
}

void Effect::NotifyFlee()
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [](Effect& e) { IfSet(e.FleeAction); };
    Live(dungeon->GlobalEffects, hear);
    PerkEffects(dungeon->Hero.get(), true, hear);
    TileEffects(BeltSlots(dungeon), hear);
}

void Effect::NotifyOnAfterFlee(Provider* context)
{
    TileEffects(BeltSlots(DungeonOf(context)), [](Effect& e) { e.OnAfterFlee(); });
}

void Effect::NotifyActiveHeroSwitched(Provider* context)
{
    TileEffects(BeltSlots(DungeonOf(context)), [](Effect& e) { e.OnActiveHeroSwitched(); });
}

void Effect::NotifyAboutToTransform(Provider* context, const std::string& formId)
{
    if (DungeonState* dungeon = DungeonOf(context))
    {
        PerkEffects(dungeon->Hero.get(), true,
                    [&](Effect& e) { e.OnAboutToTransform(context, formId); });
    }
}

void Effect::NotifyTransformed(Provider* context, const std::string& formId)
{
    DungeonState* dungeon = DungeonOf(context);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnTransformed(context, formId); };
    PerkEffects(dungeon->Hero.get(), true, hear);
    TileEffects(BoardCells(dungeon), hear);
}

} // namespace game
