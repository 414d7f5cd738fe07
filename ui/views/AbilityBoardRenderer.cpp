#include "ui/views/AbilityBoardRenderer.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "model/Ability.h"
#include "ui/views/AbilityView.h"
#include "ui/views/ViewArt.h"

namespace game
{

AbilityBoardRenderer& AbilityBoardRenderer::AddTo(AbilityView& view)
{
    if (auto* existing = view.Object().GetComponent<AbilityBoardRenderer>())
    {
        return *existing;
    }
    return view.Object().AddComponent<AbilityBoardRenderer>();
}

void AbilityBoardRenderer::OnCreate()
{
    AbilityView* view = Object().GetComponent<AbilityView>();
    _abilityView = view;
    if (view == nullptr)
    {
        return;
    }
    if (Ability* ability = view->GetAbility())
    {
        Sync();
        SubscribeTo(*ability);
        return;
    }
    _attachedToken = view->DataAttached.Subscribe(
        [this](AbilityView& attached)
        {
            if (Ability* ability = attached.GetAbility())
            {
                SubscribeTo(*ability);
            }
            attached.DataAttached.Unsubscribe(_attachedToken);
            _attachedToken = {};
            Sync();
        });
}

void AbilityBoardRenderer::SubscribeTo(Ability& ability)
{
    _ability = &ability;
    const auto leave = [this](Tile*)
    {
        if (!IsBeingDestroyed())
        {
            Scenes().DestroyImmediate(*this);
        }
    };
    _acquiredToken = ability.Acquired.Subscribe(leave);
    _discardedToken = ability.Discarded.Subscribe(leave);
}

void AbilityBoardRenderer::Unsubscribe()
{
    AbilityView* view = _abilityView.Get();
    if (view != nullptr)
    {
        view->DataAttached.Unsubscribe(_attachedToken);
    }
    if (_ability != nullptr && view != nullptr && view->GetAbility() == _ability)
    {
        _ability->Acquired.Unsubscribe(_acquiredToken);
        _ability->Discarded.Unsubscribe(_discardedToken);
    }
    _ability = nullptr;
    _attachedToken = {};
    _acquiredToken = {};
    _discardedToken = {};
}

void AbilityBoardRenderer::OnDestroy()
{
    engine::Log::Info("destroying board renderer");
    Unsubscribe();
    if (AbilityView* view = _abilityView.Get())
    {
        ViewArt::Show(view->CostContainer.Get(), false);
    }
}

void AbilityBoardRenderer::Sync()
{
    AbilityView* view = _abilityView.Get();
    if (view == nullptr)
    {
        return;
    }
    ViewArt::Show(view->CostContainer.Get(), true);
    ViewArt::Show(view->CostIcon.Get(), true);
    ViewArt::Show(view->CostText.Get(), true);
    ViewArt::Show(view->PrimaryAttributeContainer.Get(), false);
    ViewArt::Show(view->Highlight.Get(), false);
    const Ability* ability = view->GetAbility();
    if (ability == nullptr)
    {
        return;
    }
    if (!ability->IsAcquireable || ability->IsCurse)
    {
        ViewArt::Show(view->CostContainer.Get(), false);
    }
    else
    {
        ViewArt::Show(view->CostContainer.Get(), !ability->HideGoldCost);
    }
}

} // namespace game
