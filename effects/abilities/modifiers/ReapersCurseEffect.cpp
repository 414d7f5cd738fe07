#include "effects/abilities/modifiers/ReapersCurseEffect.h"

#include "audio/Sounds.h"
#include "core/Deck.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/providers/TileByNameProvider.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/ReplaceDeadMonsterWithTile.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "presenters/ActionViews.h"
#include "presenters/DungeonHud.h"
#include "presenters/ToastPresenter.h"
#include "rules/DungeonUtil.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "text/StringResource.h"
#include "text/strings/Challenge.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace game
{
namespace
{

constexpr const char* STAIRS = "Stairs";
constexpr const char* EMPTY_FLOOR = "EmptyFloorTile";
constexpr const char* MARK = "ReapersCurse";
constexpr const char* GHOST_KING = "GhostKing";
constexpr const char* CHEST = "TreasureChest";
constexpr int CELLS = 9;
constexpr double FLOOR_NOTICE_SECONDS = 1.5;
constexpr int MARKS_PER_STAIRS = 4;
constexpr float MARK_CONJURE_DELAY = 0.1f;
constexpr int CHEST_EVERY = 3;

bool IsId(const Tile* tile, const char* id)
{
    return tile != nullptr && tile->Id == id;
}

std::shared_ptr<Tile> Fresh(const std::string& id)
{
    return Catalogue::Get().TileById(id, &GlobalProvider::Provider());
}

void QueueSpawns(DungeonState& dungeon, int count)
{
    Deck<Tile>* deck = &dungeon.DungeonDeck;
    Board* board = dungeon.Board.get();
    for (int i = 0; i < count; ++i)
    {
        Timeline::Instance().QueueAction(std::make_shared<SpawnNextTileTask>(
            deck, board, SpawnNextTileTask::EVERY_EMPTY_CELL, true));
    }
}

void FinishTheSpire()
{
    GameState* meta = CurrentRun::Meta();
    if (meta != nullptr && meta->CustomModifiers != nullptr)
    {
        meta->CustomModifiers->IsDungeonFinishedOverrideFunction = [] { return true; };
    }
}

} // namespace

ReapersCurseEffect::ReapersCurseEffect()
{
    OnGameResumeAction = [this] { SyncName(); };
}

ReapersCurseEffect::~ReapersCurseEffect() = default;

void ReapersCurseEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("CurrentLevel", CurrentLevel);
    mapper.Field("SpecialPoints", SpecialPoints);
    mapper.Field("BaseMaxHealthPenality", BaseMaxHealthPenality);
    mapper.Field("AppliedPenalty", AppliedPenalty);
    if (!mapper.IsReading())
    {
        return;
    }
    if (CurrentLevel < 0 || CurrentLevel > LAST_LEVEL)
    {
        throw engine::JsonMappingError("the spire's floor " + std::to_string(CurrentLevel) +
                                       " is not one of its floors 0 to " +
                                       std::to_string(LAST_LEVEL));
    }
    if (AppliedPenalty < 0 || AppliedPenalty > CELLS - LOWEST_BONUS_MAX)
    {
        throw engine::JsonMappingError("the marks' penalty " + std::to_string(AppliedPenalty) +
                                       " is out of range");
    }
}

const std::map<int, std::vector<int>>& ReapersCurseEffect::DungeonMonsterComposition()
{
    static const std::map<int, std::vector<int>> composition{
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {0, 0, 0, 1, 1, 1}},
        {2, {0, 0, 0, 1, 1, 1, 2}},
        {3, {0, 0, 1, 1, 1, 1, 2, 3}},
        {4, {0, 1, 1, 1, 1, 1, 2, 2, 3}},
        {5, {0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3}},
        {6, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}},
    };
    return composition;
}

