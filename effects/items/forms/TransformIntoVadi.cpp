#include "effects/items/forms/TransformIntoVadi.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/HeroAssets.h"
#include "effects/items/forms/PriestForm.h"
#include "engine/json/ObjectMapping.h"

namespace game
{
namespace
{

PriestForm Form()
{
    return PriestForm{"Priestess",
                      "Queen",
                      Sounds::BECOME_CHOSEN,
                      HeroAssets::VADI_SPRITE_TEMPLATE,
                      HeroAssets::VADI_BUBBLE,
                      EffectsAssets::VadiTransformChosen};
}

} // namespace

TransformIntoVadi::TransformIntoVadi() : _effects(Form().MakeSteps()) {}

TransformIntoVadi::~TransformIntoVadi() = default;

void TransformIntoVadi::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_effects", _effects);
}

void TransformIntoVadi::Apply()
{
    Form().ChangeInto(GetTile(), _effects);
}

void TransformIntoVadi::OnBeforeAcquired(Provider* /*context*/, game::Tile* tile)
{
    PriestForm::HushForOwnTile(GetTile(), tile);
}

} // namespace game
