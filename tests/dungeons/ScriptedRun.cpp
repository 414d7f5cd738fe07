#include "tests/dungeons/ScriptedRun.h"

#include "content/HeroFactory.h"
#include "content/TileFactory.h"
#include "content/TraitPack.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/providers/TombstoneSummonCostProvider.h"
#include "effects/items/companion/HideCompanionBelt.h"
#include "effects/items/confirmation/RequireConfirmationWithHealthCost.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/forms/Tombstone.h"
#include "effects/items/minions/MinionSupport.h"
#include "effects/items/usage/CantUseInBattle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "presenters/BattleScene.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DraftScreen.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "rules/BattleCalculator.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/DeathPredictor.h"
#include "rules/DungeonUtil.h"
#include "rules/HeroUtil.h"
#include "rules/LocationUtil.h"
#include "rules/PostDungeon.h"
#include "rules/ShopUtil.h"
#include "rules/TakeRules.h"
#include "rules/Zozedirudu.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/dungeons/PlayerHooks.h"
#include "tests/flow/FlowWorld.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace game::scripted
{

// The between-dungeon screens as the player meets them: nothing to look at, a treasure from
// which it takes the rarest card, a perk offer that it answers at once with the perk it values
// most, and a bar at which it stands until it presses Go itself.
class PlayerPerkChoice final : public HeadlessBetweenDungeonScreens
{
public:
    explicit PlayerPerkChoice(ScriptedRun& run) : _run(run) {}

    void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                      const std::function<void(int)>& closed) override
    {
        closed(_run.ChooseTreasure(contents));
    }
    void ShowUpgradeBar(const std::function<void()>& /*go*/) override {}

    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& /*closed*/) override
    {
        _run.ChoosePerk();
        if (finished)
        {
            finished();
        }
    }

private:
    ScriptedRun& _run;
};

int PerkWorth(const std::string& perkId)
{
    // Higher is better; a perk not named here is worth nothing to this player, neither help nor
    // harm. Health and a revival first: the hero's ten hit points are what ends most runs.
    static const std::map<std::string, int> WORTH{
        {"Stout", 20},
        {"Salamander", 19},
        {"Adventurer", 18},
        {"Vampire", 17},
        {"Survivor", 16},
        {"Warmonger", 15},
        {"Reaper", 14},
        {"Crusader", 13},
        {"Giantslayer", 12},
        {"Miner", 11},
        {"Alchemist", 10},
        {"Peaceful", 9},
        {"Fencer", 8},
        {"Sneaky", 8},
        {"Judicator", 7},
        {"Rich", 7},
        {"Berserker", 6},
        {"Scrapper", 6},
        {"Hornet", 5},
        {"Thorny", 5},
        {"Radioactive", 5},
        {"Ghostly", 4},
        {"Elementalist", 4},
        {"Chill", 4},
        {"Devoted", 3},
        {"Champion", 3},
        {"Acolyte", 2},
        {"Blessed", 2},
        {"Savage", 2},
        {"Sturdy", 2},
        {"Crafty", 1},
        {"Tinker", 1},
        // What takes health, attack or the fight's way out from this player.
        {"Scrappy", -5},
        {"Privileged", -4},
        {"Necrodude", -4},
        {"Riffraff", -3},
        {"Ventriloquist", -3},
        {"Cannibal", -3},
        {"Cautious", -2},
        {"Bandit", -1},
        {"Jester", -1},
        {"GreedyPerk", -1},
        {"MartialArtist", -1},
    };
    const auto found = WORTH.find(perkId);
    return found != WORTH.end() ? found->second : 0;
}

namespace
{

DungeonState* TheDungeon()
{
    return CurrentRun::Dungeon();
}

Board* TheBoard()
{
    DungeonState* dungeon = TheDungeon();
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

bool IsInBattle()
{
    const DungeonState* dungeon = TheDungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr && !CurrentRun::Meta()->HasEnded;
}

bool IsOnBoard(const Tile& tile)
{
    const Board* board = TheBoard();
    return board != nullptr && board->IndexOfTile(&tile) >= 0;
}

PrimaryAttributeType PrimaryOf(const Tile& tile)
{
    if (const Item* item = tile.AsItem())
    {
        return item->PrimaryAttribute;
    }
    if (const Ability* ability = tile.AsAbility())
    {
        return ability->PrimaryAttribute;
    }
    return PrimaryAttributeType::None;
}

// The gold the tile asks now; nothing for a tile that is not sold.
int PriceOf(const Tile& tile)
{
    if (const Item* item = tile.AsItem())
    {
        return item->GetAdjustedGoldCost();
    }
    if (const Ability* ability = tile.AsAbility())
    {
        return ability->GetAdjustedGoldCost();
    }
    return 0;
}

// A weapon or armour piece that does its work by being worn for the blow.
bool IsWorn(const Tile& tile)
{
    const Item* item = tile.AsItem();
    return item != nullptr &&
           (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Armor) &&
           !tile.RequiresTarget() && !BeltUtil::WaitsForConfirmation(tile);
}

// The monsters orthogonally next to the cell, which a splash or an area strike also reaches.
int MonstersBeside(const Board& board, int cell)
{
    int count = 0;
    const int x = cell % 3;
    const int y = cell / 3;
    for (const auto& [dx, dy] :
         {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || nx > 2 || ny < 0 || ny > 2)
        {
            continue;
        }
        const auto& tile = board.Tiles[static_cast<std::size_t>(nx + 3 * ny)];
        count += tile != nullptr && tile->AsMonster() != nullptr ? 1 : 0;
    }
    return count;
}

// A tombstone raises its dead for health, not gold.
bool IsTombstone(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (dynamic_cast<const game::Tombstone*>(effect.get()) != nullptr)
        {
            return true;
        }
    }
    return false;
}

// The minion of the belt that fights in the hero's place: selected, and still standing.
bool HasFightingMinion()
{
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr)
    {
        return false;
    }
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        const Minion* minion = tile->AsMinion();
        if (minion != nullptr && minion->CurrentHp() > 0 &&
            dungeon->Belt->IsTileSelected(tile.get()))
        {
            return true;
        }
    }
    return false;
}

// The gold a tier ability of the companion's belt asks on its button; 0 for any other tile.
int TierPrice(const Tile& tile)
{
    static const std::map<std::string, int> PRICES{
        {"Tier1CompanionAbility", 1}, {"Tier2CompanionAbility", 3}, {"Tier3CompanionAbility", 5}};
    const auto found = PRICES.find(tile.Id);
    return found != PRICES.end() ? found->second : 0;
}

// How much the player wants a pet ability its companion's level-up offers: a strike at any
// monster before the fight first, then more attack, then what keeps the companion standing; 0
// for any other tile.
int PetWorth(const Tile& tile)
{
    static const std::map<std::string, int> WORTH{
        {"Crush", 9}, {"ThickHide", 8}, {"Roar", 7},        {"ShakeItOff", 9}, {"Trample", 8},
        {"Rush", 10}, {"Pounce", 9},    {"MinionTaunt", 8}, {"Swipe", 7},      {"Quickness", 6},
    };
    const auto found = WORTH.find(tile.Id);
    return found != WORTH.end() ? found->second : 0;
}

constexpr const char* SHADOW_FORM = "Queen";
constexpr const char* LIGHT_FORM = "Priestess";

// The priest's form now: the form perk the dungeon's hero holds; empty for any other hero.
std::string FormNow()
{
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return {};
    }
    for (const auto& perk : dungeon->Hero->Perks)
    {
        if (perk != nullptr && (perk->Id == SHADOW_FORM || perk->Id == LIGHT_FORM))
        {
            return perk->Id;
        }
    }
    return {};
}

// The form taking the tile turns the priest into, as its text says; empty for a tile that
// changes no form when taken.
std::string FormAfterTaking(const Tile& tile)
{
    static const std::map<std::string, std::string> FORMS{
        {"RenounceLight", SHADOW_FORM},   {"HanasFury", SHADOW_FORM},
        {"CorruptingTouch", SHADOW_FORM}, {"RenounceDarkness", LIGHT_FORM},
        {"HolyFury", LIGHT_FORM},         {"HanasGrace", LIGHT_FORM},
        {"PurgeDarkness", LIGHT_FORM},    {"KikisBow", LIGHT_FORM},
    };
    if (tile.Id == "Renounce")
    {
        const std::string now = FormNow();
        return now.empty() ? std::string() : now == SHADOW_FORM ? LIGHT_FORM : SHADOW_FORM;
    }
    const auto found = FORMS.find(tile.Id);
    return found != FORMS.end() ? found->second : std::string();
}

