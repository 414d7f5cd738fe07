#include "ui/encyclopedia/Encyclopedia.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "presenters/TileToolTip.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/TemporaryScaler.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/online/OnlineDialogParts.h"
#include "ui/views/AbilityView.h"
#include "ui/views/HeartView.h"
#include "ui/views/ItemView.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileTemplates.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The book is laid out at the design size of the interface and drawn on the main interface
// layer, where the tile views live, a little larger than a design pixel.
constexpr float BOOK_SCALE = 1.5f;
// A monster's figure is drawn this much larger in the book than on the board.
constexpr float MONSTER_ART_SCALE = 2.0f;
// On a window taller than wide the book shrinks to stay whole across it.
constexpr float PORTRAIT_SHARE = 0.65f;
constexpr engine::Vec2 BOOK_SIZE{1560.0f, 1260.0f};
constexpr engine::Vec2 PAGE_SIZE{1240.0f, 960.0f};
constexpr engine::Vec2 PAGE_AT{0.0f, -150.0f};
constexpr engine::Vec3 TITLE_AT{0.0f, 570.0f, 0.0f};
constexpr engine::Vec2 TITLE_SIZE{1200.0f, 100.0f};
constexpr float TITLE_FONT_SIZE = 76.0f;
constexpr engine::Vec2 SUBTITLE_AT{0.0f, 500.0f};
constexpr engine::Vec2 SUBTITLE_SIZE{1200.0f, 56.0f};
constexpr float SUBTITLE_FONT_SIZE = 42.0f;
constexpr float TABS_Y = 420.0f;
constexpr float TAB_STEP = 345.0f;
constexpr engine::Vec2 TAB_SIZE{330.0f, 78.0f};
constexpr float TAB_FONT_SIZE = 38.0f;
constexpr float PAGE_BUTTON_X = 700.0f;
constexpr float PAGE_BUTTON_SCALE = 1.6f;
constexpr engine::Vec2 CURSOR_MARGIN{18.0f, 18.0f};
constexpr engine::Vec2 PAGE_BUTTON_SIZE{80.0f, 64.0f};
// Three tiles to a row, three rows, the middle cell on the page's centre.
constexpr float CELL_STEP_X = 340.0f;
constexpr float CELL_STEP_Y = 318.0f;
constexpr float TILE_SCALE = 0.76f;
constexpr double FALL_DELAY_SECONDS = 0.3;
constexpr double FALL_SECONDS = 0.4;
constexpr double TITLE_DELAY_SECONDS = 0.4;
constexpr double TITLE_SECONDS = 0.2;
constexpr double GROW_SECONDS = 0.2;
// The menu's column slides away on its own canvas, drawn over this layer: the book falls once
// it is gone, or after this long at most.
constexpr double MENU_LEAVE_LIMIT_SECONDS = 1.5;
constexpr double MENU_POLL_SECONDS = 0.05;
constexpr engine::Color UNSEEN_ART{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color UNSEEN_ABILITY{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color TAB_WHITE = ArtPalette::BONE;
constexpr engine::Color TAB_GREY = ArtPalette::STEEL_DARK;

bool IsMenuShowing()
{
    const MainMenuButtons* menu = MainMenuButtons::Instance();
    return menu != nullptr && menu->Object().IsActiveInHierarchy();
}

float BookScale()
{
    return MiscUtil::IsLandscape() ? BOOK_SCALE : BOOK_SCALE * PORTRAIT_SHARE;
}

engine::Handle<Encyclopedia>& OpenBook()
{
    static engine::Handle<Encyclopedia> book;
    return book;
}

// The tilt of the tiles is cosmetic, so it comes from a generator of its own, never the run's.
engine::Random& TiltRandom()
{
    static engine::Random random = engine::Random::Unseeded();
    return random;
}

const SaveData* ActiveProfile()
{
    return Storage::Instance().ActiveSave.get();
}

bool IsSeen(const std::string& id)
{
    const SaveData* profile = ActiveProfile();
    return profile != nullptr && profile->EncyclopediaSeenCards.contains(id);
}

void SortByName(std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const auto& a, const auto& b) { return a->Name < b->Name; });
}

// A place of the grid: a tap on it is a tap on the tile shown there.
class GridCell final : public engine::Component, public engine::IPointerClickHandler
{
public:
    void OnPointerClick(const engine::PointerEventData& event) override
    {
        if (Forward)
        {
            Forward(event);
        }
    }

