#include "ui/common/KeywordHelperRow.h"

#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "text/KeywordUtil.h"

#include <cmath>

namespace game
{

void KeywordHelperRow::SetLabels(engine::RichTextLabel& title, engine::RichTextLabel& description)
{
    _title = title;
    _description = description;
}

void KeywordHelperRow::Set(const KeywordInfo& info)
{
    if (engine::RichTextLabel* title = Title())
    {
        title->SetText(info.title);
    }
    if (engine::RichTextLabel* description = Description())
    {
        description->SetText(info.description);
    }
    Fit();
}

float KeywordHelperRow::Height() const
{
    const auto* rect = Object().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->GetRect().height : 0.0f;
}

bool KeywordHelperRow::Refit()
{
    engine::RichTextLabel* description = Description();
    if (description == nullptr)
    {
        return false;
    }
    const float fitted = description->GetRectTransform().GetRect().height;
    if (std::fabs(description->Layout().Size().y - fitted) < 0.01f)
    {
        return false;
    }
    Fit();
    return true;
}

void KeywordHelperRow::Fit()
{
    auto* rect = Object().GetComponent<engine::RectTransform>();
    engine::RichTextLabel* description = Description();
    if (rect == nullptr || description == nullptr)
    {
        return;
    }
    // The explanation hangs from the top of the row, below the title, as wide as the row; its
    // height is what its lines take at that width.
    engine::RectTransform& text = description->GetRectTransform();
    const float top = -text.AnchoredPosition().y;
    text.SetSizeDelta({text.SizeDelta().x, 0.0f});
    const float lines = description->Layout().Size().y;
    text.SetSizeDelta({text.SizeDelta().x, lines});
    rect->SetSize({rect->GetRect().width, top + lines});
}

} // namespace game