// The form that pays on this board: the light one while a curse lies in a row with a monster,
// for a curse that leaves the board then strikes them; the shadow one otherwise, for a
// corrupted monster that dies heals the hero.
std::string FormThatPays()
{
    const Board* board = TheBoard();
    if (board == nullptr)
    {
        return SHADOW_FORM;
    }
    for (const auto& tile : board->Tiles)
    {
        if (tile == nullptr || !tile->IsCurse)
        {
            continue;
        }
        for (const auto& inRow : board->TilesInRow(tile.get()))
        {
            if (inRow != nullptr && inRow->AsMonster() != nullptr)
            {
                return LIGHT_FORM;
            }
        }
    }
    return SHADOW_FORM;
}

// What a card is worth in the hero's deck: what strikes first, then what blocks, then what
// heals; a curse least.
int DeckWorth(const Tile& tile)
{
    if (tile.IsCurse)
    {
        return -1;
    }
    if (tile.SkipInventory)
    {
        return 6;
    }
    switch (PrimaryOf(tile))
    {
    case PrimaryAttributeType::Attack:
        return 5;
    case PrimaryAttributeType::Armor:
        return 4;
    case PrimaryAttributeType::Heal:
        return 3;
    default:
        return 2;
    }
}

// The tile works only out of battle.
bool IsForOutOfBattle(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (dynamic_cast<const CantUseInBattle*>(effect.get()) != nullptr)
        {
            return true;
        }
    }
    return false;
}

// The tile's button costs hit points.
bool CostsHealth(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (dynamic_cast<const RequireConfirmationWithHealthCost*>(effect.get()) != nullptr)
        {
            return true;
        }
    }
    return false;
}

// The price a button's label asks, as "-2"; 0 for a label without one.
int HealthPrice(const std::string& label)
{
    if (label.size() < 2 || label[0] != '-')
    {
        return 0;
    }
    int price = 0;
    for (std::size_t i = 1; i < label.size() && std::isdigit(static_cast<unsigned char>(label[i]));
         ++i)
    {
        price = price * 10 + (label[i] - '0');
    }
    return price;
}

// The hit points the hero keeps after paying a button's health price.
constexpr int HEALTH_KEPT_AFTER_PRICE = 3;

// The button of the companion's belt that shows the hero's belt again.
bool IsSwitchBack(const Tile& tile)
{
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (dynamic_cast<const HideCompanionBelt*>(effect.get()) != nullptr)
        {
            return true;
        }
    }
    return false;
}

} // namespace

ScriptedRun::ScriptedRun()
    : _views(std::make_unique<players::PlayerViews>()),
      _targeting(std::make_shared<players::PlayerTargeting>())
{
}

ScriptedRun::~ScriptedRun() = default;

void ScriptedRun::Install()
{
    players::InstallPlayer(_clock, *_views, _targeting,
                           std::make_unique<flow::GivingUpScreen>(&_replaceSlot),
                           std::make_unique<PlayerPerkChoice>(*this));
}

void ScriptedRun::Uninstall()
{
    players::UninstallPlayer();
}

Outcome ScriptedRun::Play(std::int32_t seed, HeroClass heroClass, bool isHardy)
{
    _isHardy = isHardy;
    _enteredIndex = -1;
    _views->buttons.clear();
    _targeting->Forget();
    Outcome outcome;
    // A task that throws is logged and skipped (by the timeline, or by the action task itself),
    // and the run goes on; the outcome still counts it as a failure.
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [this, &outcome](engine::LogLevel level, const std::string& line)
        {
            if (level != engine::LogLevel::Error)
            {
                return;
            }
            // Only those lines touch the outcome: other threads log too. A failure in a trial
            // on a copy of the run is the trial's.
            const bool isFailure = line.rfind(Timeline::RECOVERY_MESSAGE, 0) == 0 ||
                                   line.rfind(ActionTask::THREW_MESSAGE, 0) == 0;
            if (isFailure && _isTrying)
            {
                if (_trialFailure.empty())
                {
                    _trialFailure = line;
                }
            }
            else if (isFailure && outcome.failure.empty())
            {
                outcome.failure = line;
            }
            const std::string unknown = TileFactory::UNKNOWN_TILE_MESSAGE;
            if (line.rfind(unknown, 0) == 0)
            {
                const std::string id = line.substr(unknown.size());
                auto& missing = outcome.missingTiles;
                if (std::find(missing.begin(), missing.end(), id) == missing.end())
                {
                    missing.push_back(id);
                }
            }
        });
    _playing = &outcome;
    try
    {
        PlayRun(seed, heroClass, outcome);
    }
    catch (const std::exception& e)
    {
        outcome.failure = std::string("exception: ") + e.what();
    }
    catch (...)
    {
        outcome.failure = "an exception of unknown type";
    }
    _playing = nullptr;
    engine::Log::Received().Unsubscribe(token);
    return outcome;
}

void ScriptedRun::PlayRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome)
{
    StartRun(seed, heroClass, outcome);
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentJourney == nullptr)
    {
        outcome.stuck = "no run started";
        return;
    }
    for (const auto& dungeon : meta->CurrentJourney->Dungeons)
    {
        outcome.journey.push_back(dungeon->Id);
    }
    while (outcome.stuck.empty() && outcome.failure.empty() && !meta->HasEnded)
    {
        if (++outcome.actions > ACTION_LIMIT)
        {
            outcome.stuck = "the run never ended";
            break;
        }
        if (TheDungeon() == nullptr)
        {
            if (PostDungeon::IsAtUpgradeBar())
            {
                Shop(outcome);
            }
            Pause();
            PostDungeon::Go();
            Settle(outcome, "travel");
            if (TheDungeon() == nullptr && !meta->HasEnded)
            {
                outcome.stuck = "travelling started no dungeon";
            }
            continue;
        }
        NoteEntered(outcome);
        const std::string form = FormNow();
        const int dungeonIndex = meta->CurrentDungeonIndex;
        if (!ChooseFromDraft(outcome) && !(looksAhead && LookAhead(outcome)))
        {
            PlayBoard(outcome);
        }
        // A move weighed on copies of the run leaves the copy it was made on in place.
        meta = CurrentRun::Meta();
        if (TheDungeon() != nullptr && meta->CurrentDungeonIndex == dungeonIndex &&
            FormNow() != form)
        {
            ++outcome.formChanges;
            Trace("turns into the form of " + FormNow());
        }
    }
    outcome.hasEnded = meta->HasEnded;
    outcome.isVictory = meta->IsVictory;
    outcome.dungeonsCompleted = meta->DungeonsCompleted;
    const DungeonState* dungeon = TheDungeon();
    // A death stands once it has been processed: what the last blow set off after it (an armour
    // that restores health and the form as it breaks) may show the dead hero whole again.
    outcome.heroDied = dungeon != nullptr && dungeon->Hero != nullptr &&
                       (dungeon->Hero->IsDeathProcessed() || dungeon->Hero->CurrentHp() == 0);
}

namespace
{

// Moves a trial plays at most before the dungeon it weighs counts as not cleared.
constexpr int TRIAL_ACTION_LIMIT = 400;
// A trial that clears the dungeon beats every one that does not; among those that clear it the
// gems the run holds after it count most (they buy cards at the bar), then the hit points kept;
// among the others, the fewer cards left unplayed, then the fewer hit points left to the
// monsters on the board, then the hero's.
constexpr long CLEARED = 1000000;
constexpr long PER_GEM = 100;
constexpr long PER_CARD_LEFT = 100;

} // namespace

bool ScriptedRun::LookAhead(Outcome& outcome)
{
    if (_isTrying || IsInBattle() || Timeline::Instance().QueuedEventCount() != 0 ||
        !DraftScreen::Open().empty())
    {
        return false;
    }
    const std::vector<Move> moves = CandidateMoves();
    if (moves.size() < 2)
    {
        return false;
    }
    const std::string saved =
        engine::DumpJson(RunSave::Snapshot(CurrentRun::Instance()), engine::JsonLayout::Compact);
    const Memory memory{_fled, _aimed, _refusedTiers, _replaceSlot, _enteredIndex};
    Outcome* const playing = _playing;
    const auto traced = std::exchange(trace, nullptr);
    _isTrying = true;
    std::size_t best = 0;
    long bestScore = 0;
    try
    {
        for (std::size_t i = 0; i < moves.size(); ++i)
        {
            _trialFailure.clear();
            long score = TryMove(moves[i]);
            if (!_trialFailure.empty())
            {
                // A move whose trial broke the game is not made.
                outcome.trialFailures.push_back(_trialFailure);
                score = std::numeric_limits<long>::min();
            }
            Restore(saved, memory);
            if (i == 0 || score > bestScore)
            {
                best = i;
                bestScore = score;
            }
        }
    }
    catch (...)
    {
        _isTrying = false;
        trace = traced;
        _playing = playing;
        throw;
    }
    _isTrying = false;
    trace = traced;
    _playing = playing;
    MakeMove(moves[best], outcome);
    return true;
}

