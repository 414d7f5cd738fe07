#include "rules/TileUtil.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "model/Ability.h"
#include "model/AcquisitionListeners.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/HolderWalk.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "model/TileFilter.h"
#include "presenters/BoardPresenter.h"
#include "presenters/MonsterTraitViews.h"
#include "rules/BonusOnAcquire.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/BossIntro.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnNextTileTask.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr const char* POISON_EFFECT = "POISON";

template <class Keep> std::shared_ptr<Tile> RandomCatalogueTile(engine::Random* rng, Keep&& keep)
{
    std::vector<std::shared_ptr<Tile>> candidates;
    for (const auto& tile : Catalogue::Get().AllTiles())
    {
        if (tile != nullptr && keep(*tile))
        {
            candidates.push_back(tile);
        }
    }
    // An empty list answers none rather than drawing from nothing.
    if (candidates.empty())
    {
        return nullptr;
    }
    const auto count = static_cast<std::int32_t>(candidates.size());
    const std::int32_t pick =
        rng != nullptr ? rng->Next(count) : engine::Random::Unseeded().Next(count);
    return candidates[static_cast<std::size_t>(pick)];
}

// A task whose work is an animation of the presenter: it completes when the animation reports
// its end (at once, headless).
std::shared_ptr<Task> PresentationTask(std::function<void(const std::function<void()>& done)> work)
{
    auto task = std::make_shared<Task>();
    task->SetAction(
        [work = std::move(work)](Task& self)
        {
            const std::shared_ptr<Task> keep = self.shared_from_this();
            work([keep] { keep->NotifyCompletion(); });
        });
    return task;
}

std::shared_ptr<Task> Action(std::function<void()> action)
{
    return std::make_shared<ActionTask>(std::move(action));
}

// The removal every put-back starts with: the tile is deselected and taken off the board, and
// the processors hear it (the dungeon-end check runs there). No view handling, gravity or deal.
std::shared_ptr<Task> RemovalFromBoardTask(const std::shared_ptr<Tile>& tile, Board* board)
{
    return std::make_shared<RemoveTileFromBoardTask>(tile, board, false, false);
}

void SettleBoard()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        dungeon->Board->SettleGravity();
        BoardPresenter::Get().SettleGravity();
    }
}

std::shared_ptr<Task> RefillTask(int cell)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, dungeon->Board.get(), cell,
                                               true);
}

void HearAcquisition(const std::shared_ptr<Tile>& tile)
{
    tile->OnAcquired();
    walk::Copied(tile->EffectsReadOnly(), [](Effect& effect) { effect.OnThisTileAcquired(); });
    walk::Copied(tile->EffectsReadOnly(),
                 [&](Effect& effect) { effect.OnTileAcquired(tile.get()); });
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        walk::TileEffects(dungeon->Belt->Tiles,
                          [&](Effect& effect) { effect.OnTileAcquired(tile.get()); });
    }
}

} // namespace

void TileUtil::AcquireTile(const std::shared_ptr<Tile>& tile, bool ignoreCost, bool triggerAcquired)
{
    if (tile == nullptr)
    {
        return;
    }
    if (!tile->SkipInventory)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltTask>(tile, ignoreCost, triggerAcquired));
        return;
    }
    Sounds::PlaySound(Sounds::ITEM_GET_INSTANT);
    HearAcquisition(tile);
    BonusOnAcquire::ApplyBonus(*tile);
    BoardPresenter::Get().HideTileView(*tile);
}

void TileUtil::AcquireInstantTile(const std::shared_ptr<Tile>& tile)
{
    if (tile == nullptr)
    {
        return;
    }
    Sounds::PlaySound(Sounds::ITEM_GET_INSTANT);
    // The other tiles hear of the taking after the tile's own rules have run; a tile those rules
    // drew onto the board did not see it.
    const AcquisitionListeners listeners = AcquisitionListeners::PresentNow();
    HearAcquisition(tile);
    NotifyOnOtherTileAcquired(tile.get(), listeners);
    BoardPresenter::Get().HideTileView(*tile);
    BonusOnAcquire::OnAcquire(*tile);
    BonusOnAcquire::ApplyBonus(*tile);
}

