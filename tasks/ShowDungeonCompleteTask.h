#pragma once

#include "core/Task.h"

namespace game
{

// After a short pause: the top bar goes, the completion sound plays, the effects hear that the
// dungeon was won and the dungeon-complete panel opens. Completes when the player confirms the
// panel.
class ShowDungeonCompleteTask final : public Task
{
public:
    void Play() override;
};

} // namespace game
