#include "effects/abilities/modifiers/ReduceEnemyNumberInDeck.h"

#include "core/Deck.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace game
{
namespace
{

constexpr float SHARE_REMOVED = 0.3f;

int Strength(const std::shared_ptr<Tile>& card)
{
    const Monster* monster = card->AsMonster();
    return monster->MaxHp() + monster->Armor;
}

} // namespace

ReduceEnemyNumberInDeck::ReduceEnemyNumberInDeck() = default;

ReduceEnemyNumberInDeck::~ReduceEnemyNumberInDeck() = default;

void ReduceEnemyNumberInDeck::OnDungeonDeckCreated(Deck<Tile>& deck)
{
    std::vector<std::shared_ptr<Tile>> monsters;
    for (const auto& card : deck.CardsReadOnly())
    {
        const Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
        if (monster != nullptr && !monster->IsBoss)
        {
            monsters.push_back(card);
        }
    }
    // Weakest first, ties in deck order, then reversed: the strongest lead, ties in reverse.
    std::stable_sort(monsters.begin(), monsters.end(),
                     [](const auto& a, const auto& b) { return Strength(a) < Strength(b); });
    std::reverse(monsters.begin(), monsters.end());
    for (const auto& monster : monsters)
    {
        deck.RemoveCard(monster);
    }
    const auto dropped =
        static_cast<std::size_t>(std::ceil(static_cast<float>(monsters.size()) * SHARE_REMOVED));
    for (std::size_t i = dropped; i < monsters.size(); ++i)
    {
        deck.AddCard(monsters[i]);
    }
}

} // namespace game
