#include "effects/abilities/classes/Repent.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/composites/ChooseRandom.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/Select.h"
#include "effects/base/filters/CurseTileFilter.h"
#include "effects/base/providers/RandomBlessing.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/ShowFxOnTarget.h"

#include <memory>
#include <vector>

namespace game
{

Repent::Repent() = default;

Repent::~Repent() = default;

void Repent::Apply()
{
    // The blessing is drawn through this effect's tile, so with the run's generator.
    auto blessing = std::make_shared<RandomBlessing>(this);
    auto onCurse = std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
        std::make_shared<PlaySoundOnTarget>(Sounds::BLESSING_SPAWN),
        std::make_shared<ShowFxOnTarget>(EffectsAssets::SMITE),
        std::make_shared<ReplaceTileWith>(blessing)});
    auto repentance = std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
        std::make_shared<Select>(
            std::make_shared<ChooseRandom>(std::make_shared<CurseTileFilter>()))
            ->AndApply(onCurse)});
    repentance->SetTile(GetTile());
    repentance->Apply();
}

} // namespace game
