#include "effects/abilities/monsters/Ironbark.h"

#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "model/ViewSync.h"

namespace game
{

Ironbark::Ironbark() = default;

Ironbark::Ironbark(int armorRemaining) : _armorRemaining(armorRemaining) {}

Ironbark::~Ironbark() = default;

void Ironbark::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_armorRemaining", _armorRemaining);
}

void Ironbark::OnAddedToDungeon(game::Tile* tile)
{
    if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
    {
        monster->Armor = _armorRemaining;
        SyncViewOf(*monster);
    }
}

} // namespace game
