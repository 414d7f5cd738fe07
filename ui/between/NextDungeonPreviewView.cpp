#include "ui/between/NextDungeonPreviewView.h"

#include "core/GlobalProvider.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "text/StaticTextBinder.h"
#include "text/strings/Shop.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

using between::Part;

engine::TextLabel& Label(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                         Vec2 position, float fontSize)
{
    auto& label =
        Part(scenes, parent, std::move(name), size, position).AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(ArtPalette::BONE);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

SceneObject& NextDungeonPreviewView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::NextDungeonPreview);
    root.AddComponent<engine::RectTransform>().SetSize({1000.0f, 340.0f});
    // A dark plate under the texts and the monsters, whatever stands behind.
    auto& plate = root.AddComponent<engine::Image>();
    plate.SetColor(ArtPalette::INK.WithAlpha(0.92f));
    plate.SetRaycastTarget(false);
    auto& view = root.AddComponent<NextDungeonPreviewView>();
    view.ComingUpLabel = Label(scenes, root, "coming-up", {900.0f, 50.0f}, {0.0f, 135.0f}, 36.0f);
    view.DungeonName = Label(scenes, root, "name", {900.0f, 70.0f}, {0.0f, 85.0f}, 48.0f);
    view.Grid = Part(scenes, root, "grid", {1000.0f, 180.0f}, {0.0f, -50.0f});
    return root;
}

NextDungeonPreviewView* NextDungeonPreviewView::Current()
{
    NextDungeonPreviewView* view = _current.Get();
    return view != nullptr && view->_isOpen ? view : nullptr;
}

NextDungeonPreviewView* NextDungeonPreviewView::Create()
{
    auto* view = ChromeTemplates::Take<NextDungeonPreviewView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::NextDungeonPreview, "coming up next");
    if (view != nullptr)
    {
        view->Object().SetActive(true);
        StaticTextBinder::Bind(*view);
    }
    return view;
}

std::vector<StaticTextField> NextDungeonPreviewView::StaticTextFields()
{
    return {{StaticText("Shop", "COMING_UP_NEXT"), ComingUpLabel.Get()}};
}

void NextDungeonPreviewView::BuildGrid()
{
    GameState* meta = CurrentRun::Meta();
    SubDungeon* next = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    if (next == nullptr)
    {
        return;
    }
    if (auto* name = DungeonName.Get())
    {
        name->SetText(next->Name);
    }
    // A copy of the deck, adjusted by the run-wide effects as the real deck will be.
    Deck<Tile> copy;
    for (const auto& card : next->Deck.CardsReadOnly())
    {
        if (auto cloned = MiscUtil::Clone(card))
        {
            cloned->Provider = &GlobalProvider::Provider();
            copy.AddCard(cloned);
        }
    }
    for (const auto& effect : meta->GlobalEffectsReadOnly())
    {
        if (effect != nullptr)
        {
            effect->OnDungeonDeckCreated(copy);
        }
    }
    std::vector<std::pair<std::shared_ptr<Tile>, int>> kinds;
    for (const auto& card : copy.CardsReadOnly())
    {
        auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [&card](const auto& kind) { return kind.first->Id == card->Id; });
        if (found == kinds.end())
        {
            kinds.emplace_back(card, 1);
        }
        else
        {
            ++found->second;
        }
    }
    engine::SceneManager& scenes = Scenes();
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const auto& [monster, count] = kinds[i];
        _monsters.push_back(monster);
        TileView* view = TileViews::Bind(*monster);
        if (view == nullptr)
        {
            continue;
        }
        SceneObject& object = view->Object();
        object.SetParent(Grid.Get(), false);
        const float x = (static_cast<float>(i) - (static_cast<float>(kinds.size()) - 1.0f) / 2.0f) *
                        MONSTER_SPACING;
        object.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        object.GetTransform().SetLocalScale({MONSTER_SCALE, MONSTER_SCALE, 1.0f});
        // A tap on a monster opens its notes.
        if (object.GetComponent<ShowMonsterInfoOnTap>() == nullptr)
        {
            object.AddComponent<ShowMonsterInfoOnTap>();
        }
        if (Grid.Get() != nullptr)
        {
            SceneObject& badge = scenes.CreateObject("quantity", *Grid.Get());
            auto& rect = badge.AddComponent<engine::RectTransform>();
            rect.SetSize({90.0f, 44.0f});
            rect.SetAnchoredPosition({x + 40.0f, -70.0f});
            auto& plate = badge.AddComponent<engine::Image>();
            plate.SetColor(ArtPalette::INK.WithAlpha(0.85f));
            plate.SetRaycastTarget(false);
            SceneObject& text = scenes.CreateObject("value", badge);
            text.AddComponent<engine::RectTransform>().SetSize({90.0f, 44.0f});
            auto& value = text.AddComponent<engine::TextLabel>();
            value.SetFontSize(32.0f);
            value.SetShrinkFloor(20.0f);
            value.SetColor(ArtPalette::BONE);
            value.SetAlignment(engine::HorizontalAlignment::Center,
                               engine::VerticalAlignment::Middle);
            value.SetRaycastTarget(false);
            value.SetText("x" + std::to_string(count));
            _badges.emplace_back(badge);
        }
    }
}