std::shared_ptr<Tile> TileUtil::RandomCurse(engine::Random* rng)
{
    return RandomCatalogueTile(rng, [](const Tile& tile) { return tile.IsCurse; });
}

std::shared_ptr<Tile> TileUtil::RandomBlessing(engine::Random* rng)
{
    return RandomCatalogueTile(rng, [](const Tile& tile) { return tile.IsBlessing; });
}

std::string TileUtil::RandomTrap(engine::Random* rng)
{
    const auto trap = RandomCatalogueTile(rng, [](const Tile& tile) { return tile.isTrap; });
    return trap != nullptr ? trap->Id : std::string();
}

std::shared_ptr<Tile> TileUtil::RandomTile(const TileFilter* filter, engine::Random* rng)
{
    const auto pick = RandomCatalogueTile(
        rng, [filter](const Tile& tile)
        { return filter == nullptr || filter->Filter(const_cast<Tile*>(&tile)); });
    return pick != nullptr ? Catalogue::Get().TileById(pick->Id, &GlobalProvider::Provider())
                           : nullptr;
}

void TileUtil::DoSpawnCardWithFxSequence(const std::shared_ptr<Tile>& tile)
{
    if (tile == nullptr)
    {
        return;
    }
    const engine::Vec3 position =
        BoardPresenter::Get().TileViewPosition(*tile).value_or(engine::Vec3{});
    DoSpawnCardWithFxSequence(tile, position, false, false);
}

void TileUtil::DoSpawnCardWithFxSequence(const std::shared_ptr<Tile>& tile, engine::Vec3 position,
                                         bool isIndependent, bool isSilent)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr)
    {
        return;
    }
    const std::string channel =
        isIndependent ? engine::NewGuid() : std::string(Timeline::MAIN_CHANNEL);
    Timeline& timeline = Timeline::Instance();
    auto onChannel = [&](std::shared_ptr<Task> task)
    {
        task->SetChannel(channel);
        timeline.QueueAction(std::move(task));
    };
    onChannel(Action([position] { ShowFx(position, EffectsAssets::MAGICAL_EFFECT); }));
    if (!isSilent)
    {
        onChannel(Action([] { Sounds::PlaySound(Sounds::CREATE_ABILITY_MAGICALLY); }));
    }
    onChannel(PresentationTask([tile, position](const std::function<void()>& done)
                               { StartSpawnCardAndAddItToDeck(tile, position, 1.0f, done); }));
    onChannel(
        std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, dungeon->Board.get(), -1, true));
}

void TileUtil::StartSpawnCardAndAddItToDeck(const std::shared_ptr<Tile>& tile,
                                            engine::Vec3 position, float durationMultiplier,
                                            const std::function<void()>& done)
{
    std::shared_ptr<Tile> clone = TileExt::Clone(tile.get());
    if (clone == nullptr)
    {
        if (done)
        {
            done();
        }
        return;
    }
    // The card is a tile of its own: its template may still be on the board or in the belt.
    clone->Guid = engine::NewGuid();
    if (Ability* ability = clone->AsAbility())
    {
        ability->IsAcquired = false;
    }
    walk::Copied(clone->EffectsReadOnly(), [](Effect& effect) { effect.Recharge(); });
    BoardPresenter& presenter = BoardPresenter::Get();
    presenter.CreateTileView(*clone);
    presenter.ShowConjuredCard(*clone, position, durationMultiplier,
                               [clone, durationMultiplier, done]
                               {
                                   AnimateCardIntoDeck(clone, durationMultiplier,
                                                       [clone, done]
                                                       {
                                                           if (DungeonState* dungeon =
                                                                   CurrentRun::Dungeon())
                                                           {
                                                               dungeon->DungeonDeck.AddCard(clone);
                                                               dungeon->DungeonDeck.Shuffle(true);
                                                           }
                                                           if (done)
                                                           {
                                                               done();
                                                           }
                                                       });
                               });
}

