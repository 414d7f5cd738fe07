#pragma once

#include "core/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Processor;

// The dungeon's rule plug-ins, at most one per runtime type, called in registration order.
// Processors are shared with the perks that carry them. Main thread only.
class ProcessorPipeline : public Singleton<ProcessorPipeline>
{
public:
    // A null processor is ignored; a second processor of a registered type is refused with a
    // log line and the first one stays.
    void AddProcessor(std::shared_ptr<Processor> processor);

    void OnPostGravity();
    void OnPlayerTakeDamage();

private:
    struct Entry
    {
        std::string typeName;
        std::shared_ptr<Processor> processor;
    };

    // Registering during a fan-out must not disturb it: each fan-out walks a copy.
    std::vector<std::shared_ptr<Processor>> Snapshot() const;

    std::vector<Entry> _processors;
};

} // namespace game
