#include "model/buffs/Marked.h"

#include "text/StringResource.h"
#include "text/strings/Buffs.h"

namespace game
{

Marked::Marked()
{
    Id = "Marked";
    IsStackable = false;
    Name = StringResource::Buffs::Marked;
    Description = StringResource::Format(StringResource::Buffs::MarkedDescription, DamageBonus);
}

void Marked::AfterDirectDamage(int /*amount*/)
{
    Remove();
}

} // namespace game
