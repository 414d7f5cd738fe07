#include "ui/chrome/SpiderCarryPresenter.h"

#include "core/View.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Tile.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/Spider.h"

namespace game
{
namespace
{

engine::SceneObject* ViewObject(const Tile& tile)
{
    View* view = tile.GetView();
    return view != nullptr ? &view->Object() : nullptr;
}

} // namespace

engine::Routine SpiderCarryPresenter::Lower(Tile& tile)
{
    engine::SceneObject* view = ViewObject(tile);
    if (view == nullptr)
    {
        co_return;
    }
    if (auto* shadow = view->GetComponent<DepthDependentShadow>())
    {
        view->Manager().DestroyImmediate(*shadow);
    }
    const engine::Vec3 target = view->GetTransform().Position();
    const engine::Vec3 start = target + engine::Vec3{0.0f, START_HEIGHT, 0.0f};
    Spider* spider = Spider::Create(start);
    if (spider == nullptr)
    {
        co_return;
    }
    _carries[&tile] = Carry{spider, start};
    const engine::Handle<engine::SceneObject> held(view);
    co_await engine::MoveTo(spider->Object().Manager().GetEngine().GetTweens(), spider->Object(),
                            target, DOWN_SECONDS)
        .GetHandle();
    engine::SceneObject* live = held.Get();
    const auto carry = _carries.find(&tile);
    if (live == nullptr || carry == _carries.end() || !carry->second.spider)
    {
        co_return;
    }
    live->SetParent(&carry->second.spider->Object(), true);
    live->SetSiblingIndex(0);
}

engine::Routine SpiderCarryPresenter::Raise(Tile& tile)
{
    const auto carry = _carries.find(&tile);
    if (carry == _carries.end() || !carry->second.spider)
    {
        co_return;
    }
    engine::SceneObject& spider = carry->second.spider->Object();
    co_await engine::MoveTo(spider.Manager().GetEngine().GetTweens(), spider, carry->second.start,
                            UP_SECONDS)
        .SetDelay(WAIT_SECONDS)
        .GetHandle();
}

void SpiderCarryPresenter::Release(Tile& tile)
{
    const auto carry = _carries.find(&tile);
    Spider* spider = carry != _carries.end() ? carry->second.spider.Get() : nullptr;
    if (carry != _carries.end())
    {
        _carries.erase(carry);
    }
    View* view = tile.GetView();
    if (view != nullptr)
    {
        engine::SceneObject& object = view->Object();
        // The card is gone from play: its view lets go of the tile and waits for its next one
        // under the directory, as every pooled view does.
        view->Detach();
        const ViewLocator* directory = ViewLocator::Instance();
        object.SetParent(directory != nullptr ? &directory->Object() : nullptr, true);
        object.SetActive(false);
    }
    if (spider != nullptr)
    {
        spider->Object().SetActive(false);
    }
}

} // namespace game
