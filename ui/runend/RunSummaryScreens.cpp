#include "ui/runend/RunSummaryScreens.h"

#include "audio/Sounds.h"
#include "content/HeroFactory.h"
#include "core/DebounceHelper.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/OnlineDialogs.h"
#include "profile/HeroClassNames.h"
#include "rules/Retry.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "text/strings/Scoring.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/SceneNavigator.h"
#include "ui/heroes/HeroWidgets.h"
#include "ui/hud/PerkViews.h"
#include "ui/runend/RunRecord.h"
#include "ui/views/HeartView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;
constexpr engine::Color VICTORY_GREEN{0.38f, 0.82f, 0.36f, 1.0f};
constexpr engine::Color DEFEAT_RED{0.90f, 0.26f, 0.22f, 1.0f};

constexpr engine::Vec2 SUMMARY_SIZE{1700.0f, 820.0f};
constexpr float CAPTION_FONT = 32.0f;
constexpr float VALUE_FONT = 42.0f;
// The hero's card (360 by 480) fills the top of the left column at this size.
constexpr float HERO_CARD_SCALE = 0.55f;
constexpr float HERO_CARD_Y = 265.0f;
// The deck's cards at their own share of a card, and the room the two lists may fill below
// their headings.
constexpr float DECK_CARD_SCALE = 0.7f;
constexpr float LIST_GAP = 14.0f;
constexpr engine::Vec2 PERK_AREA{260.0f, 680.0f};
constexpr engine::Vec2 DECK_AREA{800.0f, 680.0f};
constexpr float LISTS_TOP = 300.0f;

constexpr engine::Vec2 HISTORY_SIZE{1500.0f, 960.0f};
constexpr engine::Vec2 ROW_SIZE{1700.0f, 52.0f};
constexpr float ROW_STEP = 46.0f;

// The colour of a hero's badge where its portrait is missing.
engine::Color HeroColour(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::warrior:
        return ArtPalette::ATTACK;
    case HeroClass::rogue:
        return ArtPalette::POISON;
    case HeroClass::priest:
        return ArtPalette::HOLY;
    case HeroClass::mage:
        return ArtPalette::ARMOR;
    case HeroClass::necromancer:
        return ArtPalette::SHADOW;
    case HeroClass::hunter:
        return ArtPalette::NATURE;
    default:
        return ArtPalette::STEEL;
    }
}

void Place(engine::SceneObject& object, bool onCanvas)
{
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* parent = nullptr;
    if (directory != nullptr)
    {
        parent = onCanvas ? directory->UiSpaceCanvasObject() : directory->MainUi.Get();
    }
    if (parent != nullptr)
    {
        object.SetParent(parent, false);
    }
    ChromeTemplates::CentreOnCanvas(object);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    object.SetActive(true);
    object.SetAsLastSibling();
}

void ClearChildren(engine::SceneObject* parent)
{
    if (parent == nullptr)
    {
        return;
    }
    while (parent->ChildCount() > 0)
    {
        engine::SceneObject& child = parent->Child(0);
        child.SetParent(nullptr, false);
        parent->Manager().Destroy(child);
    }
}

