#include "rules/ProcessorPipeline.h"

#include "core/GlobalProvider.h"

#include "core/TypeName.h"
#include "engine/Log.h"
#include "rules/Processor.h"

#include <algorithm>
#include <typeinfo>

namespace game
{
namespace
{

Hero* CurrentDungeonHero() { return GlobalProvider::Provider().GetHero(); }

} // namespace

void ProcessorPipeline::AddProcessor(std::shared_ptr<Processor> processor)
{
    if (!processor)
    {
        return;
    }
    const Processor& added = *processor;
    const std::string& key = SimpleTypeName(typeid(added));
    const bool registered = std::any_of(_processors.begin(), _processors.end(),
                                        [&key](const Entry& entry) { return entry.typeName == key; });
    if (registered)
    {
        engine::Log::Info("Shouldn't add a processor of type " + key +
                          " when we already have one registered");
        return;
    }
    _processors.push_back(Entry{key, std::move(processor)});
}

void ProcessorPipeline::OnPostGravity()
{
    for (const auto& processor : Snapshot())
    {
        processor->OnPostGravity();
    }
}

void ProcessorPipeline::OnPlayerTakeDamage()
{
    for (const auto& processor : Snapshot())
    {
        processor->OnPlayerTakeDamage(CurrentDungeonHero());
    }
}

std::vector<std::shared_ptr<Processor>> ProcessorPipeline::Snapshot() const
{
    std::vector<std::shared_ptr<Processor>> processors;
    processors.reserve(_processors.size());
    for (const auto& entry : _processors)
    {
        processors.push_back(entry.processor);
    }
    return processors;
}

} // namespace game
