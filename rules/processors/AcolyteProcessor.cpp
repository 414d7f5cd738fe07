#include "rules/processors/AcolyteProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/base/filters/FilterAnyAbility.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "presenters/MinionViews.h"
#include "presenters/TopBar.h"
#include "tasks/AnimateCardsFlyingFromAtoBTask.h"

#include <memory>
#include <utility>

namespace game
{

void AcolyteProcessor::OnDungeonStart()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self = this]
        {
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon == nullptr || dungeon->Hero == nullptr)
            {
                return;
            }
            auto cards = Catalogue::Get().RandomCardsForHero(
                dungeon->Hero->HeroClass, CARD_COUNT,
                TileFilter::AsPredicate(std::make_shared<FilterAnyAbility>()), 0, nullptr);
            // The cards fly from the perk's sticker to the deck counter, each joining the deck
            // as it lands, shuffled in below the card on top.
            const TopBar* bar = TopBar::Instance();
            const auto quantity = static_cast<int>(cards.size());
            Timeline::Instance().QueueAction(std::make_shared<AnimateCardsFlyingFromAtoBTask>(
                std::move(cards), MinionViews::Get().ProcessorStickerObject(self),
                bar != nullptr ? bar->DeckCounter() : nullptr, quantity,
                [](const std::shared_ptr<Tile>& card)
                {
                    DungeonState* current = CurrentRun::Dungeon();
                    if (current != nullptr && card != nullptr)
                    {
                        current->DungeonDeck.AddCard(card);
                        current->DungeonDeck.Shuffle(true);
                    }
                }));
        }));
}

} // namespace game
