#include "effects/abilities/modifiers/ReduceBossHp.h"

#include "core/Deck.h"
#include "core/Stat.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <cmath>

namespace game
{

ReduceBossHp::ReduceBossHp() = default;

ReduceBossHp::~ReduceBossHp() = default;

void ReduceBossHp::OnDungeonDeckCreated(Deck<Tile>& deck)
{
    for (const auto& card : deck.CardsReadOnly())
    {
        Monster* boss = card != nullptr ? card->AsMonster() : nullptr;
        if (boss == nullptr || !boss->IsBoss || boss->Hp == nullptr)
        {
            continue;
        }
        // Only the base maximum shrinks; a bonus maximum stays as it was.
        boss->Hp->SetMax(static_cast<int>(std::floor(static_cast<float>(boss->Hp->Max()) * 0.5f)));
        boss->Hp->SetToMax();
        return;
    }
}

} // namespace game
