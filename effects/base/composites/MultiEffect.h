#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

// Several effects that act as one: the tile sees only this effect, which passes a fixed set of
// calls on to its children in list order, writing its own tile into each first where the call
// needs it. Applied with a target, it also hands its timeline channel to every child.
class MultiEffect final : public Effect, public IRequiresTarget
{
public:
    MultiEffect();
    explicit MultiEffect(std::vector<std::shared_ptr<Effect>> effects);
    ~MultiEffect() override;

    void Describe(engine::ObjectMapper& mapper);
    // Appends the child and gives it this effect's current tile.
    void AddEffect(std::shared_ptr<Effect> effect);
    const std::vector<std::shared_ptr<Effect>>& Effects() const { return _effects; }

    IRequiresTarget* AsRequiresTarget() override { return this; }
    void OnTileAcquired(game::Tile* tile) override;
    void OnTileReplacedInRow(game::Tile* oldTile, game::Tile* newTile) override;
    // The last child's answer.
    int MinionAttackAmount() const override;
    // The last child that yields a tile decides; it is asked a second time for the answer.
    std::shared_ptr<game::Tile> CreateTileInPlaceOfDeadMonster(Monster* monster) override;
    void Apply() override;
    void OnFatalDamage() override;
    int ModifyHealAmount(Provider* context, int amount) const override;
    // The last child's description that is not empty.
    std::string Description() const override;
    void OnTransformed(Provider* context, const std::string& formId) override;
    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
    void OnAddedToDungeon(game::Tile* tile) override;
    void OnMonsterDeath(Monster* monster) override;
    void OnTileSpawned(game::Tile* tile) override;
    void OnGravityFinished() override;
    void OnBattleBegin() override;
    void OnBattleEnd() override;
    void OnHeroBeganAttack(Provider* provider) override;
    void OnHeroFinishedAttack() override;
    // The sum of the children's.
    int DamageAmount() const override;
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
    bool Apply(game::Tile* target) override;

private:
    // Every child, in order, with or without this effect's tile written into it first.
    template <class Fn> void EachChild(bool tileFirst, Fn&& fn) const;

    std::vector<std::shared_ptr<Effect>> _effects;
};

} // namespace game
