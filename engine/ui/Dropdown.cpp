/*
 * Keeps a set of options with one selected index and opens a pop-up list on the root canvas to
 * pick from. Show builds a blocker over the whole canvas, then the list with a row per option; a
 * click on a row sets the value and hides the list, a click on the blocker only hides it. The
 * pop-up is parented to the canvas rather than to the dropdown, so the two sides refer to each
 * other through handles.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"

namespace engine
{
namespace
{

// Covers the canvas behind an open list, so that a click anywhere but on the list closes it
// and reaches nothing else.
class DropdownBlocker final : public Component, public IPointerClickHandler
{
public:
    explicit DropdownBlocker(Dropdown& owner) : _owner(owner) {}

    void OnPointerClick(const PointerEventData& /*event*/) override
    {
        if (Dropdown* owner = _owner.Get())
        {
            owner->Hide();
        }
    }

private:
    Handle<Dropdown> _owner;
};

// One option of an open list.
class DropdownItem final : public Component, public IPointerClickHandler
{
public:
    DropdownItem(Dropdown& owner, std::size_t index) : _owner(owner), _index(index) {}

    void OnPointerClick(const PointerEventData& /*event*/) override
    {
        if (Dropdown* owner = _owner.Get())
        {
            // Picking the option already selected raises no change event but still closes the
            // list.
            owner->SetValue(_index);
            owner->Hide();
        }
    }

private:
    Handle<Dropdown> _owner;
    std::size_t _index;
};

} // namespace

void Dropdown::ClearOptions()
{
    _options.clear();
    // Back to 0 so that the index never points past the emptied options; the caption is told, but
    // no value change is raised.
    _value = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
    {
        _options.push_back({text, {}});
    }
    // The first options added to an empty dropdown turn index 0 from no selection into a real one,
    // so the caption can change although the value does not.
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::SetValue(std::size_t value)
{
    const std::size_t before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and index 2 selected, asking for 9 ends at 2
    // again and raises nothing.
    if (_value != before)
    {
        _onValueChanged.Raise(_value);
    }
}

void Dropdown::SetValueWithoutNotify(std::size_t value)
{
    const std::size_t clamped = _options.empty() ? 0 : std::min(value, _options.size() - 1);
    if (clamped == _value)
    {
        return;
    }
    _value = clamped;
    RefreshCaption();
}

// Points into the option storage, so don't keep the pointer across calls that add or clear
// options. Null when there are none.
const DropdownOption* Dropdown::SelectedOption() const
{
    return _options.empty() ? nullptr : &_options[_value];
}

// Colours are read while a list is being built; one already open keeps its old ones.
void Dropdown::SetColors(Color list, Color item, Color selectedItem)
{
    _listColor = list;
    _itemColor = item;
    _selectedItemColor = selectedItem;
}

const Sprite* Dropdown::ItemSprite() const
{
    return _itemSprite.Get();
}

void Dropdown::SetItemSprite(const Sprite* sprite)
{
    _itemSprite = Handle<const Sprite>(sprite);
}

bool Dropdown::IsExpanded() const
{
    // A list whose destruction is under way already counts as closed.
    return _list && !_list->IsBeingDestroyed();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled())
    {
        return;
    }
    SceneObject* canvas = RootCanvasObject();
    const auto* ownRect = Object().GetComponent<RectTransform>();
    if (canvas == nullptr || ownRect == nullptr)
    {
        Log::Warning("Dropdown '" + Object().Name() + "' is not on a canvas; its list cannot open");
        return;
    }
    SceneManager& scenes = Scenes();

    // Created before the list, which therefore comes later on the canvas and lies above the
    // blocker.
    SceneObject& blocker = scenes.CreateObject("Dropdown Blocker", *canvas);
    auto& blockerRect = blocker.AddComponent<RectTransform>();
    blockerRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    blockerRect.SetSizeDelta({0.0f, 0.0f});
    blockerRect.SetAnchoredPosition({0.0f, 0.0f});
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<DropdownBlocker>(*this);

    // The list hangs from the dropdown's bottom edge but lives on the canvas itself, the last
    // thing drawn on it, so nothing covers it.
    const auto corners = ownRect->WorldCorners();
    const Vec3 bottomCentre = (corners[0] + corners[1]) * 0.5f;
    // The corners are in world units but the size is set in canvas units: a world width of 320 at
    // canvas scale 2 gives 160. A zero scale divides by 1 instead.
    const float canvasScale = canvas->GetTransform().LossyScale().x;
    const float width =
        Vec3::Distance(corners[0], corners[1]) / (canvasScale != 0.0f ? canvasScale : 1.0f);
    SceneObject& list = scenes.CreateObject("Dropdown List", *canvas);
    auto& listRect = list.AddComponent<RectTransform>();
    // With the pivot at the top centre, placing the list at the bottom centre of the dropdown
    // makes it extend downward from there.
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSize({width, _itemHeight * static_cast<float>(_options.size())});
    list.GetTransform().SetPosition(bottomCentre);
    list.AddComponent<Image>().SetColor(_listColor);
    list.AddComponent<VerticalLayoutGroup>();
    // Stored before the rows are built, so that a listener called for a new row already sees the
    // dropdown as expanded and can hide it.
    _blocker = blocker;
    _list = list;
    BuildItems(list, width);
    list.GetComponent<VerticalLayoutGroup>()->Arrange();
}

