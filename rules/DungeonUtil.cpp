#include "rules/DungeonUtil.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Deck.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "core/View.h"
#include "effects/abilities/EncyclopediaListener.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/abilities/achievements/AchievementListeners.h"
#include "effects/sound/DuckAmbiences.h"
#include "effects/sound/FireAmbience.h"
#include "effects/sound/StopBossMusicOnDeath.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "model/AutosaveManager.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/HolderWalk.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonHud.h"
#include "presenters/NarratorStage.h"
#include "presenters/TutorialStarter.h"
#include "profile/Analytics.h"
#include "rules/BeltManager.h"
#include "rules/Prestige.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "rules/processors/DungeonEndProcessor.h"
#include "rules/processors/PostGravityProcessor.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/PopulateBoardTask.h"
#include "tasks/SetupDungeonDeckTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tasks/VelkinShowBoardTask.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

constexpr float DUNGEON_MUSIC_DELAY_SECONDS = 1.0f;
constexpr const char* TUTORIAL_DUNGEON_ID = "VazivTutorial";

bool IsLivingMonster(const Tile* tile)
{
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    return monster != nullptr && monster->CurrentHp() > 0;
}

void Queue(std::function<void()> action)
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(std::move(action)));
}

void SetInitialTasksCompleted(bool value)
{
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->AreInitialTasksCompleted = value;
    }
}

void StartDungeonMusic()
{
    MusicManager& music = MusicManager::Instance();
    music.StopIntroMusic(false);
    music.StopShopMusic(false);
    music.StartDungeonMusic(DUNGEON_MUSIC_DELAY_SECONDS);
}

} // namespace

DungeonUtil::GoldSoundOnSpend::GoldSoundOnSpend()
{
    OnGoldUpdatedAction = [](int change)
    {
        if (change < 0)
        {
            Sounds::PlaySound(Sounds::COIN_SPEND);
        }
    };
}

void DungeonUtil::BeginTasks()
{
    AutosaveManager::Start();
    StartDungeonMusic();
    DungeonHud::Get().HideSettingsBar();

    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<SetupDungeonDeckTask>());
    Queue([] { SetInitialTasksCompleted(false); });
    Queue(&DungeonUtil::AddDungeonWideEffects);
    timeline.QueueAction(std::make_shared<PopulateBoardTask>());
    timeline.QueueAction(std::make_shared<VelkinShowBoardTask>());
    timeline.QueueAction(ShowBossNotesIfNecessaryTask());
    Queue(
        []
        {
            if (const GameState* meta = CurrentRun::Meta())
            {
                Analytics::LogDungeonStart(meta->CurrentDungeonIndex);
            }
        });
    Queue(
        []
        {
            DoCommonDungeonSetup();
            TutorialStarter::Get().InstallDungeonTutorials();
        });
    Queue([] { ProcessorPipeline::Instance().OnDungeonStart(); });
    Queue([] { Effect::NotifyOnDungeonStarted(); });
    Queue([] { TimerObject::Instance().Start(); });
    Queue([] { SetInitialTasksCompleted(true); });
}

void DungeonUtil::SetupDefaultProcessors()
{
    ProcessorPipeline& pipeline = ProcessorPipeline::Instance();
    pipeline.Clear();
    GameState* meta = CurrentRun::Meta();
    SubDungeon* subDungeon = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    if (subDungeon == nullptr || !subDungeon->IsTutorialDungeon)
    {
        pipeline.AddProcessor(std::make_shared<DungeonEndProcessor>());
    }
    pipeline.AddProcessor(std::make_shared<PostGravityProcessor>());
    if (subDungeon != nullptr && subDungeon->SpecialModifier != nullptr)
    {
        pipeline.AddProcessor(subDungeon->SpecialModifier);
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        for (const auto& perk : dungeon->Hero->Perks)
        {
            if (perk != nullptr)
            {
                pipeline.AddProcessor(perk->Processor);
            }
        }
    }
}

void DungeonUtil::DoCommonDungeonSetup()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        DungeonHud::Get().AttachBeltView(*dungeon->Belt);
        BeltManager::Instance().SetCurrentBelt(dungeon->Belt.get());
    }
    SetupDefaultProcessors();
    AutosaveManager::Start();
    DungeonHud::Get().ShowGameInfo(false);
    // Health, gold and the deck are read from the top bar from the first move on.
    DungeonHud::Get().ShowTopBar();
}