const engine::Sprite* SpriteIn(std::string_view pack, const std::string& name)
{
    if (name.empty())
    {
        return nullptr;
    }
    try
    {
        return AssetManager::Instance().Asset(pack).FindSprite(name);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

// The hero's own portrait of the hero pack; none when the pack or the picture is missing.
const engine::Sprite* PortraitOf(HeroClass heroClass)
{
    const std::unique_ptr<Hero> hero = HeroFactory::CreateHero(heroClass);
    return hero != nullptr ? SpriteIn(Assets::HeroAssetsLoader.BUNDLE_KEY(), hero->PortraitSprite)
                           : nullptr;
}

// Lays the views out in rows under the container's top edge, centred, as many to a row as let
// all of them fit the area at the largest size (never above their own); the container is
// scaled to that size.
void LayGrid(const std::vector<engine::SceneObject*>& views, engine::SceneObject& container,
             engine::Vec2 cell, engine::Vec2 area)
{
    const std::size_t count = views.size();
    std::size_t columns = 1;
    float scale = 0.0f;
    for (std::size_t tried = 1; tried <= std::max<std::size_t>(count, 1); ++tried)
    {
        const std::size_t rows = (count + tried - 1) / tried;
        const float fits =
            std::min({1.0f, area.x / (static_cast<float>(tried) * cell.x),
                      area.y / (static_cast<float>(std::max<std::size_t>(rows, 1)) * cell.y)});
        if (fits > scale)
        {
            scale = fits;
            columns = tried;
        }
    }
    container.GetTransform().SetLocalScale({scale, scale, 1.0f});
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::size_t row = i / columns;
        const std::size_t inRow = std::min(columns, count - row * columns);
        const float x =
            (static_cast<float>(i % columns) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * cell.x;
        const float y = -(static_cast<float>(row) + 0.5f) * cell.y;
        views[i]->GetTransform().SetLocalPosition({x, y, 0.0f});
    }
}

// The hero's portrait on its badge, framed in the hero's colour; the badge in that colour alone
// where the portrait is missing.
void ShowPortrait(engine::SceneObject* badge, HeroClass heroClass)
{
    if (badge == nullptr)
    {
        return;
    }
    const engine::Color colour = HeroColour(heroClass);
    if (auto* rim = badge->GetComponent<engine::Image>())
    {
        rim->SetColor(colour);
    }
    engine::SceneObject* faceObject = badge->FindChild("Face");
    auto* face = faceObject != nullptr ? faceObject->GetComponent<engine::Image>() : nullptr;
    if (face == nullptr)
    {
        return;
    }
    const engine::Sprite* portrait = PortraitOf(heroClass);
    face->SetSprite(portrait);
    face->SetColor(portrait != nullptr ? engine::Color::White() : colour);
}

void CollectLabels(const engine::SceneObject& object, std::vector<engine::TextGraphic*>& labels)
{
    if (auto* label = object.GetComponent<engine::TextGraphic>())
    {
        labels.push_back(label);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        CollectLabels(object.Child(i), labels);
    }
}

void SetResult(engine::TextGraphic* label, bool isVictory)
{
    if (label != nullptr)
    {
        label->SetText(isVictory ? StringResource::Scoring::Victory
                                 : StringResource::Scoring::Defeat);
        label->SetColor(isVictory ? VICTORY_GREEN : DEFEAT_RED);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The run summary

SummaryScreen* SummaryScreen::Create(const RunDetail& runDetail, bool showRetry,
                                     std::function<void()> onDismissAction)
{
    auto* screen = ChromeTemplates::Take<SummaryScreen>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::SummaryScreen, "run summary");
    if (screen == nullptr)
    {
        return nullptr;
    }
    screen->_runDetail = runDetail;
    screen->_showRetry = showRetry;
    screen->_onDismissAction = std::move(onDismissAction);
    const auto set = [screen](const char* name, const std::string& text)
    {
        if (engine::TextGraphic* label = screen->Value(name))
        {
            label->SetText(text);
        }
    };
    StaticTextBinder::Bind(*screen);
    set("ScoreValue", std::to_string(runDetail.Score));
    set("RunDurationValue", RunRecord::DurationText(runDetail.ElapsedTicks));
    set("SeedNumber", StringResource::Format(StringResource::Misc::SeedNumber, runDetail.Seed));
    set("CompletedOnValue", RunRecord::DateText(runDetail.TimeInMillis));
    set("Difficulty", RunRecord::DifficultyText(runDetail));
    SetResult(screen->Value("ResultValue"), runDetail.IsVictory);
    if (engine::TextGraphic* score = screen->Value("SCORE_LABEL"))
    {
        if (auto* button = score->Object().GetComponent<engine::Button>())
        {
            button->OnClick().Clear();
            button->OnClick().Subscribe(
                [record = runDetail]
                {
                    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                                           [&record]
                                           {
                                               Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                               OnlineDialogs::Get().OpenScoreBreakdown(record);
                                           });
                });
        }
    }
    screen->LetViewsGo();
    screen->ShowHeroCard(runDetail.HeroClass);
    if (engine::SceneObject* perks = screen->PerkContainer())
    {
        std::vector<engine::SceneObject*> laid;
        for (const std::shared_ptr<Trait>& perk : RunRecord::Perks(runDetail))
        {
            TraitStickerView* sticker = TraitStickerView::Create();
            if (sticker == nullptr)
            {
                continue;
            }
            engine::SceneObject& object = sticker->Object();
            object.SetParent(perks, false);
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            // A sticker the perk list drew small comes back at its own size.
            if (object.ChildCount() > 0)
            {
                object.Child(0).GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            }
            sticker->Attach(perk.get());
            sticker->Sync();
            screen->_shownPerks.push_back(perk);
            screen->_stickers.emplace_back(object);
            laid.push_back(&object);
        }
        const float cell = TraitStickerView::SIZE + LIST_GAP;
        LayGrid(laid, *perks, {cell, cell}, PERK_AREA);
    }
    return screen;
}

std::vector<StaticTextField> SummaryScreen::StaticTextFields()
{
    return {{StaticText("Scoring", "Score"), Value("SCORE_LABEL")},
            {StaticText("Scoring", "CompletedOn"), Value("COMPLETED_ON_LABEL")},
            {StaticText("Scoring", "RunDuration"), Value("RUN_DURATION")},
            {StaticText("Misc", "Perks"), Value("PERKS_LABEL")},
            {StaticText("Misc", "Deck"), Value("DECK_LABEL")}};
}

engine::SceneObject& SummaryScreen::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root =
        ScreenRoot(scenes, DungeonPrefabAssets::SummaryScreen, SUMMARY_SIZE, ArtPalette::SLATE);
    auto& screen = root.AddComponent<SummaryScreen>();

    // The hero's card at the top of the left column; the card carries the hero's name.
    engine::SceneObject& hero = scenes.CreateObject("HeroCardContainer", root);
    hero.GetTransform().SetLocalPosition({-600.0f, HERO_CARD_Y, 0.0f});
    hero.GetTransform().SetLocalScale({HERO_CARD_SCALE, HERO_CARD_SCALE, 1.0f});
    Label(scenes, root, "ResultValue", {440.0f, 70.0f}, {-600.0f, 95.0f}, 50.0f, ArtPalette::BONE);
    Label(scenes, root, "Difficulty", {440.0f, 50.0f}, {-600.0f, 38.0f}, 34.0f, ArtPalette::GOLD);
    Label(scenes, root, "SeedNumber", {440.0f, 40.0f}, {-600.0f, -6.0f}, 28.0f, ArtPalette::STEEL);

    const float captionX = -600.0f;
    float y = -58.0f;
    for (auto [caption, value] : {std::pair{"SCORE_LABEL", "ScoreValue"},
                                  std::pair{"COMPLETED_ON_LABEL", "CompletedOnValue"},
                                  std::pair{"RUN_DURATION", "RunDurationValue"}})
    {
        Label(scenes, root, caption, {440.0f, 44.0f}, {captionX, y}, CAPTION_FONT,
              ArtPalette::STEEL);
        Label(scenes, root, value, {440.0f, 60.0f}, {captionX, y - 50.0f}, VALUE_FONT,
              ArtPalette::BONE);
        y -= 112.0f;
    }
    // The score label opens the score breakdown where there is one.
    root.FindChild("SCORE_LABEL")->AddComponent<engine::Button>();

    Label(scenes, root, "PERKS_LABEL", {240.0f, 60.0f}, {-250.0f, 340.0f}, 44.0f, ArtPalette::GOLD);
    engine::SceneObject& perks = scenes.CreateObject("PerkContainer", root);
    perks.GetTransform().SetLocalPosition({-250.0f, LISTS_TOP, 0.0f});
    Label(scenes, root, "DECK_LABEL", {760.0f, 60.0f}, {360.0f, 340.0f}, 44.0f, ArtPalette::GOLD);
    engine::SceneObject& deck = scenes.CreateObject("DeckContainer", root);
    deck.GetTransform().SetLocalPosition({370.0f, LISTS_TOP, 0.0f});
    screen._perks = &perks;
    screen._deck = &deck;
    return root;
}

SummaryScreen& SummaryScreen::Show(bool useNewSeed)
{
    Place(Object(), true);
    _shade = ShadeView::ShowBehind(Object(), MiscUtil::DismissUi(this));
    Sync();
    const engine::Handle<SummaryScreen> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(CoreUiAssetsLoader::CancelOrRetryBar);
    _bottomBar = bar;
    if (bar != nullptr)
    {
        bar->LeftAction = []
        { DebounceHelper::Instance().Debounce(DEBOUNCE_KEY, [] { UiStackManager::Pop(MAIN); }); };
        bar->RightAction = [self, useNewSeed]
        {
            DebounceHelper::Instance().Debounce(DEBOUNCE_KEY,
                                                [self, useNewSeed]
                                                {
                                                    if (SummaryScreen* live = self.Get())
                                                    {
                                                        live->Retry(useNewSeed);
                                                    }
                                                });
        };
        bar->Show();
        if (engine::Button* retry = bar->OkButton(); retry != nullptr && !_showRetry)
        {
            retry->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
    return *this;
}

void SummaryScreen::Sync()
{
    for (const std::shared_ptr<Tile>& tile : _shownTiles)
    {
        TileViews::Release(*tile);
    }
    _shownTiles.clear();
    engine::SceneObject* deck = DeckContainer();
    if (deck == nullptr)
    {
        return;
    }
    std::vector<engine::SceneObject*> laid;
    for (const std::shared_ptr<Tile>& tile : RunRecord::DeckTiles(_runDetail))
    {
        TileView* view = TileViews::Bind(*tile);
        if (view == nullptr)
        {
            continue;
        }
        engine::SceneObject& card = view->Object();
        card.SetParent(deck, false);
        card.GetTransform().SetLocalScale({DECK_CARD_SCALE, DECK_CARD_SCALE, 1.0f});
        card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        card.SetActive(true);
        _shownTiles.push_back(tile);
        laid.push_back(&card);
    }
    LayGrid(laid, *deck,
            {TileTemplates::WIDTH * DECK_CARD_SCALE + LIST_GAP,
             TileTemplates::HEIGHT * DECK_CARD_SCALE + LIST_GAP},
            DECK_AREA);
}

void SummaryScreen::ShowHeroCard(HeroClass heroClass)
{
    engine::SceneObject* container = Object().FindChild("HeroCardContainer");
    std::unique_ptr<Hero> hero = HeroFactory::CreateHero(heroClass);
    if (container == nullptr || hero == nullptr)
    {
        return;
    }
    try
    {
        HeroCardView& card = HeroCardView::Create();
        card.Attach(hero.get());
        card.Sync();
        engine::SceneObject& object = card.Object();
        object.SetParent(container, false);
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object.SetActive(true);
        // The record's card shows who played, not a fight: the hero's name at its foot, in
        // place of the heart and the attack.
        HeroWidgets::ShowCardName(object, &hero->Name);
        if (game::HeartView* heart = card.HeartView.Get())
        {
            heart->Object().SetActive(false);
        }
        if (engine::SceneObject* attack = card.AttackIcon.Get())
        {
            attack->SetActive(false);
        }
        // The hero is drawn at twice its size, inside its card.
        if (engine::SkeletonGraphic* figure = card.HeroAnimation.Get())
        {
            const engine::Vec3 scale = figure->Object().GetTransform().LocalScale();
            figure->Object().GetTransform().SetLocalScale({scale.x * 2.0f, scale.y * 2.0f, 1.0f});
        }
        if (engine::SceneObject* body = card.CardRoot.Get();
            body != nullptr && body->GetComponent<engine::RectMask>() == nullptr)
        {
            _heroCardClip = body->AddComponent<engine::RectMask>();
        }
        _heroCard = card;
        _cardHero = std::move(hero);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The run summary shows no hero card: ") + error.what());
    }
}

void SummaryScreen::LetViewsGo()
{
    // The card lets go of its hero before the hero goes, and returns to its pool.
    if (HeroCardView* card = _heroCard.Get())
    {
        if (engine::SkeletonGraphic* figure = card->HeroAnimation.Get())
        {
            const engine::Vec3 scale = figure->Object().GetTransform().LocalScale();
            figure->Object().GetTransform().SetLocalScale({scale.x / 2.0f, scale.y / 2.0f, 1.0f});
        }
        if (engine::RectMask* clip = _heroCardClip.Get())
        {
            Scenes().DestroyImmediate(*clip);
        }
        HeroWidgets::ShowCardName(card->Object(), nullptr);
        card->Detach();
        card->Object().SetActive(false);
        card->Object().SetParent(nullptr, false);
    }
    _heroCard = nullptr;
    _heroCardClip = nullptr;
    _cardHero.reset();
    for (const std::shared_ptr<Tile>& tile : _shownTiles)
    {
        TileViews::Release(*tile);
    }
    _shownTiles.clear();
    // The stickers go back to their pool, out of the screen.
    for (auto& sticker : _stickers)
    {
        if (engine::SceneObject* object = sticker.Get(); object != nullptr)
        {
            object->SetActive(false);
            object->SetParent(nullptr, false);
        }
    }
    _stickers.clear();
    _shownPerks.clear();
}

void SummaryScreen::Retry(bool useNewSeed)
{
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bottomBar);
    LetViewsGo();
    Sounds::PlaySound(Sounds::GAME_RESTART);
    std::int32_t seed = _runDetail.Seed;
    if (useNewSeed)
    {
        std::random_device device;
        seed = static_cast<std::int32_t>(
            device() % static_cast<unsigned>(std::numeric_limits<std::int32_t>::max()));
    }
    Retry::Do(seed);
}

void SummaryScreen::OnDismiss()
{
    ScreenChrome::DismissAndTurnOff(Object(), _shade, _bottomBar);
    LetViewsGo();
    if (_onDismissAction)
    {
        _onDismissAction();
        return;
    }
    // The stack announces this very pop right after; going to the menu then clears every
    // screen, and the listener leaves with its first call.
    auto token = std::make_shared<engine::EventToken>();
    *token = UiStackManager::AddPopListener(
        [token](const std::string& channel)
        {
            if (channel != MAIN)
            {
                return;
            }
            UiStackManager::RemovePopListener(*token);
            SceneNavigator::GoToMainMenu();
        });
}

void SummaryScreen::OnGainFocus()
{
    ScreenChrome::ShowBar(BottomBar(), true);
}

void SummaryScreen::OnLoseFocus()
{
    ScreenChrome::ShowBar(BottomBar(), false);
}

OkCancelBottomBar* SummaryScreen::BottomBar() const
{
    return _bottomBar.Get();
}

engine::SceneObject* SummaryScreen::PerkContainer() const
{
    return _perks.Get();
}

engine::SceneObject* SummaryScreen::DeckContainer() const
{
    return _deck.Get();
}

std::vector<engine::TextGraphic*> SummaryScreen::Labels() const
{
    std::vector<engine::TextGraphic*> labels;
    CollectLabels(Object(), labels);
    return labels;
}

engine::TextGraphic* SummaryScreen::Value(const char* name) const
{
    engine::SceneObject* child = Object().FindChild(name);
    return child != nullptr ? child->GetComponent<engine::TextGraphic>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The history rows

RunDetailRow* RunDetailRow::Create(const RunDetail& detail)
{
    auto* row = ChromeTemplates::Take<RunDetailRow>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::RunDetailRow, "run history row");
    if (row != nullptr)
    {
        row->Data = detail;
        row->IsSelected = false;
        row->Sync();
    }
    return row;
}

engine::SceneObject& RunDetailRow::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::RunDetailRow);
    auto& back = root.AddComponent<engine::Image>();
    back.GetRectTransform().SetSizeDelta(ROW_SIZE);
    back.SetColor(ArtPalette::SLATE_LIGHT);
    auto& row = root.AddComponent<RunDetailRow>();
    row._bookmark = &Panel(scenes, root, "Bookmark", {24.0f, ROW_SIZE.y - 8.0f},
                           {-ROW_SIZE.x / 2.0f + 16.0f, 0.0f}, ArtPalette::GOLD)
                         .Object();
    row._portrait =
        &Panel(scenes, root, "HeroPortrait", {44.0f, 44.0f}, {-760.0f, 0.0f}, ArtPalette::STEEL)
             .Object();
    row._victory = &Label(scenes, root, "VictoryText", {250.0f, 48.0f}, {-590.0f, 0.0f}, 32.0f,
                          ArtPalette::BONE);
    row._date =
        &Label(scenes, root, "Date", {360.0f, 48.0f}, {-280.0f, 0.0f}, 30.0f, ArtPalette::BONE);
    row._score =
        &Label(scenes, root, "Score", {200.0f, 48.0f}, {0.0f, 0.0f}, 32.0f, ArtPalette::GOLD);
    row._duration =
        &Label(scenes, root, "Duration", {220.0f, 48.0f}, {220.0f, 0.0f}, 30.0f, ArtPalette::BONE);
    row._difficulty = &Label(scenes, root, "Difficulty", {480.0f, 48.0f}, {580.0f, 0.0f}, 30.0f,
                             ArtPalette::BONE);
    return root;
}

