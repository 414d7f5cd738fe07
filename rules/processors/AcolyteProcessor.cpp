#include "rules/processors/AcolyteProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/base/filters/FilterAnyAbility.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"

#include <memory>

namespace game
{

void AcolyteProcessor::OnDungeonStart()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        []
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon == nullptr || dungeon->Hero == nullptr)
            {
                return;
            }
            const auto cards = Catalogue::Get().RandomCardsForHero(
                dungeon->Hero->HeroClass, CARD_COUNT,
                TileFilter::AsPredicate(std::make_shared<FilterAnyAbility>()), 0, nullptr);
            // TODO: the cards fly from the perk's sticker to the deck counter first, each one
            // joining the deck as it lands, once the card flights exist.
            for (const auto& card : cards)
            {
                dungeon->DungeonDeck.AddCard(card);
                dungeon->DungeonDeck.Shuffle(true);
            }
        }));
}

} // namespace game
