#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Summons a fresh minion of the id into the belt for free, then announces the summon once the
// minion is in the belt. A finished dungeon or a dead hero summons nothing.
class ApplySummonMinion final : public Effect
{
public:
    ApplySummonMinion();
    explicit ApplySummonMinion(std::string minionId);
    ~ApplySummonMinion() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    // Summons this minion, made by the caller, with this effect's tile as its source.
    void Apply(const std::shared_ptr<Minion>& minion);

    std::string MinionId;
};

} // namespace game