std::vector<ScriptedRun::Move> ScriptedRun::CandidateMoves() const
{
    std::vector<Move> moves{Move{players::BoardTap::Select, -1}};
    const DungeonState* dungeon = TheDungeon();
    const bool hasRoom = dungeon->Belt->FindFirstEmptySlot() >= 0;
    for (int cell = 0; cell < static_cast<int>(dungeon->Board->Tiles.size()); ++cell)
    {
        const auto& tile = dungeon->Board->Tiles[static_cast<std::size_t>(cell)];
        if (tile == nullptr || !TakeRules::IsTapAllowed(*tile))
        {
            continue;
        }
        if (tile->AsMonster() != nullptr)
        {
            moves.push_back(Move{players::BoardTap::Select, cell});
            continue;
        }
        if ((hasRoom || tile->SkipInventory) && Want(*tile) > 0 &&
            players::ScreensAllow(players::BoardTap::Take, *tile))
        {
            moves.push_back(Move{players::BoardTap::Take, cell});
        }
        if (players::ScreensAllow(players::BoardTap::Discard, *tile))
        {
            moves.push_back(Move{players::BoardTap::Discard, cell});
        }
    }
    // A heal drunk now, while hurt, and what readies the next fight out of battle.
    const Hero& hero = *dungeon->Hero;
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        const std::shared_ptr<Tile> tile = dungeon->Belt->TileAt(slot);
        if (tile == nullptr || tile->IsCurse ||
            !BeltUtil::CanActivateTile(hero, *tile, *dungeon->Belt))
        {
            continue;
        }
        // A targeted ability aimed at each monster in turn.
        if (tile->AsAbility() != nullptr && tile->RequiresTarget() &&
            !dungeon->Belt->IsTileSelected(tile.get()))
        {
            for (int cell = 0; cell < static_cast<int>(dungeon->Board->Tiles.size()); ++cell)
            {
                const auto& onCell = dungeon->Board->Tiles[static_cast<std::size_t>(cell)];
                if (onCell != nullptr && onCell->AsMonster() != nullptr)
                {
                    moves.push_back(Move{players::BoardTap::Select, cell, slot});
                }
            }
            continue;
        }
        if (tile->RequiresTarget())
        {
            continue;
        }
        const bool heals = Heals(*tile) && hero.CurrentHp() < hero.MaxHp();
        const bool readies = BeltUtil::WaitsForConfirmation(*tile) && IsForOutOfBattle(*tile);
        if (heals || readies)
        {
            moves.push_back(Move{players::BoardTap::Select, -1, slot});
        }
    }
    return moves;
}

void ScriptedRun::MakeMove(const Move& move, Outcome& outcome)
{
    if (move.slot >= 0 && move.cell >= 0)
    {
        if (!AimAt(move.slot, move.cell, outcome))
        {
            PlayBoard(outcome);
        }
        return;
    }
    if (move.slot >= 0)
    {
        const std::shared_ptr<Tile> tile = TheDungeon()->Belt->TileAt(move.slot);
        if (tile == nullptr || !Use(*tile, outcome))
        {
            PlayBoard(outcome);
        }
        return;
    }
    if (move.cell < 0)
    {
        PlayBoard(outcome);
        return;
    }
    const std::shared_ptr<Tile> tile = TheBoard()->Tiles.at(static_cast<std::size_t>(move.cell));
    if (tile == nullptr)
    {
        outcome.stuck = "the move weighed found its cell empty";
        return;
    }
    if (move.tap != players::BoardTap::Select)
    {
        TakeOrDiscard(tile, move.tap == players::BoardTap::Take, outcome);
        return;
    }
    _aimed.clear();
    EquipPassives();
    Fight(*tile->AsMonster(), outcome);
}

bool ScriptedRun::AimAt(int slot, int cell, Outcome& outcome)
{
    DungeonState& dungeon = *TheDungeon();
    const std::shared_ptr<Tile> tile = dungeon.Belt->TileAt(slot);
    const std::shared_ptr<Tile> target = dungeon.Board->Tiles.at(static_cast<std::size_t>(cell));
    if (tile == nullptr || target == nullptr)
    {
        return false;
    }
    _targeting->taps.clear();
    Pause();
    Select(*tile);
    const auto mark = _targeting->taps.find(target->Guid);
    if (mark == _targeting->taps.end() || mark->second.target != target.get())
    {
        // Not a target it may be aimed at: back to waiting in the belt.
        if (dungeon.Belt->IsTileSelected(tile.get()))
        {
            Select(*tile);
        }
        return false;
    }
    _aimed.insert(tile->Guid);
    Trace("aims " + tile->Id + " at " + target->Id + " in cell " + std::to_string(cell));
    const auto onTargeted = mark->second.onTargeted;
    onTargeted(target.get());
    ++outcome.uses;
    Settle(outcome, "aiming " + tile->Id);
    return true;
}

long ScriptedRun::TryMove(const Move& move)
{
    Outcome trial;
    _playing = &trial;
    GameState* meta = CurrentRun::Meta();
    const int index = meta->CurrentDungeonIndex;
    const int completed = meta->DungeonsCompleted;
    int hp = TheDungeon()->Hero->CurrentHp();
    MakeMove(move, trial);
    for (int action = 0; action < TRIAL_ACTION_LIMIT && trial.stuck.empty() &&
                         trial.failure.empty() && _trialFailure.empty() && !meta->HasEnded &&
                         TheDungeon() != nullptr && meta->CurrentDungeonIndex == index;
         ++action)
    {
        hp = TheDungeon()->Hero->CurrentHp();
        if (!ChooseFromDraft(trial))
        {
            PlayBoard(trial);
        }
    }
    if (meta->DungeonsCompleted > completed)
    {
        return CLEARED + PER_GEM * meta->Gems() + hp;
    }
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr)
    {
        return 0;
    }
    const auto onBoard = dungeon->Board->SafeNonNullTiles();
    long monsterHp = 0;
    for (const auto& tile : onBoard)
    {
        const Monster* monster = tile->AsMonster();
        monsterHp += monster != nullptr ? std::max(monster->CurrentHp(), 0) : 0;
    }
    const long left = dungeon->DungeonDeck.TotalCount() + static_cast<long>(onBoard.size());
    return -PER_CARD_LEFT * left - monsterHp + dungeon->Hero->CurrentHp();
}

void ScriptedRun::Restore(const std::string& saved, const Memory& memory)
{
    // The trial's queued work and the routines it left running (a delayed action, a wait of a
    // presentation) go with it: let run on, they would reach the run put back.
    Timeline::Instance().ClearQueue();
    CoroutineHandler::Instance().StopAllRoutines();
    DraftScreen::CloseAll();
    std::unique_ptr<CurrentRun> copy;
    engine::FromJsonText(saved, copy);
    // The run replaced ends its dungeon as quitting to the menu does, so that nothing the game
    // holds process-wide points into it once it is freed.
    if (CurrentRun::HasInstance() && CurrentRun::Dungeon() != nullptr)
    {
        CurrentRun::Instance().SetDungeonState(nullptr);
    }
    CurrentRun::OverrideInstance(std::move(copy));
    // The buttons and marks the old run's tiles showed go with them.
    _views->buttons.clear();
    _targeting->Forget();
    DungeonUtil::ResumeDungeon();
    Outcome resumed;
    Settle(resumed, "the run put back");
    _fled = memory.fled;
    _aimed = memory.aimed;
    _refusedTiers = memory.refusedTiers;
    _replaceSlot = memory.replaceSlot;
    _enteredIndex = memory.enteredIndex;
}

void ScriptedRun::StartRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome)
{
    Pause();
    QueueStandardRun(seed, heroClass);
    Settle(outcome, "the run's start");
}

void ScriptedRun::QueueStandardRun(std::int32_t seed, HeroClass heroClass, int prestigeLevel)
{
    CreateNewRunTask::Execute();
    GameState& meta = *CurrentRun::Meta();
    meta.PrestigeLevel = prestigeLevel;
    meta.Seed = seed;
    meta.Rng = engine::Random(seed);
    meta.Hero = HeroFactory::CreateHero(heroClass);
    meta.GameMode = std::make_unique<GameModeZozedirudu>();
    meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(meta.Rng);
    Timeline::Instance().QueueAction(std::make_shared<BeginDungeonRunTask>(heroClass, nullptr));
    LocationUtil::StartShowMap();
}