void TileUtil::AfterAddedToBoard(const std::shared_ptr<Tile>& tile)
{
    if (tile == nullptr)
    {
        return;
    }
    tile->OnCreate();
    Monster* monster = tile->AsMonster();
    if (monster != nullptr && monster->IsBoss && !monster->IsIntroduced)
    {
        monster->IsIntroduced = true;
        auto intro = BossIntro::AsTask(std::static_pointer_cast<Monster>(tile));
        intro->SetChannel(BossIntro::CHANNEL);
        Timeline::Instance().QueueAction(intro);
    }
}

std::shared_ptr<Tile> TileUtil::CreateTileWithView(const std::string& tileId, Provider* provider)
{
    return AddViewToTile(Catalogue::Get().TileById(tileId, provider));
}

std::shared_ptr<Tile> TileUtil::AddViewToTile(const std::shared_ptr<Tile>& tile)
{
    if (tile != nullptr)
    {
        BoardPresenter::Get().CreateTileView(*tile);
    }
    return tile;
}

void TileUtil::PutCardBackIntoDeckWithAnimation(const std::shared_ptr<Tile>& tile, int index)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    const int cell = dungeon->Board->IndexOfTile(tile.get());
    dungeon->QueuedTilesToAdd.push_back(tile);
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(RemovalFromBoardTask(tile, dungeon->Board.get()));
    timeline.QueueAction(Action(&SettleBoard));
    timeline.QueueAction(PresentationTask([tile](const std::function<void()>& done)
                                          { AnimateCardIntoDeck(tile, 1.0f, done); }));
    timeline.QueueAction(Action(
        [tile, index]
        {
            DungeonState* current = CurrentRun::Dungeon();
            if (current == nullptr)
            {
                return;
            }
            if (index == -1)
            {
                current->DungeonDeck.AddCard(tile);
                current->DungeonDeck.Shuffle(true);
            }
            else
            {
                current->DungeonDeck.InsertCard(
                    std::clamp(index, 0, current->DungeonDeck.TotalCount()), tile);
            }
            auto& queued = current->QueuedTilesToAdd;
            const auto it = std::find(queued.begin(), queued.end(), tile);
            if (it != queued.end())
            {
                queued.erase(it);
            }
        }));
    timeline.QueueAction(RefillTask(cell));
}

void TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(const std::shared_ptr<Tile>& tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    const int cell = dungeon->Board->IndexOfTile(tile.get());
    // Aimed at a tile that has left the board since (taken into the belt, say): the tile is
    // where it went now, and putting it into the deck too would deal it twice.
    if (cell < 0)
    {
        return;
    }
    BoardPresenter::Get().DisableTileTaps(*tile);
    Timeline& timeline = Timeline::Instance();
    // The marker goes in first of all and stays until the refill is queued, so the removal's
    // dungeon-end check sees it while the tile, perhaps a monster, is out of every list.
    auto marker = std::make_shared<ActionTask>([] {});
    marker->SetName(PUT_BACK_MARKER);
    std::vector<std::shared_ptr<Task>> steps = {
        RemovalFromBoardTask(tile, dungeon->Board.get()),
        PresentationTask([tile](const std::function<void()>& done)
                         { AnimateCardIntoDeck(tile, 1.0f, done); }),
        Action(
            [tile]
            {
                if (DungeonState* current = CurrentRun::Dungeon())
                {
                    current->DungeonDeck.AddCard(tile);
                    current->DungeonDeck.Shuffle(true);
                }
            }),
        RefillTask(cell),
    };
    // On an idle "main" the removal would start inside its own queueing call, before the marker
    // is queued, and its dungeon-end check would find the tile (perhaps a monster) in no list. A
    // holder task queues the steps and then the marker behind itself, so the queue holds them in
    // their order and the marker is there before the removal runs.
    auto holder = std::make_shared<Task>();
    holder->SetAction(
        [steps = std::move(steps), marker](Task& self)
        {
            Timeline& line = Timeline::Instance();
            for (const auto& step : steps)
            {
                line.QueueAction(step);
            }
            line.QueueAction(marker);
            self.NotifyCompletion();
        });
    timeline.QueueAction(holder);
}

