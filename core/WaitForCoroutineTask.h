#pragma once

#include "core/Task.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game
{

class CoroutineHandler;

// Completes once a routine has finished. The routine itself runs on the game scene's view
// directory, so unloading the game scene stops it, and the task then never completes; the
// waiting part runs on the given host.
class WaitForCoroutineTask final : public Task
{
public:
    WaitForCoroutineTask(CoroutineHandler& host, engine::Routine routine);
    void Play() override;

private:
    engine::Handle<CoroutineHandler> _host;
    engine::Routine _routine;
};

} // namespace game
