#pragma once

#include "core/View.h"
#include "core/ViewModel.h"
#include "engine/Handle.h"

namespace game
{

class Unit;

// The unit a part of a card shows (its heart, its buffs), read through the card that owns the
// part: once the card no longer shows that unit (the unit was destroyed, or the card went to
// another tile), the part reads none rather than a freed unit. A part without a card reads the
// unit for as long as it is set.
class ShownUnit
{
public:
    void Set(Unit* unit, const View* owner)
    {
        _unit = unit;
        _owner = const_cast<View*>(owner);
        _hasOwner = owner != nullptr;
        _model = owner != nullptr ? owner->Data() : nullptr;
    }
    void Clear() { Set(nullptr, nullptr); }

    Unit* Get() const
    {
        if (_unit == nullptr || !_hasOwner)
        {
            return _unit;
        }
        const View* owner = _owner.Get();
        return owner != nullptr && owner->Data() == _model && _model != nullptr ? _unit : nullptr;
    }

private:
    Unit* _unit = nullptr;
    engine::Handle<View> _owner;
    const ViewModel* _model = nullptr;
    bool _hasOwner = false;
};

} // namespace game
