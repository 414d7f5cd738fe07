#include "effects/items/presentation/NotifyTransformed.h"

#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

NotifyTransformed::NotifyTransformed() = default;

NotifyTransformed::NotifyTransformed(std::string formId) : _formId(std::move(formId)) {}

NotifyTransformed::~NotifyTransformed() = default;

void NotifyTransformed::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_formId", _formId);
}

void NotifyTransformed::Apply()
{
    Effect::NotifyTransformed(&boardactions::ContextOf(GetTile()), _formId);
}

} // namespace game
