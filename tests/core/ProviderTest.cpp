/*
 * Checks how services are looked up by type and how shared instances are made, replaced and
 * cleared. A Provider maps a type to a factory and calls it on each Get, which is why the global
 * provider follows a singleton or scene directory that changes later. The tests for the global
 * provider alter process-wide instances and therefore clear them again before their local objects
 * go away.
 */
#include "core/Provider.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Singleton.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "engine/Log.h"
#include "presenters/BeltView.h"
#include "presenters/TileToolTip.h"
#include "presenters/TopBar.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/ProcessorPipeline.h"
#include "ui/dungeon/DungeonBeltView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

struct Service
{
    int value = 0;
};

struct Unregistered
{
};

TEST(ProviderTest, AsksTheFactoryOnEveryRequest)
{
    Provider provider;
    Service first{1};
    Service second{2};
    Service* current = &first;
    int calls = 0;
    // The factory reads current when called, so each Get sees the latest pointer. A null answer is
    // not remembered or retried either, which makes three requests exactly three calls.
    provider.RegisterType<Service>(
        [&]
        {
            ++calls;
            return current;
        });

    EXPECT_EQ(provider.Get<Service>(), &first);
    current = &second;
    EXPECT_EQ(provider.Get<Service>(), &second);
    current = nullptr;
    EXPECT_EQ(provider.Get<Service>(), nullptr);
    EXPECT_EQ(calls, 3);
}

TEST(ProviderTest, TheFirstRegistrationWins)
{
    Provider provider;
    Service kept{1};
    Service ignored{2};
    provider.RegisterType<Service>([&] { return &kept; });
    provider.RegisterType<Service>([&] { return &ignored; });
    EXPECT_EQ(provider.Get<Service>(), &kept);

    Provider empty;
    // Even a null factory takes the slot, so the second registration is ignored just as it is
    // above.
    empty.RegisterType<Service>(nullptr);
    empty.RegisterType<Service>([&] { return &ignored; });
    EXPECT_EQ(empty.Get<Service>(), nullptr) << "a missing factory answers null and still counts";
}

TEST(ProviderTest, AnUnregisteredTypeIsNull)
{
    Provider provider;
    provider.RegisterType<Service>([] { return static_cast<Service*>(nullptr); });
    EXPECT_EQ(provider.Get<Unregistered>(), nullptr);
}

// Counts every construction, including those made outside Instance. The counter is static and
// outlives the instances, so the test resets it.
struct Counted : Singleton<Counted>
{
    Counted() { ++constructed; }
    static inline int constructed = 0;
};

TEST(SingletonTest, IsConstructedOnceOnFirstUseAndCanBeReplacedOrCleared)
{
    Counted::ClearInstance();
    Counted::constructed = 0;
    EXPECT_FALSE(Counted::HasInstance());

    Counted& first = Counted::Instance();
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::constructed, 1);

    auto installed = std::make_unique<Counted>();
    // Ownership moves into the singleton on the next line and leaves the local pointer empty, so
    // the address is noted beforehand.
    Counted* installedAt = installed.get();
    Counted::SetInstance(std::move(installed));
    EXPECT_EQ(&Counted::Instance(), installedAt);

    Counted::ClearInstance();
    Counted::Instance();
    // One construction comes from the first use, one from make_unique and one from the use after
    // clearing.
    EXPECT_EQ(Counted::constructed, 3) << "a cleared instance is made anew on the next use";
    Counted::ClearInstance();
}

TEST(GlobalProviderTest, HandsOutTheCurrentSharedServices)
{
    Provider& provider = GlobalProvider::Provider();
    EXPECT_EQ(&GlobalProvider::Provider(), &provider);

    EXPECT_EQ(provider.Get<Timeline>(), &Timeline::Instance());
    EXPECT_EQ(provider.Get<ActiveHeroManager>(), &ActiveHeroManager::Instance());
    EXPECT_EQ(provider.Get<BeltManager>(), &BeltManager::Instance());
    EXPECT_EQ(provider.Get<ProcessorPipeline>(), &ProcessorPipeline::Instance());
    EXPECT_EQ(provider.Get<TopBar>(), nullptr);
    EXPECT_EQ(provider.Get<TileToolTip>(), nullptr);
    // The sound table is one object for every request: the locator hands out pointers nobody
    // frees, so a fresh table per request would be lost memory on every sound played.
    ASSERT_NE(provider.Get<Sounds>(), nullptr);
    EXPECT_EQ(provider.Get<Sounds>(), provider.Get<Sounds>());

    EXPECT_EQ(provider.Get<ViewLocator>(), nullptr) << "no game scene";
    ViewLocator scene;
    // The directory is a local object registered by address, so it must be unregistered before
    // this test ends.
    ViewLocator::SetInstance(&scene);
    EXPECT_EQ(provider.Get<ViewLocator>(), &scene);
    ViewLocator::SetInstance(nullptr);
    EXPECT_EQ(provider.Get<ViewLocator>(), nullptr);

    // A replaced singleton is what the locator answers from then on.
    ProcessorPipeline::SetInstance(std::make_unique<ProcessorPipeline>());
    EXPECT_EQ(provider.Get<ProcessorPipeline>(), &ProcessorPipeline::Instance());
    // Drops the replacement so that a later user of the pipeline starts with a new one.
    ProcessorPipeline::ClearInstance();
}

// The belt view is the directory's: none while the dungeon views have not built it, and asking
// with no game scene at all is reported. A later registration cannot take the place.
TEST(GlobalProviderTest, TheBeltViewIsTheOneTheDirectoryHolds)
{
    Provider& provider = GlobalProvider::Provider();
    std::vector<std::string> errors;
    const auto token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(line);
            }
        });
    DungeonBeltView other;
    // The global provider already has an entry for this type and the first registration wins, so
    // other is never handed out and its captured reference is never used.
    provider.RegisterType<BeltView>([&other]() -> BeltView* { return &other; });

    EXPECT_EQ(provider.Get<BeltView>(), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{GlobalProvider::NO_VIEW_DIRECTORY_MESSAGE});

    ViewLocator scene;
    ViewLocator::SetInstance(&scene);
    // Null has two causes here, and just one is an error: a missing directory is logged, while a
    // directory without a belt view is a normal state. The error count therefore stays at 1 to the
    // end.
    EXPECT_EQ(provider.Get<BeltView>(), nullptr) << "no belt view built yet";
    DungeonBeltView belt;
    scene.SetBeltView(&belt);
    EXPECT_EQ(provider.Get<BeltView>(), &belt);
    ViewLocator::SetInstance(nullptr);
    EXPECT_EQ(errors.size(), 1u);
    // The handler writes to the local errors list, so it has to be removed before that list is
    // destroyed.
    engine::Log::Received().Unsubscribe(token);
}

} // namespace
} // namespace game