void TileUtil::AnimateCardIntoDeck(const std::shared_ptr<Tile>& tile, float animationMultiplier,
                                   const std::function<void()>& done)
{
    SettleBoard();
    if (tile != nullptr)
    {
        const Monster* monster = tile->AsMonster();
        if (monster != nullptr && monster->IsBoss)
        {
            MusicManager::Instance().StopBossOverlay();
        }
    }
    auto finish = [done]
    {
        if (done)
        {
            done();
        }
    };
    if (tile == nullptr)
    {
        finish();
        return;
    }
    BoardPresenter::Get().FlyTileIntoDeck(*tile, animationMultiplier,
                                          [tile, finish]
                                          {
                                              BoardPresenter::Get().ReleaseTileView(*tile);
                                              finish();
                                          });
}

void TileUtil::AnimateTilesBackIntoDeck(const std::vector<std::shared_ptr<Tile>>& tiles,
                                        const std::function<void()>& allDone)
{
    auto remaining = std::make_shared<std::size_t>(tiles.size());
    auto oneDone = [remaining, allDone]
    {
        if (--*remaining == 0 && allDone)
        {
            allDone();
        }
    };
    if (tiles.empty())
    {
        if (allDone)
        {
            allDone();
        }
        return;
    }
    for (const auto& tile : tiles)
    {
        const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (tile == nullptr)
        {
            oneDone();
            continue;
        }
        BoardPresenter::Get().FlyTileIntoDeck(*tile, 1.0f,
                                              [tile, monster, oneDone]
                                              {
                                                  if (monster != nullptr && monster->IsBoss)
                                                  {
                                                      MusicManager::Instance().StopBossOverlay();
                                                  }
                                                  BoardPresenter::Get().ReleaseTileView(*tile);
                                                  oneDone();
                                              });
    }
}

void TileUtil::RemoveTile(const std::shared_ptr<Tile>& tile)
{
    CoroutineHandler::Instance().StartRoutine(StartRemoveTile(tile));
}

engine::Routine TileUtil::StartRemoveTile(std::shared_ptr<Tile> tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        co_return;
    }
    Board* board = dungeon->Board.get();
    const int cell = board->IndexOfTile(tile.get());
    if (cell < 0)
    {
        co_return;
    }
    co_await RemoveTileFromBoardTask::StartExecute(tile, board, nullptr);
    BoardPresenter::Get().ReleaseTileView(*tile);
    // The removal may have ended the dungeon, and its board with it: then nothing is refilled.
    DungeonState* current = CurrentRun::Dungeon();
    if (current == nullptr || current->Board.get() != board)
    {
        co_return;
    }
    SettleBoard();
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnNextTileTask>(&current->DungeonDeck, board, cell, true));
}

