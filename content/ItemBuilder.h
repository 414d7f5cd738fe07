#pragma once

#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Effect;
class Item;
class Tile;

// The columns of one item row of the catalogue (weapons, armour, potions, traps, treasure and
// the rest), set in the order a builder sets them on a fresh item that starts with the values
// every item has on creation. A builder writes one call per column its row fills and one
// AddEffect per entry of its effect list, in order, then hands the tile over with Build. One
// builder object makes one tile.
class ItemBuilder
{
public:
    explicit ItemBuilder(std::string id);
    ~ItemBuilder();
    ItemBuilder(const ItemBuilder&) = delete;
    ItemBuilder& operator=(const ItemBuilder&) = delete;
    ItemBuilder(ItemBuilder&&) noexcept;
    ItemBuilder& operator=(ItemBuilder&&) noexcept;

    // The kind of item and what its card's number means.
    ItemBuilder& Type(ItemType type);
    ItemBuilder& Attribute(PrimaryAttributeType attribute);
    ItemBuilder& Cost(int cost);
    // Current and maximum both; INFINITE makes an item that never breaks.
    ItemBuilder& Durability(int max);
    ItemBuilder& Sprite(std::string sprite);
    // The name, the description formatted once with the row's arguments (unformatted without
    // any) and the flavour; a null text is left unset ("no description", "no flavour").
    ItemBuilder& Texts(const std::string& name, const std::string* description,
                       const std::string* flavor, const std::vector<int>& descriptionArgs = {});
    // Values formatted into the description each time it is read, for numbers that change.
    ItemBuilder& DescriptionArgs(std::vector<std::string> args);

    // The entries of the column of other settings.
    ItemBuilder& Instant();
    ItemBuilder& Passive();
    ItemBuilder& Trap();
    ItemBuilder& Curse();
    ItemBuilder& Blessing();
    ItemBuilder& MinionUse();
    ItemBuilder& Fusable();
    ItemBuilder& Shot();
    ItemBuilder& NotAcquirable();
    ItemBuilder& NotDiscardable();
    ItemBuilder& NotReplaceable();
    ItemBuilder& NotInEncyclopedia();
    ItemBuilder& NotInFirstNine();
    ItemBuilder& GoldCostHidden();
    ItemBuilder& EquipSound(std::string sound);

    // The next entry of the effect list.
    ItemBuilder& AddEffect(std::shared_ptr<Effect> effect);
    // The finished tile; the builder holds nothing afterwards.
    std::shared_ptr<Tile> Build();

private:
    std::shared_ptr<Item> _item;
};

} // namespace game
