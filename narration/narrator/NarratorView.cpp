#include "narration/narrator/NarratorView.h"

#include "audio/Sounds.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/sound/VelkinSoundBoard.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Effect.h"
#include "narration/narrator/Velkin.h"
#include "narration/narrator/VelkinCameraUtil.h"
#include "presenters/BeltView.h"
#include "presenters/NarratorStage.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/dungeon/BoardView.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/rigs/FigureRigs.h"

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;

constexpr double COAT_CAMERA_SECONDS = 0.5;
constexpr double COAT_ZOOM_SECONDS = 0.3;
constexpr float ROOM_WIDTH = 8000.0f;
constexpr float ROOM_HEIGHT = 4000.0f;
constexpr engine::Vec2 PHOTO_POSITION{1650.0f, 700.0f};
constexpr engine::Vec2 PHOTO_SIZE{300.0f, 300.0f};
constexpr float BLURRED_SHADE = 152.0f / 255.0f;
const engine::Color ROOM_COLOUR{0.23f, 0.16f, 0.12f, 1.0f};
// A warm tint, as an old photo on the wall.
const engine::Color PHOTO_TINT{0.95f, 0.88f, 0.76f, 1.0f};

// Keeps its object on a bone of the narrator's figure (its parent), so that what hangs there
// moves with his coat and his box.
class FollowBone final : public engine::Component
{
public:
    // With followsTurn the object also turns as the bone does: words written on a part that
    // swings (the box's lid) stay on it rather than level in the air beside it.
    void Follow(engine::SkeletonGraphic& figure, std::string bone, bool followsTurn = false)
    {
        _figure = &figure;
        _bone = std::move(bone);
        _followsTurn = followsTurn;
    }

protected:
    void OnLateUpdate() override
    {
        engine::SkeletonGraphic* figure = _figure.Get();
        engine::Skeleton* skeleton = figure != nullptr ? figure->GetSkeleton() : nullptr;
        if (skeleton == nullptr)
        {
            return;
        }
        const int bone = skeleton->Data().FindBone(_bone);
        if (bone < 0)
        {
            return;
        }
        const engine::BoneMatrix& world = skeleton->WorldOf(bone);
        const float scale = figure->Scale();
        const engine::Vec3 local = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({world.tx * scale, world.ty * scale, local.z});
        if (_followsTurn)
        {
            // The bone's x axis in the figure's space, (a, c), gives its turn.
            constexpr float DEGREES_PER_RADIAN = 57.2957795f;
            const float degrees = std::atan2(world.c, world.a) * DEGREES_PER_RADIAN;
            GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        }
    }

private:
    engine::Handle<engine::SkeletonGraphic> _figure;
    std::string _bone;
    bool _followsTurn = false;
};

engine::Canvas& WorldCanvas(SceneManager& scenes, const char* name, int order, float z)
{
    SceneObject& object = scenes.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(order);
    canvas.GetRectTransform().SetSize({ROOM_WIDTH, ROOM_HEIGHT});
    object.GetTransform().SetPosition({0.0f, 0.0f, z});
    return canvas;
}

engine::Image& Panel(SceneManager& scenes, const char* name, SceneObject& parent, engine::Vec2 size,
                     engine::Vec2 position, engine::Color colour)
{
    SceneObject& object = scenes.CreateObject(name, parent);
    auto& image = object.AddComponent<engine::Image>();
    image.GetRectTransform().SetSizeDelta(size);
    image.GetRectTransform().SetAnchoredPosition(position);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return image;
}

// The blurred twins are tinted 152 of 255, which dims them a little against the sharp ones.
engine::Color Blurred(engine::Color colour)
{
    return {colour.r * BLURRED_SHADE, colour.g * BLURRED_SHADE, colour.b * BLURRED_SHADE, 1.0f};
}

// The room: a wall with a photo on it, each with a softer twin shown while the board is out.
void BuildRoom(SceneManager& scenes, Velkin& velkin)
{
    SceneObject& room =
        WorldCanvas(scenes, "NarratorRoom", NarratorView::ROOM_ORDER, 200.0f).Object();
    velkin.BlurredBackground = &Panel(scenes, "BackgroundBlurred", room, {ROOM_WIDTH, ROOM_HEIGHT},
                                      {}, Blurred(ROOM_COLOUR));
    velkin.Background =
        &Panel(scenes, "Background", room, {ROOM_WIDTH, ROOM_HEIGHT}, {}, ROOM_COLOUR);
    // The photo shows the default portrait until the player picks another one.
    velkin.UnlockablePhotoBlurred =
        &Panel(scenes, "PhotoBlurred", room, PHOTO_SIZE, PHOTO_POSITION, Blurred(PHOTO_TINT));
    velkin.UnlockablePhotoBlurred->SetSprite(
        ChromeTemplates::CoreSprite(CoreUiAssetsLoader::DefaultPortraitArtBlurred));
    velkin.UnlockablePhoto = &Panel(scenes, "Photo", room, PHOTO_SIZE, PHOTO_POSITION, PHOTO_TINT);
    velkin.UnlockablePhoto->SetSprite(
        ChromeTemplates::CoreSprite(CoreUiAssetsLoader::DefaultPortraitArt));
    velkin.BlurredBackground->Object().SetActive(false);
    velkin.UnlockablePhotoBlurred->Object().SetActive(false);
}