const std::map<int, std::vector<std::string>>& ReapersCurseEffect::MonsterTiers()
{
    static const std::map<int, std::vector<std::string>> tiers{
        {0, {"Gobloid", "Skeleton", "Peasant"}},
        {1, {"Jackal", "Automaton", "Slime", "RoyalGuard", "AncientSkeleton"}},
        {2, {"Harpy", "Viking", "Knave", "Treant", "PirateGirl", "JackalVagabond"}},
        {3, {"RoyalGuardElite", "TrashGolem", "WindRunner", "JackalAssassin"}},
    };
    return tiers;
}

float ReapersCurseEffect::AbilityRatio(HeroClass heroClass)
{
    return heroClass == HeroClass::mage ? 0.7f : 0.4f;
}

std::string ReapersCurseEffect::FloorName(int level)
{
    return StringResource::Challenge::ReapersSpire + " " + std::to_string(level + 1) + "F";
}

void ReapersCurseEffect::SyncName() const
{
    GameState* meta = CurrentRun::Meta();
    if (SubDungeon* spire = meta != nullptr ? meta->CurrentDungeon() : nullptr)
    {
        spire->Name = FloorName(CurrentLevel);
    }
    DungeonHud::Get().SyncGameInfo();
}

int ReapersCurseEffect::MarksOnBoard()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return 0;
    }
    const auto& cells = dungeon->Board->Tiles;
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [](const auto& t) { return IsId(t.get(), MARK); }));
}

void ReapersCurseEffect::EmptyDungeonDeck()
{
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        while (dungeon->DungeonDeck.TotalCount() > 0)
        {
            dungeon->DungeonDeck.RemoveAt(0);
        }
    }
}

void ReapersCurseEffect::RemoveAllTilesOnBoard()
{
    Timeline::Instance().QueueAction(
        []
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon == nullptr || dungeon->Board == nullptr)
            {
                return;
            }
            for (int cell = 0; cell < CELLS; ++cell)
            {
                RemoveTileFromBoardTask::Execute(cell, dungeon->Board.get(), true, false, nullptr,
                                                 std::nullopt);
            }
        });
}

void ReapersCurseEffect::OnDungeonStarted()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    BaseMaxHealthPenality = dungeon->Hero->Hp->BonusMax;
    AppliedPenalty = 0;
    SyncName();
    EmptyDungeonDeck();
    GoToNextLevel();
}

void ReapersCurseEffect::GoToNextLevel()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon == nullptr || meta == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    // Past the last floor there is nothing to climb to: the Ghost King's floor stays.
    CurrentLevel = std::clamp(CurrentLevel, 0, LAST_LEVEL);
    const int marks = MarksOnBoard();
    SpecialPoints += marks * PointsPerMark;
    RemoveAllTilesOnBoard();
    EmptyDungeonDeck();
    SyncName();

    Deck<Tile>& deck = dungeon->DungeonDeck;
    const auto& tiers = MonsterTiers();
    for (const int tier : DungeonMonsterComposition().at(CurrentLevel))
    {
        const auto& ids = tiers.at(tier);
        if (auto monster =
                Fresh(ids[static_cast<std::size_t>(meta->Rng.Next(static_cast<int>(ids.size())))]))
        {
            deck.AddCard(std::move(monster));
        }
    }
    const bool isLastFloor = CurrentLevel == LAST_LEVEL;
    if (!isLastFloor && deck.TotalCount() > 0)
    {
        deck.Shuffle(false);
        deck.CardsReadOnly().front()->AddEffect(std::make_shared<ReplaceDeadMonsterWithTile>(
            std::make_shared<TileByNameProvider>(STAIRS)));
    }
    int heroCards = deck.TotalCount();
    if (CurrentLevel % CHEST_EVERY == 0)
    {
        if (auto chest = Fresh(CHEST))
        {
            deck.AddCard(std::move(chest));
        }
        --heroCards;
    }
    const HeroClass heroClass = dungeon->Hero->HeroClass;
    const int abilities =
        static_cast<int>(std::ceil(AbilityRatio(heroClass) * static_cast<float>(heroCards)));
    deck.AddCards(Catalogue::Get().RandomCardsForHero(
        heroClass, abilities, [](Tile* tile) { return tile->AsAbility() != nullptr; }, 0, nullptr));
    deck.AddCards(Catalogue::Get().RandomCardsForHero(
        heroClass, std::max(0, heroCards - abilities),
        [](Tile* tile) { return tile->AsItem() != nullptr; }, 0, nullptr));
    deck.Shuffle(false);
    if (isLastFloor)
    {
        if (auto king = Fresh(GHOST_KING))
        {
            deck.AddCard(std::move(king));
        }
    }
    for (int i = 0; i < marks; ++i)
    {
        if (auto mark = Fresh(MARK))
        {
            deck.InsertCard(0, std::move(mark));
        }
    }
    QueueSpawns(*dungeon, CELLS);
}

