#include "ui/hud/HudPresenters.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/DungeonHud.h"
#include "presenters/DungeonRuleViews.h"
#include "presenters/TopBarPresenter.h"
#include "rules/TileUtil.h"
#include "text/Colors.h"
#include "text/KeywordUtil.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/common/KeywordTipDisplay.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/TileToolTipView.h"
#include "ui/hud/TopBarView.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/views/HeartView.h"

#include <memory>
#include <string>

namespace game
{
namespace
{

// A bar that is live and shown, or none.
TopBarView* LiveBar()
{
    TopBarView* bar = TopBarView::Current();
    return bar != nullptr && !bar->Object().IsBeingDestroyed() ? bar : nullptr;
}

HeroBubbleView* LiveBubble()
{
    TopBarView* bar = LiveBar();
    return bar != nullptr ? bar->Bubble.Get() : nullptr;
}

class DrawnTopBarPresenter final : public TopBarPresenter
{
public:
    void SetGoldText(std::optional<int> gold) override
    {
        TopBarView* bar = LiveBar();
        engine::TextGraphic* text = bar != nullptr ? bar->XpText.Get() : nullptr;
        if (text != nullptr)
        {
            text->SetText(gold.has_value() ? std::to_string(*gold) : std::string());
        }
    }
    void ShowCoinView(bool isShown) override
    {
        if (TopBarView* bar = LiveBar())
        {
            bar->ShowCoinView(isShown);
        }
    }
    void ShakeCoinIcon() override
    {
        if (TopBarView* bar = LiveBar())
        {
            bar->ShakeCoinIcon();
        }
    }
    void SyncHeroBubble() override
    {
        if (HeroBubbleView* bubble = LiveBubble())
        {
            bubble->Sync();
        }
    }
    void InvalidateHeroBubble() override
    {
        if (HeroBubbleView* bubble = LiveBubble())
        {
            bubble->Invalidate();
        }
    }
    engine::SceneObject* GoldIcon() override
    {
        TopBarView* bar = LiveBar();
        return bar != nullptr ? bar->GoldIcon() : nullptr;
    }
    engine::SceneObject* HealthDisplay() override
    {
        HeroBubbleView* bubble = LiveBubble();
        HeartView* heart = bubble != nullptr ? bubble->HealthView.Get() : nullptr;
        return heart != nullptr ? &heart->Object() : nullptr;
    }
    void SpinCoinsAtCell(int cell, int count) override
    {
        const ViewLocator* directory = ViewLocator::Instance();
        if (directory != nullptr && count > 0)
        {
            SpinningCoin::ShowMultiple(count, directory->BoxCell(cell));
        }
    }
};

class DrawnDungeonHud final : public DungeonHud
{
public:
    // The bar of this dungeon slides back in; after a battle, or in a new dungeon, a new one is
    // made.
    void ShowTopBar() override
    {
        TopBarView* bar = LiveBar();
        if (bar != nullptr && bar->IsOfCurrentDungeon() && bar->Object().IsActiveSelf() &&
            !bar->IsSlidingOut())
        {
            // Already in place: asked again, it only reads the dungeon afresh.
            bar->Attach(bar->GetHero());
            bar->Sync();
            return;
        }
        bar = TopBarView::Create();
        if (bar != nullptr)
        {
            bar->Show();
        }
    }
    void ShowGameInfo(bool force) override { GameInfoWidget::Show(force); }
    void HideGameInfo() override { GameInfoWidget::Hide(); }
    void SyncGameInfo() override { GameInfoWidget::Sync(); }
    void ShowPerkBar() override { PerkBar::Show(); }
    void AttachBeltView(Belt& belt) override
    {
        if (DungeonBeltView* view = DungeonViews::HeroBeltView())
        {
            view->Attach(belt);
        }
    }
    void HidePerkBar() override { PerkBar::Hide(); }
    void HideSettingsBar() override { SettingsBar::Hide(); }
    void ShowBossNotes(Monster& boss) override
    {
        if (VelkinsNotes* notes = VelkinsNotes::Create(boss.shared_from_this()))
        {
            notes->Show();
        }
    }
    void DismissTileToolTip(bool ignoreTimeScale) override
    {
        if (TileToolTip* tooltip = TileToolTip::Instance())
        {
            tooltip->Dismiss(ignoreTimeScale);
        }
    }
    void DismissTopBar() override
    {
        TopBarView* bar = LiveBar();
        if (bar != nullptr && bar->Object().IsActiveSelf() && !bar->IsSlidingOut())
        {
            bar->Dismiss();
        }
    }
};

// The explanation of a keyword link under the pointer, on the tile tooltip. The linked text asks
// again every frame it is hovered: the same tip for the same text only renews its time.
class ToolTipKeywordTips final : public KeywordTipDisplay
{
public:
    void Show(const KeywordInfo& tip, double seconds, engine::SceneObject& owner) override
    {
        TileToolTip* tooltip = TileToolTip::Instance();
        if (tooltip == nullptr)
        {
            return;
        }
        auto* view = static_cast<TileToolTipView*>(tooltip);
        const bool isShowing = _owner.Get() == &owner && _shown == tip &&
                               view->Object().IsActiveSelf() && !view->IsFading();
        if (!isShowing)
        {
            tooltip->Show(tip.title, tip.description, seconds, nullptr, false);
            _owner = owner;
            _shown = tip;
            return;
        }
        view->RenewTimer(seconds, false);
    }
    void Dismiss(engine::SceneObject& owner) override
    {
        if (_owner.Get() != &owner)
        {
            return;
        }
        _owner = nullptr;
        if (TileToolTip* tooltip = TileToolTip::Instance())
        {
            tooltip->Dismiss(false);
        }
    }

private:
    engine::Handle<engine::SceneObject> _owner;
    KeywordInfo _shown;
};

class DrawnDungeonRuleViews final : public DungeonRuleViews
{
public:
    static constexpr float CROSS_SIZE = 160.0f;
    static constexpr float CROSS_GROWTH = 1.5f;
    static constexpr double CROSS_SECONDS = 0.3;

