#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// An effect that holds one child and applies it when its own hook fires or its own test holds.
// The child is in no tile's list: it hears only what this effect passes on, and it is handed
// this effect's tile before every call. The gated operations (Apply, the passive attack and
// direct-damage answers, the end of the hero's attack and the health bonus on acquiring) reach
// the child only while IsConditionMet holds, which is false unless a condition overrides it.
class TriggerEffect : public Effect
{
public:
    TriggerEffect();
    explicit TriggerEffect(std::shared_ptr<Effect> onTriggerEffect);
    ~TriggerEffect() override;

    void Describe(engine::ObjectMapper& mapper);

    TriggerEffect* AsTriggerEffect() override { return this; }
    int ModifyAttackPassively(int attack) const override;
    void Apply() override;
    // The child learns its tile as soon as this effect is put on a tile.
    void OnTileAttached() override;
    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;
    int GetDirectDamage(Monster* target) const override;
    void OnHeroFinishedAttack() override;

    std::shared_ptr<Effect> OnTriggerEffect;

protected:
    // Writes this effect's tile into the child; false when there is no child.
    bool GiveChildTile() const;
    // Writes the tile, then applies the child to the target when the child takes one and
    // plainly otherwise. Nothing without a child.
    void Fire(game::Tile* target) const;
    // Writes the tile, then the child's plain Apply. Nothing without a child.
    void FirePlain() const;
};

} // namespace game
