#include "effects/items/presentation/NotifyAboutToTransform.h"

#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

NotifyAboutToTransform::NotifyAboutToTransform() = default;

NotifyAboutToTransform::NotifyAboutToTransform(std::string formId) : _formId(std::move(formId)) {}

NotifyAboutToTransform::~NotifyAboutToTransform() = default;

void NotifyAboutToTransform::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_formId", _formId);
}

void NotifyAboutToTransform::Apply()
{
    Effect::NotifyAboutToTransform(&boardactions::ContextOf(GetTile()), _formId);
}

} // namespace game
