#include "model/CurrentRun.h"

#include "audio/MusicRunState.h"
#include "core/EngineHost.h"
#include "core/RunGenerator.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/TutorialStepSource.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/BeltCarrier.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/RunSaveRebinding.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"

#include <utility>

namespace game
{
namespace
{

CurrentRun::AmbienceFactory& Ambience()
{
    static CurrentRun::AmbienceFactory factory;
    return factory;
}

engine::Random* RunRandom()
{
    GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? &meta->Rng : nullptr;
}

// Added tasks are announced to the dungeon's step, or to the run's between dungeons; completed
// tasks to the dungeon's step only.
std::shared_ptr<Tutorial> StepForAddedTasks()
{
    if (const DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->CurrentTutorial)
    {
        return dungeon->CurrentTutorial;
    }
    return CurrentRun::Instance().CurrentTutorial;
}

std::shared_ptr<Tutorial> StepForCompletedTasks()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->CurrentTutorial : nullptr;
}

// What the music reads of the run.
bool IsBattleAgainstBoss()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr &&
           dungeon->Battle->Monster != nullptr && dungeon->Battle->Monster->IsBoss;
}

bool CurrentDungeonHasBoss()
{
    const GameState* meta = CurrentRun::Meta();
    const SubDungeon* dungeon = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    return dungeon != nullptr && dungeon->HasBoss();
}

// The dungeon states that ended and wait for the work on the stack to unwind.
std::vector<std::unique_ptr<DungeonState>>& EndedDungeons()
{
    static std::vector<std::unique_ptr<DungeonState>> ended;
    return ended;
}

bool HoldsBelt(const DungeonState& dungeon, const Belt* belt)
{
    if (belt == nullptr || dungeon.Belt == nullptr)
    {
        return false;
    }
    if (dungeon.Belt.get() == belt)
    {
        return true;
    }
    // A companion in the belt carries a belt of its own.
    for (const auto& tile : dungeon.Belt->Tiles)
    {
        auto* carrier = dynamic_cast<BeltCarrier*>(tile.get());
        if (carrier != nullptr && &carrier->OwnBelt() == belt)
        {
            return true;
        }
    }
    return false;
}

// The process-wide pointers into an ended dungeon are dropped with it, so that nothing reaches
// its belt or its fighters through them once it is freed.
void ForgetHoldersOf(const DungeonState& ended)
{
    BeltManager& belts = BeltManager::Instance();
    if (HoldsBelt(ended, belts.CurrentBelt()))
    {
        belts.SetCurrentBelt(nullptr);
    }
    // The chosen fighter is the hero or a minion's copy of that dungeon; the choice is stored
    // without the announcement, as there is nobody left to hear it.
    ActiveHeroManager::Instance().ActiveUnit = nullptr;
}

// Whether a release waits for the next frame.
bool& IsReleasePosted()
{
    static bool isPosted = false;
    return isPosted;
}

void PostRelease();

// A posted action runs at the start of a frame, once everything the last frame started has
// returned. Work that spans frames (an exchange of blows, a death, a flight) is a queued task
// until it ends, so the ended states are freed at the first frame with nothing queued.
void ReleaseWhenIdle()
{
    IsReleasePosted() = false;
    if (Timeline::Instance().QueuedEventCount() > 0)
    {
        PostRelease();
        return;
    }
    CurrentRun::ReleaseEndedDungeons();
}

void PostRelease()
{
    if (!EngineHost::IsInstalled() || IsReleasePosted())
    {
        return;
    }
    IsReleasePosted() = true;
    EngineHost::Get().GetMainThreadQueue().Post(&ReleaseWhenIdle);
}

} // namespace

void CurrentRun::SetFastAnimationsAmbienceFactory(AmbienceFactory factory)
{
    Ambience() = std::move(factory);
}

CurrentRun::CurrentRun()
{
    SetRunGeneratorSource(&RunRandom);
    TutorialStepSource::Install(&StepForAddedTasks, &StepForCompletedTasks);
    MusicRunState::Install(&IsBattleAgainstBoss, &CurrentDungeonHasBoss,
                           [](const Monster* monster) { return monster->Id; });
}

CurrentRun::~CurrentRun() = default;

GameState* CurrentRun::Meta()
{
    return Instance()._metaState.get();
}

DungeonState* CurrentRun::Dungeon()
{
    return Instance()._dungeonState.get();
}

