#include "audio/MusicRunState.h"

#include <utility>

namespace game
{
namespace
{

struct Answers
{
    MusicRunState::Question battleAgainstBoss;
    MusicRunState::Question dungeonHasBoss;
    MusicRunState::MonsterId idOf;
};

Answers& Installed()
{
    static Answers answers;
    return answers;
}

} // namespace

void MusicRunState::Install(Question battleAgainstBoss, Question dungeonHasBoss, MonsterId idOf)
{
    Installed() = Answers{std::move(battleAgainstBoss), std::move(dungeonHasBoss), std::move(idOf)};
}

bool MusicRunState::IsBattleAgainstBoss()
{
    const Answers& answers = Installed();
    return answers.battleAgainstBoss && answers.battleAgainstBoss();
}

bool MusicRunState::CurrentDungeonHasBoss()
{
    const Answers& answers = Installed();
    return answers.dungeonHasBoss && answers.dungeonHasBoss();
}

std::string MusicRunState::IdOf(const Monster* monster)
{
    const Answers& answers = Installed();
    return monster != nullptr && answers.idOf ? answers.idOf(monster) : std::string();
}

} // namespace game
