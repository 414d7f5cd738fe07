#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Plays its sound once per target, or once when applied without one.
class PlaySoundOnTarget final : public Effect, public IRequiresTarget
{
public:
    PlaySoundOnTarget();
    explicit PlaySoundOnTarget(std::string soundPath);
    ~PlaySoundOnTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::string _soundPath;
};

} // namespace game
