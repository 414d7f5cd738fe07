/*
 * Hands out the installed engine and throws std::logic_error while there is none.
 */
#include "core/EngineHost.h"

#include <stdexcept>

namespace game
{

engine::Engine& EngineHost::Get()
{
    if (_engine == nullptr)
    {
        throw std::logic_error("EngineHost: no engine installed");
    }
    return *_engine;
}

} // namespace game