void Dropdown::Hide()
{
    if (SceneObject* list = _list.Get())
    {
        Scenes().Destroy(*list);
    }
    if (SceneObject* blocker = _blocker.Get())
    {
        Scenes().Destroy(*blocker);
    }
    // Cleared at once, so IsExpanded reads false right after this call. Calling Hide with nothing
    // open does nothing.
    _list = nullptr;
    _blocker = nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    if (IsExpanded())
    {
        Hide();
    }
    else
    {
        Show();
    }
}

void Dropdown::OnDisable()
{
    // The pop-up sits under the canvas and would otherwise stay open, blocker included, after the
    // dropdown is disabled.
    Hide();
}

// Walks up to the top without stopping at the first match, so the outermost active canvas wins
// over nested ones; null when there is none.
SceneObject* Dropdown::RootCanvasObject() const
{
    SceneObject* found = nullptr;
    for (SceneObject* object = &Object(); object != nullptr; object = object->Parent())
    {
        const auto* canvas = object->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled())
        {
            found = object;
        }
    }
    return found;
}

void Dropdown::RefreshCaption()
{
    const DropdownOption* option = SelectedOption();
    _captionChanged.Raise(option != nullptr ? option->text : std::string());
}

void Dropdown::BuildItems(SceneObject& list, float width)
{
    const Handle<SceneObject> listHandle(list);
    // Listeners run inside this loop and may close the list, so the handle is checked again before
    // each row.
    for (std::size_t i = 0; i < _options.size() && listHandle; ++i)
    {
        SceneObject& item = Scenes().CreateObject("Item " + std::to_string(i), list);
        item.AddComponent<RectTransform>().SetSize({width, _itemHeight});
        auto& background = item.AddComponent<Image>();
        background.SetColor(i == _value ? _selectedItemColor : _itemColor);
        background.SetSprite(_itemSprite.Get());
        item.AddComponent<DropdownItem>(*this, i);
        if (const Sprite* picture = _options[i].image.Get())
        {
            // A square picture at the item's left end.
            SceneObject& icon = Scenes().CreateObject("Image", item);
            auto& iconRect = icon.AddComponent<RectTransform>();
            iconRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            iconRect.SetPivot({0.0f, 0.5f});
            // The anchors stretch the picture over the row's height and the width equals that
            // height: a row 30 high gets a 30 by 30 picture.
            iconRect.SetSizeDelta({_itemHeight, 0.0f});
            iconRect.SetAnchoredPosition({0.0f, 0.0f});
            icon.AddComponent<Image>().SetSprite(picture);
        }
        // Raised once the row has its background, click handling and picture, so listeners receive
        // it complete and can add to it.
        _itemCreated.Raise(item, i);
    }
}

} // namespace engine
