#include "effects/abilities/modifiers/AddGems.h"

#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"

namespace game
{

AddGems::AddGems() = default;

AddGems::AddGems(int amount) : _gems(amount) {}

AddGems::~AddGems() = default;

void AddGems::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_gems", _gems);
}

void AddGems::Apply()
{
    GameState* meta = CurrentRun::Meta();
    if (meta != nullptr && !meta->IsVictory)
    {
        meta->UpdateGems(_gems);
    }
}

} // namespace game
