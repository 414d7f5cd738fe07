#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

class SceneObject;
class Sprite;

struct DropdownOption
{
    std::string text;
    // Shown on the option's item when set; the handle reads as none once the sprite is gone.
    Handle<const Sprite> image;
};

// A choice of one option from a list. A click opens the list under the dropdown, over the rest
// of its canvas: one item per option, the chosen one in the selected colour. A click on an item
// chooses it; a click anywhere else closes the list. The value is the chosen option's index.
// Text is shown by labels the game adds: CaptionChanged gives the chosen option's text whenever
// it changes (value or options), and ItemCreated hands each new item's object to decorate.
class Dropdown final : public Selectable, public IPointerClickHandler
{
public:
    const std::vector<DropdownOption>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& options);

    // The chosen option's index; 0 with no options.
    std::size_t Value() const { return _value; }
    // Clamped to the options; listeners hear it when it changes.
    void SetValue(std::size_t value);
    void SetValueWithoutNotify(std::size_t value);
    // None with no options.
    const DropdownOption* SelectedOption() const;
    Event<std::size_t>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& CaptionChanged() { return _captionChanged; }
    Event<SceneObject&, std::size_t>& ItemCreated() { return _itemCreated; }

    // The look of the list, in the canvas's units.
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }
    void SetColors(Color list, Color item, Color selectedItem);
    const Sprite* ItemSprite() const;
    void SetItemSprite(const Sprite* sprite);

    bool IsExpanded() const;
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    // The canvas the list is drawn on: the outermost one above the dropdown.
    SceneObject* RootCanvasObject() const;
    void RefreshCaption();
    void BuildItems(SceneObject& list, float width);

    std::vector<DropdownOption> _options;
    std::size_t _value = 0;
    float _itemHeight = 60.0f;
    Color _listColor{0.12f, 0.12f, 0.16f, 1.0f};
    Color _itemColor{0.22f, 0.22f, 0.28f, 1.0f};
    Color _selectedItemColor{0.36f, 0.36f, 0.46f, 1.0f};
    Handle<const Sprite> _itemSprite;
    Handle<SceneObject> _list;
    Handle<SceneObject> _blocker;
    Event<std::size_t> _onValueChanged;
    Event<const std::string&> _captionChanged;
    Event<SceneObject&, std::size_t> _itemCreated;
};

} // namespace engine