SceneObject& OnBone(SceneManager& scenes, const std::string& name, SceneObject& figure,
                    engine::SkeletonGraphic& graphic, const std::string& bone,
                    bool followsTurn = false)
{
    SceneObject& object = scenes.CreateObject(name, figure);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<FollowBone>().Follow(graphic, bone, followsTurn);
    return object;
}

// The narrator as the rules and the screens see him: the stage's moves played by his view, and
// nothing when the view is not there.
class DrawnNarratorStage final : public NarratorStage
{
public:
    void PresentBoard(const std::function<void()>& presented) override
    {
        if (!Run(ShowBoard(presented)))
        {
            presented();
        }
    }

    void HideBoardBox(bool showAnimation) override { Run(HideBox(showAnimation)); }

    engine::Routine HideBox(bool showAnimation) override
    {
        if (Velkin* velkin = Velkin::Instance())
        {
            co_await velkin->StartHideBox(showAnimation);
        }
    }

    void ResetCameraView() override { VelkinCameraUtil::ResetView(); }
    void ResetCameraZoom() override { VelkinCameraUtil::ResetZoom(); }
    // The desktop window is never portrait: the camera stays where the run starts.
    void PullCameraBackForRunStart() override {}

    void OpenCoatOnHeroSelection(const DailyChallenge* customMods,
                                 const std::function<void()>& opened) override
    {
        if (!Run(OpenCoat(customMods, opened)))
        {
            // No narrator to open his coat: the selection opens on its own.
            OpenHeroSelection(customMods);
            opened();
        }
    }

    void CloseCoat() override
    {
        if (Velkin* velkin = Velkin::Instance())
        {
            velkin->CloseCoat();
        }
    }

    SceneObject* SleeveAnchor(std::size_t sleeve) const override
    {
        const Velkin* velkin = Velkin::Instance();
        return velkin != nullptr && sleeve < Velkin::SLEEVE_COUNT
                   ? velkin->HeroCoatSleeves[sleeve].Get()
                   : nullptr;
    }

    std::optional<engine::Vec2> SleeveScreenPosition(std::size_t sleeve) const override
    {
        const SceneObject* anchor = SleeveAnchor(sleeve);
        const engine::Camera* camera = VelkinCameraUtil::MainCamera();
        if (anchor == nullptr || camera == nullptr)
        {
            return std::nullopt;
        }
        const engine::Vec3 point = camera->WorldToScreenPoint(anchor->GetTransform().Position());
        return engine::Vec2{point.x, point.y};
    }

private:
    // Runs the routine on the scene's directory (it stops with the scene); false when there is
    // no narrator to play it.
    static bool Run(engine::Routine routine)
    {
        Velkin* velkin = Velkin::Instance();
        if (velkin == nullptr)
        {
            return false;
        }
        engine::Component* host = ViewLocator::Instance();
        if (host == nullptr || !host->IsActiveAndEnabled())
        {
            host = velkin;
        }
        host->StartRoutine(std::move(routine));
        return true;
    }

    static engine::Routine ShowBoard(std::function<void()> presented)
    {
        const ViewLocator* directory = ViewLocator::Instance();
        if (BeltView* belt = directory != nullptr ? directory->GetBeltView() : nullptr)
        {
            belt->Object().SetActive(false);
        }
        if (BoardView* board = directory != nullptr ? directory->GetBoardView() : nullptr)
        {
            board->Object().SetActive(true);
        }
        if (Velkin* velkin = Velkin::Instance())
        {
            co_await velkin->StartShowBox();
        }
        presented();
    }

