#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/RichTextLabel.h"

namespace game
{

struct KeywordInfo;

// One row of the keyword panel: a keyword's title over its explanation. The row grows to the
// height its explanation takes at the row's width, so long explanations push the rows below
// down instead of running into them. The panel's template makes the row and its two labels.
class KeywordHelperRow final : public engine::Component
{
public:
    engine::RichTextLabel* Title() const { return _title.Get(); }
    engine::RichTextLabel* Description() const { return _description.Get(); }
    void SetLabels(engine::RichTextLabel& title, engine::RichTextLabel& description);

    // Shows the pair and fits the row's height to it.
    void Set(const KeywordInfo& info);
    float Height() const;
    // Fits the height again when the explanation's lines changed since (its font was swapped
    // for the language's once it started, say); true when the height changed.
    bool Refit();

private:
    void Fit();

    engine::Handle<engine::RichTextLabel> _title;
    engine::Handle<engine::RichTextLabel> _description;
};

} // namespace game