std::shared_ptr<Task> DungeonUtil::ShowBossNotesIfNecessaryTask()
{
    auto task = std::make_shared<Task>();
    task->SetAction(
        [](Task& self)
        {
            if (Monster* boss = CurrentDungeonBoss())
            {
                DungeonHud& hud = DungeonHud::Get();
                hud.ShowTopBar();
                hud.ShowBossNotes(*boss);
            }
            self.NotifyCompletion();
        });
    return task;
}

Monster* DungeonUtil::CurrentDungeonBoss()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
    {
        Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
        if (monster != nullptr && monster->IsBoss)
        {
            return monster;
        }
    }
    if (dungeon->Board != nullptr)
    {
        for (const auto& cell : dungeon->Board->Tiles)
        {
            Monster* monster = cell != nullptr ? cell->AsMonster() : nullptr;
            if (monster != nullptr && monster->IsBoss)
            {
                return monster;
            }
        }
    }
    return nullptr;
}

game::GlobalStatListener* DungeonUtil::GlobalStatListener(const Provider* context)
{
    DungeonState* dungeon = context != nullptr ? context->Dungeon() : nullptr;
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    // The one place that looks for this listener by its class.
    for (const auto& effect : dungeon->GlobalEffects)
    {
        if (auto* listener = dynamic_cast<game::GlobalStatListener*>(effect.get()))
        {
            return listener;
        }
    }
    return nullptr;
}

void DungeonUtil::AddDungeonWideEffects()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon == nullptr || meta == nullptr)
    {
        return;
    }
    auto& effects = dungeon->GlobalEffects;
    const HeroClass heroClass =
        dungeon->Hero != nullptr ? dungeon->Hero->HeroClass : HeroClass::warrior;
    for (auto& effect : Prestige::CreateEffectsUpTo(heroClass, meta->PrestigeLevel))
    {
        effects.push_back(std::move(effect));
    }
    effects.push_back(std::make_shared<FireAmbience>());
    effects.push_back(std::make_shared<DuckAmbiences>());
    effects.push_back(std::make_shared<MusicManager::StopBossMusicOnDeath>());
    effects.push_back(std::make_shared<GoldSoundOnSpend>());
    effects.push_back(std::make_shared<EncyclopediaListener>());
    effects.push_back(std::make_shared<game::GlobalStatListener>());
    effects.push_back(std::make_shared<AchievementBossKill>());
    effects.push_back(std::make_shared<AchievementParry>());
    effects.push_back(std::make_shared<AchievementKnifeThroughButter>());
    effects.push_back(std::make_shared<AchievementGoodMedicine>());
    effects.push_back(std::make_shared<AchievementPoisonEnemy>());
    effects.push_back(std::make_shared<AchievementLootHoarder>());
    effects.push_back(std::make_shared<DualGreatAxe>());
    effects.push_back(std::make_shared<WhatsYoursIsMine>());
    effects.push_back(std::make_shared<SleepMyChild>());
    effects.push_back(std::make_shared<Shocking>());
    effects.push_back(std::make_shared<TheOldSwitcheroo>());
    effects.push_back(std::make_shared<EveryDayImHustling>());
    effects.push_back(std::make_shared<LadyLancelot>());
    effects.push_back(std::make_shared<TrapperAchievement>());
    effects.push_back(std::make_shared<TheMightyVido>());
    effects.push_back(std::make_shared<LoyalCompanion>());
    NarratorStage::AddDungeonVoiceLines(*dungeon);
}

void DungeonUtil::ResumeDungeon()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    AutosaveManager::Start();
    StartDungeonMusic();
    if (dungeon->Board != nullptr)
    {
        const auto& cells = dungeon->Board->Tiles;
        if (std::any_of(cells.begin(), cells.end(),
                        [](const auto& tile)
                        {
                            const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
                            return monster != nullptr && monster->IsBoss;
                        }))
        {
            MusicManager::Instance().StartBossOverlay();
        }
    }
    DungeonHud::Get().HideSettingsBar();
    BoardPresenter& presenter = BoardPresenter::Get();
    if (dungeon->Board != nullptr)
    {
        for (std::size_t cell = 0; cell < dungeon->Board->Tiles.size(); ++cell)
        {
            if (const auto& tile = dungeon->Board->Tiles[cell])
            {
                presenter.CreateTileView(*tile);
                presenter.PlaceTileOnCell(*tile, static_cast<int>(cell));
            }
        }
    }
    if (dungeon->Belt != nullptr)
    {
        for (std::size_t slot = 0; slot < dungeon->Belt->Tiles.size(); ++slot)
        {
            if (const auto& tile = dungeon->Belt->Tiles[slot])
            {
                presenter.CreateTileView(*tile);
                presenter.PlaceTileInBeltSlot(*tile, static_cast<int>(slot));
            }
        }
    }
    DoCommonDungeonSetup();
    if (DungeonState* current = CurrentRun::Dungeon();
        current != nullptr && current->Board != nullptr)
    {
        presenter.AttachBoard(*current->Board);
    }
    Timeline::Instance().QueueAction(std::make_shared<VelkinShowBoardTask>());
    Queue([] { TimerObject::Instance().Start(); });
    if (DungeonState* current = CurrentRun::Dungeon();
        current != nullptr && current->Belt != nullptr)
    {
        presenter.SyncBeltAndHero(*current->Belt);
    }
    Queue([] { SetInitialTasksCompleted(true); });
    Effect::NotifyGameResume();
}

