#include "ui/frontend/IntroScene.h"

#include "audio/AudioHost.h"
#include "audio/AudioSettings.h"
#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/IntroAssets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "rules/Cleanup.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendArt.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/SocialOverlay.h"
#include "ui/rigs/FigureRigs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 SCREEN{5000.0f, 3500.0f};
constexpr float PAN_DISTANCE = 700.0f;
// Where the door stands in the landscape, and how much the landscape grows at the zoom.
constexpr engine::Vec2 DOOR_POSITION{-80.0f, -585.0f};
constexpr engine::Vec2 DOOR_SIZE{100.0f, 170.0f};
constexpr engine::Vec2 DOOR_HINGE{DOOR_POSITION.x - DOOR_SIZE.x / 2.0f, DOOR_POSITION.y};
constexpr float ZOOM_GROWTH = 0.6f;
constexpr engine::Color NIGHT{0.05f, 0.06f, 0.12f, 1.0f};
constexpr engine::Color HILLS{0.09f, 0.11f, 0.16f, 1.0f};
constexpr const char* LOGO_RIG = "intro-logo";
constexpr float LOGO_Y = 160.0f;
// The plate's rig is drawn this many times its own size; the name fills the plate's face.
constexpr float LOGO_RIG_SCALE = 3.0f;
constexpr engine::Vec2 LOGO_PLATE{420.0f * LOGO_RIG_SCALE, 160.0f * LOGO_RIG_SCALE};
constexpr engine::Vec2 LOGO_NAME_BOX{1080.0f, 300.0f};
constexpr float LOGO_NAME_FONT = 200.0f;
constexpr float LOGO_TIME_SCALE = 0.5f;
constexpr float LOGO_NAME_DROP = -12.0f;
constexpr const char* INTRO_ANIMATION = "animation";
constexpr float CAMERA_START_Y = 2500.0f;
// The swinging sign hangs beside the door.
constexpr engine::Vec2 SIGN_POSITION{-260.0f, -470.0f};
constexpr float SIGN_SCALE = 0.3f;

// Keeps the logo's name on the plate's face as the plate grows, swings and breathes: the name
// takes the pose of the plate's "body" bone each frame.
class PlateCaption final : public engine::Component
{
public:
    engine::Handle<engine::SkeletonGraphic> plate;
    engine::Handle<engine::SceneObject> caption;

protected:
    void OnUpdate() override
    {
        engine::SkeletonGraphic* figure = plate.Get();
        engine::SceneObject* name = caption.Get();
        engine::Skeleton* skeleton = figure != nullptr ? figure->GetSkeleton() : nullptr;
        if (skeleton == nullptr || name == nullptr)
        {
            return;
        }
        const int bone = skeleton->Data().FindBone("body");
        if (bone < 0)
        {
            return;
        }
        const engine::BoneMatrix& pose = skeleton->WorldOf(bone);
        const float scaleX = std::sqrt(pose.a * pose.a + pose.c * pose.c);
        const float scaleY = std::sqrt(pose.b * pose.b + pose.d * pose.d);
        // A little below the middle, clear of the shine that sweeps the plate's top.
        name->GetTransform().SetLocalPosition(
            {pose.tx * figure->Scale(), (pose.ty + LOGO_NAME_DROP) * figure->Scale(), 0.0f});
        name->GetTransform().SetLocalScale({scaleX, scaleY, 1.0f});
    }
};

// Seconds of game time since the given moment.
double Since(double start)
{
    return EngineHost::IsInstalled() ? EngineHost::Get().GetTime().GameTime() - start : 1e9;
}

double Now()
{
    return EngineHost::IsInstalled() ? EngineHost::Get().GetTime().GameTime() : 0.0;
}

// The landscape the given seconds into the pan: it rises (easing out) until the cabin stands in
// the middle, and from the zoom on it grows about the door.
void PlaceLandscape(engine::SceneObject& landscape, double seconds)
{
    const float t = static_cast<float>(std::clamp(seconds / IntroScene::PAN_SECONDS, 0.0, 1.0));
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const double zoomAt = IntroScene::ANIMATION_EVENTS[3].seconds;
    const float zoom = static_cast<float>(
        std::clamp((seconds - zoomAt) / (IntroScene::PAN_SECONDS - zoomAt), 0.0, 1.0));
    const float scale = 1.0f + ZOOM_GROWTH * zoom * zoom;
    landscape.GetTransform().SetLocalScale({scale, scale, 1.0f});
    // Grown about the door, which the pan brings to the middle of the screen.
    landscape.GetTransform().SetLocalPosition(
        {-DOOR_POSITION.x * (scale - 1.0f),
         PAN_DISTANCE * eased - (DOOR_POSITION.y + PAN_DISTANCE) * (scale - 1.0f), 0.0f});
}

