#include "effects/items/drafts/SyncPerkViewById.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "engine/json/ObjectMapping.h"
#include "presenters/MinionViews.h"

#include <utility>

namespace game
{
namespace
{

constexpr float RESYNC_REAL_SECONDS = 0.1f;

} // namespace

SyncPerkViewById::SyncPerkViewById() = default;

SyncPerkViewById::SyncPerkViewById(std::string id) : _id(std::move(id)) {}

SyncPerkViewById::~SyncPerkViewById() = default;

void SyncPerkViewById::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_id", _id);
}

void SyncPerkViewById::Apply()
{
    MinionViews& views = MinionViews::Get();
    if (!views.HasPerkSticker(_id))
    {
        return;
    }
    views.ShowFxAtPerkSticker(_id, EffectsAssets::UPGRADE);
    views.SyncPerkStickerAfter(_id, RESYNC_REAL_SECONDS);
}

} // namespace game
