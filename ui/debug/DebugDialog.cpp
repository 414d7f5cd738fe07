#include "ui/debug/DebugDialog.h"

#include "audio/MusicManager.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBar.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/debug/UnopenedScreens.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/online/OnlineDialogParts.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1600.0f, 900.0f};
constexpr engine::Vec2 FIELD_SIZE{480.0f, 60.0f};
constexpr engine::Vec2 BUTTON_SIZE{480.0f, 64.0f};
constexpr engine::Vec2 CELL_SIZE{140.0f, 84.0f};
constexpr float COLUMN_X[] = {-520.0f, 0.0f, 520.0f};
constexpr float TOP = 340.0f;
constexpr float ROW = 80.0f;
constexpr float FONT = 30.0f;
constexpr float ITEM_HEIGHT = 40.0f;
constexpr double TOAST_SECONDS = 2.0;
constexpr const char* RESTART_MESSAGE = "Restart game to apply change";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const DungeonState* DungeonOrNone()
{
    return CurrentRun::Dungeon();
}

GameState* RunOrNone()
{
    GameState* run = CurrentRun::Meta();
    return run != nullptr && run->IsRunActive() ? run : nullptr;
}

std::optional<std::string> Selected(const engine::Handle<engine::Dropdown>& dropdown)
{
    const engine::Dropdown* live = dropdown.Get();
    const engine::DropdownOption* option = live != nullptr ? live->SelectedOption() : nullptr;
    if (option == nullptr)
    {
        return std::nullopt;
    }
    return option->text;
}

void Fill(const engine::Handle<engine::Dropdown>& dropdown, const std::vector<std::string>& ids,
          const std::string& filter)
{
    if (engine::Dropdown* live = dropdown.Get())
    {
        live->ClearOptions();
        live->AddOptions(DebugDialog::Filter(ids, filter));
    }
}

std::vector<std::string> DungeonIds()
{
    std::vector<std::string> ids;
    for (const auto& dungeon : Catalogue::Get().GetAllSubDungeons())
    {
        if (dungeon != nullptr)
        {
            ids.push_back(dungeon->Id);
        }
    }
    return ids;
}

engine::TextLabel& Heading(engine::SceneManager& scenes, engine::SceneObject& root,
                           const char* text, engine::Vec2 position)
{
    engine::TextLabel& label = FrontendLook::AddLabel(scenes, root, text, BUTTON_SIZE, position,
                                                      FONT + 4.0f, ArtPalette::GOLD);
    label.SetText(text);
    return label;
}

engine::Button& Action(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                       const std::string& text, engine::Vec2 position,
                       engine::Vec2 size = BUTTON_SIZE)
{
    engine::Button& button =
        FrontendLook::AddTextButton(scenes, parent, name, size, position, FONT);
    if (engine::TextLabel* label = FrontendLook::LabelOf(button))
    {
        FrontendLook::FitText(*label, text, FONT);
    }
    return button;
}

// An action that cannot be taken back: it is held for a second before it runs, its face filling
// in red over a plain ground meanwhile, and a plain click does nothing.
engine::Button& HeldAction(engine::SceneManager& scenes, engine::SceneObject& parent,
                           const char* name, const std::string& text, engine::Vec2 position)
{
    FrontendLook::AddPanel(scenes, parent, std::string(name) + "Ground", BUTTON_SIZE, position,
                           ArtPalette::SLATE_LIGHT);
    engine::Button& button = Action(scenes, parent, name, text, position);
    if (auto* face = button.Object().GetComponent<engine::Image>())
    {
        face->SetColor(ArtPalette::BLOOD);
        face->SetFillMethod(engine::FillMethod::Horizontal);
        face->SetFillAmount(0.0f);
    }
    button.Object().AddComponent<HoldButton>();
    return button;
}

engine::InputField& Field(engine::SceneManager& scenes, engine::SceneObject& root, const char* name,
                          engine::Vec2 position)
{
    engine::InputField& field =
        OnlineDialogParts::AddCodeField(scenes, root, name, FIELD_SIZE, position);
    if (auto* shown = field.Object().GetComponentInChildren<engine::TextLabel>(true))
    {
        shown->SetFontSize(FONT);
    }
    return field;
}

