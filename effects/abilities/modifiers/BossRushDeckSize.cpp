#include "effects/abilities/modifiers/BossRushDeckSize.h"

#include "model/CurrentRun.h"
#include "model/GameState.h"

namespace game
{
namespace
{

constexpr int FULL_DECK = 26;

} // namespace

BossRushDeckSize::BossRushDeckSize() = default;

BossRushDeckSize::~BossRushDeckSize() = default;

int BossRushDeckSize::ModifyMaxDeckSize(int /*maxDeckSize*/) const
{
    const GameState* meta = CurrentRun::Meta();
    switch (meta != nullptr ? meta->DungeonsCompleted : 0)
    {
    case 1:
        return 14;
    case 2:
        return 20;
    case 3:
        return 24;
    default:
        return FULL_DECK;
    }
}

} // namespace game
