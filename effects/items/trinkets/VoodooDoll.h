#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Links itself to one monster until that monster dies: every minion summoned meanwhile hurts
// the linked monster wherever it stands. Linking costs no durability; the linked monster's death
// costs one. The link survives saving through the monster's Guid.
class VoodooDoll final : public Effect, public IRequiresTarget
{
public:
    VoodooDoll();
    explicit VoodooDoll(int damageAmount);
    ~VoodooDoll() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // Anything but a monster is refused and left alone.
    bool Apply(game::Tile* target) override;
    int DurabilityUsageAmount() const override;
    void OnMinionSummoned(Minion* minion) override;
    void OnMonsterDeath(Monster* monster) override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;

    // The monster linked now, or none.
    Monster* LinkedMonster() const;

private:
    void InstallResume();

    int _damage = 0;
    std::weak_ptr<game::Tile> _linkedMonster;
    std::string _linkedMonsterGuid;
};

} // namespace game