void ReapersCurseEffect::OnOtherTileAcquired(game::Tile* tile)
{
    if (!IsId(tile, STAIRS) || CurrentLevel >= LAST_LEVEL)
    {
        return;
    }
    ++CurrentLevel;
    GoToNextLevel();
    ToastPresenter::Get().ShowNotice(
        StringResource::Format(StringResource::Challenge::ReapersCurseStairsMessage,
                               CurrentLevel + 1),
        Sounds::Velkin::VO_DUNGEON_START, FLOOR_NOTICE_SECONDS);
}

void ReapersCurseEffect::ApplyMarkPenalty(Hero& hero, int marks)
{
    // The marks may take no more than brings the starting bonus down to the floor.
    const int room = std::max(0, BaseMaxHealthPenality - LOWEST_BONUS_MAX);
    const int penalty = std::min(marks, room);
    if (penalty == AppliedPenalty)
    {
        return;
    }
    hero.Hp->SetBonusMax(hero.Hp->BonusMax - (penalty - AppliedPenalty));
    AppliedPenalty = penalty;
    hero.RequestSync();
}

void ReapersCurseEffect::OnTileSpawned(game::Tile* tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    const int marks = MarksOnBoard();
    const auto& cells = dungeon->Board->Tiles;
    const bool hasEmptyFloor = std::any_of(
        cells.begin(), cells.end(), [](const auto& t) { return IsId(t.get(), EMPTY_FLOOR); });
    // The card being dealt may still be in the deck while it falls: it is not left to come.
    const auto& deck = dungeon->DungeonDeck.CardsReadOnly();
    const bool isDealing = std::any_of(deck.begin(), deck.end(),
                                       [tile](const auto& card) { return card.get() == tile; });
    const int cardsToCome = dungeon->DungeonDeck.TotalCount() - (isDealing ? 1 : 0);
    if (cardsToCome <= 1 && !hasEmptyFloor)
    {
        for (int i = 0; i < CELLS - marks; ++i)
        {
            if (auto floor = Fresh(EMPTY_FLOOR))
            {
                dungeon->DungeonDeck.AddCard(std::move(floor));
            }
        }
    }
    ApplyMarkPenalty(*dungeon->Hero, marks);
    EnsureStairsExist();
    if (IsBoardWalledInByMarks())
    {
        EndIfBoardIsFullOfMarks();
    }
}

bool ReapersCurseEffect::IsBoardWalledInByMarks()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr || MarksOnBoard() == 0)
    {
        return false;
    }
    // A curse that can be neither taken nor discarded blocks its cell as a mark does: with
    // marks in every other cell nothing can ever be played again.
    const auto& cells = dungeon->Board->Tiles;
    return std::all_of(
        cells.begin(), cells.end(),
        [](const auto& tile)
        {
            return tile != nullptr &&
                   (IsId(tile.get(), MARK) ||
                    (tile->AsMonster() == nullptr && !tile->IsAcquireable && !tile->IsDiscardable));
        });
}

