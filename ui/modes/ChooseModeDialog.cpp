#include "ui/modes/ChooseModeDialog.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "rules/StandardMode.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Challenge.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/modes/ExplorerDialog.h"
#include "ui/modes/MutationDialog.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr engine::Vec2 CARD_SIZE{440.0f, 560.0f};
constexpr float CARD_STEP = 500.0f;
constexpr float CARD_Y = 0.0f;
constexpr engine::Vec2 TITLE_SIZE{900.0f, 100.0f};
constexpr engine::Vec2 TITLE_POSITION{0.0f, 380.0f};
constexpr float TITLE_FONT_SIZE = 72.0f;
constexpr engine::Vec2 NAME_SIZE{400.0f, 80.0f};
constexpr float NAME_Y = 210.0f;
constexpr float NAME_FONT_SIZE = 52.0f;
constexpr engine::Vec2 EMBLEM_SIZE{200.0f, 200.0f};
constexpr float EMBLEM_Y = 40.0f;
constexpr engine::Vec2 DESCRIPTION_SIZE{390.0f, 170.0f};
constexpr float DESCRIPTION_Y = -170.0f;
constexpr float DESCRIPTION_FONT_SIZE = 34.0f;
constexpr double HOVER_SECONDS = 0.15;
constexpr double GROW_SECONDS = 0.2;
constexpr double GROW_DELAY = 0.2;
constexpr double GROW_STAGGER = 0.15;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Each card's face and picture: the sword of a plain run, the drop of a mutation, the heart of
// the explorer's extra help.
struct CardLook
{
    const char* name;
    engine::Color face;
    const char* emblem;
};
constexpr CardLook LOOKS[ChooseModeDialog::CARD_COUNT] = {
    {"standardModeRoot", ArtPalette::SLATE_LIGHT, "attack_icon"},
    {"customModeRoot", ArtPalette::Shade(ArtPalette::KIND_CURSE, 0.8f), "icon_poison"},
    {"explorerModeRoot", ArtPalette::Shade(ArtPalette::KIND_MINION, 0.7f), "health_icon"},
};

engine::Tweens& TweensOf(const engine::Component& component)
{
    return component.Scenes().GetEngine().GetTweens();
}

} // namespace

ChooseModeDialog* ChooseModeDialog::Create()
{
    ChooseModeDialog* dialog = ChromeTemplates::Take<ChooseModeDialog>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::ChooseModeDialog, "game-mode chooser");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    StaticTextBinder::Bind(*dialog);
    // The title and the cards' names are shown in capitals.
    FrontendLook::Refit(dialog->_title.Get(), TITLE_FONT_SIZE, true);
    engine::Tweens& tweens = TweensOf(*dialog);
    for (std::size_t i = 0; i < CARD_COUNT; ++i)
    {
        FrontendLook::Refit(dialog->_names[i].Get(), NAME_FONT_SIZE, true);
        FrontendLook::Refit(dialog->_descriptions[i].Get(), DESCRIPTION_FONT_SIZE);
        engine::SceneObject* card = dialog->_cards[i].Get();
        if (card == nullptr)
        {
            continue;
        }
        // The cards grow in one after the other.
        tweens.Kill(*card);
        card->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(tweens, *card, 1.0f, GROW_SECONDS)
            .SetDelay(GROW_DELAY + GROW_STAGGER * static_cast<double>(i))
            .SetIgnoreTimeScale();
    }
    dialog->Highlight(Card::Standard);
    return dialog;
}

std::vector<StaticTextField> ChooseModeDialog::StaticTextFields()
{
    return {{StaticText("Challenge", "GameMode"), _title.Get()},
            {StaticText("Challenge", "ModeStandard"), _names[0].Get()},
            {StaticText("Challenge", "StandardModeDescription"), _descriptions[0].Get()},
            {StaticText("Challenge", "ModeMutation"), _names[1].Get()},
            {StaticText("Challenge", "MutationModeDescription"), _descriptions[1].Get()},
            {StaticText("Challenge", "ModeExplorer"), _names[2].Get()},
            {StaticText("Challenge", "ModeExplorerDescription"), _descriptions[2].Get()}};
}

engine::SceneObject& ChooseModeDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::ChooseModeDialog);
    FrontendLook::RectOf(root).SetSizeDelta({1600.0f, 900.0f});
    auto& dialog = root.AddComponent<ChooseModeDialog>();
    dialog._title = &FrontendLook::AddLabel(scenes, root, "title", TITLE_SIZE, TITLE_POSITION,
                                            TITLE_FONT_SIZE, ArtPalette::GOLD);
    for (std::size_t i = 0; i < CARD_COUNT; ++i)
    {
        const float x = CARD_STEP * (static_cast<float>(i) - 1.0f);
        engine::Image& face = FrontendLook::AddPanel(scenes, root, LOOKS[i].name, CARD_SIZE,
                                                     {x, CARD_Y}, LOOKS[i].face);
        face.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
        face.SetRaycastTarget(true);
        engine::SceneObject& card = face.Object();
        auto& monitor = card.AddComponent<ClickMonitorBehavior>();
        monitor.Tag = std::to_string(i);
        const engine::Handle<ChooseModeDialog> self(dialog);
        const Card which = static_cast<Card>(i);
        monitor.Clicked.Subscribe(
            [self, which](const std::string&)
            {
                if (ChooseModeDialog* live = self.Get())
                {
                    live->Go(which);
                }
            });
        monitor.MouseOver.Subscribe(
            [self, which](const std::string&, engine::SceneObject&)
            {
                if (ChooseModeDialog* live = self.Get())
                {
                    Sounds::PlaySound(Sounds::MINT_BOX_TAP);
                    live->Highlight(which);
                }
            });
        engine::Image& emblem = FrontendLook::AddPanel(scenes, card, "emblem", EMBLEM_SIZE,
                                                       {0.0f, EMBLEM_Y}, {1.0f, 1.0f, 1.0f, 1.0f});
        emblem.SetSprite(ChromeTemplates::CoreSprite(LOOKS[i].emblem));
        emblem.SetRaycastTarget(false);
        dialog._cards[i] = &card;
        dialog._names[i] = &FrontendLook::AddLabel(scenes, card, "name", NAME_SIZE, {0.0f, NAME_Y},
                                                   NAME_FONT_SIZE, ArtPalette::BONE);
        engine::TextLabel& description =
            FrontendLook::AddLabel(scenes, card, "description", DESCRIPTION_SIZE,
                                   {0.0f, DESCRIPTION_Y}, DESCRIPTION_FONT_SIZE, ArtPalette::BONE);
        description.SetWrapping(true);
        dialog._descriptions[i] = &description;
    }
    return root;
}

