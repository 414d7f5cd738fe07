#include "rules/Trait.h"

#include "effects/engine/Effect.h"
#include "rules/Processor.h"

namespace game
{

Trait::Trait() = default;

Trait::~Trait() = default;

std::shared_ptr<Trait> Trait::Copy() const
{
    auto copy = std::make_shared<Trait>();
    copy->Id = Id;
    copy->Name = Name;
    copy->Description = Description;
    copy->TraitAssetPath = TraitAssetPath;
    copy->IncludedClasses = IncludedClasses;
    copy->IsStartingPerk = IsStartingPerk;
    copy->Color = Color;
    copy->ProcessorGenerator = ProcessorGenerator;
    copy->EffectGenerator = EffectGenerator;
    copy->Context = Context;
    if (ProcessorGenerator)
    {
        copy->Processor = ProcessorGenerator();
    }
    if (EffectGenerator)
    {
        copy->Effect = EffectGenerator();
    }
    return copy;
}

} // namespace game
