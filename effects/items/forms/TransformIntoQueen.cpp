#include "effects/items/forms/TransformIntoQueen.h"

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
    return PriestForm{"Queen",
                      "Priestess",
                      Sounds::BECOME_QUEEN,
                      HeroAssets::ShadowVadiTemplate,
                      HeroAssets::ShadowVadiBubbleTemplate,
                      EffectsAssets::VadiTransform};
}

} // namespace

TransformIntoQueen::TransformIntoQueen() : _effects(Form().MakeSteps()) {}

TransformIntoQueen::~TransformIntoQueen() = default;

void TransformIntoQueen::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_effects", _effects);
}

void TransformIntoQueen::Apply()
{
    Form().ChangeInto(GetTile(), _effects);
}

void TransformIntoQueen::OnBeforeAcquired(Provider* /*context*/, game::Tile* tile)
{
    PriestForm::HushForOwnTile(GetTile(), tile);
}

} // namespace game
