#include "effects/abilities/classes/Volley.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/composites/CloneTarget.h"
#include "effects/base/selectors/TargetTypeVisibleMonsters.h"
#include "effects/items/board/Cycle.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <algorithm>
#include <memory>

namespace game
{

Volley::Volley() = default;

Volley::Volley(int damage) : Damage(damage) {}

Volley::~Volley() = default;

void Volley::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Damage", Damage);
}

void Volley::Apply()
{
    game::Tile* own = GetTile();
    TargetTypeVisibleMonsters selector;
    selector.SetTile(own);
    const TileList targets = selector.ValidTargets();
    for (const auto& target : targets)
    {
        const auto damage = std::make_shared<DirectDamage>(Damage, DamageType::Physical, true);
        damage->SetTile(own);
        damage->Apply(target.get());
        ShowFxOnTarget(EffectsAssets::STAB).Apply(target.get());
    }
    const bool killed =
        std::any_of(targets.begin(), targets.end(),
                    [](const auto& target) { return target->AsMonster()->CurrentHp() == 0; });
    if (killed && own != nullptr)
    {
        // The cycling names the volley's own id: a cycling of no id would conjure nothing.
        const auto cycle = std::make_shared<CloneTarget>(std::make_shared<Cycle>(own->Id), true);
        cycle->SetTile(own);
        cycle->Apply(own);
    }
}

} // namespace game
