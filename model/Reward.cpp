#include "model/Reward.h"

#include "core/assets/loaders/MapAssets.h"
#include "engine/json/TypeRegistry.h"
#include "model/RunSaveFields.h"
#include "presenters/BetweenDungeonScreens.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{

void Reward::WaitForCompletion(const std::function<void()>& whenDone)
{
    if (whenDone)
    {
        whenDone();
    }
}

LocationTreasure::LocationTreasure(int rngOffset) : _rngOffset(rngOffset)
{
    Id = ID;
    IconPath = MapAssets::LocationTreasure;
}

Academy::Academy()
{
    Id = ID;
    IconPath = MapAssets::RewardIconPerk;
}

void Academy::Resolve()
{
    _isScreenOpen = true;
    BetweenDungeonScreens::Get().ShowPerkSelection([this] { Finished(); });
}

void Academy::WaitForCompletion(const std::function<void()>& whenDone)
{
    if (!_isScreenOpen)
    {
        Reward::WaitForCompletion(whenDone);
        return;
    }
    _whenDone = whenDone;
}

void Academy::Finished()
{
    // Unsubscribing from the screen: a second report of the same selection is ignored.
    if (!_isScreenOpen)
    {
        return;
    }
    _isScreenOpen = false;
    OnFinish();
    if (auto whenDone = std::move(_whenDone))
    {
        _whenDone = nullptr;
        whenDone();
    }
}

void Academy::OnFinish()
{
    Reward::OnFinish();
    if (const auto& save = Storage::Instance().ActiveSave)
    {
        save->Save(false);
    }
}

const engine::TypeRegistry<Reward>& SavedTypes(const Reward*)
{
    using Registry = engine::TypeRegistry<Reward>;
    static const Registry registry{
        Registry::Of<Academy>("Academy"),
        Registry::Of<LocationTreasure>("LocationTreasure"),
        Registry::Of<Reward>("Reward"),
    };
    return registry;
}

} // namespace game
