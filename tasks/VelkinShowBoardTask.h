#pragma once

#include "core/Task.h"

namespace game
{

// The narrator brings in the box that holds the dungeon's board. The task completes once the
// box has opened, so the dungeon's first hints and notes wait for the board to be there.
class VelkinShowBoardTask final : public Task
{
public:
    void Play() override;
};

} // namespace game