    std::function<void(const engine::PointerEventData&)> Forward;
};

// Three to a row, rows going down, the middle cell on the grid's centre.
engine::Vec3 CellPosition(int cell)
{
    return {CELL_STEP_X * static_cast<float>(cell % 3 - 1),
            CELL_STEP_Y * static_cast<float>(1 - cell / 3), 0.0f};
}

template <class T> void RemoveAll(engine::SceneObject& object)
{
    for (T* component : object.GetComponents<T>())
    {
        object.Manager().DestroyImmediate(*component);
    }
}

void SetFitted(engine::TextGraphic* graphic, const std::string& text, float fontSize)
{
    if (auto* label = dynamic_cast<engine::TextLabel*>(graphic))
    {
        FrontendLook::FitText(*label, text, fontSize);
    }
    else if (graphic != nullptr)
    {
        graphic->SetText(text);
    }
}

} // namespace

std::vector<std::shared_ptr<Tile>> Encyclopedia::FindableMonsters()
{
    std::vector<std::shared_ptr<Tile>> monsters;
    for (const std::shared_ptr<Tile>& tile : Catalogue::Get().AllTiles())
    {
        if (tile != nullptr && tile->AsMonster() != nullptr && !tile->IsOmittedFromEncyclopedia)
        {
            monsters.push_back(tile);
        }
    }
    SortByName(monsters);
    return monsters;
}

std::vector<std::shared_ptr<Tile>> Encyclopedia::FindableSpecialTiles()
{
    std::vector<std::shared_ptr<Tile>> special;
    for (const std::shared_ptr<Tile>& tile : Catalogue::Get().AllTiles())
    {
        if (tile != nullptr && (tile->IsCurse || tile->IsBlessing || !tile->IsReplaceable) &&
            !tile->IsOmittedFromEncyclopedia)
        {
            special.push_back(tile);
        }
    }
    SortByName(special);
    return special;
}

std::vector<std::shared_ptr<Tile>> Encyclopedia::AllFindableTiles()
{
    std::vector<std::shared_ptr<Tile>> all = TileUtil::FindableItems();
    for (auto&& list : {TileUtil::FindableAbilities(), FindableMonsters(), FindableSpecialTiles()})
    {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

int Encyclopedia::CountSeen(const std::vector<std::shared_ptr<Tile>>& tiles,
                            const SaveData* profile)
{
    if (profile == nullptr)
    {
        return 0;
    }
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(),
                      [profile](const std::shared_ptr<Tile>& tile)
                      { return profile->EncyclopediaSeenCards.contains(tile->Id); }));
}

Encyclopedia* Encyclopedia::Current()
{
    Encyclopedia* book = OpenBook().Get();
    return book != nullptr && book->_isOpen ? book : nullptr;
}

Encyclopedia* Encyclopedia::Create()
{
    auto* book = ChromeTemplates::Take<Encyclopedia>(
        Assets::PreDungeonAssetsLoader, PreDungeonAssets::Encyclopedia, "encyclopedia");
    if (book == nullptr)
    {
        return nullptr;
    }
    book->BuildItemAndAbilityList();
    book->_page = 0;
    book->_tab = Tab::Enemies;
    book->_cursor = Control::EnemiesTab;
    book->onDismiss = nullptr;
    SetFitted(book->title.Get(), StringResource::Misc::Enemies, TITLE_FONT_SIZE);
    book->Wire();
    book->TintTabs();
    return book;
}

