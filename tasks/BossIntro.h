#pragma once

#include "engine/Routine.h"

#include <memory>

namespace game
{

class Monster;
class Task;

// Presents a boss the first time it reaches the board, once the board is calm: no battle, no
// selection under way and no screen open. A boss that arrives as the dungeon completes is never
// introduced. It runs on its own channel, so the wait never holds "main".
class BossIntro
{
public:
    // The channel the tile rules queue the presentation on.
    static constexpr const char* CHANNEL = "BossIntro";

    // No battle, no selection under way on "main" and no screen open: a boss may be presented.
    static bool IsBoardCalm();
    // A task that completes when the presentation has started (the screen stays up after).
    static std::shared_ptr<Task> AsTask(std::shared_ptr<Monster> boss);
    static void Execute(std::shared_ptr<Monster> boss);
    static engine::Routine StartExecute(std::shared_ptr<Monster> boss);
};

} // namespace game
