#pragma once

#include "core/ListExt.h"
#include "core/RunGenerator.h"
#include "engine/Event.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{

// An ordered pile of cards; index 0 is the top. Cards are shared (a tile sits in a deck and is
// also held by the board, the belt, views and queued tasks) and compare by identity. Draws
// are fixed so that the run's seed replays every shuffle.
template <class T> class Deck
{
public:
    using Card = std::shared_ptr<T>;

    // Shuffles with the run's generator; there must be a run. With keepFirstCard the top card
    // stays on top.
    void Shuffle(bool keepFirstCard)
    {
        engine::Random* runGenerator = RunGenerator();
        if (runGenerator == nullptr)
        {
            throw std::logic_error("A deck can only be shuffled while a run is in progress, "
                                   "with the run's generator");
        }
        Shuffle(keepFirstCard, *runGenerator);
    }

    void Shuffle(bool keepFirstCard, engine::Random& random)
    {
        Card top;
        if (keepFirstCard && !_cards.empty())
        {
            top = std::move(_cards.front());
            _cards.erase(_cards.begin());
        }
        ListExt::Shuffle(_cards, &random);
        if (top)
        {
            _cards.insert(_cards.begin(), std::move(top));
        }
        Shuffled.Raise();
    }

    // Never on top: at Next(1, count) of a non-empty pile, so the very bottom only when the
    // pile holds one card. Without a generator an unseeded one is used. No event.
    void InsertRandomly(Card card, engine::Random* random)
    {
        std::size_t position = 0;
        if (!_cards.empty())
        {
            const auto count = static_cast<std::int32_t>(_cards.size());
            position = static_cast<std::size_t>(random != nullptr
                                                    ? random->Next(1, count)
                                                    : engine::Random::Unseeded().Next(1, count));
        }
        _cards.insert(_cards.begin() + static_cast<std::ptrdiff_t>(position), std::move(card));
    }

    Card DrawCard()
    {
        if (_cards.empty())
        {
            throw std::out_of_range("Cannot draw a card from an empty deck");
        }
        Card card = std::move(_cards.front());
        _cards.erase(_cards.begin());
        CardDrawn.Raise(card);
        return card;
    }

    // Removes the first occurrence of this very card; CardRemoved is raised even when the
    // card was not in the pile.
    void RemoveCard(const Card& card)
    {
        const auto it = std::find(_cards.begin(), _cards.end(), card);
        if (it != _cards.end())
        {
            _cards.erase(it);
        }
        CardRemoved.Raise(card);
    }

    void RemoveAt(int index)
    {
        CheckIndex(index, false, "remove a card at");
        Card card = std::move(_cards[static_cast<std::size_t>(index)]);
        _cards.erase(_cards.begin() + index);
        CardRemoved.Raise(card);
    }

    // At the bottom.
    void AddCard(Card card)
    {
        _cards.push_back(card);
        CardAdded.Raise(card);
    }

    // At the bottom, in their order. No event.
    void AddCards(const std::vector<Card>& cards)
    {
        _cards.insert(_cards.end(), cards.begin(), cards.end());
    }

    // No event.
    void Empty() { _cards.clear(); }

    // At index (0 is the top, up to the pile's length). No event.
    void InsertCard(int index, Card card)
    {
        CheckIndex(index, true, "insert a card at");
        _cards.insert(_cards.begin() + index, std::move(card));
    }

    int TotalCount() const { return static_cast<int>(_cards.size()); }

    // A copy of the pile, top first; later changes of the deck do not show in it.
    std::vector<Card> Cards() const { return _cards; }
    // The pile itself, top first, for walks that take their own copy.
    const std::vector<Card>& CardsReadOnly() const { return _cards; }

    engine::Event<> Shuffled;
    engine::Event<const Card&> CardDrawn;
    engine::Event<const Card&> CardRemoved;
    engine::Event<const Card&> CardAdded;

private:
    void CheckIndex(int index, bool allowEnd, const char* what) const
    {
        const std::size_t limit = _cards.size() + (allowEnd ? 1 : 0);
        if (index < 0 || static_cast<std::size_t>(index) >= limit)
        {
            throw std::out_of_range(std::string("Cannot ") + what + " index " +
                                    std::to_string(index) + " of a deck of " +
                                    std::to_string(_cards.size()) + " cards");
        }
    }

    std::vector<Card> _cards;
};

} // namespace game
