#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game
{

// The shared host of routines: the waits of tasks, delayed actions, downloads, the run save and
// most presentation routines run here. It lives on its own object that survives scene loads,
// and is made again on the next request if something destroyed it.
class CoroutineHandler : public engine::Component
{
public:
    static CoroutineHandler& Instance();

private:
    static inline engine::Handle<CoroutineHandler> _instance;
};

// A second, separate host that runs only the return-to-menu sequence, which tears down the
// scenes the other routines live in. Its component is a plain CoroutineHandler.
class PersistentCoroutineHandler
{
public:
    static CoroutineHandler& Instance();

private:
    static inline engine::Handle<CoroutineHandler> _instance;
};

} // namespace game
