#include "ui/heroes/SelectHeroScene.h"

#include "audio/Sounds.h"
#include "content/HeroFactory.h"
#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/WaitForCoroutineTask.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/DailyChallenge.h"
#include "model/Hero.h"
#include "narration/narrator/VelkinCameraUtil.h"
#include "presenters/NarratorStage.h"
#include "presenters/ToastPresenter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/strings/Errors.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/HeroWidgets.h"
#include "ui/views/HeroCardView.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;
constexpr double REFUSAL_SECONDS = 2.0;

std::unique_ptr<SelectHeroScene>& TheScene()
{
    static std::unique_ptr<SelectHeroScene> scene;
    return scene;
}

SelectHeroScene::SleeveAnchors& Anchors()
{
    static SelectHeroScene::SleeveAnchors anchors;
    return anchors;
}

std::function<void()>& BackToMenu()
{
    static std::function<void()> backToMenu;
    return backToMenu;
}

bool HasCompletedMainTutorial()
{
    const auto& save = Storage::Instance().ActiveSave;
    return save != nullptr && save->HasCompletedMainTutorial;
}

bool Excludes(const DailyChallenge* customMods, HeroClass heroClass)
{
    return customMods != nullptr &&
           std::find(customMods->AvailableClasses.begin(), customMods->AvailableClasses.end(),
                     heroClass) == customMods->AvailableClasses.end();
}

void ShowCombatValues(HeroCardView& card, bool show)
{
    for (engine::SceneObject* part : {card.GetHeartView(), card.GetAttackIconView()})
    {
        if (part != nullptr)
        {
            part->SetActive(show);
        }
    }
}

} // namespace

void SelectHeroScene::SetSleeveAnchors(SleeveAnchors anchors)
{
    Anchors() = std::move(anchors);
}

void SelectHeroScene::SetBackToMenu(std::function<void()> backToMenu)
{
    BackToMenu() = std::move(backToMenu);
}

SelectHeroScene* SelectHeroScene::Instance()
{
    SelectHeroScene* scene = TheScene().get();
    if (scene == nullptr || !scene->_isOpen)
    {
        return nullptr;
    }
    // The cards went with the game scene (the game went back to the menu through the transit
    // scene while the coat was open): what is left is no selection any more.
    const bool anyCard = std::any_of(scene->_cards.begin(), scene->_cards.end(),
                                     [](const engine::Handle<engine::SceneObject>& card)
                                     { return card.Get() != nullptr; });
    if (!scene->_cards.empty() && !anyCard)
    {
        scene->_isOpen = false;
        return nullptr;
    }
    return scene;
}

SelectHeroScene& SelectHeroScene::Create()
{
    if (SelectHeroScene* old = TheScene().get())
    {
        if (old->_isOpen)
        {
            old->End();
        }
        UiStackManager::Remove(MAIN, old);
    }
    TheScene() = std::make_unique<SelectHeroScene>();
    TheScene()->_isOpen = true;
    KeyboardManager::Instance().IsCancelEnabled = true;
    return *TheScene();
}

SelectHeroScene& SelectHeroScene::Open(const DailyChallenge* customMods)
{
    SelectHeroScene& scene = Create();
    scene.Begin();
    scene.SetMods(customMods);
    return scene;
}

const std::string* SelectHeroScene::RefusalFor(HeroClass heroClass,
                                               const DailyChallenge* customMods,
                                               bool hasCompletedMainTutorial)
{
    if (Excludes(customMods, heroClass))
    {
        return &StringResource::Errors::HeroNotAvailableForMutation;
    }
    if (heroClass == HeroClass::mage && !hasCompletedMainTutorial)
    {
        return &StringResource::Errors::CompleteTheTutorialToPlayAsRevaderiv;
    }
    return nullptr;
}