engine::SceneObject& Encyclopedia::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::Encyclopedia);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    engine::SceneObject& cover = scenes.CreateObject("Cover", root);
    OnlineDialogParts::AddPanel(cover, BOOK_SIZE).SetColor(ArtPalette::WOOD);
    engine::SceneObject& page = scenes.CreateObject("Page", root);
    engine::Image& sheet = OnlineDialogParts::AddPanel(page, PAGE_SIZE, PAGE_AT);
    sheet.SetSprite(ChromeTemplates::CoreSprite("parchment"));
    sheet.SetColor(ArtPalette::PARCHMENT_DARK);
    sheet.SetRaycastTarget(false);
    // The cursor's frame sits behind the controls, so only its rim shows round the one it marks.
    engine::SceneObject& cursor = scenes.CreateObject("Cursor", root);
    auto& rim = cursor.AddComponent<engine::Image>();
    rim.SetColor(ArtPalette::GOLD);
    rim.SetRaycastTarget(false);
    engine::TextLabel& heading =
        OnlineDialogParts::AddLabel(scenes, root, "Title", TITLE_SIZE, {TITLE_AT.x, TITLE_AT.y},
                                    TITLE_FONT_SIZE, ArtPalette::GOLD);
    engine::TextLabel& progress = OnlineDialogParts::AddLabel(
        scenes, root, "Subtitle", SUBTITLE_SIZE, SUBTITLE_AT, SUBTITLE_FONT_SIZE, ArtPalette::BONE);
    auto& book = root.AddComponent<Encyclopedia>();
    const char* tabNames[TAB_COUNT] = {"MonsterTab", "ItemTab", "AbilityTab", "SpecialTilesTab"};
    for (int k = 0; k < TAB_COUNT; ++k)
    {
        const float x = TAB_STEP * (static_cast<float>(k) - 1.5f);
        book.tabs[static_cast<std::size_t>(k)] = FrontendLook::AddTextButton(
            scenes, root, tabNames[k], TAB_SIZE, {x, TABS_Y}, TAB_FONT_SIZE);
    }
    const float gridY = PAGE_AT.y;
    engine::Button& previous =
        OnlineDialogParts::AddSignButton(scenes, root, "PreviousButton", "<", {});
    previous.Object().GetTransform().SetLocalPosition({-PAGE_BUTTON_X, gridY, 0.0f});
    previous.Object().GetTransform().SetLocalScale({PAGE_BUTTON_SCALE, PAGE_BUTTON_SCALE, 1.0f});
    engine::Button& next = OnlineDialogParts::AddSignButton(scenes, root, "NextButton", ">", {});
    next.Object().GetTransform().SetLocalPosition({PAGE_BUTTON_X, gridY, 0.0f});
    next.Object().GetTransform().SetLocalScale({PAGE_BUTTON_SCALE, PAGE_BUTTON_SCALE, 1.0f});
    engine::SceneObject& grid = scenes.CreateObject("TileGrid", root);
    grid.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    grid.GetTransform().SetLocalPosition({PAGE_AT.x, gridY, 0.0f});
    // A clear cell behind each place of the grid takes the taps the tile's own drawing lets
    // through, and hands them to the tile.
    for (int cell = 0; cell < TILES_PER_PAGE; ++cell)
    {
        engine::SceneObject& hit = scenes.CreateObject("Cell", grid);
        auto& area = hit.AddComponent<engine::Image>();
        area.SetColor(engine::Color::Clear());
        area.GetRectTransform().SetSizeDelta(
            {TileTemplates::WIDTH * TILE_SCALE, TileTemplates::HEIGHT * TILE_SCALE});
        hit.GetTransform().SetLocalPosition(CellPosition(cell));
        hit.AddComponent<GridCell>();
    }
    book.title = &heading;
    book.subtitle = &progress;
    book.previousButton = &previous;
    book.nextButton = &next;
    book.tileGrid = &grid;
    book.cursorFrame = &cursor;
    book.originalTitlePosition = TITLE_AT;
    return root;
}

void Encyclopedia::OnCreate()
{
    if (engine::TextGraphic* heading = title.Get())
    {
        originalTitlePosition = heading->Object().GetTransform().LocalPosition();
    }
}

void Encyclopedia::BuildItemAndAbilityList()
{
    _items = TileUtil::FindableItems();
    _abilities = TileUtil::FindableAbilities();
}

