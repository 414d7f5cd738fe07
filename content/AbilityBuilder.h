#pragma once

#include "engine/Math.h"
#include "model/PrimaryAttributeType.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Ability;
class Effect;
class Tile;

// The columns of one ability row of the catalogue, set in the order a builder sets them on a
// fresh ability that starts with the values every ability has on creation. A builder writes one
// call per column its row fills and one AddEffect per entry of its effect list, in order, then
// hands the tile over with Build. One builder object makes one tile.
class AbilityBuilder
{
public:
    explicit AbilityBuilder(std::string id);
    ~AbilityBuilder();
    AbilityBuilder(const AbilityBuilder&) = delete;
    AbilityBuilder& operator=(const AbilityBuilder&) = delete;
    AbilityBuilder(AbilityBuilder&&) noexcept;
    AbilityBuilder& operator=(AbilityBuilder&&) noexcept;

    AbilityBuilder& Sprite(std::string sprite);
    // The name, the description formatted once with the row's arguments (unformatted without
    // any) and the flavour; a null text is left unset ("no description", "no flavour").
    AbilityBuilder& Texts(const std::string& name, const std::string* description,
                          const std::string* flavor, const std::vector<int>& descriptionArgs = {});
    AbilityBuilder& Cost(int cost);
    AbilityBuilder& Attribute(PrimaryAttributeType attribute);
    // Current and maximum both; INFINITE keeps the ability in the belt.
    AbilityBuilder& Durability(int max);
    AbilityBuilder& Tint(engine::Color tint);
    AbilityBuilder& SpriteColor(engine::Color color);

    // The entries of the column of other settings.
    AbilityBuilder& Instant();
    AbilityBuilder& Passive();
    AbilityBuilder& Shot();
    AbilityBuilder& Blessing();
    AbilityBuilder& MinionUse();
    AbilityBuilder& Fusable();
    AbilityBuilder& Curse();
    AbilityBuilder& NotAcquirable();
    AbilityBuilder& NotDiscardable();
    AbilityBuilder& NotReplaceable();
    AbilityBuilder& NotInEncyclopedia();
    AbilityBuilder& NotInFirstNine();
    AbilityBuilder& GoldCostHidden();
    AbilityBuilder& NotOutOfBattle();
    AbilityBuilder& EquipSound(std::string sound);

    // The tile being built, for the providers of its effects that read their own tile.
    Tile* Current() const;
    // The next entry of the effect list.
    AbilityBuilder& AddEffect(std::shared_ptr<Effect> effect);
    // The finished tile; the builder holds nothing afterwards.
    std::shared_ptr<Tile> Build();

private:
    std::shared_ptr<Ability> _ability;
};

} // namespace game
