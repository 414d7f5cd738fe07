#pragma once

#include "core/Task.h"

namespace game
{

// The first deal of a dungeon: the fresh board gets its nine empty cells and every cell is
// dealt on the "PopulateBoardTask" channels. Completes as soon as the deal is queued.
class PopulateBoardTask final : public Task
{
public:
    static constexpr const char* CHANNEL = "PopulateBoardTask";

    void Play() override;
};

} // namespace game