engine::Dropdown& List(engine::SceneManager& scenes, engine::SceneObject& root, const char* name,
                       engine::Vec2 position)
{
    engine::Image& face =
        FrontendLook::AddPanel(scenes, root, name, FIELD_SIZE, position, ArtPalette::SLATE_LIGHT);
    auto& dropdown = face.Object().AddComponent<engine::Dropdown>();
    dropdown.SetItemHeight(ITEM_HEIGHT);
    dropdown.SetColors(ArtPalette::INK, ArtPalette::SLATE, ArtPalette::BRASS_DARK);
    engine::TextLabel& caption =
        FrontendLook::AddLabel(scenes, face.Object(), "caption",
                               FIELD_SIZE - engine::Vec2{20.0f, 0.0f}, {}, FONT, ArtPalette::BONE);
    const engine::Handle<engine::TextLabel> captionHandle(caption);
    dropdown.CaptionChanged().Subscribe(
        [captionHandle](const std::string& text)
        {
            if (engine::TextLabel* live = captionHandle.Get())
            {
                live->SetText(text);
            }
        });
    engine::SceneManager* scenesOfItems = &scenes;
    dropdown.ItemCreated().Subscribe(
        [scenesOfItems, handle = engine::Handle<engine::Dropdown>(dropdown)](
            engine::SceneObject& item, std::size_t index)
        {
            const engine::Dropdown* live = handle.Get();
            if (live == nullptr || index >= live->Options().size())
            {
                return;
            }
            engine::TextLabel& label = FrontendLook::AddLabel(*scenesOfItems, item, "text",
                                                              {FIELD_SIZE.x - 20.0f, ITEM_HEIGHT},
                                                              {}, FONT - 6.0f, ArtPalette::BONE);
            label.SetText(live->Options()[index].text);
        });
    return dropdown;
}

template <class F> void OnClick(const engine::Handle<engine::Button>& button, F action)
{
    if (engine::Button* live = button.Get())
    {
        live->OnClick().Subscribe(std::move(action));
    }
}

template <class F>
void OnFilter(const engine::Handle<engine::InputField>& field, DebugDialog& dialog, F populate)
{
    if (engine::InputField* live = field.Get())
    {
        const engine::Handle<DebugDialog> handle(dialog);
        live->OnValueChanged().Subscribe(
            [handle, populate](const std::string& text)
            {
                if (DebugDialog* panel = handle.Get())
                {
                    (panel->*populate)(text);
                }
            });
    }
}

} // namespace

DebugDialog* DebugDialog::Create()
{
    // A tap while the panel is up brings the same panel forward rather than a second one.
    if (DebugDialog* open = _open.Get(); open != nullptr && open->Object().IsActiveSelf())
    {
        return open;
    }
    auto* dialog = ChromeTemplates::Take<DebugDialog>(
        Assets::DebugAssets, DebugAssetLoader::DEBUG_DIALOG, "debug panel");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    if (!dialog->_isWired)
    {
        dialog->Wire();
    }
    _open = *dialog;
    return dialog;
}

