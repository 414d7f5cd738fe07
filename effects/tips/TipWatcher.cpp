#include "effects/tips/TipWatcher.h"

#include "core/DelayedAction.h"
#include "core/Timeline.h"
#include "effects/buffs/Corrupted.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/minions/TagTeam.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Bleed.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Marked.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <algorithm>
#include <array>

namespace game
{
namespace
{

constexpr std::array<engine::EnumName<OneTimeTip>, 23> TIP_NAMES{{
    {OneTimeTip::ReplaceTile, "ReplaceTile"},
    {OneTimeTip::VavivoviFlee, "VavivoviFlee"},
    {OneTimeTip::Regeneration, "Regeneration"},
    {OneTimeTip::Corrupted, "Corrupted"},
    {OneTimeTip::Poisoned, "Poisoned"},
    {OneTimeTip::Piercing, "Piercing"},
    {OneTimeTip::Quick, "Quick"},
    {OneTimeTip::Burned, "Burned"},
    {OneTimeTip::Marked, "Marked"},
    {OneTimeTip::Bleed, "Bleed"},
    {OneTimeTip::TagTeam, "TagTeam"},
    {OneTimeTip::Push, "Push"},
    {OneTimeTip::Traps, "Traps"},
    {OneTimeTip::BasicCompanion, "BasicCompanion"},
    {OneTimeTip::Frozen, "Frozen"},
    {OneTimeTip::ArmoredUnit, "ArmoredUnit"},
    {OneTimeTip::FirstDeath, "FirstDeath"},
    {OneTimeTip::Stunned, "Stunned"},
    {OneTimeTip::Parry, "Parry"},
    {OneTimeTip::CompanionLeveling, "CompanionLeveling"},
    {OneTimeTip::Shop, "Shop"},
    {OneTimeTip::Prestige, "Prestige"},
    {OneTimeTip::Reward, "Reward"},
}};

// The watched tips in the order they hear an event that several listen to (a monster whose
// attack is both piercing and quick explains piercing first).
constexpr std::array<OneTimeTip, 19> WATCHED{
    OneTimeTip::ReplaceTile, OneTimeTip::VavivoviFlee,   OneTimeTip::Regeneration,
    OneTimeTip::Corrupted,   OneTimeTip::Poisoned,       OneTimeTip::Piercing,
    OneTimeTip::Quick,       OneTimeTip::Burned,         OneTimeTip::Marked,
    OneTimeTip::Bleed,       OneTimeTip::TagTeam,        OneTimeTip::Push,
    OneTimeTip::Traps,       OneTimeTip::BasicCompanion, OneTimeTip::Frozen,
    OneTimeTip::ArmoredUnit, OneTimeTip::FirstDeath,     OneTimeTip::Stunned,
    OneTimeTip::Parry,
};

// The monsters weak enough that the rogue had better come back with stealth.
constexpr std::array<std::string_view, 3> FLEE_TIP_MONSTERS{"Skeleton", "Peasant", "Slime"};
constexpr int FLEE_TIP_MIN_HP = 2;

DungeonState* Dungeon()
{
    return CurrentRun::Dungeon();
}

Monster* BattleMonster()
{
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Battle == nullptr)
    {
        return nullptr;
    }
    return dungeon->Battle->Monster.get();
}

// A battle is under way and its monster has not been struck down yet.
bool BattleMonsterStanding()
{
    const Monster* monster = BattleMonster();
    return monster != nullptr && monster->CurrentHp() > 0;
}

bool BattleMonsterFelled()
{
    const Monster* monster = BattleMonster();
    return monster != nullptr && monster->CurrentHp() == 0;
}

bool IsHero(HeroClass heroClass)
{
    const DungeonState* dungeon = Dungeon();
    return dungeon != nullptr && dungeon->Hero != nullptr && dungeon->Hero->HeroClass == heroClass;
}

template <class E> bool HasEffectOf(const Tile& tile)
{
    const auto& effects = tile.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect)
                       { return dynamic_cast<const E*>(effect.get()) != nullptr; });
}

void Begin(OneTimeTip tip, Tile* subject)
{
    TutorialStarter::Get().BeginTip(tip, subject);
}

template <class B> bool IsA(const Buff* buff)
{
    return dynamic_cast<const B*>(buff) != nullptr;
}

} // namespace

std::span<const engine::EnumName<OneTimeTip>> EnumNames(OneTimeTip)
{
    return TIP_NAMES;
}

TipWatcher::TipWatcher() = default;

TipWatcher::TipWatcher(OneTimeTip tip) : _tip(tip)
{
    Wire();
}

TipWatcher::~TipWatcher() = default;

void TipWatcher::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Tip", _tip);
    mapper.Field("_acquiredTileGuid", _acquiredTileGuid);
}

void TipWatcher::OnAfterDeserialize()
{
    Wire();
}

std::span<const OneTimeTip> TipWatcher::WatchedTips()
{
    return WATCHED;
}

