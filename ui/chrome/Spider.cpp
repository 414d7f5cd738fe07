#include "ui/chrome/Spider.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/rigs/FigureRigs.h"

#include <string>

namespace game
{
namespace
{

// The rig is drawn small; on the board it stands about half a card wide.
constexpr float FIGURE_SCALE = 3.0f;
constexpr float THREAD_WIDTH = 6.0f;
constexpr float THREAD_LENGTH = 4000.0f;

} // namespace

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
    // The thread it hangs from, up out of sight, behind its body.
    engine::SceneObject& thread = scenes.CreateObject("thread", root);
    auto& line = thread.AddComponent<engine::Image>();
    line.SetColor(ArtPalette::Shade(ArtPalette::BONE, 0.8f));
    line.SetRaycastTarget(false);
    line.GetRectTransform().SetSizeDelta({THREAD_WIDTH, THREAD_LENGTH});
    line.GetRectTransform().SetAnchoredPosition({0.0f, THREAD_LENGTH / 2.0f});
    engine::SceneObject& figure = scenes.CreateObject("figure", root);
    figure.GetTransform().SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1.0f});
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