engine::SceneObject& DebugDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DebugAssetLoader::DEBUG_DIALOG);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& dialog = root.AddComponent<DebugDialog>();
    FrontendLook::AddLabel(scenes, root, "Title", {600.0f, 70.0f}, {0.0f, TOP + 60.0f}, 48.0f,
                           ArtPalette::GOLD)
        .SetText("DEBUG");
    dialog.CloseButton = Action(scenes, root, "CloseButton", "Close",
                                {PANEL_SIZE.x / 2.0f - 120.0f, TOP + 60.0f}, {180.0f, 64.0f});

    const float tiles = COLUMN_X[0];
    Heading(scenes, root, "Tiles", {tiles, TOP - 20.0f});
    dialog.SpawnInput = Field(scenes, root, "SpawnInput", {tiles, TOP - ROW});
    dialog.SpawnDropdown = List(scenes, root, "SpawnDropdown", {tiles, TOP - 2 * ROW});
    dialog.AddToTopOfDeckButton =
        Action(scenes, root, "AddToTopOfDeckButton", "Add to top of deck", {tiles, TOP - 3 * ROW});
    engine::SceneObject& grid = scenes.CreateObject("SpawnGrid", root);
    grid.AddComponent<engine::RectTransform>().SetAnchoredPosition({tiles, TOP - 6 * ROW});
    dialog.SpawnGrid = grid;
    for (std::size_t i = 0; i < GRID_CELLS; ++i)
    {
        const float x = (static_cast<float>(i % 3) - 1.0f) * (CELL_SIZE.x + 16.0f);
        const float y = (1.0f - static_cast<float>(i / 3)) * (CELL_SIZE.y + 16.0f);
        dialog.GridButtons[i] =
            Action(scenes, grid, "GridButton", "Cell " + std::to_string(i), {x, y}, CELL_SIZE);
    }

    const float places = COLUMN_X[1];
    Heading(scenes, root, "Next dungeon", {places, TOP - 20.0f});
    dialog.DungeonNameFilter = Field(scenes, root, "DungeonNameFilter", {places, TOP - ROW});
    dialog.DungeonDropdown = List(scenes, root, "DungeonDropdown", {places, TOP - 2 * ROW});
    dialog.SetCurrentDungeonButton = Action(scenes, root, "SetCurrentDungeonButton",
                                            "Set next dungeon", {places, TOP - 3 * ROW});
    Heading(scenes, root, "Perks", {places, TOP - 4 * ROW - 20.0f});
    dialog.PerkFilter = Field(scenes, root, "PerkFilter", {places, TOP - 5 * ROW});
    dialog.PerkDropdown = List(scenes, root, "PerkDropdown", {places, TOP - 6 * ROW});
    dialog.AddPerkButton =
        Action(scenes, root, "AddPerkButton", "Add perk", {places, TOP - 7 * ROW});

    const float more = COLUMN_X[2];
    Heading(scenes, root, "Music and profile", {more, TOP - 20.0f});
    dialog.NextDungeonTrackButton =
        Action(scenes, root, "NextDungeonTrackButton", "Next dungeon track", {more, TOP - ROW});
    dialog.EndDungeonTrackButton =
        Action(scenes, root, "EndDungeonTrackButton", "End dungeon track", {more, TOP - 2 * ROW});
    dialog.MaxOutSave =
        HeldAction(scenes, root, "MaxOutSave", "Hold to max out save", {more, TOP - 3 * ROW});
    Heading(scenes, root, "Screens", {more, TOP - 4 * ROW - 20.0f});
    const auto screens = UnopenedScreens::All();
    for (std::size_t i = 0; i < screens.size(); ++i)
    {
        dialog.ScreenButtons.emplace_back(
            Action(scenes, root, "ScreenButton", screens[i].label,
                   {more, TOP - 4 * ROW - 86.0f - static_cast<float>(i) * (ROW - 16.0f)},
                   {480.0f, 58.0f}));
    }
    return root;
}

std::vector<std::string> DebugDialog::Filter(const std::vector<std::string>& ids,
                                             const std::string& filter)
{
    if (filter.empty())
    {
        return ids;
    }
    const std::string wanted = Lower(filter);
    std::vector<std::string> kept;
    for (const std::string& id : ids)
    {
        if (Lower(id).find(wanted) != std::string::npos)
        {
            kept.push_back(id);
        }
    }
    return kept;
}

void DebugDialog::Wire()
{
    _isWired = true;
    PopulateDropdown({});
    OnFilter(SpawnInput, *this, &DebugDialog::PopulateDropdown);
    const engine::Handle<DebugDialog> self(*this);
    OnClick(CloseButton,
            [self]
            {
                if (DebugDialog* panel = self.Get())
                {
                    panel->Close();
                }
            });
    OnClick(AddToTopOfDeckButton,
            [self]
            {
                if (DebugDialog* panel = self.Get())
                {
                    panel->AddToTopOfDeck();
                }
            });
    PopulateDungeonDropdown({});
    OnFilter(DungeonNameFilter, *this, &DebugDialog::PopulateDungeonDropdown);
    OnClick(SetCurrentDungeonButton,
            [self]
            {
                if (DebugDialog* panel = self.Get())
                {
                    panel->SetCurrentDungeon();
                }
            });
    PopulatePerkList({});
    OnFilter(PerkFilter, *this, &DebugDialog::PopulatePerkList);
    OnClick(AddPerkButton,
            [self]
            {
                if (DebugDialog* panel = self.Get())
                {
                    panel->AddPerk();
                }
            });
    OnClick(NextDungeonTrackButton,
            []
            {
                MusicManager& music = MusicManager::Instance();
                music.DungeonMusicController.NextTrack();
                music.StopDungeonMusic();
                music.StartDungeonMusic(0.0f);
            });
    OnClick(EndDungeonTrackButton, [] { MusicManager::Instance().StopDungeonMusic(); });
    OnClick(MaxOutSave, [] { MaxOutProfile(); });
    const auto screens = UnopenedScreens::All();
    for (std::size_t i = 0; i < screens.size() && i < ScreenButtons.size(); ++i)
    {
        OnClick(ScreenButtons[i],
                [open = screens[i].open]
                {
                    if (open != nullptr)
                    {
                        open();
                    }
                });
    }
    SetupGridButtons();
}

