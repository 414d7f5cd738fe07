#pragma once

#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Pointer.h"
#include "tests/support/EngineFixture.h"
#include "text/KeywordUtil.h"
#include "text/StringResource.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperRow.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace game::uicommontest
{

// What the panel shows: the title and description of each active row, top to bottom.
inline std::vector<KeywordInfo> ShownRows(const KeywordHelper& panel)
{
    std::vector<KeywordInfo> shown;
    for (KeywordHelperRow* row : panel.Rows())
    {
        if (row->Object().IsActiveSelf())
        {
            shown.push_back({row->Title()->Text(), row->Description()->Text()});
        }
    }
    return shown;
}

// A headless engine with a 1920 x 1080 screen and an interface canvas at the same reference
// size, so that canvas units are screen pixels. The catalogue is English, card links resolve
// to made-up tiles whose description names the id, and the pointer is fed a frame at a time.
class KeywordScene : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        GetEngine().GetScreen().SetSize(1920, 1080);
        canvasObject = &GetEngine().Scenes().CreateObject("Interface");
        canvasObject->AddComponent<engine::Canvas>();
        KeywordUtil::SetTileInfoResolver(
            [this](const std::string& id) -> std::optional<KeywordInfo>
            {
                resolvedTiles.push_back(id);
                if (id == "NoSuchTile")
                {
                    return std::nullopt;
                }
                return KeywordInfo{id + " tile", "What " + id + " does"};
            });
        Frame();
    }

    void TearDown() override
    {
        KeywordUtil::SetTileInfoResolver(nullptr);
        EngineFixture::TearDown();
        engine::Log::SetConsoleEnabled(true);
    }

    // One frame of real time; the pointer's changes fed before it are processed in it.
    void Frame(double seconds = 1.0 / 60.0)
    {
        Step(seconds);
        GetEngine().GetPointer().BeginFrame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame();
        }
    }
    // Long enough for any slide of the panel to end.
    void Settle() { Frames(20); }

    void MouseTo(engine::Vec2 at)
    {
        GetEngine().GetPointer().MoveMouse(at);
        Frame();
    }
    void Click(engine::Vec2 at)
    {
        GetEngine().GetPointer().MoveMouse(at);
        GetEngine().GetPointer().PressMouse();
        Frame();
        GetEngine().GetPointer().ReleaseMouse();
        Frame();
    }

    // A rich label on the pixel rectangle (from the parent's bottom-left corner).
    engine::RichTextLabel& Label(const std::string& text, engine::Rect pixels,
                                 engine::SceneObject* parent = nullptr)
    {
        auto& object =
            GetEngine().Scenes().CreateObject("Label", parent != nullptr ? *parent : *canvasObject);
        auto& label = object.AddComponent<engine::RichTextLabel>();
        label.SetFontSize(40.0f);
        label.SetText(text);
        auto& rect = label.GetRectTransform();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(pixels.Size());
        rect.SetAnchoredPosition(pixels.Min());
        return label;
    }

    // The world point at the middle of the first area of the link with this index.
    static engine::Vec3 LinkCentre(engine::RichTextLabel& label, int link)
    {
        const engine::Rect rect = label.GetRectTransform().GetRect();
        for (const engine::LinkArea& area : label.Layout().LinkAreas())
        {
            if (area.link == link)
            {
                const engine::Vec3 local{
                    rect.x + area.area.x + area.area.width / 2.0f,
                    rect.y + rect.height + area.area.y + area.area.height / 2.0f, 0.0f};
                return label.GetTransform().TransformPoint(local);
            }
        }
        ADD_FAILURE() << "no link " << link << " in \"" << label.Text() << "\"";
        return {};
    }
    // On the interface canvas world space is screen pixels.
    static engine::Vec2 ScreenPointOfLink(engine::RichTextLabel& label, int link)
    {
        const engine::Vec3 world = LinkCentre(label, link);
        return {world.x, world.y};
    }

    engine::SceneObject* canvasObject = nullptr;
    std::vector<std::string> resolvedTiles;
};

} // namespace game::uicommontest
