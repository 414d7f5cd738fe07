#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The small build label in the corner of the main menu, the settings and the intro: the build
// number and the source revision, so that a player's report names the build it came from.
class BuildInfoView final : public engine::Component
{
public:
    // The label, hidden, on the interface canvas; it answers Show and Hide while it lives.
    static BuildInfoView& Build(engine::SceneManager& scenes, engine::SceneObject& canvas);
    static BuildInfoView* Instance() { return _instance; }

    static void Show();
    static void Hide();
    // Whether the label is up: a Show came after the last Hide.
    static bool IsShown();

    // The application's version, for a build without a manifest; start-up sets it.
    static inline std::string ApplicationVersion;

    engine::Handle<engine::TextGraphic> BuildInfoText;

protected:
    void OnDestroy() override;

private:
    static inline BuildInfoView* _instance = nullptr;
};

} // namespace game
