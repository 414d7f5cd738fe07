#include "model/Reward.h"

#include "core/assets/loaders/MapAssets.h"
#include "engine/Random.h"
#include "engine/json/TypeRegistry.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/RunSaveFields.h"
#include "model/Tile.h"
#include "presenters/BetweenDungeonScreens.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/strings/Errors.h"

#include <cstdint>
#include <utility>

namespace game
{
namespace
{

// A reward taken changes the deck or the perks: the profile and, behind it, the run are
// written at once, so a run quit now comes back with it.
void SaveTaken()
{
    if (const auto& save = Storage::Instance().ActiveSave)
    {
        save->Save(false);
    }
}

void RunOnce(std::function<void()>& whenDone)
{
    if (auto run = std::move(whenDone))
    {
        whenDone = nullptr;
        run();
    }
}

} // namespace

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

std::int32_t LocationTreasure::Seed() const
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return _rngOffset;
    }
    const std::uint32_t seed = static_cast<std::uint32_t>(meta->Seed) +
                               static_cast<std::uint32_t>(meta->DungeonsCompleted) +
                               static_cast<std::uint32_t>(_rngOffset);
    return static_cast<std::int32_t>(seed);
}

std::vector<std::shared_ptr<Tile>> LocationTreasure::GenerateRewards() const
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->Hero == nullptr)
    {
        return {};
    }
    engine::Random generator(Seed());
    return Catalogue::Get().RandomCardsForHero(meta->Hero->HeroClass, CARD_COUNT, {}, 0,
                                               &generator);
}

void LocationTreasure::Resolve()
{
    if (_isScreenOpen || IsCompleted)
    {
        return;
    }
    const std::vector<std::shared_ptr<Tile>> contents = GenerateRewards();
    if (contents.empty())
    {
        BetweenDungeonScreens::Get().ShowNotice(StringResource::Errors::NOTHING_TO_CHOOSE);
        OnFinish();
        return;
    }
    _isScreenOpen = true;
    BetweenDungeonScreens::Get().ShowTreasure(contents, [this, contents](int slot)
                                              { Closed(contents, slot); });
}

void LocationTreasure::WaitForCompletion(const std::function<void()>& whenDone)
{
    if (!_isScreenOpen)
    {
        Reward::WaitForCompletion(whenDone);
        return;
    }
    _whenDone = whenDone;
}

void LocationTreasure::Closed(const std::vector<std::shared_ptr<Tile>>& contents, int slot)
{
    if (!_isScreenOpen)
    {
        return;
    }
    _isScreenOpen = false;
    if (slot >= 0 && slot < static_cast<int>(contents.size()) &&
        contents[static_cast<std::size_t>(slot)] != nullptr)
    {
        if (GameState* meta = CurrentRun::Meta())
        {
            meta->HeroDeck.AddCard(contents[static_cast<std::size_t>(slot)]->Copy());
        }
        OnFinish();
    }
    else if (slot == BetweenDungeonScreens::NOTHING_TAKEN)
    {
        OnFinish();
    }
    RunOnce(_whenDone);
}

void LocationTreasure::OnFinish()
{
    Reward::OnFinish();
    SaveTaken();
}

Academy::Academy()
{
    Id = ID;
    IconPath = MapAssets::RewardIconPerk;
}

void Academy::Resolve()
{
    if (_isScreenOpen || IsCompleted)
    {
        return;
    }
    _isScreenOpen = true;
    BetweenDungeonScreens::Get().ShowPerkSelection([this] { Finished(); }, [this] { Closed(); });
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
    RunOnce(_whenDone);
}

void Academy::Closed()
{
    if (!_isScreenOpen)
    {
        return;
    }
    _isScreenOpen = false;
    RunOnce(_whenDone);
}

void Academy::OnFinish()
{
    Reward::OnFinish();
    SaveTaken();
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