ChooseModeDialog& ChooseModeDialog::Show(std::function<void()> backToMenu)
{
    _backToMenu = std::move(backToMenu);
    Sounds::PlaySound(Sounds::GAMEMODE_ENTER);
    const engine::Handle<ChooseModeDialog> self(this);
    // On phones and tablets a tap beside the cards closes the chooser, and the menu comes back.
    const std::function<void()> dismiss = MiscUtil::DismissUi(this);
    Open(
        [self]
        {
            if (ChooseModeDialog* live = self.Get())
            {
                live->Cancel();
            }
        },
        nullptr,
        [self, dismiss]
        {
            ChooseModeDialog* live = self.Get();
            if (live == nullptr || !MiscUtil::IsMobile())
            {
                return;
            }
            if (std::function<void()> back = live->_backToMenu)
            {
                Timeline::Instance().QueueAction(std::move(back));
            }
            dismiss();
        });
    return *this;
}

void ChooseModeDialog::Cancel()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (std::function<void()> back = _backToMenu)
    {
        Timeline::Instance().QueueAction(std::move(back));
    }
    if (UiStackManager::Peek(MAIN) == this)
    {
        UiStackManager::Pop(MAIN);
    }
}

void ChooseModeDialog::Go(Card card)
{
    const engine::Handle<ChooseModeDialog> self(this);
    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                           [self, card]
                           {
                               ChooseModeDialog* live = self.Get();
                               if (live == nullptr || !live->IsOpen())
                               {
                                   return;
                               }
                               switch (card)
                               {
                               case Card::Standard:
                                   live->GoStandard();
                                   break;
                               case Card::Mutation:
                                   live->GoCustom();
                                   break;
                               case Card::Explorer:
                                   live->GoExplorer();
                                   break;
                               }
                           });
}

void ChooseModeDialog::GoStandard()
{
    HideMenuButtons();
    StandardMode::Begin(nullptr);
    if (UiStackManager::Peek(MAIN) == this)
    {
        UiStackManager::Pop(MAIN);
    }
}

void ChooseModeDialog::GoCustom()
{
    Sounds::PlaySound(Sounds::MUTATIONMODE_ENTER);
    if (MutationDialog* dialog = MutationDialog::Create())
    {
        dialog->Show();
    }
}

void ChooseModeDialog::GoExplorer()
{
    HideMenuButtons();
    Sounds::PlaySound(Sounds::MUTATIONMODE_ENTER);
    if (ExplorerDialog* dialog = ExplorerDialog::Create())
    {
        dialog->Show();
    }
}

engine::SceneObject* ChooseModeDialog::CardOf(Card card) const
{
    const auto index = static_cast<std::size_t>(card);
    return index < CARD_COUNT ? _cards[index].Get() : nullptr;
}

void ChooseModeDialog::Highlight(Card card)
{
    _highlighted = card;
    engine::Tweens& tweens = TweensOf(*this);
    for (std::size_t i = 0; i < CARD_COUNT; ++i)
    {
        engine::SceneObject* object = _cards[i].Get();
        if (object == nullptr)
        {
            continue;
        }
        const bool isIt = static_cast<Card>(i) == card;
        if (auto* face = object->GetComponent<engine::Image>())
        {
            face->SetColor(isIt ? ArtPalette::Tint(LOOKS[i].face, 0.25f) : LOOKS[i].face);
        }
        // A card still growing in keeps its own tween.
        if (object->GetTransform().LocalScale().x > 0.0f && !tweens.IsTweening(*object))
        {
            engine::ScaleTo(tweens, *object, isIt ? HOVER_SCALE : 1.0f, HOVER_SECONDS)
                .SetIgnoreTimeScale();
        }
    }
}

void ChooseModeDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (IsConfirmKey(keyCode))
    {
        Go(_highlighted);
        return;
    }
    const auto index = static_cast<int>(_highlighted);
    switch (keyCode)
    {
    case engine::KeyCode::LeftArrow:
        if (index > 0)
        {
            Highlight(static_cast<Card>(index - 1));
        }
        break;
    case engine::KeyCode::RightArrow:
        if (index + 1 < static_cast<int>(CARD_COUNT))
        {
            Highlight(static_cast<Card>(index + 1));
        }
        break;
    case engine::KeyCode::Escape:
        Cancel();
        break;
    default:
        break;
    }
}

} // namespace game
