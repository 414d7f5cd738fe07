#include "ui/common/KeywordHelperLook.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "text/Colors.h"
#include "text/L10NFontSwapper.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperRow.h"

#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr engine::Color BACKGROUND = {0.11f, 0.07f, 0.05f, 0.94f};
constexpr engine::Color TITLE_COLOR = Colors::Perks::Gold;
constexpr engine::Color DESCRIPTION_COLOR = {0.93f, 0.9f, 0.84f, 1.0f};
// Title lines take a little more than their em.
constexpr float TITLE_HEIGHT = KeywordHelperLook::TITLE_SIZE * 1.25f;

// A label hung from the top of its row, as wide as the row.
engine::RichTextLabel& AddLabel(engine::SceneManager& scenes, engine::SceneObject& row,
                                const char* name, std::string_view font, float size,
                                engine::Color color, float top, float height)
{
    engine::SceneObject& object = scenes.CreateObject(name, row);
    auto& label = object.AddComponent<engine::RichTextLabel>();
    label.SetFont(font);
    label.SetFontSize(size);
    label.SetColor(color);
    // The panel only shows; the pointer passes through to what is below.
    label.SetRaycastTarget(false);
    engine::RectTransform& rect = label.GetRectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    object.AddComponent<L10NFontSwapper>();
    return label;
}

KeywordHelperRow& AddRow(engine::SceneManager& scenes, engine::SceneObject& panel, int index)
{
    engine::SceneObject& object = scenes.CreateObject("Row " + std::to_string(index), panel);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSize({KeywordHelperLook::WIDTH - 2.0f * KeywordHelperLook::PADDING, TITLE_HEIGHT});
    auto& title = AddLabel(scenes, object, "Title", L10NFontSwapper::title,
                           KeywordHelperLook::TITLE_SIZE, TITLE_COLOR, 0.0f, TITLE_HEIGHT);
    // A long keyword sets itself smaller rather than run past the panel's edge.
    title.SetShrinkFloor(KeywordHelperLook::TITLE_SIZE * 0.6f);
    auto& description = AddLabel(scenes, object, "Description", L10NFontSwapper::regularTM,
                                 KeywordHelperLook::DESCRIPTION_SIZE, DESCRIPTION_COLOR,
                                 TITLE_HEIGHT + KeywordHelperLook::TITLE_GAP, 0.0f);
    auto& row = object.AddComponent<KeywordHelperRow>();
    row.SetLabels(title, description);
    object.SetActive(false);
    return row;
}

} // namespace

KeywordHelper& KeywordHelperLook::Build(engine::SceneManager& scenes)
{
    engine::SceneObject& object = scenes.CreateObject("KeywordHelper");
    // Built switched off, so that nothing of it shows or starts before it is first opened.
    object.SetActive(false);

    auto& background = object.AddComponent<engine::Image>();
    background.SetColor(BACKGROUND);
    background.SetRaycastTarget(false);
    engine::RectTransform& rect = background.GetRectTransform();
    // Hung on the right edge, half way up: at anchored x 0 it sits against the edge and at the
    // hidden x it is wholly off the screen.
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSize({WIDTH, 2.0f * PADDING});
    rect.SetAnchoredPosition({KeywordHelper::HIDDEN_X, 0.0f});

    auto& layout = object.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({PADDING, PADDING, PADDING, PADDING});
    layout.SetSpacing(ROW_SPACING);
    layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);

    std::vector<KeywordHelperRow*> rows;
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        rows.push_back(&AddRow(scenes, object, i));
    }
    auto& panel = object.AddComponent<KeywordHelper>();
    panel.SetRows(rows);
    return panel;
}

} // namespace game