void Encyclopedia::Wire()
{
    const engine::Handle<Encyclopedia> self(this);
    auto wire = [&self](engine::Button* button, std::function<void(Encyclopedia&)> action)
    {
        if (button == nullptr)
        {
            return;
        }
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self, action = std::move(action)]
            {
                if (Encyclopedia* live = self.Get(); live != nullptr && live->_isOpen)
                {
                    action(*live);
                }
            });
    };
    wire(nextButton.Get(), [](Encyclopedia& book) { book.NextPage(); });
    wire(previousButton.Get(), [](Encyclopedia& book) { book.PreviousPage(); });
    for (int k = 0; k < TAB_COUNT; ++k)
    {
        const Tab tab = static_cast<Tab>(k);
        wire(tabs[static_cast<std::size_t>(k)].Get(),
             [tab](Encyclopedia& book)
             {
                 Sounds::PlaySound(Sounds::BUTTON_CLICK);
                 book._cursor = static_cast<Control>(static_cast<int>(tab) + 1);
                 book.SelectTab(tab);
             });
    }
    if (engine::SceneObject* grid = tileGrid.Get())
    {
        int cell = 0;
        for (engine::SceneObject* child : grid->Children())
        {
            auto* tap = child->GetComponent<GridCell>();
            if (tap == nullptr)
            {
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(cell++);
            tap->Forward = [self, index](const engine::PointerEventData& event)
            {
                Encyclopedia* live = self.Get();
                if (live == nullptr || index >= live->_shown.size())
                {
                    return;
                }
                View* view = live->_shown[index]->GetView();
                // An unseen tile has no tap-for-info behaviour: the tap does nothing.
                if (auto* info = view != nullptr
                                     ? view->Object().GetComponent<ShowTileInfoBehavior>()
                                     : nullptr)
                {
                    info->OnPointerClick(event);
                }
            };
        }
    }
    const char* names[TAB_COUNT] = {
        StringResource::Misc::Enemies.c_str(), StringResource::Misc::Items.c_str(),
        StringResource::Misc::Abilities.c_str(), StringResource::Misc::SpecialTiles.c_str()};
    for (int k = 0; k < TAB_COUNT; ++k)
    {
        if (engine::Button* tab = tabs[static_cast<std::size_t>(k)].Get())
        {
            if (engine::TextLabel* label = FrontendLook::LabelOf(*tab))
            {
                FrontendLook::FitText(*label, names[k], TAB_FONT_SIZE);
            }
        }
    }
}

engine::Button* Encyclopedia::TabButton(Tab tab) const
{
    return tabs[static_cast<std::size_t>(tab)].Get();
}

engine::TextGraphic* Encyclopedia::Title() const
{
    return title.Get();
}

engine::TextGraphic* Encyclopedia::Subtitle() const
{
    return subtitle.Get();
}

engine::Button* Encyclopedia::PreviousButton() const
{
    return previousButton.Get();
}

engine::Button* Encyclopedia::NextButton() const
{
    return nextButton.Get();
}

OkCancelBottomBar* Encyclopedia::BottomBar() const
{
    return okCancelBottomBar.Get();
}

Encyclopedia& Encyclopedia::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    OpenBook() = this;
    engine::SceneObject& object = Object();
    if (engine::TextGraphic* heading = title.Get())
    {
        heading->Object().GetTransform().SetLocalPosition({});
    }
    if (engine::TextGraphic* progress = subtitle.Get())
    {
        progress->Object().SetActive(false);
    }
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* mainUi = directory->MainUi.Get())
        {
            object.SetParent(mainUi, false);
        }
    }
    object.GetTransform().SetLocalScale({BookScale(), BookScale(), 1.0f});
    object.GetTransform().SetLocalPosition({0.0f, FALL_HEIGHT, 0.0f});
    object.SetActive(true);
    object.SetAsLastSibling();
    shadeView = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this));
    // The book fills the screen: whatever it was opened over (the narrator's cabin with the
    // board, or a dungeon) does not show round its edges.
    if (ShadeView* shade = shadeView.Get())
    {
        shade->SetOpacity(1.0f);
    }
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    okCancelBottomBar = bar;
    if (bar != nullptr)
    {
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
        if (engine::Button* back = bar->CancelButton())
        {
            back->OnClick().Clear();
            const engine::Handle<Encyclopedia> self(this);
            back->OnClick().Subscribe(
                [self]
                {
                    DebounceHelper::Dedupe(DEBOUNCE_KEY,
                                           [self]
                                           {
                                               Encyclopedia* live = self.Get();
                                               if (live != nullptr &&
                                                   UiStackManager::Peek(MAIN) == live)
                                               {
                                                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                                   UiStackManager::Pop(MAIN);
                                               }
                                           });
                });
        }
        bar->Show();
    }
    _tab = Tab::Enemies;
    currentTiles = FindableMonsters();
    _page = 0;
    RenderGrid();
    UiStackManager::Push(MAIN, this);
    Sync();
    StartRoutine(
        [](engine::Handle<Encyclopedia> self) -> engine::Routine
        {
            co_await engine::WaitRealSeconds(FALL_DELAY_SECONDS);
            for (double waited = 0.0; waited < MENU_LEAVE_LIMIT_SECONDS && IsMenuShowing();
                 waited += MENU_POLL_SECONDS)
            {
                co_await engine::WaitRealSeconds(MENU_POLL_SECONDS);
            }
            Encyclopedia* live = self.Get();
            if (live == nullptr)
            {
                co_return;
            }
            Sounds::PlaySound(Sounds::ENCYCLOPEDIA_FALL);
            engine::Tweens& tweens = live->Scenes().GetEngine().GetTweens();
            engine::LocalMoveTo(tweens, live->Object(), {}, FALL_SECONDS)
                .SetEase(engine::Ease::InQuart)
                .SetIgnoreTimeScale();
            if (engine::TextGraphic* heading = live->title.Get())
            {
                const engine::Handle<engine::TextGraphic> progress = live->subtitle;
                engine::LocalMoveTo(tweens, heading->Object(), live->originalTitlePosition,
                                    TITLE_SECONDS)
                    .SetDelay(FALL_SECONDS + TITLE_DELAY_SECONDS)
                    .SetIgnoreTimeScale()
                    .OnComplete(
                        [progress]
                        {
                            if (engine::TextGraphic* shown = progress.Get())
                            {
                                shown->Object().SetActive(true);
                            }
                        });
            }
        }(engine::Handle<Encyclopedia>(this)));
    return *this;
}

