#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// The impact sound of a blow on the hero for the attacks the impact table leaves to the
// selected belt tiles.
class PlaySoundOnBlock final : public Effect
{
public:
    PlaySoundOnBlock();
    explicit PlaySoundOnBlock(std::string sound);
    ~PlaySoundOnBlock() override;

    void Describe(engine::ObjectMapper& mapper);
    void PlayImpactSound() override;

    std::string SoundToPlay;
};

} // namespace game