void RunDetailRow::Sync()
{
    if (engine::SceneObject* portrait = _portrait.Get())
    {
        ShowPortrait(portrait, Data.HeroClass);
        const float scale = IsSelected ? 1.3f : 1.0f;
        portrait->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    if (engine::SceneObject* bookmark = _bookmark.Get())
    {
        bookmark->SetActive(IsSelected);
    }
    SetResult(_victory.Get(), Data.IsVictory);
    if (engine::TextGraphic* score = _score.Get())
    {
        score->SetText(std::to_string(Data.Score));
    }
    if (engine::TextGraphic* duration = _duration.Get())
    {
        duration->SetText(RunRecord::DurationText(Data.ElapsedTicks));
    }
    if (engine::TextGraphic* difficulty = _difficulty.Get())
    {
        difficulty->SetText(RunRecord::DifficultyText(Data));
    }
    if (engine::TextGraphic* date = _date.Get())
    {
        date->SetText(RunRecord::DateText(Data.TimeInMillis));
    }
}

void RunDetailRow::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    const RunDetail record = Data;
    DebounceHelper::Instance().Debounce(DEBOUNCE_KEY,
                                        [record]
                                        {
                                            Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                            if (SummaryScreen* summary =
                                                    SummaryScreen::Create(record, false, [] {}))
                                            {
                                                summary->Show(false);
                                            }
                                        });
}

