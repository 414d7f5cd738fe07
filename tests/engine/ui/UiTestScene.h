#pragma once

#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest
{

// A headless engine with a 1920 x 1080 screen and a screen-space canvas at reference
// 1920 x 1080, so canvas units are screen pixels. Boxes are placed by their pixel rectangles,
// and the pointer is fed the way the backend feeds it, one frame at a time.
class UiScene : public testing::Test
{
protected:
    void SetUp() override
    {
        engine.GetScreen().SetSize(1920, 1080);
        canvasObject = &engine.Scenes().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        Step();
    }

    // The objects go while the test's own members, which their listeners may still write to
    // as the objects shut down, are alive.
    void TearDown() override
    {
        engine::SceneManager& scenes = engine.Scenes();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        {
            engine::Scene& scene = scenes.GetSceneAt(i);
            while (scene.RootCount() > 0)
            {
                scenes.DestroyImmediate(scene.Root(0));
            }
        }
    }

    // An object with an image covering the pixel rectangle (from the bottom-left corner of its
    // parent's rectangle), under the parent or the canvas.
    engine::SceneObject& Box(const std::string& name, engine::Rect pixels,
                             engine::SceneObject* parent = nullptr,
                             engine::Color color = engine::Color::White())
    {
        engine::SceneObject& object =
            engine.Scenes().CreateObject(name, parent != nullptr ? *parent : *canvasObject);
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(color);
        auto& rect = image.GetRectTransform();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(pixels.Size());
        rect.SetAnchoredPosition(pixels.Min());
        return object;
    }

    // One frame: what was fed since the last frame is processed, then the frame is drawn.
    void Step()
    {
        engine.Step(1.0 / 60.0);
        engine.GetKeyboard().BeginFrame();
        engine.GetPointer().BeginFrame();
        engine.GetTextInput().BeginFrame();
    }

    engine::Pointer& Pointer() { return engine.GetPointer(); }

    void MouseTo(engine::Vec2 at)
    {
        Pointer().MoveMouse(at);
        Step();
    }
    void Click(engine::Vec2 at)
    {
        Pointer().MoveMouse(at);
        Pointer().PressMouse();
        Step();
        Pointer().ReleaseMouse();
        Step();
    }
    void Press(engine::Vec2 at)
    {
        Pointer().MoveMouse(at);
        Pointer().PressMouse();
        Step();
    }
    void Release()
    {
        Pointer().ReleaseMouse();
        Step();
    }

    // The colour of each quad of the screen pass, in drawing order.
    std::vector<engine::Color> DrawnColors()
    {
        const engine::DrawList& list = engine.GetRenderSystem().Frame();
        std::vector<engine::Color> colors;
        for (const engine::DrawPass& pass : list.Passes())
        {
            if (!pass.isScreen)
            {
                continue;
            }
            for (const engine::DrawBatch& batch : list.BatchesOf(pass))
            {
                for (std::uint32_t v = 0; v < batch.vertexCount; v += 4)
                {
                    colors.push_back(list.Vertices()[batch.firstVertex + v].color);
                }
            }
        }
        return colors;
    }

    engine::Engine engine;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Writes down every pointer event its object gets, as "<event> <object name>".
class EventRecorder final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler
{
public:
    explicit EventRecorder(std::vector<std::string>& heard) : _heard(heard) {}

    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("end-drag"); }

private:
    void Note(const char* what) { _heard.push_back(std::string(what) + " " + Object().Name()); }

    std::vector<std::string>& _heard;
};

// Only clicks, for checking which object a click went to.
class ClickCounter final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

} // namespace uitest