void Encyclopedia::SelectTab(Tab tab)
{
    static const std::string* const titles[TAB_COUNT] = {
        &StringResource::Misc::Enemies, &StringResource::Misc::Items,
        &StringResource::Misc::Abilities, &StringResource::Misc::SpecialTiles};
    _tab = tab;
    SetFitted(title.Get(), *titles[static_cast<int>(tab)], TITLE_FONT_SIZE);
    switch (tab)
    {
    case Tab::Enemies:
        currentTiles = FindableMonsters();
        break;
    case Tab::Items:
        currentTiles = _items;
        break;
    case Tab::Abilities:
        currentTiles = _abilities;
        break;
    case Tab::SpecialTiles:
        currentTiles = FindableSpecialTiles();
        break;
    }
    _page = 0;
    TintTabs();
    Sync();
    RenderGrid();
}

void Encyclopedia::NextPage()
{
    Sounds::PlaySound(Sounds::ENCYCLOPEDIA_PAGE_FORWARD);
    // The button is hidden on the last page; a key or a late click never leaves the range.
    if ((_page + 1) * TILES_PER_PAGE < static_cast<int>(currentTiles.size()))
    {
        ++_page;
    }
    Sync();
    RenderGrid();
}

void Encyclopedia::PreviousPage()
{
    Sounds::PlaySound(Sounds::ENCYCLOPEDIA_PAGE_BACK);
    _page = std::max(0, _page - 1);
    Sync();
    RenderGrid();
}

void Encyclopedia::Sync()
{
    if (engine::Button* previous = previousButton.Get())
    {
        previous->Object().SetActive(_page > 0);
    }
    if (engine::Button* next = nextButton.Get())
    {
        next->Object().SetActive(_page * TILES_PER_PAGE + TILES_PER_PAGE <
                                 static_cast<int>(currentTiles.size()));
    }
    SetFitted(subtitle.Get(),
              StringResource::Format(StringResource::Misc::EncylopediaSubtitle,
                                     CountSeen(currentTiles, ActiveProfile()),
                                     static_cast<int>(currentTiles.size())),
              SUBTITLE_FONT_SIZE);
    if (!IsShown(_cursor))
    {
        MoveCursor(_cursor == Control::NextPage ? -1 : 1);
    }
    SyncCursor();
}

void Encyclopedia::CleanGrid()
{
    ShrinkMonsterArt();
    for (const std::shared_ptr<Tile>& tile : _shown)
    {
        auto* view = dynamic_cast<TileView*>(tile->GetView());
        if (view == nullptr)
        {
            continue;
        }
        engine::SceneObject& object = view->Object();
        RemoveAll<ShowTileInfoBehavior>(object);
        TileViews::Release(*tile);
        object.SetParent(nullptr, false);
    }
    _shown.clear();
}

