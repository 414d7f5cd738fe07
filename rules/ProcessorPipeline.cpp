#include "rules/ProcessorPipeline.h"

#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/TypeName.h"
#include "engine/Log.h"
#include "model/Hero.h"
#include "model/Processor.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace game
{
namespace
{

Hero* CurrentDungeonHero()
{
    return GlobalProvider::Provider().GetHero();
}

const std::string& TypeNameOf(const Processor& processor)
{
    return SimpleTypeName(typeid(processor));
}

} // namespace

ProcessorPipeline::ProcessorPipeline() = default;

ProcessorPipeline::~ProcessorPipeline() = default;

ProcessorPipeline::FanOut::FanOut(ProcessorPipeline& pipeline) : _pipeline(pipeline)
{
    ++_pipeline._fanOutDepth;
}

ProcessorPipeline::FanOut::~FanOut()
{
    if (--_pipeline._fanOutDepth == 0)
    {
        _pipeline.ApplyDeferred();
    }
}

template <class Fn> void ProcessorPipeline::ForEach(Fn&& fn)
{
    FanOut fanOut(*this);
    // Nothing changes the registry while a hand-out runs, so walking it by index is safe.
    for (std::size_t i = 0; i < _processors.size(); ++i)
    {
        const std::shared_ptr<Processor> processor = _processors[i].processor;
        fn(*processor);
    }
}

void ProcessorPipeline::AddProcessor(std::shared_ptr<Processor> processor)
{
    if (processor == nullptr)
    {
        return;
    }
    if (_fanOutDepth > 0)
    {
        _deferred.push_back([this, processor] { Register(processor); });
        return;
    }
    Register(std::move(processor));
}

void ProcessorPipeline::RemoveProcessor(const std::string& processorTypeName)
{
    if (_fanOutDepth > 0)
    {
        _deferred.push_back([this, processorTypeName] { Unregister(processorTypeName); });
        return;
    }
    Unregister(processorTypeName);
}

void ProcessorPipeline::RemoveProcessor(const Processor* processor)
{
    if (processor != nullptr)
    {
        RemoveProcessor(TypeNameOf(*processor));
    }
}

void ProcessorPipeline::Clear()
{
    if (_fanOutDepth > 0)
    {
        _deferred.push_back([this] { _processors.clear(); });
        return;
    }
    _processors.clear();
}

void ProcessorPipeline::Register(std::shared_ptr<Processor> processor)
{
    const std::string& key = TypeNameOf(*processor);
    const bool registered =
        std::any_of(_processors.begin(), _processors.end(),
                    [&key](const Entry& entry) { return entry.typeName == key; });
    if (registered)
    {
        engine::Log::Info("Shouldn't add a processor of type " + key +
                          " when we already have one registered");
        return;
    }
    _processors.push_back(Entry{key, std::move(processor)});
}

void ProcessorPipeline::Unregister(const std::string& typeName)
{
    const auto it =
        std::find_if(_processors.begin(), _processors.end(),
                     [&typeName](const Entry& entry) { return entry.typeName == typeName; });
    if (it != _processors.end())
    {
        _processors.erase(it);
    }
}

void ProcessorPipeline::ApplyDeferred()
{
    // No hand-out runs now, so the changes apply at once, in the order they were asked for.
    std::vector<std::function<void()>> deferred = std::move(_deferred);
    _deferred.clear();
    for (const auto& change : deferred)
    {
        change();
    }
}

void ProcessorPipeline::OnDungeonStart()
{
    ForEach([](Processor& p) { p.OnDungeonStart(); });
}

void ProcessorPipeline::OnTileSpawned(Tile* tile)
{
    ForEach([tile](Processor& p) { p.OnTileSpawned(tile); });
}

void ProcessorPipeline::OnTileAcquired(Tile* tile)
{
    ForEach([tile](Processor& p) { p.OnTileAcquired(tile); });
}

void ProcessorPipeline::OnTileDiscarded(Tile* tile)
{
    ForEach([tile](Processor& p) { p.OnTileDiscarded(tile); });
}

void ProcessorPipeline::OnTileRemovedFromBoard()
{
    ForEach([](Processor& p) { p.OnTileRemovedFromBoard(); });
}

void ProcessorPipeline::OnPostGravity()
{
    ForEach([](Processor& p) { p.OnPostGravity(); });
}

void ProcessorPipeline::OnPlayerTakeDamage()
{
    ForEach([](Processor& p) { p.OnPlayerTakeDamage(CurrentDungeonHero()); });
}

void ProcessorPipeline::OnEnterCombat()
{
    ForEach([](Processor& p) { p.OnEnterCombat(); });
}

void ProcessorPipeline::OnMonsterDeath(Monster* monster)
{
    const Hero* hero = CurrentDungeonHero();
    const float fraction =
        hero != nullptr && hero->GetHp() != nullptr ? hero->GetHp()->Percentage() : 0.0f;
    ForEach([monster, fraction](Processor& p) { p.OnMonsterDefeated(monster, fraction); });
}

int ProcessorPipeline::AdjustPoisonDamage(int poisonDamage)
{
    int value = poisonDamage;
    ForEach([&value](Processor& p) { value = p.AdjustPoisonDamage(value); });
    return value;
}

int ProcessorPipeline::AdjustWeaponDamage(int weaponDamage)
{
    int value = weaponDamage;
    ForEach([&value](Processor& p) { value = p.AdjustWeaponDamage(value); });
    return value;
}

} // namespace game