// A knock shakes the door in its frame for a moment.
void Knock(engine::SceneObject& door)
{
    if (!EngineHost::IsInstalled())
    {
        return;
    }
    CoroutineHandler::Instance().StartRoutine(
        [](engine::Handle<engine::SceneObject> leaf) -> engine::Routine
        {
            for (const float dx : {6.0f, -6.0f, 4.0f, -4.0f, 0.0f})
            {
                if (engine::SceneObject* live = leaf.Get())
                {
                    live->GetTransform().SetLocalPosition({DOOR_HINGE.x + dx, DOOR_HINGE.y, 0.0f});
                }
                co_await engine::WaitSeconds(0.05);
            }
        }(engine::Handle<engine::SceneObject>(door)));
}

engine::Routine FadeShade(engine::Handle<ShadeView> shade)
{
    engine::Image* sheet = shade.Get() != nullptr ? shade.Get()->Sheet() : nullptr;
    if (sheet == nullptr)
    {
        co_return;
    }
    sheet->GetRectTransform().SetSizeDelta({ShadeView::CANVAS_WIDTH, ShadeView::CANVAS_HEIGHT});
    // The sheet lets the menu's first clicks through while it fades.
    sheet->SetRaycastTarget(false);
    for (double elapsed = 0.0; elapsed < IntroScene::SHADE_FADE_SECONDS;)
    {
        if (shade.Get() == nullptr)
        {
            co_return;
        }
        const float alpha = 1.0f - static_cast<float>(elapsed / IntroScene::SHADE_FADE_SECONDS);
        sheet->SetColor({0.0f, 0.0f, 0.0f, alpha});
        co_await engine::NextFrame{};
        elapsed += EngineHost::IsInstalled() ? EngineHost::Get().GetTime().DeltaTime() : 1.0;
    }
    if (ShadeView* live = shade.Get())
    {
        sheet->SetRaycastTarget(true);
        live->Recycle();
        live->Object().SetActive(false);
    }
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
    // The painted landscape, given its picture when the intro shows; the flat shapes after it
    // stand in where the picture is missing.
    engine::Image& art =
        FrontendLook::AddPanel(scenes, landscape, "LandscapeArt",
                               {FrontendArt::LANDSCAPE_WIDTH, FrontendArt::LANDSCAPE_HEIGHT},
                               {0.0f, FrontendArt::LANDSCAPE_CENTRE_Y}, {1.0f, 1.0f, 1.0f, 1.0f});
    art.SetRaycastTarget(false);
    art.Object().SetActive(false);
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
    // The lit room shows when the door opens.
    FrontendLook::AddPanel(scenes, landscape, "DoorLight", {100.0f, 170.0f}, DOOR_POSITION,
                           ArtPalette::GOLD)
        .SetRaycastTarget(false);
    // Hung on its left edge, so that it swings open on that hinge.
    engine::Image& door =
        FrontendLook::AddPanel(scenes, landscape, "Door", DOOR_SIZE, DOOR_HINGE, ArtPalette::INK);
    door.GetRectTransform().SetPivot({0.0f, 0.5f});
    door.SetRaycastTarget(false);
    // The peephole's eye, shown from the "eye" event until the door is unlocked.
    engine::Image& eye = FrontendLook::AddPanel(scenes, door.Object(), "Eye", {34.0f, 18.0f},
                                                {DOOR_SIZE.x / 2.0f, 45.0f}, ArtPalette::BONE);
    eye.SetRaycastTarget(false);
    FrontendLook::AddPanel(scenes, eye.Object(), "Pupil", {12.0f, 12.0f}, {}, ArtPalette::BURN)
        .SetRaycastTarget(false);
    eye.Object().SetActive(false);
    // The logo: the game's name cut into a brass plate that swings in and then breathes.
    engine::SceneObject& logo = scenes.CreateObject("Logo", root);
    FrontendLook::RectOf(logo).SetSizeDelta(LOGO_PLATE);
    logo.GetTransform().SetLocalPosition({0.0f, LOGO_Y, 0.0f});
    engine::SceneObject& plate = scenes.CreateObject("LogoAnimation", logo);
    engine::SkeletonGraphic& figure = FigureRigs::AttachFigure(plate, LOGO_RIG);
    figure.SetScale(LOGO_RIG_SCALE);
    figure.SetRaycastTarget(false);
    engine::TextLabel& name = FrontendLook::AddLabel(scenes, logo, "LogoName", LOGO_NAME_BOX, {},
                                                     LOGO_NAME_FONT, ArtPalette::INK);
    FrontendLook::FitText(name, "NINECELL", LOGO_NAME_FONT);
    name.SetRaycastTarget(false);
    auto& caption = logo.AddComponent<PlateCaption>();
    caption.plate = figure;
    caption.caption = name.Object();

    auto& intro = root.AddComponent<IntroScene>();
    intro._logo = &logo;
    intro._logoAnimation = figure;
    intro._landscape = &landscape;
    intro._door = &door.Object();
    intro._eye = &eye.Object();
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
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::Canvas* canvas = directory->UiSpaceCanvas.Get())
        {
            canvas->SetReferenceResolution(
                {MiscUtil::UI_REFERENCE_WIDTH, MiscUtil::UiReferenceHeight()});
        }
    }
    if (engine::Camera* camera = CameraUtil::MainCamera())
    {
        camera->SetOrthographicSize(MiscUtil::CameraOrthoSize());
        // High over the house: the camera comes down to it with the pan.
        const float z = camera->Object().GetTransform().Position().z;
        camera->Object().GetTransform().SetPosition({0.0f, CAMERA_START_Y, z});
    }
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(1.0);
    }
    _zoomInCount = 0;
    PaintLandscape();
    if (engine::SkeletonGraphic* logo = _logoAnimation.Get())
    {
        if (engine::AnimationState* state = logo->GetAnimationState())
        {
            state->SetTimeScale(LOGO_TIME_SCALE);
        }
        logo->SetAnimation(0, LOGO_STATE_START, false);
        logo->AddAnimation(0, LOGO_STATE_IDLE, true, 0.0f);
    }
    engine::AudioSystem& audio = AudioHost::Get();
    _introSound = Sounds::LoopSound(Sounds::DRAMATIC_INTRO_SOUND);
    audio.Start(_introSound);
    ViewLocator::HideMainScreenFlashFix();
    ChromeTemplates::CentreOnCanvas(Object());
    Object().SetAsLastSibling();
    Object().SetActive(true);
    // Made now, heard from the pan on.
    _windRattle = Sounds::LoopSound(Sounds::INTRO_WIND_RATTLE);
    _current = this;
    // The build label and the web links stand over the first picture; the animation hides them.
    BuildInfoView::Show();
    SocialOverlay::Show();
    _playing = CoroutineHandler::Instance().StartRoutine(Play());
    AudioSettings::ApplyVolumes();
    return *this;
}

