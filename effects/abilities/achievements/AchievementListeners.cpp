#include "effects/abilities/achievements/AchievementListeners.h"

#include "core/Provider.h"
#include "effects/abilities/strikes/Zap.h"
#include "effects/items/minions/TagTeam.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/buffs/Poison.h"
#include "profile/CurrentPlatform.h"
#include "rules/AchievementUtil.h"
#include "rules/BeltManager.h"
#include "rules/DeathPredictor.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

constexpr const char* POISON = "Poison";

void Report(const std::string& id)
{
    CurrentPlatform::ReportAchievement(id, false);
}

Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster.get()
                                                            : nullptr;
}

const Hero* DungeonHero()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

bool IsTile(const Tile* tile, const char* id)
{
    return tile != nullptr && tile->Id == id;
}

template <class T> T* FirstEffectOf(Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (auto* found = dynamic_cast<T*>(effect.get()))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void AchievementBossKill::OnMonsterDeath(Monster* monster)
{
    if (monster == nullptr || !monster->IsBoss)
    {
        return;
    }
    const auto id = AchievementUtil::GetAchivementIdForBoss(monster->Id);
    if (!id)
    {
        engine::Log::Error(NO_BOSS_MESSAGE + monster->Id);
        return;
    }
    Report(*id);
}

AchievementParry::AchievementParry()
{
    OnParryAction = [] { Report(AchievementId); };
}

void AchievementKnifeThroughButter::OnHeroFinishedAttack()
{
    const Monster* monster = BattleMonster();
    const Hero* hero = DungeonHero();
    if (monster != nullptr && hero != nullptr && monster->CurrentHp() == 0 && monster->Armor > 0 &&
        hero->HasPiercingAttack())
    {
        Report(AchievementId);
    }
}

void AchievementGoodMedicine::OnTileDiscarded(game::Tile* /*tile*/)
{
    const Hero* hero = DungeonHero();
    if (hero != nullptr && hero->HasBuff(POISON))
    {
        Report(AchievementId);
    }
}

AchievementPoisonEnemy::AchievementPoisonEnemy()
{
    // Heard after the buff was added or merged, so on a clean monster the applied poison is the
    // monster's own and counts twice.
    OnBuffAppliedToMonsterAction = [](Monster* monster, Buff* buff)
    {
        if (monster == nullptr || dynamic_cast<Poison*>(buff) == nullptr)
        {
            return;
        }
        const auto held = monster->Buffs().Find(POISON);
        if (held != nullptr && buff->Level() + held->Level() > 4)
        {
            Report(AchievementId);
        }
    };
}

AchievementLootHoarder::AchievementLootHoarder()
{
    OnDungeonCompletedAction = [](SubDungeon*)
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr)
        {
            return;
        }
        int left = dungeon->DungeonDeck.TotalCount();
        if (dungeon->Board != nullptr)
        {
            left += static_cast<int>(dungeon->Board->SafeNonNullTiles().size());
        }
        if (dungeon->Belt != nullptr)
        {
            left += static_cast<int>(dungeon->Belt->SafeNonNullTiles().size());
        }
        if (left > 13)
        {
            Report(AchievementUtil::LOOT_HOARDER);
        }
    };
}

void DualGreatAxe::OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    if (IsTile(targetedTile, "GreatAxe") && IsTile(targetedBy, "DualWield"))
    {
        Report(AchievementId);
    }
}

void WhatsYoursIsMine::OnTileUsed(game::Tile* tileUsed)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (!IsTile(tileUsed, "Heist") || dungeon == nullptr)
    {
        return;
    }
    const auto& cards = dungeon->DungeonDeck.CardsReadOnly();
    if (!cards.empty() && IsTile(cards.front().get(), "RoyalRapier"))
    {
        Report(AchievementId);
    }
}

void SleepMyChild::OnTileUsed(game::Tile* tileUsed)
{
    const Monster* monster = BattleMonster();
    if (IsTile(tileUsed, "Tranquilizer") && monster != nullptr && monster->Id == "Voduvavo")
    {
        Report(AchievementId);
    }
}

void Shocking::OnTileUsed(game::Tile* tileUsed)
{
    if (!IsTile(tileUsed, "Zap"))
    {
        return;
    }
    const Zap* zap = FirstEffectOf<Zap>(*tileUsed);
    if (zap != nullptr && zap->GetTotalDamage() >= AchievementThreshold)
    {
        Report(AchievementId);
    }
}

void TheOldSwitcheroo::OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    const Monster* monster = targetedTile != nullptr ? targetedTile->AsMonster() : nullptr;
    if (IsTile(targetedTile, "TrashGolem") && monster != nullptr && monster->CurrentHp() == 1 &&
        IsTile(targetedBy, "SoulLink"))
    {
        Report(AchievementId);
    }
}

EveryDayImHustling::EveryDayImHustling()
{
    OnDungeonCompletedAction = [](SubDungeon*)
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon != nullptr && dungeon->Gold >= GoldThreshold)
        {
            Report(AchievementId);
        }
    };
}

void LadyLancelot::OnTileUsed(game::Tile* tileUsed)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (!IsTile(tileUsed, "QueensGrail") || dungeon == nullptr)
    {
        return;
    }
    const auto& cards = dungeon->DungeonDeck.CardsReadOnly();
    if (std::any_of(cards.begin(), cards.end(),
                    [](const auto& card)
                    {
                        const Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
                        return monster != nullptr && monster->IsBoss;
                    }))
    {
        Report(AchievementId);
    }
}

void TrapperAchievement::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TrapsTriggeredCount", TrapsTriggeredCount);
}

void TrapperAchievement::OnTrapArmed(Provider* /*context*/, game::Tile* /*trap*/)
{
    // Only the arming that reaches the threshold reports; later ones within the dungeon do not.
    if (TrapsTriggeredCount++ == TrapTriggerThreshold - 1)
    {
        Report(AchievementId);
    }
}

void TheMightyVido::OnCompanionLeveled(Companion* companion)
{
    if (companion != nullptr && companion->Level == 3)
    {
        Report(AchievementId);
    }
}

void LoyalCompanion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_hasTagTeam", _hasTagTeam);
    mapper.Field("_wouldDie", _wouldDie);
}

void LoyalCompanion::OnHeroBeganAttack(Provider* provider)
{
    const Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    if (hero == nullptr || hero->View() == nullptr)
    {
        return;
    }
    const Belt* belt = BeltManager::Instance().CurrentBelt();
    _hasTagTeam = false;
    if (belt != nullptr)
    {
        for (const auto& tile : belt->SafeActiveTiles())
        {
            if (tile != nullptr && FirstEffectOf<TagTeam>(*tile) != nullptr)
            {
                _hasTagTeam = true;
                break;
            }
        }
    }
    const auto& outcome = DeathPredictor::LastOutcome;
    _wouldDie = outcome.has_value() && outcome->HeroHp <= 0;
}

void LoyalCompanion::OnHeroFinishedAttack()
{
    const Hero* hero = DungeonHero();
    if (hero != nullptr && hero->CurrentHp() > 0 && _hasTagTeam && _wouldDie)
    {
        Report(AchievementId);
    }
}

} // namespace game