void Encyclopedia::RenderGrid()
{
    CleanGrid();
    engine::SceneObject* grid = tileGrid.Get();
    if (grid == nullptr)
    {
        return;
    }
    const int count = static_cast<int>(currentTiles.size());
    const int first = _page * TILES_PER_PAGE;
    const int end = std::min(first + TILES_PER_PAGE, count);
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    const engine::Handle<Encyclopedia> self(this);
    for (int index = first; index < end; ++index)
    {
        const std::shared_ptr<Tile>& entry = currentTiles[static_cast<std::size_t>(index)];
        std::shared_ptr<Tile> tile =
            Catalogue::Get().TileById(entry->Id, &GlobalProvider::Provider());
        if (tile == nullptr)
        {
            continue;
        }
        DungeonViews::CreateTileView(*tile);
        auto* view = dynamic_cast<TileView*>(tile->GetView());
        if (view == nullptr)
        {
            continue;
        }
        _shown.push_back(tile);
        engine::SceneObject& object = view->Object();
        object.SetParent(grid, false);
        const int cell = index - first;
        object.GetTransform().SetLocalPosition(CellPosition(cell));
        object.SetActive(true);
        const float sign = TiltRandom().Next(2) == 0 ? 1.0f : -1.0f;
        const float degrees = static_cast<float>(TiltRandom().Next(3));
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, sign * degrees});
        ProcessTileView(*view);
        RemoveAll<ShowTileInfoBehavior>(object);
        if (IsSeen(tile->Id))
        {
            object.AddComponent<ShowTileInfoBehavior>().Clicked.Subscribe(
                [self](TileView& tapped)
                {
                    if (Encyclopedia* live = self.Get())
                    {
                        live->OpenNotes(tapped);
                    }
                });
        }
        tweens.Kill(object);
        object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::ScaleTo(tweens, object, engine::Vec3{TILE_SCALE, TILE_SCALE, 1.0f}, GROW_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    // The monsters are drawn twice as large in the book once their figures are posed.
    _enlarging.Stop();
    _enlarging = CoroutineHandler::Instance().StartRoutine(EnlargeMonsterArt(self));
}

engine::Routine Encyclopedia::EnlargeMonsterArt(engine::Handle<Encyclopedia> self)
{
    co_await engine::NextFrame{};
    Encyclopedia* live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    for (const std::shared_ptr<Tile>& tile : live->_shown)
    {
        auto* view = dynamic_cast<MonsterView*>(tile->GetView());
        engine::SkeletonGraphic* figure = view != nullptr ? view->Figure() : nullptr;
        engine::Image* window = view != nullptr ? view->Sprite.Get() : nullptr;
        engine::SceneObject* root = figure != nullptr ? figure->Object().Parent() : nullptr;
        engine::SceneObject* holder = root != nullptr ? root->Parent() : nullptr;
        if (figure == nullptr || window == nullptr || holder == nullptr)
        {
            continue;
        }
        engine::SceneObject& drawn = figure->Object();
        EnlargedFigure enlarged;
        enlarged.drawn = drawn;
        enlarged.drawnAt = drawn.GetTransform().LocalPosition();
        enlarged.root = *root;
        enlarged.holder = *holder;
        enlarged.rootAt = root->GetTransform().LocalPosition();
        enlarged.rootIndex = root->SiblingIndex();
        // The larger figure is drawn inside the card's picture window, clear of its name plate
        // and its badges: the window clips it while the book shows it.
        engine::SceneObject& frame = window->Object();
        root->SetParent(&frame, true);
        if (frame.GetComponent<engine::RectMask>() == nullptr)
        {
            enlarged.clip = frame.AddComponent<engine::RectMask>();
        }
        auto& scaler = drawn.AddComponent<TemporaryScaler>();
        scaler.SetScale(MONSTER_ART_SCALE);
        enlarged.scaler = scaler;
        // It grows about the middle of its pose, kept on the middle of the window.
        const engine::Rect pose = figure->PosedBounds();
        const engine::Vec3 rootAt = root->GetTransform().LocalPosition();
        const engine::Vec3 rootScale = root->GetTransform().LocalScale();
        if (!pose.IsEmpty() && rootScale.x != 0.0f && rootScale.y != 0.0f)
        {
            const engine::Vec3 scale = drawn.GetTransform().LocalScale();
            drawn.GetTransform().SetLocalPosition(
                {-rootAt.x / rootScale.x - MONSTER_ART_SCALE * scale.x * pose.Center().x,
                 -rootAt.y / rootScale.y - MONSTER_ART_SCALE * scale.y * pose.Center().y,
                 enlarged.drawnAt.z});
        }
        live->_monsterArt.push_back(enlarged);
    }
}