    void ShowTopOfDeckBurnt() override
    {
        TopBarView* bar = LiveBar();
        engine::SceneObject* counter = bar != nullptr ? bar->DeckCounter() : nullptr;
        if (counter == nullptr)
        {
            return;
        }
        engine::SceneObject* cross = _cross.Get();
        if (cross == nullptr || cross->Parent() != counter)
        {
            cross = &counter->Manager().CreateObject("burnt-cross", *counter);
            cross->AddComponent<engine::RectTransform>().SetSize({CROSS_SIZE, CROSS_SIZE});
            auto& image = cross->AddComponent<engine::Image>();
            image.SetSprite(ChromeTemplates::CoreSprite("prohibited-icon"));
            image.SetColor(Colors::Misc::HealthPing);
            image.SetRaycastTarget(false);
            _cross = cross;
        }
        engine::Tweens& tweens = counter->Manager().GetEngine().GetTweens();
        tweens.Kill(*cross);
        cross->SetActive(true);
        cross->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        const engine::Handle<engine::SceneObject> handle(cross);
        engine::ScaleTo(tweens, *cross, engine::Vec3{CROSS_GROWTH, CROSS_GROWTH, 1.0f},
                        CROSS_SECONDS)
            .OnComplete(
                [handle]
                {
                    if (engine::SceneObject* live = handle.Get())
                    {
                        live->SetActive(false);
                    }
                });
    }
    void ShowPoisonAtHeroBubble() override
    {
        HeroBubbleView* bubble = LiveBubble();
        if (bubble != nullptr)
        {
            TileUtil::ShowFx(bubble->WorldPoint(), EffectsAssets::POISON);
        }
    }

private:
    engine::Handle<engine::SceneObject> _cross;
};

} // namespace

void HudPresenters::Install()
{
    TopBarPresenter::Slot::Install(std::make_unique<DrawnTopBarPresenter>());
    DungeonHud::Slot::Install(std::make_unique<DrawnDungeonHud>());
    DungeonRuleViews::Slot::Install(std::make_unique<DrawnDungeonRuleViews>());
    TileToolTip::InstallMaker(&TileToolTipView::Make);
    static ToolTipKeywordTips keywordTips;
    KeywordTipDisplay::Install(&keywordTips);
}

} // namespace game