void ScriptedRun::NoteEntered(Outcome& outcome)
{
    const GameState& meta = *CurrentRun::Meta();
    if (meta.CurrentDungeonIndex == _enteredIndex || meta.CurrentDungeon() == nullptr)
    {
        return;
    }
    _enteredIndex = meta.CurrentDungeonIndex;
    _fled.clear();
    _refusedTiers.clear();
    MakeHardy();
    const DungeonState& dungeon = *TheDungeon();
    int dealt = dungeon.DungeonDeck.TotalCount();
    for (const auto& cell : dungeon.Board->Tiles)
    {
        dealt += cell != nullptr ? 1 : 0;
    }
    outcome.entered.emplace_back(meta.CurrentDungeon()->Id, dealt);
    if (trace)
    {
        std::string perks;
        for (const auto& perk : meta.Hero->Perks)
        {
            perks += " " + perk->Id;
        }
        Trace("enters " + meta.CurrentDungeon()->Id + " with " + std::to_string(dealt) +
              " cards, hero deck " + std::to_string(meta.HeroDeck.TotalCount()) + ", perks" +
              perks + "; " + Describe());
    }
}

void ScriptedRun::PlayBoard(Outcome& outcome)
{
    DungeonState& dungeon = *TheDungeon();
    std::vector<std::shared_ptr<Tile>> others;
    std::vector<Monster*> monsters;
    for (const auto& cell : dungeon.Board->Tiles)
    {
        if (cell == nullptr)
        {
            continue;
        }
        // What the board refuses to select (a defended monster, the Exile among others) waits.
        if (!TakeRules::IsTapAllowed(*cell))
        {
            continue;
        }
        if (Monster* monster = cell->AsMonster())
        {
            monsters.push_back(monster);
        }
        else
        {
            others.push_back(cell);
        }
    }
    if (monsters.empty() && others.empty())
    {
        outcome.stuck = "a dungeon in progress with nothing on the board to tap";
        return;
    }
    // A hero at half its health or less drinks before anything else.
    if (dungeon.Hero->CurrentHp() * 2 <= dungeon.Hero->MaxHp())
    {
        for (const auto& tile : dungeon.Belt->SafeNonNullTiles())
        {
            if (Heals(*tile) && !tile->RequiresTarget() && Use(*tile, outcome))
            {
                return;
            }
        }
    }
    // What the belt has room for and the purse can pay, the most wanted first; curses stay on
    // the board.
    const bool hasRoom = dungeon.Belt->FindFirstEmptySlot() >= 0;
    // The last free slot is kept for what the player wants: not for a card of no use to it.
    int freeSlots = 0;
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        freeSlots += dungeon.Belt->TileAt(slot) == nullptr ? 1 : 0;
    }
    constexpr int WORTH_THE_LAST_SLOT = 2;
    std::shared_ptr<Tile> wanted;
    int wantedScore = 0;
    for (const auto& tile : others)
    {
        const bool fits = hasRoom || tile->SkipInventory;
        const int score = Want(*tile);
        const bool isWorthASlot =
            tile->SkipInventory || freeSlots > 1 || score >= WORTH_THE_LAST_SLOT;
        if (fits && isWorthASlot && score > wantedScore &&
            players::ScreensAllow(players::BoardTap::Take, *tile))
        {
            wanted = tile;
            wantedScore = score;
        }
    }
    if (wanted != nullptr)
    {
        TakeOrDiscard(wanted, true, outcome);
        return;
    }
    // A hurt hero throws away the card it wants least, for health and gold.
    std::shared_ptr<Tile> unwanted;
    for (const auto& tile : others)
    {
        if (players::ScreensAllow(players::BoardTap::Discard, *tile) &&
            (unwanted == nullptr || Want(*tile) < Want(*unwanted)))
        {
            unwanted = tile;
        }
    }
    // A hero at full health keeps the cards: their discard heals nothing, and the gold it brings
    // buys less than the cards are worth in the belt.
    if (unwanted != nullptr && dungeon.Hero->CurrentHp() < dungeon.Hero->MaxHp())
    {
        TakeOrDiscard(unwanted, false, outcome);
        return;
    }
    if (AimAbility(outcome) || AimPetAbility(outcome) || LevelCompanion(outcome))
    {
        return;
    }
    _aimed.clear();
    EquipPassives();
    // The fight that costs the least, among those the hero wins.
    Monster* best = nullptr;
    Forecast bestForecast;
    for (Monster* monster : monsters)
    {
        const Forecast forecast = Weigh(*monster);
        const bool isBetter =
            best == nullptr || (forecast.isWon && !bestForecast.isWon) ||
            (forecast.isWon == bestForecast.isWon && forecast.hpLost < bestForecast.hpLost) ||
            (!forecast.isWon && !bestForecast.isWon && forecast.hpLost == bestForecast.hpLost &&
             monster->CurrentHp() < best->CurrentHp());
        if (isBetter)
        {
            best = monster;
            bestForecast = forecast;
        }
    }
    // No fight to win: a discard gives gold and health, and deals the next card.
    if ((best == nullptr || !bestForecast.isWon) && unwanted != nullptr)
    {
        TakeOrDiscard(unwanted, false, outcome);
        return;
    }
    // A board of nothing else (curses only): what the take button still takes, paid for.
    for (const auto& tile : best == nullptr ? others : std::vector<std::shared_ptr<Tile>>{})
    {
        if (players::ScreensAllow(players::BoardTap::Take, *tile))
        {
            TakeOrDiscard(tile, true, outcome);
            return;
        }
    }
    if (best == nullptr)
    {
        outcome.stuck = "nothing on the board the screens let the player take, discard or fight:";
        for (const auto& cell : dungeon.Board->Tiles)
        {
            outcome.stuck += " " + (cell != nullptr ? cell->Id : std::string("-"));
        }
        return;
    }
    if (best != nullptr)
    {
        Fight(*best, outcome);
    }
}

