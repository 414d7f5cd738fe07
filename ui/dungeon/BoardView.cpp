#include "ui/dungeon/BoardView.h"

#include "audio/Sounds.h"
#include "core/assets/AssetManager.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/TopBar.h"
#include "rules/DungeonUtil.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/PerkViews.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace game
{
namespace
{

using Loader = CoreUiAssetsLoader;

constexpr BoardView::BoxSprites CARDBOARD{"cardboard", Loader::BoxBottomCardboard,
                                          Loader::BoxFrontCardboard, Loader::BoxLeftCardboard,
                                          Loader::BoxRightCardboard};
constexpr BoardView::BoxSprites WOODEN{"wooden", Loader::BoxBottomWooden, Loader::BoxFrontWooden,
                                       Loader::BoxLeftWooden, Loader::BoxRightWooden};
constexpr BoardView::BoxSprites COPPER{"copper", Loader::BoxBottomCopper, Loader::BoxFrontCopper,
                                       Loader::BoxLeftCopper, Loader::BoxRightCopper};
constexpr BoardView::BoxSprites DEMONIC{"demonic", Loader::BoxBottomDemonic,
                                        Loader::BoxFrontDemonic, Loader::BoxLeftDemonic,
                                        Loader::BoxRightDemonic};

// The box is drawn behind the tiles: its floor under all nine cells, its walls around them,
// in proportion to the distance between the cells.
constexpr float BOX_MARGIN = 0.08f;
constexpr float WALL_THICKNESS = 0.16f;
constexpr float FRONT_HEIGHT = 0.22f;
constexpr int BOX_SORTING_ORDER = -10;
// The settings button, as drawn; shown at SETTINGS_BUTTON_SCALE it is about half a cell wide.
constexpr float SETTINGS_BUTTON_SIZE = 500.0f;
constexpr float SETTINGS_BUTTON_GAP = 0.12f;
// The gold counter on the box's left, the settings button's counterpart: a dark plate with the
// coin and the amount, in world units.
constexpr engine::Vec2 COIN_PLATE_SIZE{300.0f, 140.0f};
constexpr float COIN_ICON_SIZE = 100.0f;
constexpr float COIN_FONT_SIZE = 80.0f;

// A part of the counter, placed from the plate's middle.
engine::SceneObject& PlatePart(engine::SceneManager& scenes, engine::SceneObject& parent,
                               const char* name, engine::Vec2 size, engine::Vec2 position)
{
    engine::SceneObject& part = scenes.CreateObject(name, parent);
    auto& rect = part.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return part;
}

CoinAmountView& BuildCoinCounter(engine::SceneManager& scenes, engine::SceneObject& parent)
{
    engine::SceneObject& root = scenes.CreateObject("CoinAmount", parent);
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    root.GetComponent<engine::RectTransform>()->SetSizeDelta(COIN_PLATE_SIZE);
    auto& plate =
        PlatePart(scenes, root, "ground", COIN_PLATE_SIZE, {}).AddComponent<engine::Image>();
    plate.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    plate.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    plate.SetRaycastTarget(false);
    auto& coin = PlatePart(scenes, root, "coin", {COIN_ICON_SIZE, COIN_ICON_SIZE},
                           {-COIN_PLATE_SIZE.x / 2.0f + COIN_ICON_SIZE / 2.0f + 20.0f, 0.0f})
                     .AddComponent<engine::Image>();
    coin.SetSprite(ChromeTemplates::CoreSprite(Loader::ICON_COIN));
    coin.SetRaycastTarget(false);
    auto& amount = PlatePart(scenes, root, "amount", {170.0f, COIN_PLATE_SIZE.y - 20.0f},
                             {COIN_ICON_SIZE / 2.0f + 10.0f, 0.0f})
                       .AddComponent<engine::TextLabel>();
    amount.SetFontSize(COIN_FONT_SIZE);
    amount.SetColor(ArtPalette::GOLD);
    amount.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    amount.SetRaycastTarget(false);
    auto& view = root.AddComponent<CoinAmountView>();
    view.CoinAmount = amount;
    return view;
}

// A picture of the core interface pack, or none while the pack is not loaded; a name the pack
// lacks is logged and the side draws without it.
const engine::Sprite* CoreSprite(std::string_view name)
{
    try
    {
        const engine::Sprite* sprite = AssetManager::Instance().Asset("coreui").FindSprite(name);
        if (sprite == nullptr)
        {
            engine::Log::Error("The board's box has no sprite \"" + std::string(name) + "\"");
        }
        return sprite;
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

// Scales the side's object so that its sprite covers the size asked for; the size of a side
// whose sprite is missing stays as it was.
void Fit(engine::SpriteRenderer& side, float width, float height)
{
    const engine::Sprite* sprite = side.GetSprite();
    const engine::Rect bounds = side.LocalBounds();
    if (sprite == nullptr || bounds.width <= 0.0f || bounds.height <= 0.0f)
    {
        return;
    }
    side.Object().GetTransform().SetLocalScale(
        {width / bounds.width, height / bounds.height, 1.0f});
}

} // namespace

BoardView::BoxSprites BoardView::BoxSpritesFor(int dungeonIndex)
{
    if (dungeonIndex <= 2)
    {
        return CARDBOARD;
    }
    if (dungeonIndex <= 6)
    {
        return WOODEN;
    }
    if (dungeonIndex == 7)
    {
        return COPPER;
    }
    return DEMONIC;
}

void BoardView::OnCreate()
{
    engine::SceneManager& scenes = Scenes();
    engine::SceneObject& self = Object();
    const auto addSide = [&](const char* name)
    {
        engine::SceneObject& side = scenes.CreateObject(name, self);
        auto& renderer = side.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(BOX_SORTING_ORDER);
        return engine::Handle<engine::SpriteRenderer>(renderer);
    };
    _boxBottom = addSide("BoxBottom");
    _boxLeft = addSide("BoxLeft");
    _boxRight = addSide("BoxRight");
    _boxFront = addSide("BoxFront");
    _traitStickerLayoutRoot = scenes.CreateObject("TraitStickerLayoutRoot", self);
    SettingsButton& settings =
        SettingsButton::Build(scenes, self, {SETTINGS_BUTTON_SIZE, SETTINGS_BUTTON_SIZE});
    settings.Object().GetTransform().SetLocalScale(
        {SETTINGS_BUTTON_SCALE, SETTINGS_BUTTON_SCALE, 1.0f});
    _settingsButton = settings;
    // The button swells under the pointer; its press clicks by itself.
    if (engine::Button* face = settings.Button())
    {
        face->Object().AddComponent<ScaleButtonBehavior>().ShouldPlayDefaultClick = false;
    }
    _coinAmount = BuildCoinCounter(scenes, self);
    ApplyBoxArt();
}

void BoardView::SetFloorTiles(
    const std::array<engine::Handle<engine::SceneObject>, CELL_COUNT>& cells)
{
    _floorTiles = cells;
    _boxMaterial.clear();
    ApplyBoxArt();
}

void BoardView::Attach(ViewModel* data)
{
    View::Attach(data);
    // A new or resumed dungeon: the counter follows its gold from now on.
    if (CoinAmountView* coins = _coinAmount.Get())
    {
        coins->SetupListeners();
        coins->Sync();
    }
}

SettingsButton* BoardView::GetSettingsButton() const
{
    return _settingsButton.Get();
}

Board* BoardView::GetBoard() const
{
    return dynamic_cast<Board*>(Data());
}

engine::SceneObject* BoardView::FloorTile(int cell) const
{
    if (cell < 0 || cell >= CELL_COUNT)
    {
        return nullptr;
    }
    return _floorTiles[static_cast<std::size_t>(cell)].Get();
}

int BoardView::IndexOfFloorTile(const engine::SceneObject* object) const
{
    if (object == nullptr)
    {
        return -1;
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell)
    {
        if (_floorTiles[static_cast<std::size_t>(cell)].Get() == object)
        {
            return cell;
        }
    }
    return -1;
}

void BoardView::ApplyBoxArt()
{
    const GameState* meta = CurrentRun::Meta();
    const BoxSprites sprites = BoxSpritesFor(meta != nullptr ? meta->CurrentDungeonIndex : 0);
    if (_boxMaterial == sprites.material)
    {
        return;
    }
    _boxMaterial = std::string(sprites.material);
    const std::pair<engine::SpriteRenderer*, std::string_view> sides[] = {
        {_boxBottom.Get(), sprites.bottom},
        {_boxFront.Get(), sprites.front},
        {_boxLeft.Get(), sprites.left},
        {_boxRight.Get(), sprites.right},
    };
    for (const auto& [side, sprite] : sides)
    {
        if (side != nullptr)
        {
            side->SetSprite(CoreSprite(sprite));
        }
    }
    FitSides();
}

void BoardView::FitSides()
{
    // The cells' span in the box's own space.
    engine::Vec3 low{1e9f, 1e9f, 0.0f};
    engine::Vec3 high{-1e9f, -1e9f, 0.0f};
    bool hasCells = false;
    const engine::Transform& box = GetTransform();
    for (const auto& handle : _floorTiles)
    {
        if (const engine::SceneObject* cell = handle.Get())
        {
            const engine::Vec3 at = box.InverseTransformPoint(cell->GetTransform().Position());
            low = {std::min(low.x, at.x), std::min(low.y, at.y), 0.0f};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), 0.0f};
            hasCells = true;
        }
    }
    if (!hasCells)
    {
        return;
    }
    const float pitchX = std::max((high.x - low.x) / 2.0f, 1.0f);
    const float pitchY = std::max((high.y - low.y) / 2.0f, 1.0f);
    const float width = 3.0f * pitchX * (1.0f + BOX_MARGIN);
    const float height = 3.0f * pitchY * (1.0f + BOX_MARGIN);
    const float wall = WALL_THICKNESS * pitchX;
    const float front = FRONT_HEIGHT * pitchY;
    const engine::Vec3 centre{(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f, 0.0f};
    const struct
    {
        engine::SpriteRenderer* side;
        engine::Vec3 position;
        float width;
        float height;
    } placements[] = {
        {_boxBottom.Get(), centre, width, height},
        {_boxFront.Get(), centre + engine::Vec3{0.0f, -(height + front) / 2.0f, 0.0f},
         width + 2.0f * wall, front},
        {_boxLeft.Get(), centre + engine::Vec3{-(width + wall) / 2.0f, 0.0f, 0.0f}, wall, height},
        {_boxRight.Get(), centre + engine::Vec3{(width + wall) / 2.0f, 0.0f, 0.0f}, wall, height},
    };
    for (const auto& placement : placements)
    {
        if (placement.side != nullptr)
        {
            placement.side->Object().GetTransform().SetLocalPosition(placement.position);
            Fit(*placement.side, placement.width, placement.height);
        }
    }
    if (engine::SceneObject* stickers = _traitStickerLayoutRoot.Get())
    {
        stickers->GetTransform().SetLocalPosition(centre +
                                                  engine::Vec3{0.0f, height / 2.0f + front, 0.0f});
    }
    // The gold counter mirrors the settings button beside the left wall.
    if (CoinAmountView* coins = _coinAmount.Get())
    {
        coins->Object().GetTransform().SetLocalPosition(
            centre + engine::Vec3{-width / 2.0f - wall - SETTINGS_BUTTON_GAP * pitchX -
                                      COIN_PLATE_SIZE.x / 2.0f,
                                  -height / 2.0f - front + COIN_PLATE_SIZE.y / 2.0f, 0.0f});
    }
    // Beside the box's right wall, standing on the level of the front's lower edge: clear of
    // the cells, of the belt below the box and of the bars at the top of the screen.
    if (SettingsButton* settings = _settingsButton.Get())
    {
        const float shown = SETTINGS_BUTTON_SIZE * SETTINGS_BUTTON_SCALE;
        settings->Object().GetTransform().SetLocalPosition(
            centre + engine::Vec3{width / 2.0f + wall + SETTINGS_BUTTON_GAP * pitchX + shown / 2.0f,
                                  -height / 2.0f - front + shown / 2.0f, 0.0f});
    }
}

void BoardView::Sync()
{
    ApplyBoxArt();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (engine::SceneObject* stickers = _traitStickerLayoutRoot.Get())
    {
        BoardPerkStickers::Fill(*stickers, dungeon != nullptr && dungeon->Hero != nullptr
                                               ? dungeon->Hero->SafePerks()
                                               : std::vector<std::shared_ptr<Trait>>{});
    }
    const Board* board = GetBoard();
    if (board == nullptr)
    {
        return;
    }
    for (const auto& tile : board->Tiles)
    {
        if (tile != nullptr && tile->GetView() != nullptr)
        {
            tile->GetView()->Sync();
        }
    }
}

void BoardView::SettleGravity()
{
    if (DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    engine::Log::Info("settle gravity on board view");
    const Board* board = GetBoard();
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    for (int cell = 0; cell < CELL_COUNT; ++cell)
    {
        engine::SceneObject* slot = FloorTile(cell);
        const std::shared_ptr<Tile> tile =
            board != nullptr && static_cast<std::size_t>(cell) < board->Tiles.size()
                ? board->Tiles[static_cast<std::size_t>(cell)]
                : nullptr;
        if (tile != nullptr && tile.get() == board->SelectedTile)
        {
            continue;
        }
        View* view = tile != nullptr ? tile->GetView() : nullptr;
        engine::SceneObject* object = view != nullptr ? &view->Object() : nullptr;
        // An empty cell sounds as well: the slide of the tiles above it is heard for it.
        if (object == nullptr || object->Parent() != slot)
        {
            Sounds::PlaySound(Sounds::TILE_SLIDE_DOWN);
        }
        if (object != nullptr && slot != nullptr)
        {
            if (object->Parent() != slot)
            {
                object->SetParent(slot, true);
            }
            engine::LocalMoveTo(tweens, *object, {0.0f, 0.0f, 0.0f}, SETTLE_SECONDS)
                .SetEase(engine::Ease::InQuart);
        }
    }
    // The bar follows the board from the start of the slide, not from its end.
    if (TopBar* bar = TopBar::Instance())
    {
        bar->Sync();
    }
}

void BoardView::CleanupTiles()
{
    for (const auto& handle : _floorTiles)
    {
        engine::SceneObject* slot = handle.Get();
        if (slot == nullptr)
        {
            continue;
        }
        for (engine::SceneObject* child : slot->Children())
        {
            child->SetActive(false);
            child->SetParent(nullptr, true);
        }
    }
}

void BoardView::DimTilesBesidesSelected(bool shouldDim)
{
    const Board* board = GetBoard();
    const Tile* selected = board != nullptr ? board->SelectedTile : nullptr;
    for (const auto& handle : _floorTiles)
    {
        if (const engine::SceneObject* slot = handle.Get())
        {
            for (const engine::SceneObject* child : slot->Children())
            {
                auto* view = child->GetComponent<TileView>();
                if (view != nullptr && view->Data() != selected)
                {
                    view->Dim(shouldDim);
                }
            }
        }
    }
}

void BoardView::DimAllTiles(bool shouldDim)
{
    for (const auto& handle : _floorTiles)
    {
        if (const engine::SceneObject* slot = handle.Get())
        {
            for (const engine::SceneObject* child : slot->Children())
            {
                if (auto* view = child->GetComponent<TileView>())
                {
                    view->Dim(shouldDim);
                }
            }
        }
    }
}

namespace
{

engine::SceneObject* ObjectOf(TraitStickerView* sticker)
{
    return sticker != nullptr ? &sticker->Object() : nullptr;
}

} // namespace

engine::SceneObject* BoardView::PerkStickerById(std::string_view id) const
{
    const engine::SceneObject* row = _traitStickerLayoutRoot.Get();
    return row != nullptr ? ObjectOf(BoardPerkStickers::ById(*row, id)) : nullptr;
}

engine::SceneObject* BoardView::PerkStickerViewByEffectId(const Effect* effect) const
{
    const engine::SceneObject* row = _traitStickerLayoutRoot.Get();
    engine::SceneObject* sticker =
        row != nullptr ? ObjectOf(BoardPerkStickers::ByEffect(*row, effect)) : nullptr;
    if (sticker == nullptr)
    {
        throw std::logic_error("Found case where there was no perk sticker for the id: effect");
    }
    return sticker;
}

engine::SceneObject* BoardView::TraitStickerViewByProcessor(const Processor* processor) const
{
    const engine::SceneObject* row = _traitStickerLayoutRoot.Get();
    engine::SceneObject* sticker =
        row != nullptr ? ObjectOf(BoardPerkStickers::ByProcessor(*row, processor)) : nullptr;
    if (sticker == nullptr)
    {
        throw std::logic_error("Found case where there was no sticker for an existing processor!");
    }
    return sticker;
}

} // namespace game
