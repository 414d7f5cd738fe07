#include "effects/items/presentation/PlaySoundOnAcquired.h"

#include "engine/json/ObjectMapping.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

PlaySoundOnAcquired::PlaySoundOnAcquired() = default;

PlaySoundOnAcquired::PlaySoundOnAcquired(std::string sound) : _sound(std::move(sound)) {}

PlaySoundOnAcquired::~PlaySoundOnAcquired() = default;

void PlaySoundOnAcquired::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_sound", _sound);
}

void PlaySoundOnAcquired::OnThisTileAcquired()
{
    ActionViews::Get().PlaySound(_sound);
}

} // namespace game
