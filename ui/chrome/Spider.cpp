#include "ui/chrome/Spider.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/rigs/FigureRigs.h"

#include <string>

namespace game
{

Spider* Spider::Create(engine::Vec3 position)
{
    Spider* spider = ChromeTemplates::Take<Spider>(Assets::CoreUiAssets, CoreUiAssetsLoader::SPIDER,
                                                   "spider", true, position);
    if (spider == nullptr)
    {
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
    ChromeTemplates::RecycleOnReuse(root, spider);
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
