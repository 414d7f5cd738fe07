#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Plays its sound when its own tile is taken.
class PlaySoundOnAcquired final : public Effect
{
public:
    PlaySoundOnAcquired();
    explicit PlaySoundOnAcquired(std::string sound);
    ~PlaySoundOnAcquired() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;

private:
    std::string _sound;
};

} // namespace game