void Encyclopedia::ShrinkMonsterArt()
{
    _enlarging.Stop();
    // At once, so that a view going back to its pool right after is lent out as it was.
    for (EnlargedFigure& enlarged : _monsterArt)
    {
        if (TemporaryScaler* scaler = enlarged.scaler.Get())
        {
            Scenes().DestroyImmediate(*scaler);
        }
        if (engine::RectMask* clip = enlarged.clip.Get())
        {
            Scenes().DestroyImmediate(*clip);
        }
        if (engine::SceneObject* drawn = enlarged.drawn.Get())
        {
            drawn->GetTransform().SetLocalPosition(enlarged.drawnAt);
        }
        engine::SceneObject* root = enlarged.root.Get();
        engine::SceneObject* holder = enlarged.holder.Get();
        if (root != nullptr && holder != nullptr)
        {
            root->SetParent(holder, false);
            root->SetSiblingIndex(enlarged.rootIndex);
            root->GetTransform().SetLocalPosition(enlarged.rootAt);
        }
    }
    _monsterArt.clear();
}

void Encyclopedia::ProcessTileView(TileView& view)
{
    Tile* tile = view.GetTile();
    if (tile == nullptr || IsSeen(tile->Id))
    {
        return;
    }
    RemoveAll<ShowInfoOnHoverBehavior>(view.Object());
    RemoveAll<ShowTileInfoBehavior>(view.Object());
    if (auto* monster = dynamic_cast<MonsterView*>(&view))
    {
        if (engine::SkeletonGraphic* figure = monster->MonsterFigure.Get())
        {
            figure->SetColor(UNSEEN_ART);
        }
        if (HeartView* heart = monster->HealthView.Get())
        {
            heart->Object().SetActive(false);
        }
        if (engine::SceneObject* armor = monster->ArmorWidget.Get())
        {
            armor->SetActive(false);
        }
    }
    else if (auto* item = dynamic_cast<ItemView*>(&view))
    {
        if (engine::Image* sprite = item->Sprite.Get())
        {
            sprite->SetColor(UNSEEN_ART);
        }
    }
    else if (auto* ability = dynamic_cast<AbilityView*>(&view))
    {
        if (engine::Image* tint = ability->AbilityTint.Get())
        {
            tint->SetColor(UNSEEN_ABILITY);
        }
    }
}

void Encyclopedia::OpenNotes(TileView& view)
{
    Tile* tile = view.GetTile();
    if (!_isOpen || tile == nullptr || UiStackManager::Peek(MAIN) != this || !IsSeen(tile->Id))
    {
        return;
    }
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    VelkinsNotes* notes = VelkinsNotes::Create(tile->shared_from_this());
    if (notes == nullptr)
    {
        return;
    }
    notes->Show();
    notes->dismissAction = []
    {
        if (TileToolTip* tooltip = TileToolTip::Instance())
        {
            tooltip->Dismiss(true);
        }
        KeywordHelper::Dismiss(nullptr, true);
    };
}

std::vector<TileView*> Encyclopedia::PageViews() const
{
    std::vector<TileView*> views;
    for (const std::shared_ptr<Tile>& tile : _shown)
    {
        if (auto* view = dynamic_cast<TileView*>(tile->GetView()))
        {
            views.push_back(view);
        }
    }
    return views;
}

void Encyclopedia::TintTabs()
{
    for (int k = 0; k < TAB_COUNT; ++k)
    {
        engine::Button* tab = tabs[static_cast<std::size_t>(k)].Get();
        if (tab == nullptr)
        {
            continue;
        }
        const bool isSelected = k == static_cast<int>(_tab);
        if (auto* face = tab->Object().GetComponent<engine::Image>())
        {
            face->SetColor(isSelected ? TAB_WHITE : TAB_GREY);
        }
        if (engine::TextLabel* label = FrontendLook::LabelOf(*tab))
        {
            label->SetColor(isSelected ? ArtPalette::INK : ArtPalette::BONE);
        }
    }
}