bool ScriptedRun::TakeOrDiscard(const std::shared_ptr<Tile>& tile, bool mayTake, Outcome& outcome)
{
    const auto take = [&]
    {
        if (!MayTap(players::BoardTap::Take, *tile, outcome))
        {
            return;
        }
        Trace("takes " + tile->Id + " for " + std::to_string(PriceOf(*tile)) + "; " + Describe());
        Tap(std::make_shared<SelectTileOnBoardTask>(tile, TheBoard()));
        Tap(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
        Settle(outcome, "taking " + tile->Id);
    };
    const auto discard = [&]
    {
        if (!MayTap(players::BoardTap::Discard, *tile, outcome))
        {
            return;
        }
        Trace("discards " + tile->Id + "; " + Describe());
        Tap(std::make_shared<SelectTileOnBoardTask>(tile, TheBoard()));
        Tap(std::make_shared<DiscardItemFromBoardTask>(TheBoard(), tile, nullptr, nullptr));
        Settle(outcome, "discarding " + tile->Id);
    };
    if (mayTake)
    {
        take();
    }
    else
    {
        discard();
    }
    // A tile the rules keep on the board (they refused the first way) gets the other way out,
    // when the screens offer it.
    const auto offers = [&tile](players::BoardTap tap)
    { return TheDungeon() != nullptr && IsOnBoard(*tile) && players::ScreensAllow(tap, *tile); };
    if (mayTake && offers(players::BoardTap::Discard))
    {
        discard();
    }
    else if (!mayTake && offers(players::BoardTap::Take))
    {
        take();
    }
    if (TheDungeon() != nullptr && IsOnBoard(*tile) && outcome.refusedTaps.empty())
    {
        outcome.stuck = "the tile " + tile->Id + " can be neither taken nor discarded";
    }
    return true;
}

// A choose-one screen on show is answered first, as a player must before anything else: the
// offered tile the player wants most.
bool ScriptedRun::ChooseFromDraft(Outcome& outcome)
{
    const auto& open = DraftScreen::Open();
    if (open.empty())
    {
        return false;
    }
    const std::shared_ptr<DraftScreen> screen = open.back();
    std::shared_ptr<Tile> choice;
    for (const auto& tile : screen->Model().Tiles)
    {
        if (tile != nullptr && (choice == nullptr || Want(*tile) > Want(*choice)))
        {
            choice = tile;
        }
    }
    if (choice == nullptr)
    {
        outcome.stuck = "a draft that offers nothing stays on show";
        return true;
    }
    Trace("chooses " + choice->Id + " from a draft");
    Pause();
    screen->Confirm(choice.get());
    Settle(outcome, "choosing " + choice->Id);
    if (!DraftScreen::Open().empty() && DraftScreen::Open().back() == screen)
    {
        outcome.stuck = "the draft of " + choice->Id + " stays on show after its choice";
    }
    return true;
}

// A targeted ability of the belt, aimed out of battle at the monster where it hurts most: the
// one whose neighbours it also reaches, then the one the hero would lose most against.
bool ScriptedRun::AimAbility(Outcome& outcome, Belt* beltAimed)
{
    DungeonState& dungeon = *TheDungeon();
    Belt& belt = beltAimed != nullptr ? *beltAimed : *dungeon.Belt;
    for (const auto& tile : belt.SafeNonNullTiles())
    {
        if (tile->AsAbility() == nullptr || tile->IsCurse || !tile->RequiresTarget() ||
            _aimed.count(tile->Guid) > 0 || belt.IsTileSelected(tile.get()) ||
            !BeltUtil::CanActivateTile(*dungeon.Hero, *tile, belt))
        {
            continue;
        }
        _aimed.insert(tile->Guid);
        _targeting->taps.clear();
        Pause();
        Select(*tile, &belt);
        // The marked monsters weighed in board order, so that a tie goes to the same cell
        // every time the seed is played: the marks are kept by identifier, and identifiers
        // differ from one playing to the next.
        Tile* target = nullptr;
        std::pair<int, int> bestScore{-1, -1};
        for (int cell = 0; cell < static_cast<int>(dungeon.Board->Tiles.size()); ++cell)
        {
            const auto& onCell = dungeon.Board->Tiles[static_cast<std::size_t>(cell)];
            const auto mark =
                onCell != nullptr ? _targeting->taps.find(onCell->Guid) : _targeting->taps.end();
            if (mark == _targeting->taps.end() || mark->second.target != onCell.get())
            {
                continue;
            }
            Monster* monster = onCell->AsMonster();
            if (monster == nullptr)
            {
                continue;
            }
            const Forecast forecast = Weigh(*monster);
            const std::pair<int, int> score{MonstersBeside(*dungeon.Board, cell),
                                            forecast.isWon ? forecast.hpLost : 1000};
            if (score > bestScore)
            {
                bestScore = score;
                target = onCell.get();
            }
        }
        if (target == nullptr)
        {
            // Nothing worth hitting: the ability goes back to waiting in the belt.
            if (belt.IsTileSelected(tile.get()))
            {
                Select(*tile, &belt);
            }
            continue;
        }
        Trace("aims " + tile->Id + " at " + target->Id + " in cell " +
              std::to_string(dungeon.Board->IndexOfTile(target)));
        const auto onTargeted = _targeting->taps[target->Guid].onTargeted;
        onTargeted(target);
        ++outcome.uses;
        Settle(outcome, "aiming " + tile->Id);
        return true;
    }
    return false;
}

// Before a fight, the belt's tiles that work only out of battle and prepare the next one (a
// rogue's stealth): pressed while they can be, healing and curses left alone.
void ScriptedRun::PrepareFight(Outcome& outcome)
{
    DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || IsInBattle())
    {
        return;
    }
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (TheDungeon() != dungeon || !outcome.stuck.empty())
        {
            return;
        }
        if (tile->IsCurse || Heals(*tile) || tile->RequiresTarget() ||
            !BeltUtil::WaitsForConfirmation(*tile) || !IsForOutOfBattle(*tile))
        {
            continue;
        }
        Use(*tile, outcome);
    }
}

void ScriptedRun::Fight(Monster& monster, Outcome& outcome)
{
    PrepareFight(outcome);
    if (!IsOnBoard(monster) || TheDungeon() == nullptr)
    {
        return;
    }
    ++outcome.battles;
    if (trace)
    {
        const Forecast forecast = Weigh(monster);
        Trace("fights " + monster.Id + " (" + std::to_string(monster.CurrentHp()) + " hp), " +
              (forecast.isWon ? "forecast won losing " + std::to_string(forecast.hpLost)
                              : std::string("forecast lost")) +
              "; " + Describe());
    }
    const std::shared_ptr<Tile> held = monster.shared_from_this();
    if (!MayTap(players::BoardTap::Select, monster, outcome))
    {
        return;
    }
    Tap(std::make_shared<SelectTileOnBoardTask>(held, TheBoard()));
    Settle(outcome, "entering the battle with " + monster.Id);
    bool hasFled = false;
    for (int round = 0; outcome.stuck.empty(); ++round)
    {
        if (!IsInBattle())
        {
            return;
        }
        if (round >= ROUND_LIMIT)
        {
            outcome.stuck = "the battle with " + monster.Id + " never ended";
            return;
        }
        if (ChooseFromDraft(outcome))
        {
            continue;
        }
        Pause();
        if (beforeRound)
        {
            beforeRound(monster);
        }
        // The blow is prepared first (which may end the battle): what the hero then wears is
        // what the fight is weighed with.
        const bool outlivesBlow = PrepareBlow(monster, outcome);
        if (!IsInBattle() || !outcome.stuck.empty())
        {
            return;
        }
        const bool survives =
            HasFightingMinion() || (outlivesBlow && (hasFled || Weigh(monster).isWon));
        // A flight costs a parting blow and is worth it only while the board has another way
        // on: a card to discard for health or another fight. Each monster is fled once a
        // dungeon, so the player never walks away from the same fight for ever. The battle
        // screen's own buttons are pressed: before the hero's first blow it offers only the
        // way back, which costs nothing, and the flee button after it.
        BattleScene* scene = BattleScene::Current();
        const bool mayFlee = scene != nullptr && scene->IsFleeButtonShown();
        const bool mayStepBack = scene != nullptr && scene->IsCancelButtonShown();
        if (!survives && !hasFled && (mayFlee || mayStepBack) && _fled.count(monster.Guid) == 0 &&
            TheBoard() != nullptr)
        {
            int otherTiles = 0;
            for (const auto& cell : TheBoard()->Tiles)
            {
                otherTiles += cell != nullptr && cell.get() != &monster ? 1 : 0;
            }
            if (otherTiles > 0)
            {
                hasFled = true;
                _fled.insert(monster.Guid);
                ++outcome.flights;
                Trace((mayFlee ? "flees from " : "steps back from ") + monster.Id);
                Pause();
                if (mayFlee)
                {
                    scene->ClickFlee();
                }
                else
                {
                    scene->ClickCancel();
                }
                Settle(outcome, "leaving the battle with " + monster.Id);
                continue;
            }
        }
        MonsterViewActions::RightActionSelected(monster);
        Settle(outcome, "a round against " + monster.Id);
        Trace("  blow: " + monster.Id + " at " + std::to_string(monster.CurrentHp()) + "; " +
              Describe());
    }
}

bool ScriptedRun::PrepareBlow(Monster& monster, Outcome& outcome)
{
    EquipPassives();
    SpareWornItems(monster);
    DungeonState* dungeon = TheDungeon();
    // A minion of the belt takes the monster's blows in the hero's place.
    if (!HasFightingMinion())
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            const Minion* minion = tile->AsMinion();
            if (minion != nullptr && minion->CurrentHp() > 0 &&
                !dungeon->Belt->IsTileSelected(tile.get()) &&
                BeltUtil::CanActivateTile(*dungeon->Hero, *tile, *dungeon->Belt))
            {
                Trace("sends " + tile->Id + " to fight");
                Pause();
                Select(*tile);
                Settle(outcome, "sending " + tile->Id);
                break;
            }
        }
        if (!IsInBattle() || !outcome.stuck.empty())
        {
            return true;
        }
    }
    UsePetAbilities(outcome);
    // A tile used through its button is spent: it is kept for a fight that costs health, and a
    // fight won unhurt is left to the worn weapons.
    const Forecast now = Weigh(monster);
    const bool isCostly = !now.isWon || now.hpLost > 0;
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (!IsInBattle() || !outcome.stuck.empty())
        {
            return true;
        }
        if (tile->IsCurse || tile->AsMinion() != nullptr || IsWorn(*tile) || Heals(*tile) ||
            (!isCostly && BeltUtil::WaitsForConfirmation(*tile)))
        {
            continue;
        }
        Use(*tile, outcome);
    }
    const auto dies = [&monster]
    {
        const auto forecast = DeathPredictor::SyncBattle(&GlobalProvider::Provider());
        return forecast.has_value() && forecast->HeroHp <= 0 && forecast->MonsterHp > 0 &&
               monster.CurrentHp() > 0;
    };
    if (!IsInBattle() || !dies())
    {
        return true;
    }
    for (const auto& tile : TheDungeon()->Belt->SafeNonNullTiles())
    {
        if (Heals(*tile) && Use(*tile, outcome) && (!IsInBattle() || !dies()))
        {
            return true;
        }
    }
    return !IsInBattle() || !dies();
}

