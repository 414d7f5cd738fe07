#include "content/PerkBuilder.h"

#include "model/Effect.h"
#include "model/Processor.h"
#include "model/Trait.h"
#include "profile/HeroClassNames.h"
#include "text/StringResource.h"

#include <utility>

namespace game
{

PerkBuilder::PerkBuilder(std::string id) : _perk(std::make_shared<Trait>())
{
    _perk->Id = std::move(id);
    _perk->ProcessorGenerator = [] { return std::make_shared<game::Processor>(); };
}

PerkBuilder& PerkBuilder::Texts(const std::string& name, const std::string& description,
                                std::initializer_list<int> arguments)
{
    _perk->Name = name;
    if (arguments.size() == 0)
    {
        _perk->Description = description;
        return *this;
    }
    std::vector<std::string> values;
    for (const int argument : arguments)
    {
        values.push_back(std::to_string(argument));
    }
    _perk->Description = StringResource::FormatArguments(description, values);
    return *this;
}

PerkBuilder& PerkBuilder::PerkColor(engine::Color color)
{
    _perk->Color = color;
    return *this;
}

PerkBuilder& PerkBuilder::Sticker(const char* assetName)
{
    _perk->TraitAssetPath = assetName;
    return *this;
}

PerkBuilder& PerkBuilder::Classes(const std::vector<HeroClass>& classes)
{
    std::string joined;
    for (const HeroClass heroClass : classes)
    {
        joined += (joined.empty() ? "" : ",") + HeroClassName(heroClass);
    }
    return ClassesText(std::move(joined));
}

PerkBuilder& PerkBuilder::ClassesText(std::string classes)
{
    _perk->IncludedClasses = std::move(classes);
    return *this;
}

PerkBuilder& PerkBuilder::Starting()
{
    _perk->IsStartingPerk = true;
    return *this;
}

PerkBuilder& PerkBuilder::MakesProcessor(ProcessorMaker maker)
{
    _perk->ProcessorGenerator = std::move(maker);
    return *this;
}

PerkBuilder& PerkBuilder::MakesEffect(EffectMaker maker)
{
    _perk->EffectGenerator = std::move(maker);
    return *this;
}

std::shared_ptr<Trait> PerkBuilder::Build()
{
    return std::move(_perk);
}

} // namespace game
