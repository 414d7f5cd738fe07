#include "effects/items/drafts/GainPerkById.h"

#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Trait.h"
#include "rules/PerkUtil.h"

#include <utility>

namespace game
{

GainPerkById::GainPerkById() = default;

GainPerkById::GainPerkById(std::string id) : PerkId(std::move(id)) {}

GainPerkById::~GainPerkById() = default;

void GainPerkById::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("PerkId", PerkId);
}

void GainPerkById::Apply()
{
    PerkUtil::AcquirePerkForCurrentHero(Catalogue::Get().PerkById(PerkId));
}

} // namespace game