void ScriptedRun::SpareWornItems(Monster& monster)
{
    // The hit points more a fight may cost without the worn items, and the hit points the hero
    // keeps after it.
    constexpr int SPARED_COST = 2;
    constexpr int KEPT_AFTER = 4;
    DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr || !IsInBattle() || HasFightingMinion())
    {
        return;
    }
    std::vector<std::shared_ptr<Tile>> worn;
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (IsWorn(*tile) && dungeon->Belt->IsTileSelected(tile.get()))
        {
            worn.push_back(tile);
        }
    }
    if (worn.empty())
    {
        return;
    }
    const Forecast armed = Weigh(monster);
    const Forecast bare = Weigh(monster, true);
    if (!bare.isWon || bare.hpLost > armed.hpLost + SPARED_COST ||
        dungeon->Hero->CurrentHp() - bare.hpLost < KEPT_AFTER)
    {
        return;
    }
    for (const auto& tile : worn)
    {
        Select(*tile);
    }
}

// The weapons of the belt, worn for the coming blow, and its armour when the monster fought
// strikes next with damage: armour worn out on a harmless blow is wasted.
void ScriptedRun::EquipPassives()
{
    DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    bool isStruck = false;
    if (dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        const Monster& monster = *dungeon->Battle->Monster;
        const auto& attack = monster.CurrentAttack;
        for (const auto& detail :
             attack != nullptr ? attack->Details : std::vector<std::shared_ptr<AttackDetail>>{})
        {
            isStruck |= detail->GetDamage() > 0;
        }
    }
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        const Item* item = tile->AsItem();
        const bool isArmor = item != nullptr && item->ItemType == ItemType::Armor;
        const bool isWorn = dungeon->Belt->IsTileSelected(tile.get());
        if (isArmor && isWorn && !isStruck && dungeon->Battle != nullptr)
        {
            Select(*tile);
            continue;
        }
        if (IsWorn(*tile) && (isStruck || !isArmor) && !dungeon->Belt->IsTileSelected(tile.get()) &&
            BeltUtil::CanActivateTile(*dungeon->Hero, *tile, *dungeon->Belt))
        {
            Select(*tile);
        }
    }
}

bool ScriptedRun::LevelCompanion(Outcome& outcome)
{
    DungeonState& dungeon = *TheDungeon();
    Belt& heroBelt = *dungeon.Belt;
    Companion* companion = minions::FirstCompanionIn(&heroBelt);
    if (companion == nullptr || companion->CurrentHp() <= 0 || IsInBattle())
    {
        return false;
    }
    Belt& own = companion->OwnBelt();
    std::shared_ptr<Tile> tier;
    for (const auto& tile : own.SafeNonNullTiles())
    {
        const int price = TierPrice(*tile);
        if (price > 0 && price <= dungeon.Gold && _refusedTiers.count(tile->Guid) == 0 &&
            BeltUtil::CanActivateTile(*dungeon.Hero, *tile, own))
        {
            tier = tile;
            break;
        }
    }
    if (tier == nullptr)
    {
        return false;
    }
    const std::shared_ptr<Tile> held = companion->shared_from_this();
    const int level = companion->Level;
    Trace("levels " + companion->Id + " up with " + tier->Id + "; " + Describe());
    Pause();
    Select(*companion, &heroBelt);
    Settle(outcome, "showing the belt of " + companion->Id);
    if (BeltManager::Instance().CurrentBelt() != &own || !Use(*tier, outcome, &own) ||
        companion->Level == level)
    {
        _refusedTiers.insert(tier->Guid);
    }
    else
    {
        ++outcome.companionLevels;
    }
    // The level's draft: the pet ability the player wants most.
    while (outcome.stuck.empty() && ChooseFromDraft(outcome))
    {
    }
    BackToHeroBelt(own, outcome);
    return true;
}

bool ScriptedRun::AimPetAbility(Outcome& outcome)
{
    DungeonState& dungeon = *TheDungeon();
    Companion* companion = minions::FirstCompanionIn(dungeon.Belt.get());
    if (companion == nullptr || companion->CurrentHp() <= 0 || IsInBattle())
    {
        return false;
    }
    const std::shared_ptr<Tile> held = companion->shared_from_this();
    Belt& own = companion->OwnBelt();
    const auto waits = [&](const std::shared_ptr<Tile>& tile)
    {
        return tile->RequiresTarget() && _aimed.count(tile->Guid) == 0 &&
               BeltUtil::CanActivateTile(*dungeon.Hero, *tile, own);
    };
    const auto tiles = own.SafeNonNullTiles();
    if (std::none_of(tiles.begin(), tiles.end(), waits))
    {
        return false;
    }
    Pause();
    Select(*companion);
    Settle(outcome, "showing the belt of " + companion->Id);
    const bool aimed = BeltManager::Instance().CurrentBelt() == &own && AimAbility(outcome, &own);
    for (const auto& tile : tiles)
    {
        // Each is tried once before the next fight, aimed or not.
        _aimed.insert(tile->Guid);
    }
    if (TheDungeon() == &dungeon)
    {
        BackToHeroBelt(own, outcome);
    }
    return aimed;
}

// Back to the hero's belt through the companion belt's own button.
void ScriptedRun::BackToHeroBelt(Belt& own, Outcome& outcome)
{
    if (BeltManager::Instance().CurrentBelt() == &own)
    {
        for (const auto& tile : own.SafeNonNullTiles())
        {
            if (IsSwitchBack(*tile))
            {
                Pause();
                Select(*tile, &own);
                Settle(outcome, "going back to the hero's belt");
                break;
            }
        }
    }
    const DungeonState* dungeon = TheDungeon();
    if (outcome.stuck.empty() && dungeon != nullptr &&
        BeltManager::Instance().CurrentBelt() != dungeon->Belt.get())
    {
        outcome.stuck = "the companion's belt stays in use";
    }
}

void ScriptedRun::UsePetAbilities(Outcome& outcome)
{
    DungeonState* dungeon = TheDungeon();
    Companion* fighting = minions::ActiveCompanion();
    if (fighting == nullptr || fighting->CurrentHp() <= 0)
    {
        return;
    }
    // Held while its abilities play: what they do may take the fighter away.
    const std::shared_ptr<Tile> held = fighting->shared_from_this();
    Belt& own = fighting->OwnBelt();
    const std::shared_ptr<Belt> heldBelt = fighting->Belt;
    const bool isHurt = fighting->CurrentHp() < fighting->MaxHp();
    for (const auto& tile : own.SafeNonNullTiles())
    {
        if (!IsInBattle() || !outcome.stuck.empty() || dungeon != TheDungeon())
        {
            return;
        }
        // The tier abilities level up out of battle, and a heal waits for the companion to be
        // hurt.
        if (tile->IsCurse || IsSwitchBack(*tile) || TierPrice(*tile) > 0 ||
            own.IsTileSelected(tile.get()) || (Heals(*tile) && !isHurt))
        {
            continue;
        }
        if (Use(*tile, outcome, &own) && own.IsTileSelected(tile.get()))
        {
            Trace("readies " + tile->Id + " for " + fighting->Id);
        }
    }
}

// Selects the tile and presses its button when it shows one (a targeted tile's in a battle aims
// at the monster fought); in a battle a tile without a button stays selected for the coming
// blow. False when the tile cannot be used now.
bool ScriptedRun::Use(Tile& tile, Outcome& outcome, Belt* beltUsed)
{
    DungeonState* dungeon = TheDungeon();
    Belt& belt = beltUsed != nullptr ? *beltUsed : *dungeon->Belt;
    if (!belt.IsTileSelected(&tile))
    {
        if (!BeltUtil::CanActivateTile(*dungeon->Hero, tile, belt))
        {
            return false;
        }
        _targeting->battleButton = nullptr;
        Select(tile, &belt);
        if (!belt.IsTileSelected(&tile))
        {
            return false;
        }
    }
    // A button that costs health is pressed only while the hero keeps enough to take the
    // monster's next blows.
    if (CostsHealth(tile) &&
        dungeon->Hero->CurrentHp() <= HealthPrice(_views->LabelOf(tile)) + HEALTH_KEPT_AFTER_PRICE)
    {
        if (belt.IsTileSelected(&tile))
        {
            Select(tile, &belt);
        }
        return false;
    }
    Pause();
    // A battle's confirmation button shows above its tile like any other.
    const bool pressed = _views->Press(tile);
    if (pressed)
    {
        Trace("uses " + tile.Id);
        ++outcome.uses;
        Settle(outcome, "using " + tile.Id);
    }
    if (!pressed && !IsInBattle() && belt.IsTileSelected(&tile))
    {
        Select(tile, &belt);
        return false;
    }
    return pressed || belt.IsTileSelected(&tile);
}

