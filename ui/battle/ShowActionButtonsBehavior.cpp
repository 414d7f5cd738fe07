#include "ui/battle/ShowActionButtonsBehavior.h"

#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/chrome/UiConstants.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/MonsterView.h"

#include <vector>

namespace game
{
namespace
{

// Where the fight button stands below the monster, in front of the board before it drops in.
constexpr float FIGHT_BUTTON_DROP = UiConstants::ActionButtons::VERTICAL_OFFSET - 10.0f;

} // namespace

ShowActionButtonsBehavior& ShowActionButtonsBehavior::Of(TileView& view)
{
    if (auto* behaviour = view.Object().GetComponent<ShowActionButtonsBehavior>())
    {
        return *behaviour;
    }
    return view.Object().AddComponent<ShowActionButtonsBehavior>();
}

void ShowActionButtonsBehavior::OnCreate()
{
    _tileView = Object().GetComponent<TileView>();
}

void ShowActionButtonsBehavior::ShowButtons(bool shouldShowButtons)
{
    TileView* view = _tileView.Get();
    if (shouldShowButtons && dynamic_cast<MonsterView*>(view) != nullptr)
    {
        AddMonsterButtons();
        return;
    }
    for (const auto& kept : _buttons)
    {
        engine::SceneObject* button = kept.Get();
        if (button == nullptr)
        {
            continue;
        }
        engine::Tweens& tweens = button->Manager().GetEngine().GetTweens();
        if (auto* group = button->GetComponent<engine::CanvasGroup>())
        {
            engine::FadeTo(tweens, *group, 0.0f, HIDE_SECONDS);
        }
        const engine::Handle<engine::SceneObject> leaving(button);
        engine::MoveZTo(tweens, *button, HIDDEN_Z, HIDE_SECONDS)
            .OnComplete(
                [leaving]
                {
                    if (engine::SceneObject* live = leaving.Get())
                    {
                        live->SetActive(false);
                    }
                });
    }
    _buttons.clear();
}

void ShowActionButtonsBehavior::AddMonsterButtons()
{
    // A button put away meanwhile (its object gone or switched off) is no longer this tile's.
    std::erase_if(_buttons, [](const engine::Handle<engine::SceneObject>& kept)
                  { return kept.Get() == nullptr || !kept->IsActiveSelf(); });
    FightButton* made = FightButton::Create();
    if (made == nullptr)
    {
        return;
    }
    engine::SceneObject& object = made->Object();
    object.Manager().GetEngine().GetTweens().Complete(object);
    object.SetName(FightButton::OBJECT_NAME);
    const engine::Vec3 below =
        Object().GetTransform().Position() +
        engine::Vec3{0.0f, FIGHT_BUTTON_DROP, UiConstants::ActionButtons::DROP_FROM_Z};
    if (const ViewLocator* directory = ViewLocator::Instance();
        directory != nullptr && directory->AboveDungeon.Get() != nullptr)
    {
        object.SetParent(directory->AboveDungeon.Get(), true);
    }
    object.GetTransform().SetPosition(below);
    object.GetTransform().SetLocalScale(
        {BattleScreen::FIGHT_BUTTON_SCALE, BattleScreen::FIGHT_BUTTON_SCALE, 1.0f});
    object.SetAsLastSibling();
    if (auto* group = object.GetComponent<engine::CanvasGroup>())
    {
        group->SetAlpha(1.0f);
    }
    object.SetActive(true);
    UiConstants::ActionButtons::AnimateButtonIn(object, nullptr);
    if (auto* press = object.GetComponentInChildren<engine::Button>())
    {
        const engine::Handle<engine::SceneObject> clicked(&object);
        press->OnClick().Subscribe(
            [clicked]
            {
                const engine::SceneObject* live = clicked.Get();
                if (live != nullptr && UiStackManager::MayTap(*live))
                {
                    DebounceHelper::Instance().Debounce(FightButton::DEBOUNCE_KEY,
                                                        &BattleScreen::Fight);
                }
            });
    }
    _buttons.emplace_back(&object);
}

engine::SceneObject* ShowActionButtonsBehavior::FightButtonObject() const
{
    for (const auto& kept : _buttons)
    {
        engine::SceneObject* button = kept.Get();
        if (button != nullptr && button->GetComponent<FightButton>() != nullptr)
        {
            return button;
        }
    }
    return nullptr;
}

void ShowActionButtonsBehavior::Recycle()
{
    for (const auto& kept : _buttons)
    {
        engine::SceneObject* button = kept.Get();
        auto* group = button != nullptr ? button->GetComponent<engine::CanvasGroup>() : nullptr;
        if (group != nullptr)
        {
            group->SetAlpha(1.0f);
        }
    }
}

void ShowActionButtonsBehavior::OnDestroy()
{
    for (const auto& kept : _buttons)
    {
        engine::SceneObject* button = kept.Get();
        if (button != nullptr && !button->IsBeingDestroyed())
        {
            button->SetActive(false);
        }
    }
    _buttons.clear();
}

} // namespace game