void IntroScene::PaintLandscape()
{
    engine::SceneObject* landscape = _landscape.Get();
    engine::SceneObject* art =
        landscape != nullptr ? landscape->FindChild("LandscapeArt") : nullptr;
    auto* image = art != nullptr ? art->GetComponent<engine::Image>() : nullptr;
    const engine::Sprite* sprite = FrontendArt::Sprite(FrontendArt::INTRO_LANDSCAPE);
    if (image == nullptr || sprite == nullptr)
    {
        return;
    }
    image->SetSprite(sprite);
    art->SetActive(true);
    // The door and what it opens on stay; the rest of the flat scene is in the picture.
    for (engine::SceneObject* child : landscape->Children())
    {
        const std::string_view name = child->Name();
        if (name != "LandscapeArt" && name != "Door" && name != "DoorLight")
        {
            child->SetActive(false);
        }
    }
}

void IntroScene::AnimationState_Event(std::string_view name)
{
    engine::Log::Info("intro event: " + std::string(name));
    if (name == "knock")
    {
        Sounds::PlaySound(Sounds::INTRO_DOOR_KNOCK);
        if (engine::SceneObject* door = _door.Get())
        {
            Knock(*door);
        }
    }
    else if (name == "eye")
    {
        Sounds::PlaySound(Sounds::INTRO_EYE_APPEARS);
        if (engine::SceneObject* eye = _eye.Get())
        {
            eye->SetActive(true);
        }
    }
    else if (name == "unlocking")
    {
        Sounds::PlaySound(Sounds::INTRO_DOOR_OPENS);
        if (engine::SceneObject* eye = _eye.Get())
        {
            eye->SetActive(false);
        }
        if (engine::SceneObject* door = _door.Get())
        {
            // The door swings inwards: its leaf narrows to the hinge and the lit room shows.
            door->GetTransform().SetLocalScale({0.25f, 1.0f, 1.0f});
        }
    }
    else if (name == "zoomin" && _zoomInCount == 0)
    {
        Sounds::PlaySound(Sounds::INTRO_ZOOM_INTO_HOUSE);
        AudioHost::Get().SetParameter(_windRattle, SOUND_PARAM_ZOOM_INTRO, 1.0f);
        ++_zoomInCount;
    }
}