void CurrentRun::Init(std::unique_ptr<DungeonState> dungeonState,
                      std::unique_ptr<GameState> gameState)
{
    CurrentRun& run = Instance();
    run._metaState = std::move(gameState);
    GameState& meta = *run._metaState;
    meta.Seed = engine::Random::Unseeded().Next();
    // The narrator's voice lines came with the GameState itself; adding them here as well would
    // make every run-level line reach two listeners.
    if (const auto& makeAmbience = Ambience())
    {
        meta.AddGlobalEffect(makeAmbience());
    }
    if (dungeonState == nullptr)
    {
        dungeonState = std::make_unique<DungeonState>();
    }
    dungeonState->Belt = std::make_unique<Belt>();
    dungeonState->Board = std::make_unique<Board>();
    run.SetDungeonState(std::move(dungeonState));
    meta.Rng = engine::Random(meta.Seed);
}

void CurrentRun::BeginNewDungeon()
{
    auto dungeon = std::make_unique<DungeonState>();
    dungeon->Belt = std::make_unique<Belt>();
    dungeon->Board = std::make_unique<Board>();
    Instance().SetDungeonState(std::move(dungeon));
}

void CurrentRun::ClearDungeonState()
{
    CurrentRun& run = Instance();
    run.SetDungeonState(nullptr);
    run._metaState.reset();
}

void CurrentRun::SetDungeonState(std::unique_ptr<DungeonState> dungeonState)
{
    std::unique_ptr<DungeonState> ended = std::move(_dungeonState);
    if (ended != nullptr)
    {
        ended->Cleanup();
    }
    _dungeonState = std::move(dungeonState);
    // Made on first request, so that a dungeon state read from a save gets one as well.
    _dungeonLife = nullptr;
    if (ended != nullptr)
    {
        ForgetHoldersOf(*ended);
        EndedDungeons().push_back(std::move(ended));
        PostRelease();
    }
}

std::weak_ptr<const void> CurrentRun::DungeonLife()
{
    CurrentRun& run = Instance();
    if (run._dungeonState == nullptr)
    {
        return {};
    }
    if (run._dungeonLife == nullptr)
    {
        run._dungeonLife = std::make_shared<const bool>(true);
    }
    return run._dungeonLife;
}

void CurrentRun::ReleaseEndedDungeons()
{
    // A release posted to an engine that went before its next frame is forgotten here.
    IsReleasePosted() = false;
    // Taken out first: freeing a state may end another one.
    std::vector<std::unique_ptr<DungeonState>> ended;
    ended.swap(EndedDungeons());
    ended.clear();
}

std::size_t CurrentRun::EndedDungeonCount()
{
    return EndedDungeons().size();
}

void CurrentRun::SetGameState(std::unique_ptr<GameState> gameState)
{
    _metaState = std::move(gameState);
}

void CurrentRun::SaveToFile(bool immediately, const std::optional<std::string>& /*filePath*/)
{
    // The installed run is the one saved, when the snapshot is taken.
    RunSave::SaveToFile(immediately);
}

std::string CurrentRun::AsJson()
{
    return RunSave::AsJson(*this);
}

bool CurrentRun::ShouldBlockSave() const
{
    return RunSave::ShouldBlockSave(*this);
}

void CurrentRun::PreSave()
{
    RunSave::PreSave(*this);
}

void CurrentRun::Load()
{
    RunSave::Load();
}

engine::FileStatus CurrentRun::DeleteSave()
{
    return RunSave::DeleteSave();
}

std::string CurrentRun::GetPersistentFilePath()
{
    return RunSave::GetPersistentFilePath();
}

bool CurrentRun::Exists()
{
    return RunSave::Exists();
}

void CurrentRun::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("VersionInfo", VersionInfo);
    mapper.Field("LastUpdated", LastUpdated);
    mapper.Field("CompatibilityVersion", CompatibilityVersion);
    // Always null: nothing checks a run save's integrity beyond reading it.
    std::optional<std::string> checksum;
    mapper.Field("Checksum", checksum);
    mapper.Field("_metaState", _metaState);
    mapper.Field("_dungeonState", _dungeonState);
}

void CurrentRun::OnAfterDeserialize()
{
    _standAloneOwners = RunSaveRebinding::Rebind(_metaState.get(), _dungeonState.get());
}

} // namespace game
