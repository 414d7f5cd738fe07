#include "ui/chrome/Spider.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/rigs/FigureRigs.h"

#include <exception>
#include <string>

namespace game
{

Spider* Spider::Create(engine::Vec3 position)
{
    Spider* spider = nullptr;
    try
    {
        spider = Assets::CoreUiAssets.CreateComponent<Spider>(CoreUiAssetsLoader::SPIDER, position);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("spider \"") + CoreUiAssetsLoader::SPIDER + "\": " +
                           error.what());
        return nullptr;
    }
    if (spider == nullptr)
    {
        engine::Log::Error(std::string("spider: the template \"") + CoreUiAssetsLoader::SPIDER +
                           "\" carries no Spider");
        return nullptr;
    }
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* layer = directory->AboveDungeon.Get())
        {
            spider->Object().SetParent(layer, true);
        }
    }
    spider->Object().GetTransform().SetPosition(position);
    return spider;
}

engine::SceneObject& Spider::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SPIDER);
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& figure = scenes.CreateObject("figure", root);
    FigureRigs::AttachFigure(figure, RIG).SetRaycastTarget(false);
    auto& spider = root.AddComponent<Spider>();
    spider.Recycle();
    auto& reusable = root.AddComponent<ReusableAsset>();
    const engine::Handle<Spider> handle(spider);
    reusable.DoReuse().Subscribe(
        [handle]
        {
            if (Spider* live = handle.Get())
            {
                live->Recycle();
            }
        });
    return root;
}

void Spider::Recycle()
{
    auto* graphic = Object().GetComponentInChildren<engine::SkeletonGraphic>(true);
    if (graphic == nullptr)
    {
        return;
    }
    if (engine::AnimationState* state = graphic->GetAnimationState())
    {
        state->SetAnimation(0, ANIMATION, false);
    }
}

} // namespace game