void RunDetailRow::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    IsSelected = true;
    Sync();
}

void RunDetailRow::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    IsSelected = false;
    Sync();
}

std::vector<engine::TextGraphic*> RunDetailRow::Labels() const
{
    std::vector<engine::TextGraphic*> labels;
    CollectLabels(Object(), labels);
    return labels;
}

// ---------------------------------------------------------------------------------------------
// The history screen

RunHistoryScreen* RunHistoryScreen::Create(const std::vector<RunDetail>& runs)
{
    auto* screen = ChromeTemplates::Take<RunHistoryScreen>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::RunHistoryScreen, "run history");
    if (screen == nullptr)
    {
        return nullptr;
    }
    screen->_runs = runs;
    screen->_dismissAction = nullptr;
    ClearChildren(screen->Content());
    screen->CreateRows();
    screen->Sync();
    StaticTextBinder::Bind(*screen);
    return screen;
}

engine::SceneObject& RunHistoryScreen::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root =
        ScreenRoot(scenes, PreDungeonAssets::RunHistoryScreen, HISTORY_SIZE, ArtPalette::SLATE);
    auto& screen = root.AddComponent<RunHistoryScreen>();
    screen._title =
        &Label(scenes, root, "Title", {1200.0f, 90.0f}, {0.0f, 420.0f}, 64.0f, ArtPalette::GOLD);
    engine::Image& empty =
        Panel(scenes, root, "NoRunSection", {1100.0f, 300.0f}, {0.0f, 0.0f}, ArtPalette::PARCHMENT);
    screen._noRunData = &Label(scenes, empty.Object(), "NoRunData", {1040.0f, 260.0f}, {}, 48.0f,
                               ArtPalette::INK, true);
    screen._noRunSection = &empty.Object();
    engine::SceneObject& scroll = scenes.CreateObject("ScrollSection", root);
    engine::SceneObject& content = scenes.CreateObject("Content", scroll);
    content.GetTransform().SetLocalPosition({0.0f, 340.0f, 0.0f});
    screen._scrollSection = &scroll;
    screen._content = &content;
    return root;
}

