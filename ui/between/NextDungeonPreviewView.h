#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "text/StaticText.h"

#include <memory>
#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class Tile;

// The coming-up panel between dungeons: the next dungeon's name and one monster view for each
// kind of monster its deck holds, badged with how many, counted on a copy of the deck that the
// run-wide effects have adjusted as they will the real one. It is the base of the "main" stack
// while the player stands between dungeons.
class NextDungeonPreviewView final : public engine::Component,
                                     public StackableUi,
                                     public StaticTextOwner
{
public:
    static constexpr float MONSTER_SCALE = 0.45f;
    static constexpr float MONSTER_SPACING = 140.0f;
    static constexpr double SCALE_IN_SECONDS = 0.3;

    static NextDungeonPreviewView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static NextDungeonPreviewView* Current();

    NextDungeonPreviewView& Show();
    // Lets go of the monster views and their badges; the panel itself stays as it is.
    void Release();
    // Releases what is left and turns the panel off, ready for the pool.
    void Close();
    // Release on every panel shown and active, on the stack or inside another screen.
    static void ReleaseEveryShown();
    // The same panel inside another screen (the rewards overview): not on the screen stack, and
    // not the preview registered in the scene's directory.
    NextDungeonPreviewView& ShowInside(engine::SceneObject& parent);
    // The view of each kind of monster shown, in the grid's order.
    std::vector<engine::SceneObject*> MonsterObjects() const;

    // The badges in grid order, "x" and the count.
    std::vector<std::string> Badges() const;
    // The heading, from the catalogue, bound when the panel is made and again as it shows.
    std::vector<StaticTextField> StaticTextFields() override;

    void OnDismiss() override { Close(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    // The deck key opens the hero deck, as the bar's Deck button does.
    void OnKeyPress(engine::KeyCode keyCode) override;

    engine::Handle<engine::TextLabel> ComingUpLabel;
    engine::Handle<engine::TextLabel> DungeonName;
    engine::Handle<engine::SceneObject> Grid;

private:
    void BuildGrid();

    static inline engine::Handle<NextDungeonPreviewView> _current;
    static inline std::vector<engine::Handle<NextDungeonPreviewView>> _shown;
    std::vector<std::shared_ptr<Tile>> _monsters;
    std::vector<engine::Handle<engine::SceneObject>> _badges;
    bool _isOpen = false;
};

} // namespace game
