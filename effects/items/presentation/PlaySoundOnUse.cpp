#include "effects/items/presentation/PlaySoundOnUse.h"

#include "engine/json/ObjectMapping.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

PlaySoundOnUse::PlaySoundOnUse() = default;

PlaySoundOnUse::PlaySoundOnUse(std::string sound) : _sound(std::move(sound)) {}

PlaySoundOnUse::~PlaySoundOnUse() = default;

void PlaySoundOnUse::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_sound", _sound);
}

void PlaySoundOnUse::Apply()
{
    ActionViews::Get().PlaySound(_sound);
}

} // namespace game