bool* TipWatcher::SeenFlag(SaveData& save, OneTimeTip tip)
{
    switch (tip)
    {
    case OneTimeTip::ReplaceTile:
        return &save.HasSeenReplaceTutorial;
    case OneTimeTip::VavivoviFlee:
        return &save.HasSeenVavivoviFleeTutorial;
    case OneTimeTip::Regeneration:
        return &save.HasSeenRegenerationTutorial;
    case OneTimeTip::Corrupted:
        return &save.HasSeenCorruptedTutorial;
    case OneTimeTip::Poisoned:
        return &save.HasSeenPoisonedTutorial;
    case OneTimeTip::Piercing:
        return &save.HasSeenPiercingTutorial;
    case OneTimeTip::Quick:
        return &save.HasSeenQuickTutorial;
    case OneTimeTip::Burned:
        return &save.HasSeenBurnTutorial;
    case OneTimeTip::Marked:
        return &save.hasSeenMarkTutorial;
    case OneTimeTip::Bleed:
        return &save.hasSeenBleedTutorial;
    case OneTimeTip::TagTeam:
        return &save.hasSeenTagTeamTutorial;
    case OneTimeTip::Push:
        return &save.hasSeenPushTutorial;
    case OneTimeTip::Traps:
        return &save.hasSeenTrapsTutorial;
    case OneTimeTip::BasicCompanion:
        return &save.hasSeenCompanionBasicTutorial;
    case OneTimeTip::Frozen:
        return &save.HasSeenFrozenTutorial;
    case OneTimeTip::ArmoredUnit:
        return &save.HasSeenAmoredEnemyTutorial;
    case OneTimeTip::FirstDeath:
        return &save.HasSeenFirstDeathTutorial;
    case OneTimeTip::Stunned:
        return &save.HasSeenStunnedEnemyTutorial;
    case OneTimeTip::Parry:
        return &save.HasSeenParryTutorial;
    case OneTimeTip::CompanionLeveling:
        return &save.hasSeenCompanionLevelingTutorial;
    case OneTimeTip::Shop:
        return &save.HasSeenShopTutorial;
    case OneTimeTip::Prestige:
        return &save.HasSeenPrestigeTutorial;
    case OneTimeTip::Reward:
        return nullptr;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Effect>> TipWatcher::ForUnseenTips(SaveData& save)
{
    std::vector<std::shared_ptr<Effect>> watchers;
    for (OneTimeTip tip : WATCHED)
    {
        const bool* seen = SeenFlag(save, tip);
        if (seen != nullptr && !*seen)
        {
            watchers.push_back(std::make_shared<TipWatcher>(tip));
        }
    }
    return watchers;
}

bool TipWatcher::IsUnseen() const
{
    if (!Storage::HasInstance() || Storage::Instance().ActiveSave == nullptr)
    {
        return false;
    }
    const bool* seen = SeenFlag(*Storage::Instance().ActiveSave, _tip);
    return seen != nullptr && !*seen;
}

void TipWatcher::Wire()
{
    OnBuffAppliedToMonsterAction = nullptr;
    OnPoisoned = nullptr;
    OnBattleBeginAction = nullptr;
    TileAddedToDungeon = nullptr;
    OnPlayerDeathAction = nullptr;
    AfterAttackPhaseAction = nullptr;
    ParryWillOccurAction = nullptr;
    TileAcquiredAction = nullptr;
    // A buff of the kind landed on a monster that still stands; the tip points at the monster.
    const auto whenMonsterGets = [this](bool (*isKind)(const Buff*))
    {
        return [this, isKind](Monster* monster, Buff* buff)
        {
            if (monster != nullptr && monster->CurrentHp() != 0 && isKind(buff) && IsUnseen())
            {
                Begin(_tip, monster);
            }
        };
    };
    switch (_tip)
    {
    case OneTimeTip::Corrupted:
        OnBuffAppliedToMonsterAction = whenMonsterGets(&IsA<game::Corrupted>);
        break;
    case OneTimeTip::Burned:
        OnBuffAppliedToMonsterAction = whenMonsterGets(&IsA<Burn>);
        break;
    case OneTimeTip::Marked:
        OnBuffAppliedToMonsterAction = whenMonsterGets(&IsA<game::Marked>);
        break;
    case OneTimeTip::Bleed:
        OnBuffAppliedToMonsterAction = whenMonsterGets(&IsA<game::Bleed>);
        break;
    case OneTimeTip::Frozen:
        OnBuffAppliedToMonsterAction = whenMonsterGets(&IsA<game::Frozen>);
        break;
    case OneTimeTip::Poisoned:
        OnPoisoned = [this](Unit* unit)
        {
            const auto* hero = dynamic_cast<const Hero*>(unit);
            if (hero != nullptr && hero->CurrentHp() > 0 && BattleMonsterStanding() && IsUnseen())
            {
                Begin(_tip, nullptr);
            }
        };
        break;
    case OneTimeTip::Piercing:
    case OneTimeTip::Quick:
        OnBattleBeginAction = [this]
        {
            const Monster* monster = BattleMonster();
            if (monster == nullptr || monster->CurrentAttack == nullptr || !IsUnseen())
            {
                return;
            }
            const bool matches = _tip == OneTimeTip::Piercing ? monster->CurrentAttack->IsPiercing()
                                                              : monster->CurrentAttack->IsQuick();
            if (matches)
            {
                Begin(_tip, nullptr);
            }
        };
        break;
    case OneTimeTip::TagTeam:
        TileAddedToDungeon = [this](Tile* tile)
        {
            if (tile != nullptr && HasEffectOf<game::TagTeam>(*tile) && IsUnseen())
            {
                Begin(_tip, tile);
            }
        };
        break;
    case OneTimeTip::Push:
        TileAddedToDungeon = [this](Tile* tile)
        {
            if (tile != nullptr && (tile->Id == "Disengage" || HasEffectOf<PushUp>(*tile)) &&
                IsUnseen())
            {
                Begin(_tip, tile);
            }
        };
        break;
    case OneTimeTip::Traps:
        TileAddedToDungeon = [this](Tile* tile)
        {
            if (tile != nullptr && tile->isTrap && IsUnseen())
            {
                Begin(_tip, tile);
            }
        };
        break;
    case OneTimeTip::ArmoredUnit:
        Id = "ArmoredUnit";
        TileAddedToDungeon = [this](Tile* tile)
        {
            auto* monster = dynamic_cast<Monster*>(tile);
            if (monster != nullptr && monster->Armor >= 1 && IsUnseen())
            {
                Begin(_tip, monster);
            }
        };
        break;
    case OneTimeTip::FirstDeath:
        OnPlayerDeathAction = [this]
        {
            if (IsUnseen())
            {
                Begin(_tip, nullptr);
            }
        };
        break;
    case OneTimeTip::Stunned:
        AfterAttackPhaseAction = [this]
        {
            Monster* monster = BattleMonster();
            if (!BattleMonsterFelled() && monster != nullptr && monster->IsStunned() && IsUnseen())
            {
                Begin(_tip, monster);
            }
        };
        break;
    case OneTimeTip::Parry:
        Id = "Parry";
        ParryWillOccurAction = [this]
        {
            if (IsUnseen())
            {
                Begin(_tip, nullptr);
            }
        };
        break;
    case OneTimeTip::ReplaceTile:
    case OneTimeTip::BasicCompanion:
        TileAcquiredAction = [this](Tile* tile) { Acquired(tile); };
        break;
    default:
        // The attack and hero-buff tips listen through the overridden hooks.
        break;
    }
}

void TipWatcher::Acquired(game::Tile* tile)
{
    if (tile == nullptr || (!tile->Guid.empty() && tile->Guid == _acquiredTileGuid))
    {
        return;
    }
    _acquiredTileGuid = tile->Guid;
    DungeonState* dungeon = Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr || !IsUnseen())
    {
        return;
    }
    const std::vector<std::shared_ptr<Tile>> carried = dungeon->Belt->SafeNonNullTiles();
    if (_tip == OneTimeTip::ReplaceTile)
    {
        if (dungeon->Battle == nullptr && static_cast<int>(carried.size()) == Belt::SLOT_COUNT)
        {
            Begin(_tip, nullptr);
        }
        return;
    }
    std::shared_ptr<Tile> companion;
    for (const auto& carriedTile : carried)
    {
        if (dynamic_cast<Companion*>(carriedTile.get()) != nullptr)
        {
            companion = carriedTile;
            break;
        }
    }
    if (companion == nullptr || !IsHero(HeroClass::hunter))
    {
        return;
    }
    // The companion has just been shown; the tip waits a moment, without asking the flag again.
    const std::weak_ptr<Tile> subject = companion;
    DelayedAction(
        [subject]
        {
            if (const auto live = subject.lock())
            {
                Begin(OneTimeTip::BasicCompanion, live.get());
            }
        },
        COMPANION_TIP_DELAY)
        .Start(true);
}

void TipWatcher::OnHeroFinishedAttack()
{
    if (_tip != OneTimeTip::VavivoviFlee || !IsUnseen())
    {
        return;
    }
    // Checked once the exchange's own tasks have played.
    Timeline::Instance().QueueAction(
        []
        {
            const Monster* monster = BattleMonster();
            if (!IsHero(HeroClass::rogue) || monster == nullptr)
            {
                return;
            }
            const bool weakFoe = std::find(FLEE_TIP_MONSTERS.begin(), FLEE_TIP_MONSTERS.end(),
                                           monster->Id) != FLEE_TIP_MONSTERS.end();
            if (weakFoe && monster->CurrentHp() >= FLEE_TIP_MIN_HP)
            {
                Begin(OneTimeTip::VavivoviFlee, nullptr);
            }
        });
}

void TipWatcher::OnBuffAppliedToHero(Hero* /*hero*/, Buff* buff)
{
    if (_tip != OneTimeTip::Regeneration || buff == nullptr || buff->Id != "Regenerate")
    {
        return;
    }
    if (!BattleMonsterFelled() && IsUnseen())
    {
        Begin(_tip, nullptr);
    }
}

} // namespace game
