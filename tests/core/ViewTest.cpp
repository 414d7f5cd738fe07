#include "core/View.h"

#include "core/ViewModel.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace game
{
namespace
{

class CountingView final : public View
{
public:
    void Sync() override { ++syncs; }
    int syncs = 0;
};

class ViewTest : public testing::EngineFixture
{
protected:
    CountingView& MakeView()
    {
        return GetEngine().Scenes().CreateObject("view").AddComponent<CountingView>();
    }
};

TEST_F(ViewTest, AttachBindsBothWaysAndSyncsOnce)
{
    ViewModel model;
    CountingView& view = MakeView();
    view.Attach(&model);
    EXPECT_EQ(view.Data(), &model);
    EXPECT_EQ(model.GetView(), &view);
    EXPECT_EQ(view.syncs, 1);

    view.Detach();
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_EQ(model.GetView(), nullptr);
    view.Detach(); // nothing shown: nothing to do
}

TEST_F(ViewTest, MovingAViewWithoutDetachLeavesTheFirstModelPointingAtIt)
{
    ViewModel a;
    ViewModel b;
    CountingView& view = MakeView();
    view.Attach(&a);
    view.Attach(&b);
    EXPECT_EQ(view.Data(), &b);
    EXPECT_EQ(a.GetView(), &view);
    EXPECT_EQ(b.GetView(), &view);
}

TEST_F(ViewTest, DetachingAnEarlierViewLeavesTheModelWithTheViewItNames)
{
    ViewModel model;
    CountingView& earlier = MakeView();
    CountingView& later = MakeView();
    earlier.Attach(&model);
    later.Attach(&model);
    earlier.Detach();
    EXPECT_EQ(earlier.Data(), nullptr);
    EXPECT_EQ(model.GetView(), &later);
}

TEST_F(ViewTest, WhicheverGoesFirstTheOtherIsLeftWithoutADanglingLink)
{
    CountingView& view = MakeView();
    {
        ViewModel shortLived;
        view.Attach(&shortLived);
    }
    EXPECT_EQ(view.Data(), nullptr);

    ViewModel model;
    CountingView& other = MakeView();
    other.Attach(&model);
    GetEngine().Scenes().DestroyImmediate(other.Object());
    EXPECT_EQ(model.GetView(), nullptr);
}

TEST_F(ViewTest, ACopiedModelHasNoViewOfItsOwn)
{
    ViewModel model;
    CountingView& view = MakeView();
    view.Attach(&model);
    ViewModel copy = model;
    EXPECT_EQ(copy.GetView(), nullptr);
}

} // namespace
} // namespace game