void ReapersCurseEffect::EndIfBoardIsFullOfMarks()
{
    // Queued, so that what the spawn still does settles first; a board that changed by then
    // plays on.
    Timeline::Instance().QueueAction(
        []
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon == nullptr || dungeon->Hero == nullptr || !IsBoardWalledInByMarks() ||
                dungeon->Hero->CurrentHp() <= 0)
            {
                return;
            }
            dungeon->Hero->Hp->Set(0);
            dungeon->Hero->RequestSync();
            dungeon->Hero->OnDeath();
        });
}

void ReapersCurseEffect::OnTileDiscarded(game::Tile* /*tile*/)
{
    EnsureStairsExist();
}

void ReapersCurseEffect::OnOtherTileRemovedFromBoard(Provider* /*provider*/,
                                                     game::Tile* /*otherTile*/)
{
    EnsureStairsExist();
}

void ReapersCurseEffect::EnsureStairsExist()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    // The last floor has no stairs: the Ghost King's death ends the climb.
    if (dungeon == nullptr || CurrentLevel >= LAST_LEVEL)
    {
        return;
    }
    bool hasLivingMonster = false;
    bool hasStairs = false;
    for (const auto& tile : DungeonUtil::TotalRemainingTiles())
    {
        const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        hasLivingMonster = hasLivingMonster || (monster != nullptr && monster->CurrentHp() > 0);
        hasStairs = hasStairs || IsId(tile.get(), STAIRS);
    }
    if (hasLivingMonster || hasStairs)
    {
        return;
    }
    if (auto stairs = Fresh(STAIRS))
    {
        dungeon->DungeonDeck.InsertCard(0, std::move(stairs));
        QueueSpawns(*dungeon, 1);
    }
}

void ReapersCurseEffect::ModifyTileListToReplaceDeadMonsterWith(TileList& possibleTiles)
{
    if (possibleTiles.size() <= 1)
    {
        return;
    }
    const auto stairs = std::find_if(possibleTiles.begin(), possibleTiles.end(),
                                     [](const auto& t) { return IsId(t.get(), STAIRS); });
    if (stairs != possibleTiles.end())
    {
        std::rotate(possibleTiles.begin(), stairs, stairs + 1);
    }
}

void ReapersCurseEffect::OnTileAddedViaReplace(game::Tile* tile)
{
    // A tile put in a slain monster's cell (a curse left by a corrupted monster) can wall the
    // board in as well as a dealt one.
    if (IsBoardWalledInByMarks())
    {
        EndIfBoardIsFullOfMarks();
    }
    if (!IsId(tile, STAIRS))
    {
        return;
    }
    auto carrier = std::make_shared<Tile>();
    carrier->Provider = &GlobalProvider::Provider();
    auto conjure = std::make_shared<ConjureTileIntoDeck>(MARK, nullptr, MARKS_PER_STAIRS,
                                                         MARK_CONJURE_DELAY, true, false);
    carrier->AddEffect(conjure);
    conjure->Apply();
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        auto& deck = dungeon->DungeonDeck;
        for (int i = deck.TotalCount() - 1; i >= 0; --i)
        {
            if (IsId(deck.CardsReadOnly()[static_cast<std::size_t>(i)].get(), EMPTY_FLOOR))
            {
                deck.RemoveAt(i);
            }
        }
    }
}

void ReapersCurseEffect::OnMonsterDeath(Monster* monster)
{
    if (IsId(monster, GHOST_KING))
    {
        FinishTheSpire();
    }
}

void ReapersCurseEffect::OnBeforeDeckEmptied(Provider* /*context*/)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto& cards = dungeon->DungeonDeck.CardsReadOnly();
    if (std::any_of(cards.begin(), cards.end(),
                    [](const auto& t) { return IsId(t.get(), GHOST_KING); }))
    {
        FinishTheSpire();
    }
}

} // namespace game