void DebugDialog::SetupGridButtons()
{
    const engine::Handle<DebugDialog> self(*this);
    for (std::size_t i = 0; i < GRID_CELLS; ++i)
    {
        OnClick(GridButtons[i],
                [self, cell = static_cast<int>(i)]
                {
                    if (DebugDialog* panel = self.Get())
                    {
                        panel->SpawnInCell(cell);
                    }
                });
    }
}

void DebugDialog::Show()
{
    if (TopBar* bar = TopBar::Instance())
    {
        bar->Dismiss();
    }
    OnlineDialogParts::ShowOnCanvas(Object());
}

void DebugDialog::Close()
{
    if (TopBar* bar = TopBar::Instance(); bar != nullptr && DungeonOrNone() != nullptr)
    {
        bar->Show();
    }
    Object().SetActive(false);
}

void DebugDialog::PopulateDropdown(const std::string& filter)
{
    Fill(SpawnDropdown, TileFactory::TileIds(), filter);
}

void DebugDialog::PopulateDungeonDropdown(const std::string& filter)
{
    Fill(DungeonDropdown, DungeonIds(), filter);
}

void DebugDialog::PopulatePerkList(const std::string& filter)
{
    Fill(PerkDropdown, TileFactory::PerkIds(), filter);
}

void DebugDialog::AddToTopOfDeck()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const std::optional<std::string> id = Selected(SpawnDropdown);
    if (dungeon == nullptr || !id)
    {
        return;
    }
    if (std::shared_ptr<Tile> tile = TileFactory::TileById(*id, &GlobalProvider::Provider()))
    {
        dungeon->DungeonDeck.InsertCard(0, std::move(tile));
    }
}

void DebugDialog::SpawnInCell(int cell)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const std::optional<std::string> id = Selected(SpawnDropdown);
    if (dungeon == nullptr || dungeon->Board == nullptr || !id)
    {
        return;
    }
    std::shared_ptr<Tile> tile = TileFactory::TileById(*id, &GlobalProvider::Provider());
    if (tile == nullptr)
    {
        return;
    }
    Board* board = dungeon->Board.get();
    RemoveTileFromBoardTask::Execute(cell, board, true, false, nullptr, std::nullopt);
    SpawnTileOnBoardTask::Execute(tile, board, cell, 0.0f, false, nullptr, true);
}

void DebugDialog::SetCurrentDungeon()
{
    GameState* run = RunOrNone();
    const std::optional<std::string> id = Selected(DungeonDropdown);
    if (run == nullptr || run->CurrentJourney == nullptr || !id)
    {
        return;
    }
    const auto next = static_cast<std::size_t>(run->CurrentDungeonIndex + 1);
    auto& dungeons = run->CurrentJourney->Dungeons;
    if (run->CurrentDungeonIndex < -1 || next >= dungeons.size() || dungeons[next] == nullptr)
    {
        return;
    }
    dungeons[next]->Id = *id;
    if (SaveData* save = Storage::Instance().ActiveSave.get())
    {
        save->Save(false);
    }
    ToastPresenter::Get().ShowError(RESTART_MESSAGE, TOAST_SECONDS);
}

void DebugDialog::AddPerk()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* run = RunOrNone();
    const std::optional<std::string> id = Selected(PerkDropdown);
    if (dungeon == nullptr || dungeon->Hero == nullptr || run == nullptr || run->Hero == nullptr ||
        !id)
    {
        return;
    }
    const std::shared_ptr<Trait> perk = TileFactory::PerkById(*id);
    if (perk == nullptr)
    {
        return;
    }
    std::shared_ptr<Trait> dungeonCopy = perk->Copy();
    dungeon->Hero->Perks.push_back(dungeonCopy);
    run->Hero->Perks.push_back(perk->Copy());
    ProcessorPipeline::Instance().AddProcessor(dungeonCopy->Processor);
}

void DebugDialog::MaxOutProfile()
{
    SaveData* save = Storage::Instance().ActiveSave.get();
    if (save == nullptr)
    {
        return;
    }
    save->AddXpForHero(HeroClass::warrior, MAX_OUT_XP);
    save->AddXpForHero(HeroClass::mage, MAX_OUT_XP);
    save->HasCompletedMainTutorial = true;
    save->Save(false);
}

} // namespace game
