#pragma once

#include "core/Singleton.h"
#include "engine/Files.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class DungeonState;
class Effect;
class GameState;
class Tile;
class Tutorial;

// The one holder of the run in progress: the run-wide state (none before a run starts and after
// the return to the main menu) and the state of the dungeon being played (none between
// dungeons). Everything reaches the run through Meta and Dungeon or through the service locator,
// which asks them on every request. While a run exists, the run's generator is the one that
// decks and rules draw from.
class CurrentRun : public Singleton<CurrentRun>
{
public:
    static constexpr const char* SAVE_FILE_NAME = "current_run.json";

    // Makes the run's fast-animation ambience effect; installed by the audio layer.
    using AmbienceFactory = std::function<std::shared_ptr<Effect>()>;
    static void SetFastAnimationsAmbienceFactory(AmbienceFactory factory);

    CurrentRun();
    ~CurrentRun();

    static GameState* Meta();
    static DungeonState* Dungeon();

    // Begins a new run with these states: a fresh seed from an unseeded generator, the run's
    // ambience effect, a new belt and board for the dungeon state, and the generator seeded
    // with the seed. Callers that need a chosen seed overwrite Seed and Rng afterwards.
    static void Init(std::unique_ptr<DungeonState> dungeonState,
                     std::unique_ptr<GameState> gameState);
    // A new dungeon state with a new belt and board becomes current.
    static void BeginNewDungeon();
    // Drops both states.
    static void ClearDungeonState();

    // Cleans up the current dungeon state, if any, then installs the given one (none ends the
    // dungeon). A dungeon mostly ends deep inside work on its own board, belt or monsters (the
    // last monster dies in a gravity pass, a blow, a flight), so the ended state is not freed at
    // once: it is unreachable from here on, the process-wide holders that pointed into it let
    // go, and it is freed once the work under way has unwound: at the start of the first frame
    // with no task queued (without an engine, by ReleaseEndedDungeons).
    void SetDungeonState(std::unique_ptr<DungeonState> dungeonState);
    // Expires when the dungeon being played now ends (or at once when none is): work that spans
    // frames keeps it to find out whether its dungeon is still the one being played.
    static std::weak_ptr<const void> DungeonLife();
    // Frees the dungeon states that ended before this call.
    static void ReleaseEndedDungeons();
    static std::size_t EndedDungeonCount();
    // Installs a run-wide state without the rest of Init (a loaded run).
    void SetGameState(std::unique_ptr<GameState> gameState);
    GameState* GetGameState() const { return _metaState.get(); }
    DungeonState* GetDungeonState() const { return _dungeonState.get(); }

    // The run's save file, "current_run.json"; RunSave (model/RunSave.h) does the work.
    // The main-thread save of the installed run: nothing when the gates refuse, else a save
    // routine that waits for the timeline unless immediately is set. The file is always
    // "current_run.json", whatever filePath says.
    void SaveToFile(bool immediately, const std::optional<std::string>& filePath = {});
    // The run as pretty JSON text; a mapping failure is thrown.
    std::string AsJson();
    bool ShouldBlockSave() const;
    // Stamps the time, the build and the compatibility version.
    void PreSave();
    // Reads and installs the saved run; a run that cannot be read leaves the installed one.
    static void Load();
    // Deletes the save; the run in memory is never saved again. Fails when the file stays.
    static engine::FileStatus DeleteSave();
    static void OverrideInstance(std::unique_ptr<CurrentRun> run) { SetInstance(std::move(run)); }
    static std::string GetPersistentFilePath();
    // The save file exists and a run-wide state is loaded.
    static bool Exists();

    void Describe(engine::ObjectMapper& mapper);
    void OnBeforeSerialize() {}
    // Re-binds a loaded run to the catalogue and to itself.
    void OnAfterDeserialize();

    std::string VersionInfo;
    std::string LastUpdated;
    std::string CompatibilityVersion;
    // Always empty.
    std::string Checksum;
    std::shared_ptr<Tutorial> CurrentTutorial;

private:
    std::unique_ptr<GameState> _metaState;
    std::unique_ptr<DungeonState> _dungeonState;
    std::shared_ptr<const bool> _dungeonLife;
    // The tile made after a load to own the run-wide effects, which sit in no tile's list;
    // effects point at their owner without owning it, so the run keeps it alive.
    std::vector<std::shared_ptr<Tile>> _standAloneOwners;
};

} // namespace game
