#pragma once

#include "core/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Monster;
class Processor;
class Tile;

// The one registry of the current dungeon's processors, at most one per runtime class, keyed by
// the class's bare name and kept in registration order. Tasks and the model tell it about an
// event once and it hands the event on to every processor in that order. Registering, removing
// or clearing while an event is being handed on takes effect once the outermost hand-out has
// ended, so a running hand-out reaches exactly the processors registered when it began. The
// dungeon start rebuilds it; it is never saved. Main thread only.
class ProcessorPipeline : public Singleton<ProcessorPipeline>
{
public:
    ProcessorPipeline();
    ~ProcessorPipeline();

    // A null processor is ignored; a second processor of a registered class is refused with a
    // log line and the first one stays.
    void AddProcessor(std::shared_ptr<Processor> processor);
    void RemoveProcessor(const std::string& processorTypeName);
    void RemoveProcessor(const Processor* processor);
    void Clear();
    int ProcessorCount() const { return static_cast<int>(_processors.size()); }

    void OnDungeonStart();
    void OnTileSpawned(Tile* tile);
    void OnTileAcquired(Tile* tile);
    void OnTileDiscarded(Tile* tile);
    void OnTileRemovedFromBoard();
    void OnPostGravity();
    // Each processor is handed the current dungeon's hero as it is at its turn.
    void OnPlayerTakeDamage();
    void OnEnterCombat();
    // Every processor hears the same fraction of hit points left, read once before the first.
    void OnMonsterDeath(Monster* monster);
    // The value through each processor's adjuster in order; the input with none registered.
    int AdjustPoisonDamage(int poisonDamage);
    int AdjustWeaponDamage(int weaponDamage);

private:
    struct Entry
    {
        std::string typeName;
        std::shared_ptr<Processor> processor;
    };

    // Counts a hand-out in progress and applies the changes asked meanwhile when the outermost
    // one ends, also when a hook throws.
    class FanOut
    {
    public:
        explicit FanOut(ProcessorPipeline& pipeline);
        ~FanOut();
        FanOut(const FanOut&) = delete;
        FanOut& operator=(const FanOut&) = delete;

    private:
        ProcessorPipeline& _pipeline;
    };

    template <class Fn> void ForEach(Fn&& fn);
    void Register(std::shared_ptr<Processor> processor);
    void Unregister(const std::string& typeName);
    void ApplyDeferred();

    std::vector<Entry> _processors;
    int _fanOutDepth = 0;
    std::vector<std::function<void()>> _deferred;
};

} // namespace game