// How much the player wants the tile in its belt: a weapon while it wears none, then armour,
// then healing; 0 for a curse or what it cannot take.
int ScriptedRun::Want(const Tile& tile) const
{
    if (tile.IsCurse || !tile.IsAcquireable)
    {
        return 0;
    }
    const DungeonState* dungeon = TheDungeon();
    if (IsTombstone(tile))
    {
        // Worth its price in health while the hero keeps enough to fight on, and room for the
        // minion it raises.
        constexpr int HEALTH_KEPT = 3;
        const int price = ValueProvider::TombstoneSummonCostProvider().Value();
        const bool affords = dungeon != nullptr && dungeon->Hero != nullptr &&
                             dungeon->Hero->CurrentHp() > price + HEALTH_KEPT &&
                             dungeon->Belt->FindFirstEmptySlot() >= 0;
        return affords ? 6 : 0;
    }
    // A tile that changes the priest's form is taken when the form it brings pays here, or for
    // its healing when the hero is hurt enough to use it all; otherwise it waits on the board.
    if (const std::string form = FormAfterTaking(tile); !form.empty() && form != FormNow())
    {
        constexpr int HURT_ENOUGH = 3;
        const bool isHurt = dungeon != nullptr && dungeon->Hero != nullptr &&
                            dungeon->Hero->CurrentHp() + HURT_ENOUGH <= dungeon->Hero->MaxHp();
        if (form != FormThatPays() && !(Heals(tile) && isHurt))
        {
            return 0;
        }
        return 7;
    }
    if (tile.SkipInventory)
    {
        return 6;
    }
    if (const int pet = PetWorth(tile); pet > 0)
    {
        return pet;
    }
    const auto holds = [dungeon](ItemType type)
    {
        if (dungeon == nullptr)
        {
            return false;
        }
        for (const auto& held : dungeon->Belt->SafeNonNullTiles())
        {
            const Item* item = held->AsItem();
            if (item != nullptr && item->ItemType == type)
            {
                return true;
            }
        }
        return false;
    };
    if (const Item* item = tile.AsItem())
    {
        // A second weapon is more blows before the hero strikes bare-handed.
        if (item->ItemType == ItemType::Attack)
        {
            return holds(ItemType::Attack) ? 3 : 5;
        }
        if (item->ItemType == ItemType::Armor)
        {
            return holds(ItemType::Armor) ? 2 : 4;
        }
    }
    if (Heals(tile))
    {
        return 3;
    }
    // An ability that strikes is a blow the monster does not answer.
    if (tile.AsAbility() != nullptr && PrimaryOf(tile) == PrimaryAttributeType::Attack)
    {
        return 4;
    }
    return tile.AsAbility() != nullptr || tile.AsItem() != nullptr ? 2 : 1;
}

bool ScriptedRun::Heals(const Tile& tile) const
{
    return PrimaryOf(tile) == PrimaryAttributeType::Heal;
}

// The fight from here as the hero's and the monster's numbers tell it: the hero's blow against
// the monster's attacks in their order, a quick attack before the hero's blow.
ScriptedRun::Forecast ScriptedRun::Weigh(Monster& monster, bool isBare) const
{
    Forecast forecast;
    DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return forecast;
    }
    Hero& hero = *dungeon->Hero;
    const Belt* belt = dungeon->Belt.get();
    // The worn weapons last as many blows as the first of them to wear out; the hero strikes
    // bare-handed after that.
    const int bareBlow = BattleCalculator::CalculateDamageDoneByHero(&hero, &monster, nullptr);
    const int blow =
        isBare ? bareBlow : BattleCalculator::CalculateDamageDoneByHero(&hero, &monster, belt);
    int armedBlows = LOOKAHEAD_ROUNDS;
    for (const auto& tile : belt->SelectedTilesReadOnly())
    {
        const Item* item = tile->AsItem();
        if (item != nullptr && item->ItemType == ItemType::Attack && item->Durability != nullptr)
        {
            armedBlows = std::min(armedBlows, item->Durability->Current());
        }
    }
    if (monster.Attacks.empty())
    {
        forecast.isWon = blow > 0;
        return forecast;
    }
    // The worn armour blocks as many damaging strikes as the first of it to wear out; the hero
    // takes them unblocked after that.
    int armouredStrikes = isBare ? 0 : LOOKAHEAD_ROUNDS;
    bool wearsArmour = false;
    for (const auto& tile : belt->SelectedTilesReadOnly())
    {
        const Item* item = tile->AsItem();
        if (item != nullptr && item->ItemType == ItemType::Armor && item->Durability != nullptr)
        {
            wearsArmour = true;
            armouredStrikes = std::min(armouredStrikes, item->Durability->Current());
        }
    }
    const int heroBlock = wearsArmour ? hero.BlockAmount() : 0;
    struct Strike
    {
        int damage = 0;
        // The damage once the worn armour is gone.
        int unblocked = 0;
        // The block the monster gains, which soaks up the hero's next blow.
        int monsterBlock = 0;
        bool isQuick = false;
    };
    std::vector<Strike> strikes;
    for (const auto& attack : monster.Attacks)
    {
        Strike strike;
        bool isPiercing = false;
        for (const auto& detail : attack->Details)
        {
            isPiercing |= detail->Type == AttackDetail::DetailType::Piercing;
            strike.isQuick |= detail->Type == AttackDetail::DetailType::Quick;
        }
        int raw = 0;
        for (const auto& detail : attack->Details)
        {
            if (detail->Type == AttackDetail::DetailType::Damage)
            {
                const int received =
                    BattleCalculator::CalculateDamageReceivedByHero(&monster, *detail, belt);
                raw += received;
                strike.damage += BattleCalculator::CalculateActualDamageTaken(
                                     hero, &monster, received, isPiercing, DamageType::Physical)
                                     .finalDamage;
            }
            else if (detail->Type == AttackDetail::DetailType::Poison)
            {
                strike.damage += detail->CurrentValue();
                raw += detail->CurrentValue();
            }
            else if (detail->Type == AttackDetail::DetailType::Armor)
            {
                strike.monsterBlock += std::max(detail->CurrentValue(), 0);
            }
        }
        strike.unblocked =
            isPiercing ? strike.damage
                       : strike.damage + std::min(heroBlock, std::max(raw - strike.damage, 0));
        strikes.push_back(strike);
    }
    const std::size_t count = strikes.size();
    std::size_t next = static_cast<std::size_t>(std::max(monster.AttackIndex, 0)) % count;
    int heroHp = hero.CurrentHp();
    int monsterHp = monster.CurrentHp();
    int monsterBlock = monster.Block;
    // The monster's armour takes what gets past its block and is worn down by it.
    int monsterArmor = monster.Armor;
    const auto struck = [&armouredStrikes, &heroHp](const Strike& strike)
    {
        if (strike.unblocked <= 0)
        {
            return;
        }
        heroHp -= armouredStrikes > 0 ? strike.damage : strike.unblocked;
        --armouredStrikes;
    };
    for (int round = 0; round < LOOKAHEAD_ROUNDS; ++round)
    {
        const Strike& strike = strikes[next];
        next = (next + 1) % count;
        if (strike.isQuick)
        {
            struck(strike);
            monsterBlock += strike.monsterBlock;
            if (heroHp <= 0)
            {
                break;
            }
        }
        const int dealt = round < armedBlows ? blow : std::min(blow, bareBlow);
        const int pastBlock = std::max(dealt - monsterBlock, 0);
        monsterHp -= std::max(pastBlock - monsterArmor, 0);
        monsterArmor = std::max(monsterArmor - pastBlock, 0);
        monsterBlock = 0;
        if (monsterHp <= 0)
        {
            forecast.isWon = true;
            break;
        }
        if (!strike.isQuick)
        {
            struck(strike);
            monsterBlock += strike.monsterBlock;
            if (heroHp <= 0)
            {
                break;
            }
        }
    }
    forecast.hpLost = hero.CurrentHp() - std::max(heroHp, 0);
    return forecast;
}

void ScriptedRun::Select(Tile& tile, Belt* belt)
{
    DungeonState* dungeon = TheDungeon();
    if (dungeon != nullptr)
    {
        SelectTileInBeltTask::Execute(&tile, belt != nullptr ? belt : dungeon->Belt.get(), true);
    }
}

