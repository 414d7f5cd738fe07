#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Puts a fresh buff of its kind, at its level, on the hero or on a monster. Aimed at the hero it
// ignores any tile it is handed; otherwise the target provider, when set, names the monster.
class ApplyBuff final : public Effect, public IRequiresTarget
{
public:
    ApplyBuff();
    ApplyBuff(std::string buffType, int level, bool targetHero);
    ~ApplyBuff() override;

    void Describe(engine::ObjectMapper& mapper);
    // Aims the buff at the unit the provider gives, read at every use.
    std::shared_ptr<ApplyBuff>
    WithTarget(std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> target);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    // Answers true whether or not there was a monster to buff.
    bool Apply(game::Tile* target) override;

    int Level = 0;

private:
    std::string _buffType;
    bool _targetHero = false;
    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> _targetProvider;
};

} // namespace game
