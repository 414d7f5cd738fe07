#pragma once

#include "core/Provider.h"
#include "core/Singleton.h"

namespace game
{

// Owner of the one process-wide Provider, whose registrations it makes when first read.
class GlobalProvider : public Singleton<GlobalProvider>
{
public:
    static constexpr const char* NO_VIEW_DIRECTORY_MESSAGE =
        "the belt view was asked for while no game scene holds a directory of views";

    GlobalProvider();

    static game::Provider& Provider() { return Instance()._provider; }

private:
    game::Provider _provider;
};

} // namespace game