engine::SceneObject* SelectHeroScene::PlaceFor(std::size_t index)
{
    if (Anchors())
    {
        if (engine::SceneObject* sleeve = Anchors()(index))
        {
            return sleeve;
        }
    }
    // No coat to hang on: a row of the selection's own across the middle of the screen.
    if (_row.Get() == nullptr)
    {
        const ViewLocator* directory = ViewLocator::Instance();
        engine::SceneObject* layer = nullptr;
        if (directory != nullptr)
        {
            // Where the narrator would stand: in front of the scene, under the interface.
            for (engine::SceneObject* candidate :
                 {directory->SpriteForeground.Get(), directory->AboveDungeon.Get(),
                  directory->MainUi.Get()})
            {
                if (layer == nullptr && candidate != nullptr)
                {
                    layer = candidate;
                }
            }
        }
        if (layer == nullptr)
        {
            return nullptr;
        }
        engine::SceneObject& row = layer->Manager().CreateObject("HeroRow", *layer);
        _row = &row;
    }
    return _row.Get();
}

void SelectHeroScene::Begin()
{
    const std::vector<HeroClass> roster = HeroFactory::AllHeroes();
    _cards.assign(roster.size(), nullptr);
    _heroes.clear();
    const bool tutorialDone = HasCompletedMainTutorial();
    for (std::size_t i = 0; i < roster.size(); ++i)
    {
        engine::SceneObject* place = PlaceFor(i);
        if (place == nullptr)
        {
            continue;
        }
        try
        {
            HeroCardView& card = HeroCardView::Create();
            std::unique_ptr<Hero> hero = HeroFactory::CreateHero(roster[i]);
            card.Attach(hero.get());
            card.Sync();
            _heroes.push_back(std::move(hero));
            engine::SceneObject& object = card.Object();
            object.SetParent(place, false);
            const bool inRow = place == _row.Get();
            const float x =
                inRow
                    ? (static_cast<float>(i) - (static_cast<float>(roster.size()) - 1.0f) / 2.0f) *
                          ROW_SPACING
                    : 300.0f;
            object.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
            object.GetTransform().SetLocalScale({HERO_CARD_SCALE, HERO_CARD_SCALE, 1.0f});
            // On the coat a card shows the hero alone, without its heart and attack.
            ShowCombatValues(card, false);
            auto* tap = object.GetComponent<SelectHeroBehavior>();
            if (tap == nullptr)
            {
                tap = &object.AddComponent<SelectHeroBehavior>();
            }
            tap->Class = roster[i];
            tap->CustomMods = nullptr;
            tap->SetEnabled(true);
            // A hero still in shadow keeps its name a secret too.
            const bool isHidden = roster[i] == HeroClass::mage && !tutorialDone;
            HeroWidgets::ShowCardName(object, isHidden ? nullptr : &_heroes.back()->Name);
            if (isHidden)
            {
                card.ShowSilhouette();
            }
            object.SetActive(true);
            _cards[i] = &object;
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("A hero card cannot be made for the hero selection: ") +
                               error.what());
        }
    }

    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _cancelBar = bar;
    if (bar != nullptr)
    {
        bar->LeftAction = []
        {
            if (SelectHeroScene* scene = Instance())
            {
                scene->DoExit();
            }
        };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
}

void SelectHeroScene::SetMods(const DailyChallenge* customMods)
{
    for (std::size_t i = 0; i < _cards.size(); ++i)
    {
        engine::SceneObject* card = _cards[i].Get();
        auto* tap = card != nullptr ? card->GetComponent<SelectHeroBehavior>() : nullptr;
        if (tap == nullptr)
        {
            continue;
        }
        tap->CustomMods = customMods;
        if (Excludes(customMods, tap->Class))
        {
            if (auto* view = card->GetComponent<HeroCardView>())
            {
                view->ShowSilhouette();
            }
            HeroWidgets::ShowCardName(*card, nullptr);
        }
    }
}

