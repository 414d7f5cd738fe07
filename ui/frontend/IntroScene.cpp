#include "ui/frontend/IntroScene.h"

#include "audio/AudioSettings.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "rules/Cleanup.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/SocialOverlay.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr engine::Vec2 SCREEN{5000.0f, 3500.0f};
constexpr float PAN_DISTANCE = 700.0f;
constexpr engine::Color NIGHT{0.05f, 0.06f, 0.12f, 1.0f};
constexpr engine::Color HILLS{0.09f, 0.11f, 0.16f, 1.0f};

// Seconds of game time since the given moment.
double Since(double start)
{
    return EngineHost::IsInstalled() ? EngineHost::Get().GetTime().GameTime() - start : 1e9;
}

double Now()
{
    return EngineHost::IsInstalled() ? EngineHost::Get().GetTime().GameTime() : 0.0;
}

} // namespace

IntroScene* IntroScene::Create()
{
    UiStackManager::Initialize();
    IntroScene* intro = ChromeTemplates::Take<IntroScene>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::IntroScene, "intro", false);
    Cleanup::Reset(false);
    return intro;
}

engine::SceneObject& IntroScene::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::IntroScene);
    root.AddComponent<engine::Canvas>();
    // The whole screen takes the skipping click.
    engine::Image& sky = FrontendLook::AddPanel(scenes, root, "Sky", SCREEN, {}, NIGHT);
    auto& skip = sky.Object().AddComponent<engine::Button>();
    engine::SceneObject& landscape = scenes.CreateObject("Landscape", root);
    FrontendLook::RectOf(landscape).SetSizeDelta(SCREEN);
    for (int i = 0; i < 24; ++i)
    {
        // Stars on a fixed scatter: the same sky every start.
        const float x = static_cast<float>((i * 431) % 1800) - 900.0f;
        const float y = static_cast<float>((i * 277) % 500) + 80.0f;
        FrontendLook::AddPanel(scenes, landscape, "Star", {6.0f, 6.0f}, {x, y}, ArtPalette::BONE)
            .SetRaycastTarget(false);
    }
    FrontendLook::AddPanel(scenes, landscape, "Hills", {2600.0f, 900.0f}, {0.0f, -700.0f}, HILLS)
        .SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, landscape, "Cabin", {420.0f, 300.0f}, {0.0f, -520.0f},
                           ArtPalette::WOOD)
        .SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, landscape, "Roof", {520.0f, 90.0f}, {0.0f, -330.0f},
                           ArtPalette::BRASS_DARK)
        .SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, landscape, "LitWindow", {90.0f, 90.0f}, {110.0f, -500.0f},
                           ArtPalette::GOLD)
        .SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, landscape, "Door", {100.0f, 170.0f}, {-80.0f, -585.0f},
                           ArtPalette::INK)
        .SetRaycastTarget(false);
    engine::TextLabel& logo = FrontendLook::AddLabel(scenes, root, "Logo", {1400.0f, 240.0f},
                                                     {0.0f, 160.0f}, 180.0f, ArtPalette::GOLD);
    FrontendLook::FitText(logo, "NINECELL", 180.0f);

    auto& intro = root.AddComponent<IntroScene>();
    intro._logo = &logo.Object();
    intro._landscape = &landscape;
    const engine::Handle<IntroScene> self(intro);
    skip.OnClick().Subscribe(
        [self]
        {
            if (IntroScene* live = self.Get())
            {
                live->SkipIntro();
            }
        });
    return root;
}

IntroScene& IntroScene::Show()
{
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(1.0);
    }
    ChromeTemplates::CentreOnCanvas(Object());
    Object().SetAsLastSibling();
    Object().SetActive(true);
    AudioSettings::ApplyVolumes();
    _current = this;
    _playing = CoroutineHandler::Instance().StartRoutine(Play());
    // The build label and the web links stand over the first picture; the animation hides them.
    BuildInfoView::Show();
    SocialOverlay::Show();
    return *this;
}

engine::Routine IntroScene::Play()
{
    const engine::Handle<IntroScene> self(this);
    co_await engine::WaitSeconds(LOGO_SECONDS);
    BuildInfoView::Hide();
    SocialOverlay::Hide();
    Sounds::PlaySound(Sounds::INTRO_LOGO_DISAPPEARS);
    for (const double start = Now(); Since(start) < LOGO_VANISH_SECONDS;)
    {
        IntroScene* live = self.Get();
        engine::SceneObject* logo = live != nullptr ? live->_logo.Get() : nullptr;
        if (logo == nullptr)
        {
            co_return;
        }
        const float scale =
            1.0f - static_cast<float>(std::clamp(Since(start) / LOGO_VANISH_SECONDS, 0.0, 1.0));
        logo->GetTransform().SetLocalScale({scale, scale, 1.0f});
        co_await engine::NextFrame{};
    }
    if (IntroScene* live = self.Get(); live != nullptr && live->_logo.Get() != nullptr)
    {
        live->_logo.Get()->SetActive(false);
    }
    Sounds::PlaySound(Sounds::INTRO_DOOR_KNOCK);
    for (const double start = Now(); Since(start) < PAN_SECONDS;)
    {
        IntroScene* live = self.Get();
        engine::SceneObject* landscape = live != nullptr ? live->_landscape.Get() : nullptr;
        if (landscape == nullptr)
        {
            co_return;
        }
        const float done = static_cast<float>(std::clamp(Since(start) / PAN_SECONDS, 0.0, 1.0));
        landscape->GetTransform().SetLocalPosition({0.0f, PAN_DISTANCE * done, 0.0f});
        co_await engine::NextFrame{};
    }
    Sounds::PlaySound(Sounds::INTRO_DOOR_OPENS);
    if (IntroScene* live = self.Get(); live != nullptr && !live->_isSkipped)
    {
        live->_isSkipped = true;
        CoroutineHandler::Instance().StartRoutine(FinishIntro(self));
    }
}

void IntroScene::OnDestroy()
{
    if (_current.Get() == this)
    {
        _current = nullptr;
    }
}

void IntroScene::SkipIntro()
{
    DebounceHelper::Dedupe(SKIP_DEBOUNCE_KEY,
                           [this]
                           {
                               if (_isSkipped)
                               {
                                   return;
                               }
                               _isSkipped = true;
                               _playing.Stop();
                               CoroutineHandler::Instance().StartRoutine(
                                   FinishIntro(engine::Handle<IntroScene>(this)));
                           });
}

engine::Routine IntroScene::FinishIntro(engine::Handle<IntroScene> intro)
{
    if (IntroScene* live = intro.Get())
    {
        live->Object().SetActive(false);
        _current = nullptr;
    }
    co_await engine::WaitSeconds(FADE_TO_MENU_SECONDS);
    MainMenuScene::Show();
    if (IntroScene* live = intro.Get())
    {
        live->_hasEnded = true;
        if (EngineHost::IsInstalled())
        {
            EngineHost::Get().Scenes().Destroy(live->Object());
        }
    }
}

} // namespace game