void RunHistoryScreen::CreateRows()
{
    engine::SceneObject* content = Content();
    if (content == nullptr)
    {
        return;
    }
    const std::vector<RunDetail> listed = FilterRuns(_runs);
    for (std::size_t i = 0; i < listed.size(); ++i)
    {
        RunDetailRow* row = RunDetailRow::Create(listed[i]);
        if (row == nullptr)
        {
            break;
        }
        engine::SceneObject& object = row->Object();
        object.SetParent(content, false);
        object.GetTransform().SetLocalPosition({0.0f, -static_cast<float>(i) * ROW_STEP, 0.0f});
        object.GetTransform().SetLocalScale({ROW_SCALE, ROW_SCALE, 1.0f});
        object.SetActive(true);
    }
}

void RunHistoryScreen::Sync()
{
    // The panel answers the whole history, so one whose runs are all of a newer version shows
    // an empty list rather than "no runs".
    if (engine::SceneObject* empty = NoRunSection())
    {
        empty->SetActive(_runs.empty());
    }
    if (engine::SceneObject* scroll = _scrollSection.Get())
    {
        scroll->SetActive(!_runs.empty());
    }
}

RunHistoryScreen& RunHistoryScreen::Show()
{
    Place(Object(), true);
    _shade = ShadeView::ShowBehind(Object(), MiscUtil::DismissUi(this));
    const engine::Handle<RunHistoryScreen> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({},
                                                       [self]
                                                       {
                                                           if (RunHistoryScreen* live = self.Get())
                                                           {
                                                               live->Dismiss();
                                                           }
                                                       });
    _cancelBar = bar;
    if (bar != nullptr)
    {
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    Sounds::PlaySound(_runs.empty() ? Sounds::Velkin::VO_RUN_HISTORY_EMPTY
                                    : Sounds::Velkin::VO_RUN_HISTORY);
    UiStackManager::Push(MAIN, this);
    return *this;
}

OkCancelBottomBar* RunHistoryScreen::CancelBar() const
{
    return _cancelBar.Get();
}

RunHistoryScreen& RunHistoryScreen::WithDismissAction(std::function<void()> action)
{
    _dismissAction = std::move(action);
    return *this;
}

void RunHistoryScreen::Dismiss()
{
    UiStackManager::Pop(MAIN);
}

void RunHistoryScreen::OnDismiss()
{
    ScreenChrome::Dismiss(_shade, _cancelBar);
    if (std::function<void()> action = _dismissAction)
    {
        action();
    }
    Object().SetActive(false);
}

void RunHistoryScreen::OnGainFocus()
{
    ScreenChrome::ShowBar(_cancelBar.Get(), true);
}

void RunHistoryScreen::OnLoseFocus()
{
    ScreenChrome::ShowBar(_cancelBar.Get(), false);
}

engine::SceneObject* RunHistoryScreen::NoRunSection() const
{
    return _noRunSection.Get();
}

engine::SceneObject* RunHistoryScreen::Content() const
{
    return _content.Get();
}

std::vector<RunDetailRow*> RunHistoryScreen::Rows() const
{
    std::vector<RunDetailRow*> rows;
    if (engine::SceneObject* content = Content())
    {
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
        {
            if (auto* row = content->Child(i).GetComponent<RunDetailRow>())
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

std::vector<engine::TextGraphic*> RunHistoryScreen::Labels() const
{
    std::vector<engine::TextGraphic*> labels;
    CollectLabels(Object(), labels);
    return labels;
}

std::vector<StaticTextField> RunHistoryScreen::StaticTextFields()
{
    return {{StaticText("Misc", "HistoryButton"), _title.Get()},
            {StaticText("Misc", "RunHistoryNoRuns"), _noRunData.Get()}};
}

} // namespace game
