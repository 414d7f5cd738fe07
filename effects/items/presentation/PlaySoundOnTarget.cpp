#include "effects/items/presentation/PlaySoundOnTarget.h"

#include "engine/json/ObjectMapping.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

PlaySoundOnTarget::PlaySoundOnTarget() = default;

PlaySoundOnTarget::PlaySoundOnTarget(std::string soundPath) : _soundPath(std::move(soundPath)) {}

PlaySoundOnTarget::~PlaySoundOnTarget() = default;

void PlaySoundOnTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_soundPath", _soundPath);
}

void PlaySoundOnTarget::Apply()
{
    ActionViews::Get().PlaySound(_soundPath);
}

bool PlaySoundOnTarget::Apply(game::Tile* /*target*/)
{
    ActionViews::Get().PlaySound(_soundPath);
    return true;
}

} // namespace game
