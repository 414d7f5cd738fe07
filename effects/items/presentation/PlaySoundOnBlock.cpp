#include "effects/items/presentation/PlaySoundOnBlock.h"

#include "engine/json/ObjectMapping.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

PlaySoundOnBlock::PlaySoundOnBlock() = default;

PlaySoundOnBlock::PlaySoundOnBlock(std::string sound) : SoundToPlay(std::move(sound)) {}

PlaySoundOnBlock::~PlaySoundOnBlock() = default;

void PlaySoundOnBlock::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("SoundToPlay", SoundToPlay);
}

void PlaySoundOnBlock::PlayImpactSound()
{
    ActionViews::Get().PlaySound(SoundToPlay);
}

} // namespace game
