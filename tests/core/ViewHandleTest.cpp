#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

// A view of a higher folder as the directory meets it: a component with a base before the
// component's, so that the handle's casts must find the component inside the view.
struct Shown
{
    virtual ~Shown() = default;
    int shown = 0;
};
class PanelView final : public Shown, public engine::Component
{
};

using ViewHandleTest = testing::EngineFixture;

// The directory's entries for views it knows by name only: a set entry gives the view back,
// and a view destroyed with its scene, or an entry cleared, reads as none.
TEST_F(ViewHandleTest, GivesTheViewBackUntilItIsDestroyedOrCleared)
{
    ViewHandle<PanelView> entry;
    EXPECT_EQ(entry.Get(), nullptr);
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("panel");
    PanelView& view = object.AddComponent<PanelView>();
    entry.Set(&view);
    EXPECT_EQ(entry.Get(), &view);
    EXPECT_TRUE(entry);

    entry.Set(nullptr);
    EXPECT_FALSE(entry);

    entry.Set(&view);
    GetEngine().Scenes().DestroyImmediate(object);
    EXPECT_EQ(entry.Get(), nullptr) << "a destroyed view never dangles";
}

} // namespace
} // namespace game