std::vector<std::string> NextDungeonPreviewView::Badges() const
{
    std::vector<std::string> badges;
    for (const auto& badge : _badges)
    {
        if (const SceneObject* object = badge.Get())
        {
            if (auto* value = object->GetComponentInChildren<engine::TextLabel>(true))
            {
                badges.push_back(value->Text());
            }
        }
    }
    return badges;
}

NextDungeonPreviewView& NextDungeonPreviewView::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _current = this;
    _shown.emplace_back(this);
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->NextDungeonPreview.Set(this);
    }
    SceneObject& object = Object();
    between::PlaceOnCanvas(object, 300.0f);
    StaticTextBinder::Bind(*this);
    BuildGrid();
    // The panel grows in once its grid is built.
    const float scale = between::SettledScale();
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens& tweens = object.Manager().GetEngine().GetTweens();
    tweens.Kill(object);
    engine::ScaleTo(tweens, object, engine::Vec3{scale, scale, 1.0f}, SCALE_IN_SECONDS)
        .SetEase(engine::Ease::OutBack);
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    return *this;
}

NextDungeonPreviewView& NextDungeonPreviewView::ShowInside(SceneObject& parent)
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    _shown.emplace_back(this);
    SceneObject& object = Object();
    object.SetParent(&parent, false);
    object.GetTransform().SetLocalPosition({});
    object.SetActive(true);
    StaticTextBinder::Bind(*this);
    BuildGrid();
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens& tweens = object.Manager().GetEngine().GetTweens();
    tweens.Kill(object);
    engine::ScaleTo(tweens, object, engine::Vec3::One(), SCALE_IN_SECONDS)
        .SetEase(engine::Ease::OutBack);
    return *this;
}

std::vector<SceneObject*> NextDungeonPreviewView::MonsterObjects() const
{
    std::vector<SceneObject*> objects;
    for (const auto& monster : _monsters)
    {
        View* view = monster != nullptr ? monster->GetView() : nullptr;
        objects.push_back(view != nullptr ? &view->Object() : nullptr);
    }
    return objects;
}

void NextDungeonPreviewView::Release()
{
    for (const auto& monster : _monsters)
    {
        TileViews::Release(*monster);
    }
    _monsters.clear();
    for (auto& badge : _badges)
    {
        if (SceneObject* object = badge.Get())
        {
            object->SetActive(false);
            object->SetParent(nullptr, false);
        }
    }
    _badges.clear();
}

void NextDungeonPreviewView::Close()
{
    Release();
    _isOpen = false;
    std::erase_if(_shown, [this](const engine::Handle<NextDungeonPreviewView>& shown)
                  { return shown.Get() == nullptr || shown.Get() == this; });
    Object().SetActive(false);
}

void NextDungeonPreviewView::ReleaseEveryShown()
{
    // A copy: a released panel may be taken out of the list.
    const std::vector<engine::Handle<NextDungeonPreviewView>> shown = _shown;
    for (const auto& handle : shown)
    {
        NextDungeonPreviewView* view = handle.Get();
        if (view != nullptr && view->_isOpen && view->Object().IsActiveInHierarchy())
        {
            view->Release();
        }
    }
}

void NextDungeonPreviewView::OnKeyPress(engine::KeyCode keyCode)
{
    if (keyCode != engine::KeyCode::D)
    {
        return;
    }
    if (UpgradeBottomBarView* bar = UpgradeBottomBarView::Current())
    {
        bar->PressDeck();
    }
}

void NextDungeonPreviewView::OnGainFocus()
{
    const float scale = between::SettledScale();
    Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void NextDungeonPreviewView::OnLoseFocus()
{
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

} // namespace game
