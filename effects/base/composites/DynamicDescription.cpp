#include "effects/base/composites/DynamicDescription.h"

#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"

namespace game
{

void DynamicDescription::Arg::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Number", Number);
    mapper.Field("Text", Text);
    mapper.Field("Provider", Provider);
}

std::string DynamicDescription::Arg::ToString() const
{
    if (Provider != nullptr)
    {
        return std::to_string(Provider->Value());
    }
    return Number.has_value() ? std::to_string(*Number) : Text;
}

DynamicDescription::DynamicDescription() = default;

DynamicDescription::DynamicDescription(std::string baseDescription, std::vector<Arg> args)
    : BaseDescription(std::move(baseDescription)), Args(std::move(args))
{
}

DynamicDescription::~DynamicDescription() = default;

void DynamicDescription::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("BaseDescription", BaseDescription);
    mapper.Field("Args", Args);
}

std::string DynamicDescription::Description() const
{
    std::vector<std::string> texts;
    texts.reserve(Args.size());
    for (const Arg& arg : Args)
    {
        texts.push_back(arg.ToString());
    }
    return StringResource::FormatArguments(BaseDescription, texts);
}

} // namespace game
