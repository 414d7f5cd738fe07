#pragma once

#include <functional>
#include <string>

namespace game
{

class Monster;

// What the music reads of the run: whether the fight is against a boss, whether the run's
// current dungeon holds one, and a monster's id. The run installs the answers when it is made;
// until then there is no boss and no id.
class MusicRunState
{
public:
    using Question = std::function<bool()>;
    using MonsterId = std::function<std::string(const Monster*)>;

    static void Install(Question battleAgainstBoss, Question dungeonHasBoss, MonsterId idOf);

    static bool IsBattleAgainstBoss();
    static bool CurrentDungeonHasBoss();
    static std::string IdOf(const Monster* monster);
};

} // namespace game
