#include "effects/items/armor/OlafsBucketHelm.h"

#include "engine/Log.h"
#include "model/Attack.h"

namespace game
{

OlafsBucketHelm::OlafsBucketHelm() = default;

OlafsBucketHelm::~OlafsBucketHelm() = default;

void OlafsBucketHelm::OnAfterMonsterAttackResolved(Attack* attack)
{
    engine::Log::Info("Checking if I can refresh after " +
                      (attack != nullptr ? attack->Name : std::string()));
}

} // namespace game
