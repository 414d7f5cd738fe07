#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace game
{

class Ability;
class AbilityView;

// Shows an ability's price while it lies on the board; it removes itself once the ability is
// taken or discarded, and the price goes with it.
class AbilityBoardRenderer final : public engine::Component
{
public:
    static AbilityBoardRenderer& AddTo(AbilityView& view);

    void Sync();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SubscribeTo(Ability& ability);
    void Unsubscribe();

    engine::Handle<AbilityView> _abilityView;
    Ability* _ability = nullptr;
    engine::EventToken _attachedToken{};
    engine::EventToken _acquiredToken{};
    engine::EventToken _discardedToken{};
};

} // namespace game