void ScriptedRun::Tap(std::shared_ptr<Task> task)
{
    Pause();
    Timeline::Instance().QueueAction(std::move(task));
}

bool ScriptedRun::MayTap(players::BoardTap asked, Tile& tile, Outcome& outcome) const
{
    if (players::ScreensAllow(asked, tile))
    {
        return true;
    }
    static const std::map<players::BoardTap, std::string> NAMES{
        {players::BoardTap::Select, "select "},
        {players::BoardTap::Take, "take "},
        {players::BoardTap::Discard, "discard "}};
    outcome.refusedTaps.push_back(NAMES.at(asked) + tile.Id);
    return false;
}

// At the bar between dungeons: the stock the player wants most while the gems pay for it, the
// rarer of two it wants as much first, then the cheaper. With the deck full it trashes the card
// it wants least for a better one (a curse only when the gems pay for its removal too).
void ScriptedRun::Shop(Outcome& outcome)
{
    GameState* meta = CurrentRun::Meta();
    using Score = std::tuple<int, int, int>;
    const auto scoreOf = [](const Tile& tile, int price) {
        return Score{DeckWorth(tile), Catalogue::Get().RarityOf(tile.Id), -price};
    };
    for (int purchase = 0; purchase < ShopViewModel::STOCK_SIZE && outcome.stuck.empty();
         ++purchase)
    {
        if (meta == nullptr || meta->CurrentShopViewModel == nullptr || meta->Hero == nullptr)
        {
            return;
        }
        const bool isFull =
            HeroUtil::NumCardsInDeck(meta->HeroDeck) >= HeroUtil::MaxDeckSize(meta->Hero.get());
        // The card to make room with: the one wanted least, a curse first when its removal and
        // something to buy are within the gems.
        std::shared_ptr<Tile> worst;
        Score worstScore;
        for (const auto& card :
             isFull ? meta->HeroDeck.Cards() : std::vector<std::shared_ptr<Tile>>{})
        {
            const Score score = scoreOf(*card, 0);
            if (worst == nullptr || score < worstScore)
            {
                worst = card;
                worstScore = score;
            }
        }
        if (isFull && (worst == nullptr || !ShopUtil::CanTrash()))
        {
            return;
        }
        const int trashGain = worst != nullptr ? ShopUtil::TrashGemChange(*worst) : 0;
        const auto& stock = meta->CurrentShopViewModel->Items;
        int chosen = -1;
        Score best;
        for (std::size_t slot = 0; slot < stock.size(); ++slot)
        {
            const std::shared_ptr<Tile>& tile = stock[slot];
            if (tile == nullptr || tile->IsCurse)
            {
                continue;
            }
            const int price = ShopUtil::CostForTile(*tile);
            const Score score = scoreOf(*tile, price);
            const bool isBetter = chosen < 0 || score > best;
            const bool beatsWorst =
                worst == nullptr || std::tie(std::get<0>(score), std::get<1>(score)) >
                                        std::tie(std::get<0>(worstScore), std::get<1>(worstScore));
            if (price <= meta->Gems() + trashGain && std::get<0>(score) > 0 && beatsWorst &&
                isBetter)
            {
                chosen = static_cast<int>(slot);
                best = score;
            }
        }
        if (chosen < 0)
        {
            return;
        }
        const std::string id = stock[static_cast<std::size_t>(chosen)]->Id;
        Pause();
        if (worst != nullptr)
        {
            if (ShopUtil::TryTrash(worst) != ShopOutcome::Done)
            {
                outcome.stuck = "the shop refused to trash " + worst->Id;
                return;
            }
            Trace("trashes " + worst->Id + " in the shop");
        }
        if (ShopUtil::TryBuy(chosen) != ShopOutcome::Done)
        {
            outcome.stuck = "the shop refused " + id + " though the gems paid for it";
            return;
        }
        Trace("buys " + id + " in the shop, " + std::to_string(meta->Gems()) + " gems left");
        outcome.bought.push_back(id);
        Settle(outcome, "buying " + id);
    }
}

void ScriptedRun::ChoosePerk()
{
    // The offer the screen shows, made as the screen makes it; it says so to the run first.
    Effect::NotifyShowPerkSelection();
    const std::shared_ptr<TraitPack> pack = TraitPack::GenerateForCurrentRun();
    if (_playing != nullptr)
    {
        ++_playing->perkOffers;
    }
    std::shared_ptr<Trait> chosen;
    std::string offered;
    for (const auto& perk : pack->Traits)
    {
        offered += " " + perk->Id;
        if (perk != nullptr && (chosen == nullptr || PerkWorth(perk->Id) > PerkWorth(chosen->Id)))
        {
            chosen = perk;
        }
    }
    if (chosen == nullptr)
    {
        Trace("is offered no perk");
        return;
    }
    Trace("is offered" + offered + ", takes " + chosen->Id);
    game::ChoosePerk::TakePerk(*chosen);
    if (_playing != nullptr)
    {
        _playing->perksTaken.push_back(chosen->Id);
    }
}

int ScriptedRun::ChooseTreasure(const std::vector<std::shared_ptr<Tile>>& contents)
{
    int chosen = -1;
    int rarity = -1;
    std::string offered;
    for (std::size_t slot = 0; slot < contents.size(); ++slot)
    {
        offered += " " + contents[slot]->Id;
        const int rarityHere = Catalogue::Get().RarityOf(contents[slot]->Id);
        if (rarityHere > rarity)
        {
            rarity = rarityHere;
            chosen = static_cast<int>(slot);
        }
    }
    if (chosen < 0)
    {
        return -1;
    }
    const std::string& id = contents[static_cast<std::size_t>(chosen)]->Id;
    Trace("opens a treasure of" + offered + ", takes " + id);
    if (_playing != nullptr)
    {
        _playing->treasuresTaken.push_back(id);
    }
    return chosen;
}

// Once, as the hero enters a dungeon: what the dungeon then takes from it stays taken.
void ScriptedRun::MakeHardy() const
{
    DungeonState* dungeon = TheDungeon();
    if (!_isHardy || dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    Hero& hero = *dungeon->Hero;
    if (hero.Hp != nullptr)
    {
        hero.Hp->SetMax(HARDY_HIT_POINTS);
        hero.Hp->SetToMax();
    }
    if (hero.Attack != nullptr && hero.Attack->Max() < HARDY_ATTACK)
    {
        hero.Attack->SetMax(HARDY_ATTACK);
        hero.Attack->SetToMax();
    }
}

void ScriptedRun::Trace(const std::string& line) const
{
    if (trace)
    {
        trace(line);
    }
}

std::string ScriptedRun::Describe()
{
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return "between dungeons";
    }
    std::string text = "hp " + std::to_string(dungeon->Hero->CurrentHp()) + "/" +
                       std::to_string(dungeon->Hero->MaxHp()) + ", gold " +
                       std::to_string(dungeon->Gold) + ", belt";
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        text += " " + tile->Id;
        if (Companion* companion = minions::AsCompanion(tile.get()))
        {
            text += "[level " + std::to_string(companion->Level) + ", hp " +
                    std::to_string(companion->CurrentHp());
            for (const auto& pet : companion->OwnBelt().SafeNonNullTiles())
            {
                text += " " + pet->Id + (companion->OwnBelt().IsTileSelected(pet.get()) ? "*" : "");
            }
            text += "]";
        }
        const Item* item = tile->AsItem();
        const Ability* ability = tile->AsAbility();
        const Stat* durability = item != nullptr      ? item->Durability.get()
                                 : ability != nullptr ? ability->Durability.get()
                                                      : nullptr;
        if (durability != nullptr)
        {
            text += "(" + std::to_string(durability->Current()) + ")";
        }
        if (dungeon->Belt->IsTileSelected(tile.get()))
        {
            text += "*";
        }
    }
    return text;
}

// The player taking a moment before each press, so presses are never dropped as repeats.
void ScriptedRun::Pause()
{
    _clock.Advance(std::chrono::seconds(2));
}

// Steps until the game's work is done; work still waiting after the limit leaves the run stuck.
void ScriptedRun::Settle(Outcome& outcome, const std::string& what)
{
    if (!players::SettleTimeline(SETTLE_FRAME_LIMIT, FRAME_SECONDS) && outcome.stuck.empty())
    {
        outcome.stuck = "after " + what + ", " +
                        std::to_string(Timeline::Instance().QueuedEventCount()) +
                        " tasks still wait";
    }
}

} // namespace game::scripted