    static engine::Routine OpenCoat(const DailyChallenge* customMods, std::function<void()> opened)
    {
        Sounds::PlaySound(Sounds::HERO_SELECT_ENTER);
        const ViewLocator* directory = ViewLocator::Instance();
        if (BoardView* board = directory != nullptr ? directory->GetBoardView() : nullptr)
        {
            board->Object().SetActive(false);
        }
        if (Velkin* velkin = Velkin::Instance())
        {
            co_await velkin->StartOpenCoatToShowHeroes();
        }
        // The cards hang on the sleeves before the camera moves.
        OpenHeroSelection(customMods);
        if (engine::Camera* camera = VelkinCameraUtil::MainCamera(); camera != nullptr)
        {
            engine::Tweens& tweens = camera->Object().Manager().GetEngine().GetTweens();
            engine::Vec3 target = MiscUtil::IsLandscape() ? NarratorView::COAT_VIEW_LANDSCAPE
                                                          : NarratorView::COAT_VIEW_PORTRAIT;
            target.z = camera->Object().GetTransform().Position().z;
            co_await engine::MoveTo(tweens, camera->Object(), target, COAT_CAMERA_SECONDS)
                .GetHandle();
            if (engine::Camera* still = VelkinCameraUtil::MainCamera())
            {
                engine::OrthographicSizeTo(tweens, *still, NarratorView::COAT_ZOOM,
                                           COAT_ZOOM_SECONDS);
            }
        }
        Effect::NotifyVisitHeroSelection();
        opened();
    }
};

} // namespace

Velkin& NarratorView::Build(ViewLocator& directory)
{
    SceneManager& scenes = directory.Object().Manager();
    SceneObject& layer = WorldCanvas(scenes, "NarratorLayer", FIGURE_ORDER, 100.0f).Object();
    SceneObject& figure = scenes.CreateObject("Velkin", layer);
    figure.GetTransform().SetLocalPosition(POSITION);
    engine::SkeletonGraphic& graphic = FigureRigs::AttachFigure(figure, FigureRigs::NARRATOR);
    graphic.SetScale(FIGURE_SCALE);
    graphic.SetRaycastTarget(false);

    std::array<engine::Handle<SceneObject>, Velkin::SLEEVE_COUNT> sleeves;
    for (std::size_t i = 0; i < Velkin::SLEEVE_COUNT; ++i)
    {
        sleeves[i] = &OnBone(scenes, "sleeve-" + std::to_string(i), figure, graphic,
                             "sleeve" + std::to_string(i));
    }
    SceneObject& holder = OnBone(scenes, "ShowSomethingContainer", figure, graphic, "prop");
    SceneObject& label = OnBone(scenes, "LidLabel", figure, graphic, "lidLabel", true);
    auto& labelCanvas = label.AddComponent<engine::Canvas>();
    labelCanvas.SetRenderMode(engine::RenderMode::WorldSpace);
    SceneObject& nameObject = scenes.CreateObject("DungeonNameLabel", label);
    auto& name = nameObject.AddComponent<engine::TextLabel>();
    // The dungeon's name is written along the lid on one line, set smaller when it is long:
    // wrapped, its second line hung below the lid.
    name.GetRectTransform().SetSizeDelta(
        {LID_TEXT_WIDTH * FIGURE_SCALE, LID_TEXT_HEIGHT * FIGURE_SCALE});
    name.SetFontSize(15.0f * FIGURE_SCALE);
    name.SetWrapping(false);
    name.SetShrinkFloor(LID_TEXT_FLOOR * FIGURE_SCALE);
    name.SetColor(ArtPalette::Shade(ArtPalette::BONE, 0.25f));
    name.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    name.SetRaycastTarget(false);

    Velkin& velkin = figure.AddComponent<Velkin>();
    velkin.HeroCoatSleeves = sleeves;
    velkin.ShowSomethingContainer = &holder;
    velkin.LidLabel = &label;
    velkin.Lid = &graphic;
    velkin.DungeonNameLabel = &name;
    label.SetActive(false);
    BuildRoom(scenes, velkin);
    directory.Velkin.Set(&velkin);
    directory.Background = velkin.Background;
    directory.BlurredBackground = velkin.BlurredBackground;
    directory.UnlockablePhoto = velkin.UnlockablePhoto;
    directory.UnlockablePhotoBlurred = velkin.UnlockablePhotoBlurred;
    velkin.MakeIdle();
    NarratorStage::Slot::Install(std::make_unique<DrawnNarratorStage>());
    return velkin;
}

void NarratorView::Install()
{
    VelkinSoundBoard::Install();
    // The hero selection opens on the open coat and hangs its cards on the sleeves.
    NarratorStage::SetHeroSelectionOpener([](const DailyChallenge* customMods)
                                          { SelectHeroScene::Open(customMods); });
    SelectHeroScene::SetSleeveAnchors([](std::size_t sleeve)
                                      { return NarratorStage::Get().SleeveAnchor(sleeve); });
}

} // namespace game
