/*
 * Runs three independent pieces of interface behaviour: an endless scale pulse, a title spread
 * over stacked lines, and a tile that follows the pointer. The pulse records the object's scale
 * once at start, and both its target size and its final restore are worked out from that record.
 * The title's template builds hidden labels from two parallel tables, and a later sync shows as
 * many as there are words. The drag notes the tile's place and parent when it begins, moves it
 * through the main camera, and uses those notes when it ends.
 */
#include "ui/hud/SmallWidgets.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/views/TileView.h"

namespace game
{
namespace
{

constexpr float LINE_WIDTH = 900.0f;
// Both tables are indexed by line number, so their entries must stay paired. The middle line is
// twice as tall and twice as large as its neighbours.
constexpr float LINE_HEIGHTS[ThreeLineText::LINE_COUNT] = {70.0f, 140.0f, 70.0f};
constexpr float LINE_SIZES[ThreeLineText::LINE_COUNT] = {48.0f, 96.0f, 48.0f};

} // namespace

void SelectedItemPulse::OnStart()
{
    // Must be read before the pulse starts: every later target and the restore in OnDestroy are
    // based on this value.
    _initialScale = GetTransform().LocalScale();
    _isStarted = true;
    StartPulse();
}

void SelectedItemPulse::StartPulse()
{
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    // The target is a multiple of the recorded scale, not of the current one, so restarting in
    // mid-beat does not compound the growth: an initial 1.0 at intensity 1.2 aims for 1.2 each
    // time. One way takes 0.3 seconds, a full beat 0.6.
    _tweener = engine::ScaleTo(tweens, Object(), _initialScale * PulseIntensity, HALF_BEAT_SECONDS)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .GetHandle();
}

void SelectedItemPulse::DebugIntensity()
{
    // The old loop has to end first, or two endless tweens would fight over the same scale.
    _tweener.Kill();
    StartPulse();
}

void SelectedItemPulse::OnDestroy()
{
    _tweener.Kill();
    // Before OnStart has run, _initialScale still holds its default of 1, and writing that back
    // would overwrite the object's real scale. An object that is itself going away needs no
    // restore.
    if (_isStarted && !Object().IsBeingDestroyed())
    {
        GetTransform().SetLocalScale(_initialScale);
    }
}

engine::SceneObject& ThreeLineText::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::ThreeLineText);
    float height = 0.0f;
    for (const float line : LINE_HEIGHTS)
    {
        height += line;
    }
    root.AddComponent<engine::RectTransform>().SetSize({LINE_WIDTH, height});
    auto& view = root.AddComponent<ThreeLineText>();
    // Tracks the upper edge of the next line, measured from the root's centre. With heights 70,
    // 140 and 70 the total is 280, so it starts at 140 and the line centres land at 105, 0 and
    // -105.
    float top = height / 2.0f;
    for (std::size_t i = 0; i < LINE_COUNT; ++i)
    {
        engine::SceneObject& line = scenes.CreateObject("line-" + std::to_string(i), root);
        auto& label = line.AddComponent<engine::TextLabel>();
        label.GetRectTransform().SetSizeDelta({LINE_WIDTH, LINE_HEIGHTS[i]});
        label.GetRectTransform().SetAnchoredPosition({0.0f, top - LINE_HEIGHTS[i] / 2.0f});
        label.SetFontSize(LINE_SIZES[i]);
        // A long word is set smaller rather than run past the line.
        label.SetShrinkFloor(LINE_SIZES[i] / 2.0f);
        label.SetColor(i == 1 ? ArtPalette::BRASS : ArtPalette::BONE);
        label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
        label.SetRaycastTarget(false);
        // Lines start hidden; Sync turns on those that receive a word.
        line.SetActive(false);
        view.LocationTexts.emplace_back(label);
        top -= LINE_HEIGHTS[i];
    }
    return root;
}

ThreeLineText* ThreeLineText::Create(const std::string& text)
{
    auto* view = ChromeTemplates::Take<ThreeLineText>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::ThreeLineText, "title text");
    if (view != nullptr)
    {
        view->Text = text;
        // A reused view may still show its former title, so the labels are refilled at once.
        view->Sync();
    }
    return view;
}

void ThreeLineText::Sync()
{
    // Hiding every line first keeps a shorter title from leaving words of a longer one on show.
    for (const auto& line : LocationTexts)
    {
        if (engine::TextGraphic* text = line.Get())
        {
            text->Object().SetActive(false);
        }
    }
    // Also guards the subtraction below, which would wrap around for an empty list.
    if (LocationTexts.empty())
    {
        return;
    }
    // Split at every space, so two spaces in a row give an empty word.
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t space = Text.find(' ', start);
        // The last word has no space after it and runs to the end of the text. An empty text gives
        // one empty word, so the first line is then shown blank.
        words.push_back(
            Text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
        {
            break;
        }
        start = space + 1;
    }
    const std::size_t last = std::min<std::size_t>(LINE_COUNT, LocationTexts.size()) - 1;
    std::string overflow;
    // Words past the last line are gathered there: "the old iron gate" gives THE, OLD and IRON
    // GATE. The third word seeds the overflow, and each further one is appended and the whole line
    // set again.
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const std::string word = TextCase::ToUpper(words[i]);
        if (i < LocationTexts.size())
        {
            if (engine::TextGraphic* line = LocationTexts[i].Get())
            {
                line->SetText(word);
                line->Object().SetActive(true);
            }
            if (i == last)
            {
                overflow = word;
            }
            continue;
        }
        overflow += " " + word;
        if (engine::TextGraphic* line = LocationTexts[last].Get())
        {
            line->SetText(overflow);
        }
    }
}

void TileDragBehavior::OnBeginDrag(const engine::PointerEventData& /*event*/)
{
    _isDragging = true;
    // Position and parent are noted before the tile is moved under another parent, since OnEndDrag
    // needs the original ones.
    _startPosition = GetTransform().Position();
    _startParent = Object().Parent();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* above = directory->AboveDungeon.Get())
        {
            Object().SetParent(above, true);
        }
    }
    if (auto* view = Object().GetComponent<TileView>())
    {
        view->SetRaycastEnabled(false);
        // Raised once the start has been noted and the tile lifted, so listeners see it already
        // under its temporary parent, where there is one.
        DragStarted.Raise(*view);
    }
}

void TileDragBehavior::OnDrag(const engine::PointerEventData& event)
{
    const ViewLocator* directory = ViewLocator::Instance();
    const engine::Camera* camera = directory != nullptr ? directory->MainCamera.Get() : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    const float z = GetTransform().Position().z;
    // The depth passed is the camera's z negated: a camera at z -10 gives 10, the distance to the
    // plane z = 0. The tile's own z is put back afterwards, so dragging moves it in x and y alone.
    engine::Vec3 world = camera->ScreenToWorldPoint(
        {event.position.x, event.position.y, -camera->Object().GetTransform().Position().z});
    world.z = z;
    GetTransform().SetPosition(world);
}

void TileDragBehavior::OnEndDrag(const engine::PointerEventData& /*event*/)
{
    _isDragging = false;
    // With snapping off, the tile stays where it was let go, under the parent it was given for the
    // drag.
    if (!ShouldSnapBack)
    {
        return;
    }
    // The parent goes back first and the position second, so the recorded place has the last word
    // whatever the change of parent does to the transform.
    Object().SetParent(_startParent.Get(), true);
    GetTransform().SetPosition(_startPosition);
}

} // namespace game
