#include "tests/support/TextFit.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLayout.h"
#include "text/FontResources.h"
#include "text/Languages.h"
#include "text/Localizer.h"

#include <string>

namespace game::testing
{

bool UseLanguageTextsAndFonts(engine::Engine& engine, const std::string& id)
{
    const Languages::Language* language = Languages::LanguageById(id);
    if (language == nullptr)
    {
        return false;
    }
    Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
    FontResources::Install(engine.GetFonts(), id);
    return true;
}

std::vector<std::string> OverflowingLabels(const std::vector<engine::TextGraphic*>& labels)
{
    std::vector<std::string> overflowing;
    for (engine::TextGraphic* label : labels)
    {
        if (label == nullptr || label->Text().empty() || !label->Object().IsActiveInHierarchy())
        {
            continue;
        }
        const engine::Vec2 box = label->GetRectTransform().SizeDelta();
        const engine::Vec2 used = label->Layout().Size();
        // Half a pixel of rounding either way.
        if (used.x > box.x + 0.5f || used.y > box.y + 0.5f)
        {
            const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
            overflowing.push_back(label->Object().Name() + " (" + whole(used.x) + " x " +
                                  whole(used.y) + " in " + whole(box.x) + " x " + whole(box.y) +
                                  "): " + label->Text());
        }
    }
    return overflowing;
}

std::vector<std::string> OverflowingSetLabels(engine::SceneObject& root)
{
    std::vector<std::string> overflowing;
    for (engine::TextGraphic* label : LabelsUnder(root))
    {
        if (label->Text().empty() || !label->Object().IsActiveInHierarchy())
        {
            continue;
        }
        const auto box = label->GetRectTransform().GetRect();
        const engine::Vec2 used = label->Layout().Size();
        const float hanging = label->FontSize() * 0.6f;
        if (used.x > box.width + hanging || used.y > box.height + 0.5f)
        {
            const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
            overflowing.push_back(label->Object().Name() + " (" + whole(used.x) + " x " +
                                  whole(used.y) + " in " + whole(box.width) + " x " +
                                  whole(box.height) + "): " + label->Text());
        }
    }
    return overflowing;
}

std::vector<engine::TextGraphic*> LabelsUnder(engine::SceneObject& root)
{
    std::vector<engine::TextGraphic*> labels;
    if (auto* label = root.GetComponent<engine::TextGraphic>())
    {
        labels.push_back(label);
    }
    for (engine::SceneObject* child : root.Children())
    {
        const std::vector<engine::TextGraphic*> below = LabelsUnder(*child);
        labels.insert(labels.end(), below.begin(), below.end());
    }
    return labels;
}

} // namespace game::testing
