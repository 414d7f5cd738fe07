#pragma once

#include "core/Deck.h"
#include "engine/json/ObjectMapping.h"
#include "profile/HeroClass.h"
#include "profile/HeroClassNames.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the run's objects meet the save format where a plain member would not do: stats without
// a parameterless constructor, decks and buff maps with private storage, the tagged description
// arguments, the generator's bytes. Also the save descriptions of the run's classes that live
// outside the model (modes, modifiers, rewards, perks, the shop, campaigns) and the registries
// of their kinds. Every file that maps the run includes this header, so each of them sees the
// same descriptions.
namespace game
{

class Buff;
class BuffMap;
class Campaign;
class CustomChallenge;
class DailyChallenge;
class GameMode;
class LocationTreasure;
class Reward;
class ShopViewModel;
class Stat;
class Trait;

// A stat as {"_current", "_max", "BonusMax"}, restored exactly (also a current value above the
// effective maximum, which a lowered bonus can leave). A required stat may not be null in a file.
void StatField(engine::ObjectMapper& mapper, std::string_view key, std::unique_ptr<Stat>& stat,
               bool isRequired = false);

// A unit's buffs as an object keyed by buff id. The reader's objects carry no key order, so the
// order of the map (which the icon row and the hooks follow) is kept beside it under orderKey.
// Every key must equal its buff's Id.
void BuffsField(engine::ObjectMapper& mapper, std::string_view key, std::string_view orderKey,
                BuffMap& buffs);

// Texts whose kind the reader cannot know from the member: each element is written as
// {"$type": "String", "$content": text}.
void DescriptionArgsField(engine::ObjectMapper& mapper, std::string_view key,
                          std::optional<std::vector<std::string>>& args);

// A sound that is unset, set, or set to silence. Unset is written as the empty text, as it always
// was; silence, which only a few catalogue tiles ask for, as null.
void OptionalSoundField(engine::ObjectMapper& mapper, std::string_view key,
                        std::optional<std::string>& sound);

// Bytes as lower-case hexadecimal text; at most maxBytes of them are read.
void HexBytesField(engine::ObjectMapper& mapper, std::string_view key,
                   std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

// Fails the read when a list that game code walks without checks holds an empty place.
template <class T>
void RejectEmptyPlaces(const std::vector<std::shared_ptr<T>>& list, std::string_view what)
{
    for (const auto& element : list)
    {
        if (element == nullptr)
        {
            throw engine::JsonMappingError(std::string(what) + " may not hold null");
        }
    }
}
template <class T>
void RejectEmptyPlaces(const std::vector<std::unique_ptr<T>>& list, std::string_view what)
{
    for (const auto& element : list)
    {
        if (element == nullptr)
        {
            throw engine::JsonMappingError(std::string(what) + " may not hold null");
        }
    }
}

// A deck as {"_cards": [...]}, top first; a deck holds no empty places.
template <class T> struct SavedDeck
{
    std::vector<std::shared_ptr<T>> cards;

    void Describe(engine::ObjectMapper& mapper) { mapper.Field("_cards", cards); }
};

template <class T> void DeckField(engine::ObjectMapper& mapper, std::string_view key, Deck<T>& deck)
{
    SavedDeck<T> saved;
    if (mapper.IsWriting())
    {
        saved.cards = deck.Cards();
        mapper.Field(key, saved);
        return;
    }
    if (mapper.Field(key, saved))
    {
        RejectEmptyPlaces(saved.cards, std::string(key) + "._cards");
        deck.Empty();
        deck.AddCards(saved.cards);
    }
}

// The run's classes that live outside the model.
void Describe(engine::ObjectMapper& mapper, GameMode& mode);
void Describe(engine::ObjectMapper& mapper, DailyChallenge& modifiers);
void Describe(engine::ObjectMapper& mapper, CustomChallenge& modifiers);
void Describe(engine::ObjectMapper& mapper, Reward& reward);
void Describe(engine::ObjectMapper& mapper, LocationTreasure& treasure);
void Describe(engine::ObjectMapper& mapper, Trait& perk);
void Describe(engine::ObjectMapper& mapper, ShopViewModel& shop);
void Describe(engine::ObjectMapper& mapper, Campaign& campaign);

const engine::TypeRegistry<GameMode>& SavedTypes(const GameMode*);

} // namespace game
