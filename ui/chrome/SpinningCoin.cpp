#include "ui/chrome/SpinningCoin.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 COIN_SIZE{160.0f, 160.0f};
constexpr const char* DEFAULT_SPRITE = "coin";

} // namespace

engine::SceneObject* SpinningCoin::Create(engine::SceneObject* parent,
                                          std::string_view coreAssetUiPath)
{
    engine::SceneObject* root = ChromeTemplates::TakeObject(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SPINNING_COIN, "coin");
    if (root == nullptr)
    {
        return nullptr;
    }
    SpinningCoin* coin = root->GetComponentInChildren<SpinningCoin>();
    if (coin == nullptr)
    {
        engine::Log::Error(std::string("coin: the template \"") +
                           DungeonPrefabAssets::SPINNING_COIN + "\" carries no SpinningCoin");
        root->SetActive(false);
        return nullptr;
    }
    if (auto* image = root->GetComponentInChildren<engine::Image>())
    {
        image->SetSprite(ChromeTemplates::CoreSprite(coreAssetUiPath.empty() ? DEFAULT_SPRITE
                                                                             : coreAssetUiPath));
    }
    if (parent != nullptr)
    {
        root->SetParent(parent, false);
        root->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    coin->Recycle();
    coin->Animate();
    return root;
}

void SpinningCoin::ShowMultiple(int quantity, engine::SceneObject* parent,
                                std::string_view coreAssetUiPath)
{
    if (parent == nullptr || quantity <= 0)
    {
        return;
    }
    const engine::Handle<engine::SceneObject> source(parent);
    const std::string sprite(coreAssetUiPath);
    engine::Tweens& tweens = parent->Manager().GetEngine().GetTweens();
    for (int i = 0; i < quantity; ++i)
    {
        tweens
            .DelayedCall(STAGGER_SECONDS * i,
                         [source, sprite]
                         {
                             engine::SceneObject* from = source.Get();
                             const ViewLocator* directory = ViewLocator::Instance();
                             if (from == nullptr || directory == nullptr)
                             {
                                 return;
                             }
                             const engine::Vec3 at = from->GetTransform().Position() +
                                                     engine::Vec3{0.0f, 0.0f, IN_FRONT_Z};
                             if (engine::SceneObject* coin =
                                     Create(directory->MainUi.Get(), sprite))
                             {
                                 coin->GetTransform().SetPosition(at);
                             }
                         })
            .SetIgnoreTimeScale();
    }
}

engine::SceneObject& SpinningCoin::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::SPINNING_COIN);
    root.AddComponent<engine::RectTransform>().SetSizeDelta(COIN_SIZE);
    engine::SceneObject& face = scenes.CreateObject("coin", root);
    auto& image = face.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(DEFAULT_SPRITE));
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(COIN_SIZE);
    auto& group = face.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& coin = face.AddComponent<SpinningCoin>();
    coin._canvasGroup = &group;
    return root;
}

void SpinningCoin::Recycle()
{
    engine::SceneObject& object = Object();
    Scenes().GetEngine().GetTweens().Kill(object);
    if (engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(1.0f);
    }
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

engine::CanvasGroup* SpinningCoin::Group() const
{
    return _canvasGroup.Get();
}

void SpinningCoin::Animate()
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    _rotationTween = engine::LocalRotateTo(tweens, object, {0.0f, 180.0f, 0.0f}, SPIN_SECONDS)
                         .SetLoops(-1, engine::LoopType::Incremental)
                         .GetHandle();
    engine::BlendableLocalMoveBy(tweens, object, {0.0f, RISE, 0.0f}, RISE_SECONDS);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
    {
        return;
    }
    const engine::Handle<SpinningCoin> self(this);
    engine::FadeTo(tweens, *group, 0.0f, FADE_SECONDS)
        .SetDelay(FADE_DELAY_SECONDS)
        .OnComplete(
            [self]
            {
                if (SpinningCoin* live = self.Get())
                {
                    live->_rotationTween.Kill();
                    if (engine::SceneObject* root = live->Object().Parent())
                    {
                        root->SetActive(false);
                    }
                }
            });
}

} // namespace game
