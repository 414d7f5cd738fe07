#include "effects/items/weapons/Longbow.h"

#include "engine/json/ObjectMapping.h"
#include "model/DamageType.h"
#include "model/Monster.h"
#include "tasks/DealDamageTask.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

Longbow::Longbow() = default;

Longbow::~Longbow() = default;

void Longbow::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("DAMAGE", DAMAGE);
}

std::string Longbow::Description() const
{
    return StringResource::Format(StringResource::Items::LONGBOW_DESCRIPTION, DAMAGE);
}

std::string Longbow::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

bool Longbow::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    DealDamageTask::Execute(monster, nullptr, DAMAGE, true, DamageType::Physical, true);
    return true;
}

} // namespace game
