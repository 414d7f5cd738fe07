#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Plays its sound when its tile is used or it is applied.
class PlaySoundOnUse final : public Effect
{
public:
    PlaySoundOnUse();
    explicit PlaySoundOnUse(std::string sound);
    ~PlaySoundOnUse() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::string _sound;
};

} // namespace game