void SelectHeroScene::End()
{
    for (const auto& card : _cards)
    {
        if (engine::SceneObject* object = card.Get())
        {
            if (auto* view = object->GetComponent<HeroCardView>())
            {
                // The pool hands the card to a battle next, which shows them.
                ShowCombatValues(*view, true);
                HeroWidgets::ShowCardName(*object, nullptr);
                view->Detach();
            }
            object->SetActive(false);
        }
    }
    _cards.clear();
    _heroes.clear();
    if (engine::SceneObject* row = _row.Get())
    {
        row->Manager().Destroy(*row);
    }
    _row = nullptr;
    // The object itself stays until the next selection replaces it: the stack may still be
    // walking over it (End runs from its own dismissal).
    _isOpen = false;
}

void SelectHeroScene::DoExit()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [this]
        {
            if (Instance() != this || UiStackManager::Peek(MAIN) != this)
            {
                return;
            }
            UiStackManager::Pop(MAIN);
            if (BackToMenu())
            {
                BackToMenu()();
            }
        }));
}

void SelectHeroScene::OnDismiss()
{
    engine::Handle<OkCancelBottomBar> bar = _cancelBar;
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [this, bar]
        {
            if (OkCancelBottomBar* live = bar.Get())
            {
                live->Dismiss();
            }
            if (Instance() == this)
            {
                End();
            }
            // The camera goes home from the coat, whichever way the selection was left.
            NarratorStage::Get().ResetCameraView();
            NarratorStage::Get().CloseCoat();
        }));
}

void SelectHeroScene::OnGainFocus()
{
    ScreenChrome::ShowBar(CancelBar(), true);
}

void SelectHeroScene::OnLoseFocus()
{
    ScreenChrome::ShowBar(CancelBar(), false);
}

void SelectHeroScene::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsCancelButton(keyCode))
    {
        engine::Log::Info("---------- ESC pressed - top UI is the hero selection");
        DoExit();
    }
}

OkCancelBottomBar* SelectHeroScene::CancelBar() const
{
    return _cancelBar.Get();
}

void SelectHeroBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    if (!IsEnabled())
    {
        return;
    }
    const engine::Handle<SelectHeroBehavior> self(this);
    DebounceHelper::Instance().Debounce(
        DEBOUNCE_KEY,
        [self]
        {
            // The timeline waits for the card to reach the confirmation, so later taps queue
            // behind this one.
            Timeline::Instance().QueueAction(std::make_shared<WaitForCoroutineTask>(
                CoroutineHandler::Instance(), StartHandleTap(self)));
        });
}

bool SelectHeroBehavior::HandleTap()
{
    const bool refused =
        SelectHeroScene::RefusalFor(Class, CustomMods, HasCompletedMainTutorial()) != nullptr;
    CoroutineHandler::Instance().StartRoutine(
        StartHandleTap(engine::Handle<SelectHeroBehavior>(this)));
    return !refused;
}

engine::Routine SelectHeroBehavior::StartHandleTap(engine::Handle<SelectHeroBehavior> self)
{
    SelectHeroBehavior* tapped = self.Get();
    if (tapped == nullptr)
    {
        co_return;
    }
    if (const std::string* refusal = SelectHeroScene::RefusalFor(tapped->Class, tapped->CustomMods,
                                                                 HasCompletedMainTutorial()))
    {
        ToastPresenter::Get().ShowError(*refusal, REFUSAL_SECONDS);
        co_return;
    }
    Sounds::PlaySound(Sounds::HERO_SELECT_TAP);
    // The confirmation opens on the standard view, not half-way through the zoom.
    if (const engine::TweenHandle zoom = VelkinCameraUtil::ResetZoom())
    {
        co_await zoom;
    }
    SelectHeroBehavior* live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    ConfirmHeroScreen* screen = ConfirmHeroScreen::Show(live->CustomMods);
    if (screen != nullptr)
    {
        screen->WithCard(live->Object(), live->Class);
    }
}

} // namespace game