namespace
{

struct PoolTile
{
    std::shared_ptr<Tile> tile;
    bool isNeutral = false;
};

// Every pool row of the heroes in the order given, built once per id (the first row wins); ids
// the catalogue lacks are skipped with a warning, and so are tiles left out of the encyclopedia.
std::vector<PoolTile> WalkPools(std::initializer_list<HeroClass> heroes)
{
    Catalogue& catalogue = Catalogue::Get();
    std::vector<PoolTile> found;
    std::set<std::string> taken;
    for (const HeroClass hero : heroes)
    {
        for (const CardPoolEntry& entry : catalogue.PoolEntriesForHero(hero))
        {
            if (taken.contains(entry.TileId))
            {
                continue;
            }
            if (!catalogue.KnowsTile(entry.TileId))
            {
                engine::Log::Warning(TileUtil::NO_CARD_FOUND_MESSAGE + entry.TileId);
                continue;
            }
            std::shared_ptr<Tile> tile =
                catalogue.TileById(entry.TileId, &GlobalProvider::Provider());
            if (tile == nullptr)
            {
                engine::Log::Warning(TileUtil::NO_CARD_FOUND_MESSAGE + entry.TileId);
                continue;
            }
            if (tile->IsOmittedFromEncyclopedia)
            {
                continue;
            }
            taken.insert(entry.TileId);
            found.push_back({std::move(tile), entry.HeroClass == HeroClass::neutral});
        }
    }
    return found;
}

} // namespace

std::vector<std::shared_ptr<Tile>> TileUtil::FindableItems()
{
    std::vector<std::shared_ptr<Tile>> items;
    std::vector<std::shared_ptr<Tile>> neutral;
    for (PoolTile& found :
         WalkPools({HeroClass::warrior, HeroClass::mage, HeroClass::rogue, HeroClass::necromancer,
                    HeroClass::priest, HeroClass::hunter}))
    {
        if (found.tile->AsItem() == nullptr)
        {
            continue;
        }
        (found.isNeutral ? neutral : items).push_back(std::move(found.tile));
    }
    std::stable_sort(neutral.begin(), neutral.end(),
                     [](const auto& a, const auto& b) { return a->Name < b->Name; });
    items.insert(items.end(), neutral.begin(), neutral.end());
    return items;
}

std::vector<std::shared_ptr<Tile>> TileUtil::FindableAbilities()
{
    std::vector<std::shared_ptr<Tile>> abilities;
    for (PoolTile& found :
         WalkPools({HeroClass::warrior, HeroClass::rogue, HeroClass::mage, HeroClass::necromancer,
                    HeroClass::priest, HeroClass::hunter}))
    {
        if (found.tile->AsAbility() != nullptr)
        {
            abilities.push_back(std::move(found.tile));
        }
    }
    return abilities;
}

bool TileUtil::IsTombstone(const Tile* tile)
{
    return tile != nullptr && (tile->Id == "Tombstone" || tile->Id == "RoyalTombstone");
}

bool TileUtil::IsWeapon(const Item* item)
{
    return item != nullptr &&
           (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Ranged);
}

bool TileUtil::IsMonsterSolitary(const Monster* monster)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (monster == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return false;
    }
    const auto row = dungeon->Board->TilesInRow(monster);
    int monsters = 0;
    bool holdsThisOne = false;
    for (const auto& tile : row)
    {
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            ++monsters;
            holdsThisOne = holdsThisOne || tile.get() == monster;
        }
    }
    return holdsThisOne && monsters == 1;
}

int TileUtil::GetSelfDamageAfterAttackingAmount(const Tile& tile)
{
    int total = 0;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        total += effect->GetSelfDamageAfterAttacking();
    }
    return total;
}

engine::SceneObject* TileUtil::CreateFx(const std::string& effectPath)
{
    return BoardPresenter::Get().CreateFx(effectPath);
}

engine::SceneObject* TileUtil::ShowFx(engine::Vec3 position, const std::string& effectPath,
                                      engine::SceneObject* parent)
{
    return BoardPresenter::Get().ShowFx(position, effectPath, parent);
}

void TileUtil::ShowPoisonFx(Monster& monster)
{
    if (auto position = BoardPresenter::Get().TileViewPosition(monster))
    {
        ShowFx(*position, POISON_EFFECT);
    }
    MonsterTraitViews::Get().ShowHitAnimation(monster);
    Sounds::PlaySound(Sounds::IMPACT_POISON);
}

} // namespace game
