#include "model/Buff.h"

#include "core/TypeName.h"
#include "core/View.h"
#include "engine/Log.h"
#include "engine/json/ColorMapping.h"
#include "model/Unit.h"
#include "presenters/ActionViews.h"

#include <string>
#include <typeinfo>

namespace game
{

Buff::Buff() = default;

Buff::~Buff() = default;

void Buff::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Id", Id);
    mapper.Field("Name", Name);
    mapper.Field("Description", Description);
    mapper.Field("Sprite", Sprite);
    mapper.Field("IsBuff", IsBuff);
    mapper.Field("IsStackable", IsStackable);
    mapper.Field("_level", _level);
    mapper.Field("NumericRepresentationColor", NumericRepresentationColor);
}

void Buff::SetLevel(int level)
{
    _level = level;
    OnLevelChanged();
    LevelUpdated.Raise(level);
}

bool Buff::RemoveIfNecessary()
{
    if (_level >= 0)
    {
        return false;
    }
    Remove();
    return true;
}

void Buff::Remove()
{
    // The unit's map may hold the last reference; stay alive until the removal is told.
    const auto keepAlive = weak_from_this().lock();
    Unit* unit = _unit;
    if (unit != nullptr)
    {
        unit->RemoveBuff(this);
    }
    else
    {
        engine::Log::Error("avoiding crash. tried to remove " + SimpleTypeName(typeid(*this)) +
                           " but unit was null");
    }
    ActionViews::Get().HideBuffIcon(*this);
    if (unit != nullptr && unit->View() != nullptr)
    {
        unit->View()->Sync();
    }
}

void Buff::Attach(Unit* unit)
{
    _unit = unit;
}

std::string Buff::NumberRepresentation() const
{
    return std::to_string(_level + 1);
}

void Buff::OnRemoved()
{
    ActionViews::Get().HideBuffIcon(*this);
}

} // namespace game
