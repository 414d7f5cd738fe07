#include "effects/abilities/creation/HiddenBlades.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/creation/Conjuring.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace game
{

HiddenBlades::HiddenBlades() = default;

HiddenBlades::~HiddenBlades() = default;

void HiddenBlades::Apply()
{
    game::Tile* own = GetTile();
    const std::shared_ptr<game::Tile> stab =
        Catalogue::Get().TileById(STAB_ID, own != nullptr ? own->Provider : nullptr);
    abilities::PlaySound(Sounds::CREATE_ABILITY_MAGICALLY);
    if (stab == nullptr)
    {
        return;
    }
    const engine::Vec3 origin = own != nullptr ? conjuring::ViewPosition(*own) : engine::Vec3{};
    const std::shared_ptr<game::Tile> kept = own != nullptr ? own->shared_from_this() : nullptr;
    for (int i = 0; i < NUM_CARDS; ++i)
    {
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [kept] { abilities::ShowFx(kept.get(), EffectsAssets::MAGICAL_EFFECT); }));
        const float angle =
            static_cast<float>(i) * TURN_DEGREES * std::numbers::pi_v<float> / 180.0f;
        engine::Vec3 position = origin;
        position.x += SPREAD * std::cos(angle);
        position.y += SPREAD * std::sin(angle);
        // The copies fly side by side, on channels of their own.
        conjuring::QueueSpawnIntoDeck(
            stab, position, i + 1 < NUM_CARDS ? std::string(CHANNEL) + std::to_string(i) : CHANNEL);
    }
    conjuring::QueueRefill(CHANNEL);
}

std::string HiddenBlades::Description() const
{
    return StringResource::Format(StringResource::Abilities::HIDDEN_BLADES_DESCRIPTION, NUM_CARDS);
}

} // namespace game