engine::Routine IntroScene::Play()
{
    const engine::Handle<IntroScene> self(this);
    BuildInfoView::Hide();
    SocialOverlay::Hide();
    CreateIntroFigure();
    co_await engine::WaitSeconds(LOGO_SECONDS);
    Sounds::PlaySound(Sounds::INTRO_LOGO_DISAPPEARS);
    for (const double start = Now(); Since(start) < LOGO_VANISH_SECONDS;)
    {
        IntroScene* live = self.Get();
        engine::SceneObject* logo = live != nullptr ? live->_logo.Get() : nullptr;
        if (logo == nullptr)
        {
            co_return;
        }
        // In-back: the plate swells a little before it shrinks away.
        const float t =
            static_cast<float>(std::clamp(Since(start) / LOGO_VANISH_SECONDS, 0.0, 1.0));
        const float eased = 2.70158f * t * t * t - 1.70158f * t * t;
        const float scale = std::max(0.0f, 1.0f - eased);
        logo->GetTransform().SetLocalScale({scale, scale, 1.0f});
        co_await engine::NextFrame{};
    }
    if (IntroScene* live = self.Get(); live != nullptr && live->_logo.Get() != nullptr)
    {
        live->_logo.Get()->SetActive(false);
    }
    if (engine::Camera* camera = CameraUtil::MainCamera();
        camera != nullptr && EngineHost::IsInstalled())
    {
        engine::LocalMoveYTo(EngineHost::Get().GetTweens(), camera->Object(), 0.0f, PAN_SECONDS);
    }
    engine::Handle<engine::TrackEntry> animation;
    if (IntroScene* live = self.Get())
    {
        AudioHost::Get().Start(live->_windRattle);
        animation = live->PlayIntroFigure();
    }
    // Without the figure (its pack could not be read) its events come at their moments here.
    const bool timed = animation.Get() == nullptr;
    std::size_t nextEvent = 0;
    const engine::TrackEntryIsDone animationDone{animation};
    for (const double start = Now(); Since(start) < PAN_SECONDS || (!timed && !animationDone());)
    {
        IntroScene* live = self.Get();
        engine::SceneObject* landscape = live != nullptr ? live->_landscape.Get() : nullptr;
        if (landscape == nullptr)
        {
            co_return;
        }
        const double elapsed = Since(start);
        while (timed && nextEvent < std::size(ANIMATION_EVENTS) &&
               ANIMATION_EVENTS[nextEvent].seconds <= elapsed)
        {
            live->AnimationState_Event(ANIMATION_EVENTS[nextEvent++].name);
        }
        PlaceLandscape(*landscape, elapsed);
        co_await engine::NextFrame{};
    }
    if (IntroScene* live = self.Get(); live != nullptr)
    {
        while (timed && nextEvent < std::size(ANIMATION_EVENTS))
        {
            live->AnimationState_Event(ANIMATION_EVENTS[nextEvent++].name);
        }
        if (!live->_isSkipped)
        {
            live->_isSkipped = true;
            CoroutineHandler::Instance().StartRoutine(FinishIntro(self));
        }
    }
}

void IntroScene::CreateIntroFigure()
{
    engine::SceneObject* landscape = _landscape.Get();
    if (landscape == nullptr || _introSpineAnimation.Get() != nullptr)
    {
        return;
    }
    try
    {
        engine::SceneObject& figure =
            Assets::IntroAssetsLoader.CreateGameObject(IntroAssets::SPINE_INTRO, false);
        // The sign over the cabin's door, swinging in the night wind.
        figure.SetParent(landscape, false);
        figure.GetTransform().SetLocalPosition({SIGN_POSITION.x, SIGN_POSITION.y, 0.0f});
        figure.GetTransform().SetLocalScale({SIGN_SCALE, SIGN_SCALE, 1.0f});
        _introSpineAnimation = figure;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The intro plays without its figure: ") + error.what());
    }
}

