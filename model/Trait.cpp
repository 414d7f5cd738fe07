#include "model/Trait.h"

#include "core/GlobalProvider.h"
#include "model/Effect.h"
#include "model/Processor.h"
#include "model/Tile.h"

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
    if (ProcessorGenerator)
    {
        copy->Processor = ProcessorGenerator();
    }
    if (EffectGenerator)
    {
        copy->Effect = EffectGenerator();
    }
    copy->GiveEffectATile();
    return copy;
}

std::string Trait::GetDescription() const
{
    if (Effect != nullptr)
    {
        std::string own = Effect->Description();
        if (!own.empty())
        {
            return own;
        }
    }
    return Description;
}

void Trait::GiveEffectATile()
{
    if (Effect == nullptr)
    {
        return;
    }
    _effectTile = std::make_shared<Tile>();
    _effectTile->Provider = &GlobalProvider::Provider();
    _effectTile->Id = Id;
    _effectTile->AddEffect(Effect);
}

} // namespace game