void DungeonUtil::BeginMainTutorial()
{
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    GameState* meta = CurrentRun::Meta();
    meta->Hero = Catalogue::Get().CreateHero(HeroClass::warrior);
    auto journey = std::make_unique<Journey>();
    if (auto tutorial = Catalogue::Get().SubDungeonById(TUTORIAL_DUNGEON_ID))
    {
        journey->Dungeons.push_back(std::move(tutorial));
    }
    meta->CurrentJourney = std::move(journey);
    meta->GameMode = std::make_unique<GameModeZozedirudu>();
    Timeline::Instance().QueueAction(
        std::make_shared<BeginDungeonRunTask>(HeroClass::warrior, std::make_shared<Deck<Tile>>()));
    Queue(&DungeonUtil::BeginTasks);
}

bool DungeonUtil::IsCurrentDungeonCompleted()
{
    if (CurrentRun::Dungeon() == nullptr)
    {
        return true;
    }
    for (const auto& task :
         Timeline::Instance().QueuedTasksOfType<ActionTask>(Timeline::MAIN_CHANNEL))
    {
        if (task->Name() == TileUtil::PUT_BACK_MARKER)
        {
            return false;
        }
    }
    // A run modifier may decide the end itself, but never while a tile is on its way back.
    if (const GameState* meta = CurrentRun::Meta();
        meta != nullptr && meta->CustomModifiers != nullptr &&
        meta->CustomModifiers->IsDungeonFinishedOverrideFunction)
    {
        return meta->CustomModifiers->IsDungeonFinishedOverrideFunction();
    }
    const auto remaining = TotalRemainingTiles();
    return std::none_of(remaining.begin(), remaining.end(),
                        [](const auto& tile) { return IsLivingMonster(tile.get()); });
}

std::vector<std::shared_ptr<Tile>> DungeonUtil::TotalRemainingTiles()
{
    std::vector<std::shared_ptr<Tile>> tiles;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return tiles;
    }
    const auto& deck = dungeon->DungeonDeck.CardsReadOnly();
    tiles.insert(tiles.end(), deck.begin(), deck.end());
    if (dungeon->Board != nullptr)
    {
        for (const auto& cell : dungeon->Board->Tiles)
        {
            if (cell != nullptr)
            {
                tiles.push_back(cell);
            }
        }
    }
    tiles.insert(tiles.end(), dungeon->QueuedTilesToAdd.begin(), dungeon->QueuedTilesToAdd.end());
    for (const auto& task :
         Timeline::Instance().QueuedTasksOfType<SpawnTileOnBoardTask>(Timeline::MAIN_CHANNEL))
    {
        if (const auto& tile = static_cast<const SpawnTileOnBoardTask&>(*task).GetTile())
        {
            tiles.push_back(tile);
        }
    }
    walk::DropRepeatedTiles(tiles);
    return tiles;
}

engine::Routine DungeonUtil::PutAwayBoard()
{
    // The belt's views as they are now: the way back to the menu may take them meanwhile.
    std::vector<engine::Handle<engine::SceneObject>> beltViews;
    if (const DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            if (View* view = tile->GetView())
            {
                beltViews.emplace_back(&view->Object());
            }
        }
    }
    co_await DeselectSelectedTile::StartExecute(nullptr, nullptr, true, nullptr);
    co_await NarratorStage::Get().HideBox(true);
    for (const auto& view : beltViews)
    {
        if (engine::SceneObject* live = view.Get())
        {
            live->SetActive(false);
        }
    }
}

} // namespace game
