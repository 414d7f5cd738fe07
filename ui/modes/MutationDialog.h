#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "profile/HeroClass.h"
#include "text/StaticText.h"
#include "ui/modes/ModeDialog.h"
#include "ui/modes/MutationChoice.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextLabel;
class Toggle;
} // namespace engine

namespace game
{

// One line of the mutation list: its name on a plate that lights up while it is selected.
class MutationRow final : public engine::Component
{
public:
    void MarkSelected(bool isSelected);
    bool IsSelected() const { return _isSelected; }

    engine::Handle<engine::TextLabel> title;
    engine::Handle<engine::Image> backgroundCell;
    std::size_t index = 0;

private:
    bool _isSelected = false;
};

// One hero's portrait under the description: crossed out when the mutation leaves the hero
// out, dimmed while the hero is locked, framed while selected.
class HeroIcon final : public engine::Component
{
public:
    void SyncWith(HeroClass heroClass, bool isUnlocked);
    void Select(bool isSelected);
    void Prohibit(bool isProhibited);
    HeroClass Hero() const { return _heroClass; }
    bool IsSelected() const { return _isSelected; }
    bool IsProhibited() const { return _isProhibited; }

    engine::Handle<engine::Image> portrait;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::SceneObject> prohibitedIcon;
    engine::Handle<engine::SceneObject> marker;

private:
    HeroClass _heroClass = HeroClass::warrior;
    bool _isSelected = false;
    bool _isProhibited = false;
};

// The mutations the player may run, each with its description, the heroes it allows and, where
// it supports one, the boss-dungeons-only switch. Up and down move between the mutations, left
// and right between the heroes the mutation allows, and a confirm key takes OK: hero selection
// opens carrying the mutation.
class MutationDialog final : public ModeDialog, public StaticTextOwner
{
public:
    // Its title, the words over the heroes and the boss switch's label.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr float HERO_ICON_SCALE = 0.685f;
    static constexpr std::size_t MAX_ROWS = 12;
    static constexpr std::size_t ICON_COUNT = 6;
    static constexpr const char* DEBOUNCE_KEY = "MutationDialog";

    static MutationDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    MutationDialog& Show();
    // A row chosen; userInitiated plays the navigation sound.
    void ClickRow(std::size_t index, bool userInitiated);
    // A hero icon clicked: marked, or refused with its toast.
    void OnHeroClicked(HeroClass heroClass);
    void Continue();

    const MutationChoice* Choice() const { return _choice.get(); }
    // The rows in use, in list order.
    std::vector<MutationRow*> Rows() const;
    std::vector<HeroIcon*> Icons() const;
    engine::Toggle* BossModeToggle() const;
    engine::SceneObject* BossModeSection() const;

    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    void SyncHeroes();
    void MoveHero(int step);

    engine::Handle<engine::TextLabel> _title;
    engine::Handle<engine::TextLabel> _chooseHero;
    engine::Handle<engine::RichTextLabel> _description;
    std::array<engine::Handle<MutationRow>, MAX_ROWS> _rows;
    std::array<engine::Handle<HeroIcon>, ICON_COUNT> _icons;
    engine::Handle<engine::SceneObject> _bossModeSection;
    engine::Handle<engine::Toggle> _bossMode;
    engine::Handle<engine::TextLabel> _bossModeLabel;
    std::unique_ptr<MutationChoice> _choice;
};

} // namespace game
