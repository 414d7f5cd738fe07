#pragma once

#include "engine/audio/AudioTypes.h"

#include <map>
#include <memory>
#include <string>

namespace game
{

// The looping sounds and snapshots that must be stopped together, by key (in practice the
// event path). At most one instance is registered per key: a later registration stops the
// earlier one at once and releases it. The manager lives from its first use until Release,
// which stops and releases everything and drops it; the next use starts an empty one.
class LoopingSoundManager
{
public:
    static LoopingSoundManager& Instance();
    // The new instance itself is not touched.
    static void AddSound(const std::string& key, engine::EventInstance instance);
    static void Release();

    // The instance registered under the key; the zero handle for none.
    engine::EventInstance Registered(const std::string& key) const;
    std::size_t Count() const { return _loopingSoundMap.size(); }

private:
    static inline std::unique_ptr<LoopingSoundManager> _instance;

    std::map<std::string, engine::EventInstance> _loopingSoundMap;
};

} // namespace game
