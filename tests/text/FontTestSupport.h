#pragma once

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/L10NFontSwapper.h"

#include <memory>
#include <string>
#include <string_view>

namespace game::texttest
{

// Makes a profile with the language active while it lives, with the font maps forgotten on
// both ends so that they are built for it.
class ActiveLanguage
{
public:
    explicit ActiveLanguage(std::string_view languageId) : _previous(Storage::Instance().ActiveSave)
    {
        auto save = std::make_shared<SaveData>();
        save->Language = std::string(languageId);
        Storage::Instance().ActiveSave = std::move(save);
        L10NFontSwapper::Reset();
    }
    ~ActiveLanguage()
    {
        Storage::Instance().ActiveSave = _previous;
        L10NFontSwapper::Reset();
    }
    ActiveLanguage(const ActiveLanguage&) = delete;
    ActiveLanguage& operator=(const ActiveLanguage&) = delete;

private:
    std::shared_ptr<SaveData> _previous;
};

enum class LabelKind
{
    Plain,
    Rich,
};

// A label of the kind in the given font and size with a font swapper beside it, swapped at
// once; returns the font and size it ended with.
struct SwapResult
{
    std::string font;
    float size = 0.0f;
};

inline SwapResult SwapOnce(engine::Engine& engine, LabelKind kind, std::string_view font,
                           float size)
{
    auto& object = engine.Scenes().CreateObject("Label");
    engine::TextGraphic* label = nullptr;
    if (kind == LabelKind::Plain)
    {
        label = &object.AddComponent<engine::TextLabel>();
    }
    else
    {
        label = &object.AddComponent<engine::RichTextLabel>();
    }
    label->SetFont(font);
    label->SetFontSize(size);
    object.AddComponent<L10NFontSwapper>().Sync();
    SwapResult result{label->FontName(), label->FontSize()};
    engine.Scenes().DestroyImmediate(object);
    return result;
}

} // namespace game::texttest