bool Encyclopedia::IsShown(Control control) const
{
    switch (control)
    {
    case Control::PreviousPage:
        return previousButton.Get() != nullptr && previousButton->Object().IsActiveSelf();
    case Control::NextPage:
        return nextButton.Get() != nullptr && nextButton->Object().IsActiveSelf();
    default:
        return true;
    }
}

void Encyclopedia::MoveCursor(int step)
{
    int at = static_cast<int>(_cursor);
    const int last = static_cast<int>(Control::NextPage);
    for (int next = at + step; next >= 0 && next <= last; next += step)
    {
        if (IsShown(static_cast<Control>(next)))
        {
            at = next;
            break;
        }
    }
    _cursor = static_cast<Control>(at);
    // A page button that has just been hidden hands the cursor to the nearest tab.
    if (!IsShown(_cursor))
    {
        _cursor = _cursor == Control::PreviousPage ? Control::EnemiesTab : Control::SpecialTilesTab;
    }
}

void Encyclopedia::SyncCursor()
{
    engine::SceneObject* frame = cursorFrame.Get();
    if (frame == nullptr)
    {
        return;
    }
    engine::Button* target = nullptr;
    engine::Vec2 size = TAB_SIZE;
    switch (_cursor)
    {
    case Control::PreviousPage:
        target = previousButton.Get();
        size = PAGE_BUTTON_SIZE * PAGE_BUTTON_SCALE;
        break;
    case Control::NextPage:
        target = nextButton.Get();
        size = PAGE_BUTTON_SIZE * PAGE_BUTTON_SCALE;
        break;
    default:
        target = TabButton(static_cast<Tab>(static_cast<int>(_cursor) - 1));
        break;
    }
    frame->SetActive(target != nullptr);
    if (target == nullptr)
    {
        return;
    }
    if (auto* rect = frame->GetComponent<engine::RectTransform>())
    {
        rect->SetSizeDelta(size + CURSOR_MARGIN);
    }
    frame->GetTransform().SetLocalPosition(target->Object().GetTransform().LocalPosition());
}

void Encyclopedia::Press(Control control)
{
    switch (control)
    {
    case Control::PreviousPage:
        PreviousPage();
        break;
    case Control::NextPage:
        NextPage();
        break;
    default:
        Sounds::PlaySound(Sounds::BUTTON_CLICK);
        SelectTab(static_cast<Tab>(static_cast<int>(control) - 1));
        break;
    }
}

void Encyclopedia::OnKeyPress(engine::KeyCode keyCode)
{
    if (!_isOpen)
    {
        return;
    }
    if (keyCode == KeyboardManager::GetLeftButton())
    {
        MoveCursor(-1);
        SyncCursor();
    }
    else if (keyCode == KeyboardManager::GetRightButton())
    {
        MoveCursor(1);
        SyncCursor();
    }
    else if (KeyboardManager::IsConfirmButton(keyCode))
    {
        Press(_cursor);
    }
}

void Encyclopedia::ScaleParts(float scale)
{
    const engine::Vec3 size{scale, scale, scale};
    if (ShadeView* shade = shadeView.Get())
    {
        shade->Object().GetTransform().SetLocalScale(size);
    }
    Object().GetTransform().SetLocalScale(
        scale == 0.0f ? size : engine::Vec3{BookScale(), BookScale(), 1.0f});
    if (OkCancelBottomBar* bar = okCancelBottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale(size);
    }
}

void Encyclopedia::OnGainFocus()
{
    ScaleParts(1.0f);
}

void Encyclopedia::OnLoseFocus()
{
    ScaleParts(0.0f);
}

void Encyclopedia::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    StopAllRoutines();
    // A book closed while still falling stops where it is; the next opening places it afresh.
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(Object());
    if (engine::TextGraphic* heading = title.Get())
    {
        tweens.Kill(heading->Object());
    }
    CleanGrid();
    ScreenChrome::Dismiss(shadeView, okCancelBottomBar);
    currentTiles.clear();
    _items.clear();
    _abilities.clear();
    Object().SetActive(false);
    std::function<void()> action = std::move(onDismiss);
    onDismiss = nullptr;
    if (action)
    {
        action();
    }
}

} // namespace game