engine::Handle<engine::TrackEntry> IntroScene::PlayIntroFigure()
{
    engine::SceneObject* figure = _introSpineAnimation.Get();
    auto* graphic =
        figure != nullptr ? figure->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state == nullptr)
    {
        return {};
    }
    const engine::Handle<IntroScene> self(this);
    state->Fired().Subscribe(
        [self](engine::TrackEntry&, const engine::EventData& event)
        {
            if (IntroScene* live = self.Get())
            {
                live->AnimationState_Event(event.name);
            }
        });
    return graphic->SetAnimation(0, INTRO_ANIMATION, false);
}

void IntroScene::OnDestroy()
{
    if (_current.Get() == this)
    {
        _current = nullptr;
    }
    // Gone before its end (the game closing mid-intro): its loops go with it.
    engine::AudioSystem& audio = AudioHost::Get();
    for (const engine::EventInstance sound : {_introSound, _windRattle})
    {
        audio.Stop(sound, engine::StopMode::Immediate);
        audio.Release(sound);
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
                               if (engine::Camera* camera = CameraUtil::MainCamera())
                               {
                                   engine::SceneObject& eye = camera->Object();
                                   if (EngineHost::IsInstalled())
                                   {
                                       EngineHost::Get().GetTweens().Kill(eye);
                                   }
                                   const float z = eye.GetTransform().Position().z;
                                   eye.GetTransform().SetPosition({0.0f, 0.0f, z});
                               }
                               _playing.Stop();
                               CoroutineHandler::Instance().StartRoutine(
                                   FinishIntro(engine::Handle<IntroScene>(this)));
                           });
}

engine::Routine IntroScene::FinishIntro(engine::Handle<IntroScene> intro)
{
    engine::AudioSystem& audio = AudioHost::Get();
    engine::EventInstance wind;
    if (IntroScene* live = intro.Get())
    {
        if (engine::SceneObject* landscape = live->_landscape.Get())
        {
            PlaceLandscape(*landscape, PAN_SECONDS);
        }
        if (engine::SceneObject* figure = live->_introSpineAnimation.Get())
        {
            figure->SetActive(false);
        }
        audio.Stop(live->_introSound, engine::StopMode::AllowFadeOut);
        audio.Release(live->_introSound);
        live->_introSound = {};
        audio.Stop(live->_windRattle, engine::StopMode::AllowFadeOut);
        wind = live->_windRattle;
        live->Object().SetActive(false);
        _current = nullptr;
    }
    if (engine::Camera* camera = CameraUtil::MainCamera();
        camera != nullptr && EngineHost::IsInstalled())
    {
        engine::OrthographicSizeTo(EngineHost::Get().GetTweens(), *camera,
                                   MiscUtil::CameraOrthoSize(), SHADE_FADE_SECONDS);
    }
    // The menu comes out of the dark.
    if (ShadeView* shade = ShadeView::Create())
    {
        engine::SceneObject* parent =
            ViewLocator::Instance() != nullptr ? ViewLocator::Instance()->MainUi.Get() : nullptr;
        if (parent == nullptr && ViewLocator::Instance() != nullptr)
        {
            parent = ViewLocator::Instance()->UiSpaceCanvasObject();
        }
        if (parent != nullptr)
        {
            shade->Object().SetParent(parent, false);
        }
        shade->Object().SetActive(true);
        shade->Object().SetAsLastSibling();
        CoroutineHandler::Instance().StartRoutine(FadeShade(engine::Handle<ShadeView>(shade)));
    }
    co_await engine::WaitSeconds(FADE_TO_MENU_SECONDS);
    audio.Release(wind);
    // The cabin's room sound plays on under the menu.
    const engine::EventInstance cabin = audio.CreateInstance(Sounds::AMB_CABIN);
    audio.Start(cabin);
    if (IntroScene* live = intro.Get())
    {
        live->_windRattle = {};
    }
    MainMenuScene::Show();
    if (IntroScene* live = intro.Get())
    {
        live->_hasEnded = true;
        if (EngineHost::IsInstalled())
        {
            EngineHost::Get().Scenes().Destroy(live->Object());
        }
    }
    // The intro is played once a start: its pack goes, with the figure made from it.
    AssetManager::Instance().Unload(Assets::IntroAssetsLoader.BUNDLE_KEY());
}

} // namespace game
