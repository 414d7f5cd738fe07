#include "effects/base/providers/IfHasPerk.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Trait.h"

#include <algorithm>
#include <utility>

namespace game
{

IfHasPerk::IfHasPerk() = default;

IfHasPerk::IfHasPerk(std::string perkName) : _perkName(std::move(perkName)) {}

IfHasPerk::~IfHasPerk() = default;

void IfHasPerk::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_perkName", _perkName);
}

bool IfHasPerk::Value() const
{
    const Hero* hero = GlobalProvider::Provider().GetHero();
    if (hero == nullptr)
    {
        return false;
    }
    return std::any_of(hero->Perks.begin(), hero->Perks.end(),
                       [this](const auto& perk)
                       { return perk != nullptr && perk->Id == _perkName; });
}

} // namespace game
