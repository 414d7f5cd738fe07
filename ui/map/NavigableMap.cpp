#include "ui/map/NavigableMap.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/KeyboardManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "text/Colors.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/SpriteBasedShade.h"
#include "ui/map/CameraTarget.h"
#include "ui/map/DungeonNode.h"
#include "ui/map/JourneyGraph.h"
#include "ui/map/MapArt.h"
#include "ui/map/MapNodeMarkers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

namespace game
{
namespace
{

// Laid out at the interface's design size; the main interface layer counts in world units.
constexpr float PANEL_SCALE = 1.45f;
constexpr engine::Vec2 PARCHMENT_SIZE{2000.0f, 1480.0f};
// Map units to design pixels, and where the graph's middle sits on the parchment.
constexpr float UNIT_X = 104.0f;
constexpr float UNIT_Y = 82.0f;
constexpr engine::Vec3 MAP_CENTRE{50.0f, -10.0f, 0.0f};
constexpr float PLACE_SIZE = 72.0f;
constexpr float TOKEN_SIZE = 58.0f;
constexpr float CAP_SIZE = 70.0f;
constexpr float CAP_PITCH = 92.0f;
constexpr float CAPS_Y = 630.0f;
constexpr engine::Vec3 CARD_AT{0.0f, -430.0f, 0.0f};
constexpr engine::Vec2 CARD_SIZE{1000.0f, 230.0f};
constexpr int NAME_WORDS = 3;
// The share of the screen the map keeps to while the camera follows the token, clear of the
// screen's outer edge.
constexpr float VIEW_SHARE = 0.94f;
// The name's room on the card, above the description, and its full size.
constexpr engine::Vec2 NAME_BOX{CARD_SIZE.x - 80.0f, 100.0f};
constexpr float NAME_Y = 60.0f;
constexpr float NAME_FONT_SIZE = 56.0f;
// Where the map is put when it is shown, and how far it rises as it goes.
constexpr float SHOW_Y = 50.0f;
constexpr float DISMISS_RISE = 50.0f;
// How long the map takes to go once the player sets out, and the longest frame its move
// counts.
constexpr double DISMISS_SECONDS = 1.0;
constexpr double LONGEST_LEAVING_STEP = 1.0 / 30.0;
// The line width of a route's piece, which sets the size of its dots.
constexpr float LINE_WIDTH = 26.0f;
// The shade behind the map, over the board and under the map's own layer.
constexpr int SHADE_SORTING_ORDER = 30;
// The glass starts below the screen and rises to the card's place.
constexpr float GLASS_FROM_Y = -3000.0f;
// The folded parchment's height before it opens.
constexpr float FOLDED = 0.08f;
constexpr engine::Vec2 CARD_SHADE_SIZE{8000.0f, 6000.0f};

engine::Handle<NavigableMap>& OpenMap()
{
    static engine::Handle<NavigableMap> map;
    return map;
}

engine::Vec3 OnParchment(engine::Vec3 mapPoint)
{
    return {MAP_CENTRE.x + mapPoint.x * UNIT_X, MAP_CENTRE.y + mapPoint.y * UNIT_Y, 0.0f};
}

engine::Image& Sheet(engine::SceneObject& parent, const char* name, const char* sprite,
                     engine::Vec2 size, engine::Color color, engine::Vec3 at = {})
{
    return MapArt::Sheet(parent, name, sprite, size, color, at);
}

engine::TextLabel& Label(engine::SceneObject& parent, const char* name, engine::Vec2 size,
                         float fontSize, engine::Color color, engine::Vec3 at = {})
{
    return MapArt::Label(parent, name, size, fontSize, color, at);
}

} // namespace

std::vector<MapCap> MapCapsFor(const Journey& journey, int nodeCount)
{
    std::vector<MapCap> caps(static_cast<std::size_t>(std::max(nodeCount, 0)));
    for (int i = 0; i < nodeCount; ++i)
    {
        MapCap& cap = caps[static_cast<std::size_t>(i)];
        if (i >= static_cast<int>(journey.Dungeons.size()) ||
            journey.Dungeons[static_cast<std::size_t>(i)] == nullptr)
        {
            continue;
        }
        const SubDungeon& dungeon = *journey.Dungeons[static_cast<std::size_t>(i)];
        cap.Visible = true;
        cap.Crossed = dungeon.IsCompleted;
        if (i == NavigableMap::PROGRESS_NODES - 1)
        {
            cap.Look = MapCap::Kind::Final;
            continue;
        }
        cap.Look = dungeon.HasBoss() ? MapCap::Kind::Boss : MapCap::Kind::Normal;
        cap.Number = std::to_string(i + 1);
    }
    return caps;
}

std::vector<std::string> LocationNameWords(const std::string& name)
{
    std::vector<std::string> words;
    std::istringstream stream(name);
    std::string word;
    while (words.size() < static_cast<std::size_t>(NAME_WORDS) && stream >> word)
    {
        words.push_back(TextCase::ToUpper(word));
    }
    return words;
}

NameWordsPlacement PlaceNameWords(const std::vector<float>& widths, float space, float lineHeight,
                                  engine::Vec2 box)
{
    NameWordsPlacement placement;
    const std::size_t count = widths.size();
    if (count == 0)
    {
        return placement;
    }
    const auto lineWidth = [&](std::size_t from, std::size_t to)
    {
        float width = 0.0f;
        for (std::size_t i = from; i < to; ++i)
        {
            width += widths[i];
        }
        return width + space * static_cast<float>(to - from - 1);
    };
    // Words from split on go to the second line; split == count keeps one line.
    std::size_t split = count;
    float longest = lineWidth(0, count);
    if (longest > box.x && count > 1)
    {
        longest = std::numeric_limits<float>::max();
        for (std::size_t k = 1; k < count; ++k)
        {
            const float candidate = std::max(lineWidth(0, k), lineWidth(k, count));
            if (candidate < longest)
            {
                longest = candidate;
                split = k;
            }
        }
    }
    const float lines = split == count ? 1.0f : 2.0f;
    float scale = 1.0f;
    if (longest > 0.0f)
    {
        scale = std::min(scale, box.x / longest);
    }
    if (lineHeight > 0.0f)
    {
        scale = std::min(scale, box.y / (lineHeight * lines));
    }
    placement.Scale = scale;
    placement.Centres.resize(count);
    const auto placeLine = [&](std::size_t from, std::size_t to, float y)
    {
        float x = -lineWidth(from, to) * scale * 0.5f;
        for (std::size_t i = from; i < to; ++i)
        {
            placement.Centres[i] = {x + widths[i] * scale * 0.5f, y};
            x += (widths[i] + space) * scale;
        }
    };
    if (split == count)
    {
        placeLine(0, count, 0.0f);
    }
    else
    {
        placeLine(0, split, lineHeight * scale * 0.5f);
        placeLine(split, count, -lineHeight * scale * 0.5f);
    }
    return placement;
}

engine::Vec2 KeepMapInView(engine::Vec2 wanted, engine::Vec2 mapCentre, engine::Vec2 mapHalf,
                           engine::Vec2 viewHalf)
{
    const auto keep = [](float want, float centre, float half, float view)
    {
        // Where the view still shows the whole map (or, for a map larger than the view,
        // shows nothing but map): between these two camera positions.
        const float low = centre + half - view;
        const float high = centre - half + view;
        return std::clamp(want, std::min(low, high), std::max(low, high));
    };
    return {keep(wanted.x, mapCentre.x, mapHalf.x, viewHalf.x),
            keep(wanted.y, mapCentre.y, mapHalf.y, viewHalf.y)};
}

namespace
{

// Where the camera may stand to watch a point: as near it as keeps the whole parchment in view,
// or nothing but parchment where the map is larger than the view.
engine::Vec2 InView(engine::Vec2 wanted, const engine::Handle<engine::SceneObject>& parchment)
{
    const engine::Camera* camera = CameraUtil::MainCamera();
    const engine::SceneObject* fold = parchment.Get();
    if (camera == nullptr || fold == nullptr)
    {
        return wanted;
    }
    const engine::Vec3 centre = fold->GetTransform().Position();
    const engine::Vec3 scale = fold->GetTransform().LossyScale();
    const engine::Vec2 pixels = camera->PixelSize();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = pixels.y > 0.0f ? halfHeight * pixels.x / pixels.y : halfHeight;
    return KeepMapInView(
        wanted, {centre.x, centre.y},
        {PARCHMENT_SIZE.x * 0.5f * std::abs(scale.x), PARCHMENT_SIZE.y * 0.5f * std::abs(scale.y)},
        {halfWidth * VIEW_SHARE, halfHeight * VIEW_SHARE});
}

} // namespace

void NavigableMap::DropCameraTarget()
{
    engine::SceneObject* token = HeroToken.Get();
    if (CameraTarget* target = token != nullptr ? token->GetComponent<CameraTarget>() : nullptr)
    {
        target->Object().Manager().Destroy(*target);
    }
}

NavigableMap* NavigableMap::Current()
{
    NavigableMap* map = OpenMap().Get();
    return map != nullptr && !map->_isDismissed ? map : nullptr;
}

NavigableMap* NavigableMap::Create(Journey& journey, int currentDungeonIndex,
                                   const SubDungeon* /*currentDungeon*/)
{
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* foreground =
        directory != nullptr ? directory->SpriteForeground.Get() : nullptr;
    if (foreground == nullptr)
    {
        return nullptr;
    }
    if (NavigableMap* open = Current())
    {
        open->Dismiss();
    }
    // A fresh map for every showing: its route and places are the journey's of the moment. It
    // draws on a layer of its own, over the shade that covers the board.
    engine::SceneObject& root = foreground->Manager().CreateObject("JourneyMap", *foreground);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(GameScene::SPRITE_FOREGROUND_ORDER);
    canvas.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalPosition({});
    auto& map = root.AddComponent<NavigableMap>();
    map.OnContinueAction = nullptr;
    // The journey's dungeons in its order, the empty ones skipped.
    map.LocationIds.clear();
    for (const auto& dungeon : journey.Dungeons)
    {
        if (dungeon != nullptr && !dungeon->Id.empty())
        {
            map.LocationIds.push_back(dungeon->Id);
        }
    }
    map.Build(journey, currentDungeonIndex);
    OpenMap() = &map;
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->MapView.Set(&map);
    }
    return &map;
}

NavigableMap& NavigableMap::Show()
{
    if (_isShown || _isDismissed)
    {
        return *this;
    }
    _isShown = true;
    // Put just above its rest's height and brought down onto it in a second; the parchment
    // waits folded until it has landed.
    Object().GetTransform().SetLocalPosition({0.0f, SHOW_Y, 0.0f});
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _slideTime = 0.0;
    _isSlideDone = false;
    if (SpriteBasedShade* shade = SpriteBasedShade::ShowBehind(Object()))
    {
        if (engine::SpriteRenderer* sheet = shade->Shade())
        {
            sheet->SetSortingOrder(SHADE_SORTING_ORDER);
        }
        _shade = shade;
    }
    Enter(Phase::Sliding);
    return *this;
}

void NavigableMap::StartAnimateJourney(int startingNode, int endingNode)
{
    StartVisit(startingNode, endingNode);
}

void NavigableMap::StartVisit(int startLocationIndex, int /*goalLocationIndex*/)
{
    if (_isVisiting || _isDismissed)
    {
        return;
    }
    _isPathCompleted = false;
    _isVisiting = true;
    _unfoldSound = Sounds::LoopSound(Sounds::MAP_UNFOLD);
    AudioHost::Get().Start(_unfoldSound);
    // The walk follows the lines of the route into this dungeon, piece by piece.
    _waypoints.clear();
    if (startLocationIndex >= 0 && startLocationIndex < static_cast<int>(_routes.size()))
    {
        _waypoints = _routes[static_cast<std::size_t>(startLocationIndex)];
    }
    else
    {
        engine::Log::Warning("the journey map has no route into dungeon " +
                             std::to_string(startLocationIndex));
    }
    _walkSeconds = JourneyGraph::WalkSeconds(_waypoints.size());
    PlaceToken(0.0);
    // Folded, with the drawn map hidden until the fold has opened far enough.
    ShowDrawnMap(false);
    if (engine::SceneObject* fold = MapAnimation.Get())
    {
        fold->SetActive(true);
        fold->GetTransform().SetLocalScale({1.0f, FOLDED, 1.0f});
    }
}

void NavigableMap::ShowDrawnMap(bool isShown)
{
    for (engine::SceneObject* layer :
         {StaticMap.Get() != nullptr ? &StaticMap.Get()->Object() : nullptr, PathRootNode.Get(),
          CalculatedJourneyPath.Get(), DungeonsRootNode.Get(), HeroToken.Get()})
    {
        if (layer != nullptr)
        {
            layer->SetActive(isShown);
        }
    }
    _isRevealed = isShown;
}

void NavigableMap::Build(Journey& journey, int currentDungeonIndex)
{
    engine::SceneObject& map = Object();
    // The drawn map sits above the map's origin by its rest's depth, so that it is in the
    // middle of the view once the map has come down to its rest.
    engine::SceneObject& art = map.Manager().CreateObject("Template", map);
    art.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    art.GetTransform().SetLocalPosition({0.0f, -FINAL_Y_POSITION, 0.0f});
    art.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    const auto layer = [&art](const char* name, engine::SceneObject& parent) -> engine::SceneObject&
    {
        engine::SceneObject& object = art.Manager().CreateObject(name, parent);
        object.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
        return object;
    };
    // A click anywhere on the map ends the walk, as the confirm key does.
    const engine::Handle<NavigableMap> self(this);
    const auto skipOnClick = [self](engine::Image& sheet)
    {
        sheet.SetRaycastTarget(true);
        sheet.Object().AddComponent<engine::Button>().OnClick().Subscribe(
            [self]
            {
                if (NavigableMap* live = self.Get())
                {
                    live->SkipToEndOfJourneyAnimation();
                }
            });
    };
    // The folded parchment that opens, under the drawn map that shows through once it is
    // open far enough.
    engine::Image& fold =
        Sheet(art, "MapAnimation", "panel", PARCHMENT_SIZE, ArtPalette::PARCHMENT);
    skipOnClick(fold);
    fold.Object().GetTransform().SetLocalScale({1.0f, FOLDED, 1.0f});
    MapAnimation = &fold.Object();
    engine::Image& drawn = Sheet(art, "StaticMap", "panel", PARCHMENT_SIZE, ArtPalette::PARCHMENT);
    skipOnClick(drawn);
    StaticMap = drawn;
    Sheet(drawn.Object(), "Border", "panel", {PARCHMENT_SIZE.x - 50.0f, PARCHMENT_SIZE.y - 50.0f},
          ArtPalette::PARCHMENT_DARK.WithAlpha(0.35f));

    const JourneyGraph graph = JourneyGraph::Shipped();
    // Every piece of the graph, its points in the order they were drawn as its children: the
    // models that the routes below are laid out from, never shown themselves.
    engine::SceneObject& pieces = layer("PathRootNode", art);
    for (const MapPathPiece& model : graph.Pieces)
    {
        engine::SceneObject& piece = layer("Piece", pieces);
        for (const engine::Vec3& point : model.Points)
        {
            art.Manager()
                .CreateObject("Point", piece)
                .GetTransform()
                .SetLocalPosition(OnParchment(point));
        }
        piece.SetActive(false);
    }
    pieces.SetActive(false);
    PathRootNode = &pieces;

    // One holder per dungeon of the journey, in its order: holder i is the route into
    // dungeon i, from the place before it.
    engine::SceneObject& path = layer("CalculatedJourneyPath", art);
    CalculatedJourneyPath = &path;
    _routes.clear();
    std::string previous = JourneyGraph::HOME;
    for (const std::string& id : LocationIds)
    {
        engine::Log::Info("generating path " + previous + " to " + id);
        const auto lines = graph.RouteLines(previous, id);
        engine::SceneObject& holder = layer("", path);
        holder.SetName(previous + "-" + id);
        for (const auto& line : lines)
        {
            engine::SceneObject& piece = layer("Piece", holder);
            for (std::size_t i = 0; i < line.size(); i += 2)
            {
                Sheet(piece, "Dot", "pip_dot", {LINE_WIDTH * 0.58f, LINE_WIDTH * 0.58f},
                      ArtPalette::INK.WithAlpha(0.7f), OnParchment(line[i]));
            }
        }
        _routes.push_back(JourneyGraph::Waypoints(lines));
        previous = id;
    }
    // Only the route about to be walked is drawn.
    for (std::size_t i = 0; i < path.ChildCount(); ++i)
    {
        path.Child(i).SetActive(static_cast<int>(i) == currentDungeonIndex);
    }

    // Every place of the land, each with its marker; those of this journey show, up to the
    // dungeon about to be played.
    engine::SceneObject& dungeons = layer("DungeonsRootNode", art);
    DungeonsRootNode = &dungeons;
    engine::SceneObject& places = layer("LocationRootNode", dungeons);
    LocationRootNode = &places;
    for (const MapGraphNode& node : graph.Nodes)
    {
        engine::SceneObject& place = layer("", places);
        place.SetName(node.LocationId);
        place.GetTransform().SetLocalPosition(OnParchment(node.Position));
        place.AddComponent<ConnectedNode>();
        const auto onJourney = std::find(LocationIds.begin(), LocationIds.end(), node.LocationId);
        const int index =
            onJourney == LocationIds.end() ? -1 : static_cast<int>(onJourney - LocationIds.begin());
        place.SetActive(node.LocationId == JourneyGraph::HOME ||
                        (index >= 0 && index <= currentDungeonIndex));
        if (node.LocationId == JourneyGraph::HOME)
        {
            Sheet(place, "Home", "pip_dot", {PLACE_SIZE, PLACE_SIZE}, ArtPalette::BRASS_DARK);
            continue;
        }
        const SubDungeon* dungeon = index >= 0 ? journey.DungeonById(node.LocationId) : nullptr;
        engine::Color colour = ArtPalette::BRASS_DARK;
        if (dungeon != nullptr && dungeon->HasBoss())
        {
            colour = ArtPalette::BLOOD;
        }
        if (index == currentDungeonIndex)
        {
            colour = ArtPalette::GOLD;
        }
        DungeonNode& marker = DungeonNode::Create(place, colour, {});
        if (dungeon != nullptr)
        {
            marker.SetDungeon(*dungeon);
        }
    }

    engine::Image& token =
        Sheet(art, "HeroToken", "panel", {TOKEN_SIZE, TOKEN_SIZE}, ArtPalette::STEEL);
    Sheet(token.Object(), "Face", "panel_dark", {TOKEN_SIZE * 0.55f, TOKEN_SIZE * 0.55f},
          ArtPalette::HEALTH);
    HeroToken = &token.Object();
    // The token waits on the place before the dungeon about to be played.
    const std::string before =
        currentDungeonIndex <= 0 || currentDungeonIndex > static_cast<int>(LocationIds.size())
            ? std::string(JourneyGraph::HOME)
            : LocationIds[static_cast<std::size_t>(currentDungeonIndex - 1)];
    if (const MapGraphNode* node = graph.GetGraphNodeByLocationId(before))
    {
        token.Object().GetTransform().SetLocalPosition(OnParchment(node->Position));
    }
    // Folded until it is told to walk.
    ShowDrawnMap(false);

    // The caps of the journey, hidden until the walk is done.
    engine::SceneObject& caps = map.Manager().CreateObject("MapProgressBar", map);
    caps.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    caps.GetTransform().SetLocalPosition({0.0f, CAPS_Y, 0.0f});
    caps.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    _caps = MapCapsFor(journey, PROGRESS_NODES);
    for (int i = 0; i < PROGRESS_NODES; ++i)
    {
        const MapCap& cap = _caps[static_cast<std::size_t>(i)];
        const float x = CAP_PITCH * (static_cast<float>(i) - (PROGRESS_NODES - 1) / 2.0f);
        engine::Color colour = ArtPalette::PARCHMENT_DARK;
        engine::Color digits = Colors::Text::DarkBrownText;
        if (cap.Look == MapCap::Kind::Boss)
        {
            colour = ArtPalette::BLOOD;
            digits = engine::Color::White();
        }
        else if (cap.Look == MapCap::Kind::Final)
        {
            colour = ArtPalette::GOLD;
        }
        engine::Image& face =
            Sheet(caps, "Bottlecap", "panel", {CAP_SIZE, CAP_SIZE}, colour, {x, 0.0f, 0.0f});
        Label(face.Object(), "LevelNumber", {CAP_SIZE, CAP_SIZE}, 40.0f, digits)
            .SetText(cap.Number);
        if (cap.Crossed)
        {
            // The cross stands out of its cap: its box is the line's height.
            Label(face.Object(), "Cross", {CAP_SIZE, CAP_SIZE * 1.3f}, 64.0f, ArtPalette::INK)
                .SetText("X");
        }
        face.Object().SetActive(cap.Visible);
    }
    caps.SetActive(false);
    _capRow = &caps;

    // The next dungeon's card: its name in up to three words above its description, on a
    // glass that rises over a darkened screen.
    engine::SceneObject& visit = map.Manager().CreateObject("VisitMapNodeView", map);
    visit.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    visit.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    engine::Image& cardShade =
        Sheet(visit, "Shade", "panel", CARD_SHADE_SIZE, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    _cardShade = &cardShade.Object();
    engine::Image& card = Sheet(visit, "MagnifyingGlass", "panel_dark", CARD_SIZE,
                                ArtPalette::SLATE.WithAlpha(0.94f), CARD_AT);
    _glass = &card.Object();
    const SubDungeon* next =
        currentDungeonIndex >= 0 && currentDungeonIndex < static_cast<int>(journey.Dungeons.size())
            ? journey.Dungeons[static_cast<std::size_t>(currentDungeonIndex)].get()
            : nullptr;
    const std::vector<std::string> words =
        next != nullptr ? LocationNameWords(next->Name) : std::vector<std::string>{};
    _cardWords.clear();
    std::vector<float> widths;
    float lineHeight = NAME_FONT_SIZE;
    for (int k = 0; k < NAME_WORDS; ++k)
    {
        engine::TextLabel& word = Label(card.Object(), "LocationText", NAME_BOX, NAME_FONT_SIZE,
                                        ArtPalette::GOLD, {0.0f, NAME_Y, 0.0f});
        // A word is never broken: the card finds it room and a size instead.
        word.SetWrapping(false);
        word.SetText(k < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(k)]
                                                        : std::string());
        if (k < static_cast<int>(words.size()))
        {
            word.GetRectTransform().SetSizeDelta({NAME_BOX.x * 4.0f, NAME_BOX.y * 4.0f});
            const engine::Vec2 used = word.Layout().Size();
            widths.push_back(used.x);
            lineHeight = std::max(lineHeight, used.y);
        }
        _cardWords.emplace_back(&word);
    }
    const NameWordsPlacement placement =
        PlaceNameWords(widths, NAME_FONT_SIZE * 0.6f, lineHeight, NAME_BOX);
    for (std::size_t k = 0; k < placement.Centres.size(); ++k)
    {
        if (engine::TextGraphic* word = _cardWords[k].Get())
        {
            const float scale = placement.Scale;
            word->SetFontSize(NAME_FONT_SIZE * scale);
            // A little slack around the measured word keeps rounding at the smaller size
            // from pushing its last glyph out.
            word->GetRectTransform().SetSizeDelta(
                {widths[k] * scale + NAME_FONT_SIZE * 0.25f, lineHeight * scale});
            word->Object().GetTransform().SetLocalPosition(
                {placement.Centres[k].x, NAME_Y + placement.Centres[k].y, 0.0f});
        }
    }
    engine::TextLabel& description =
        Label(card.Object(), "LocationDescription", {CARD_SIZE.x - 60.0f, 110.0f}, 30.0f,
              ArtPalette::BONE, {0.0f, -45.0f, 0.0f});
    description.SetWrapping(true);
    description.SetText(next != nullptr ? next->Description : std::string());
    visit.SetActive(false);
    _card = &visit;
}

void NavigableMap::PlaceToken(double progress)
{
    engine::SceneObject* token = HeroToken.Get();
    if (token == nullptr || _waypoints.empty())
    {
        return;
    }
    const double along =
        std::clamp(progress, 0.0, 1.0) * static_cast<double>(_waypoints.size() - 1);
    const auto at = static_cast<std::size_t>(std::floor(along));
    const std::size_t next = std::min(at + 1, _waypoints.size() - 1);
    const auto t = static_cast<float>(along - static_cast<double>(at));
    token->GetTransform().SetLocalPosition(
        OnParchment(engine::Vec3::Lerp(_waypoints[at], _waypoints[next], t)));
}

engine::Vec3 NavigableMap::TokenWorldPosition() const
{
    const engine::SceneObject* token = HeroToken.Get();
    return token != nullptr ? token->GetTransform().Position() : engine::Vec3{};
}

engine::Vec3 NavigableMap::TokenPosition() const
{
    const engine::SceneObject* token = HeroToken.Get();
    return token != nullptr ? token->GetTransform().LocalPosition() : engine::Vec3{};
}

void NavigableMap::Enter(Phase phase)
{
    _phase = phase;
    _phaseTime = 0.0;
}

void NavigableMap::OnUpdate()
{
    if (_isDismissed)
    {
        SlideAway();
        return;
    }
    if (!_isShown)
    {
        return;
    }
    if (KeyboardManager::Instance().IsConfirmButtonTapped())
    {
        if (!_isPathCompleted)
        {
            SkipToEndOfJourneyAnimation();
        }
        else if (_isContinueArmed && OnContinueAction)
        {
            const std::function<void()> action = OnContinueAction;
            action();
            return;
        }
    }
    const double dt = GetTime().DeltaTime();
    _phaseTime += dt;
    if (!_isSlideDone)
    {
        // Down from where it was put onto its rest, in a second.
        _slideTime += dt;
        const auto t = static_cast<float>(std::min(_slideTime / SLIDE_SECONDS, 1.0));
        Object().GetTransform().SetLocalPosition(
            {0.0f,
             SHOW_Y + (FINAL_Y_POSITION - SHOW_Y) * engine::EaseValue(engine::Ease::OutQuad, t),
             0.0f});
        _isSlideDone = t >= 1.0f;
    }
    switch (_phase)
    {
    case Phase::Sliding:
        // The fold waits, frozen, until the map has landed and it has been told to walk.
        if (_isSlideDone && _isVisiting)
        {
            Enter(Phase::Unfolding);
            if (_isSkipped)
            {
                _phaseTime = UNFOLD_SECONDS - UNFOLD_TAIL_SECONDS;
            }
        }
        break;
    case Phase::Unfolding:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / UNFOLD_SECONDS, 1.0));
        if (engine::SceneObject* fold = MapAnimation.Get())
        {
            const float open =
                FOLDED + (1.0f - FOLDED) * engine::EaseValue(engine::Ease::OutCubic, t);
            fold->GetTransform().SetLocalScale({1.0f, open, 1.0f});
        }
        // Open far enough, the drawn map shows through.
        if (!_isRevealed && _phaseTime >= REVEAL_SECONDS)
        {
            ShowDrawnMap(true);
        }
        if (t >= 1.0f)
        {
            if (engine::SceneObject* fold = MapAnimation.Get())
            {
                fold->SetActive(false);
            }
            Enter(Phase::Pausing);
        }
        break;
    }
    case Phase::Pausing:
        if (_phaseTime >= PAUSE_SECONDS)
        {
            StartWalk();
        }
        break;
    case Phase::Walking:
    {
        const double walking = _phaseTime - WALK_DELAY_SECONDS;
        if (_isSkipped)
        {
            PlaceToken(1.0);
            FinishWalk();
            break;
        }
        if (walking < 0.0)
        {
            break;
        }
        _sinceFootstep += dt;
        if (_sinceFootstep >= FOOTSTEP_SECONDS)
        {
            _sinceFootstep = 0.0;
            // One held instance started again for every step: a walk makes no new sound.
            AudioHost::Get().Start(_footstep);
        }
        PlaceToken(_walkSeconds > 0.0 ? walking / _walkSeconds : 1.0);
        if (walking >= _walkSeconds)
        {
            FinishWalk();
        }
        break;
    }
    case Phase::Lingering:
        if (_phaseTime >= LINGER_SECONDS)
        {
            ReleaseSounds();
            ShowCardAndCaps();
        }
        break;
    case Phase::Carding:
        AnimateCard();
        break;
    case Phase::Waiting:
        AnimateCard();
        break;
    }
}

void NavigableMap::StartWalk()
{
    Enter(Phase::Walking);
    _sinceFootstep = FOOTSTEP_SECONDS;
    // The camera slides onto the token and keeps it in the middle of the screen, with the map's
    // edges out of the view.
    if (engine::SceneObject* token = HeroToken.Get())
    {
        CameraTarget* target = token->GetComponent<CameraTarget>();
        if (target == nullptr)
        {
            target = &token->AddComponent<CameraTarget>();
        }
        const engine::Handle<engine::SceneObject> parchment(Parchment());
        target->GrabFocus([parchment](engine::Vec2 wanted) { return InView(wanted, parchment); });
    }
    engine::AudioSystem& audio = AudioHost::Get();
    // The footstep is made ready now, silently, so that the steps of the walk make nothing new.
    _footstep = audio.CreateInstance(Sounds::MAP_FOOTSTEP);
    audio.Start(_footstep);
    audio.Stop(_footstep, engine::StopMode::Immediate);
    _velkinMumbleVo = audio.CreateInstance(Sounds::Velkin::VO_MAP_WANDER);
    audio.SetParameter(_velkinMumbleVo, MUMBLE_END_PARAMETER, 0.0f);
    audio.Start(_velkinMumbleVo);
}

void NavigableMap::SkipToEndOfJourneyAnimation()
{
    if (_isPathCompleted || _isDismissed)
    {
        return;
    }
    _isSkipped = true;
    // Once the walk is laid out, the token is put at the route's end at once, even while the
    // map still opens; the walk then ends as soon as it would start.
    if (_isVisiting)
    {
        PlaceToken(1.0);
    }
    if (_phase == Phase::Unfolding)
    {
        _phaseTime = std::max(_phaseTime, UNFOLD_SECONDS - UNFOLD_TAIL_SECONDS);
    }
    if (_phase == Phase::Walking)
    {
        // Cut short while he speaks, the narrator stops; a skip before the walk lets him start
        // and end his line as the walk would.
        _isVoiceCut = true;
        PlaceToken(1.0);
        FinishWalk();
    }
}

void NavigableMap::FinishWalk()
{
    _isPathCompleted = true;
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_unfoldSound, engine::StopMode::AllowFadeOut);
    audio.SetParameter(_velkinMumbleVo, MUMBLE_END_PARAMETER, 1.0f);
    if (_isVoiceCut)
    {
        audio.Stop(_velkinMumbleVo, engine::StopMode::AllowFadeOut);
    }
    Enter(Phase::Lingering);
}

void NavigableMap::OnDestroy()
{
    // A map taken down with its scene, without being dismissed, leaves no sound playing.
    engine::AudioSystem& audio = AudioHost::Get();
    for (engine::EventInstance* sound : {&_unfoldSound, &_velkinMumbleVo, &_footstep})
    {
        audio.Stop(*sound, engine::StopMode::Immediate);
        audio.Release(*sound);
        *sound = {};
    }
}

void NavigableMap::ReleaseSounds()
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Release(_unfoldSound);
    audio.Release(_velkinMumbleVo);
    audio.Release(_footstep);
    _unfoldSound = {};
    _velkinMumbleVo = {};
    _footstep = {};
    // The camera stays where the walk left it until the player sets out.
    DropCameraTarget();
}

void NavigableMap::ShowCardAndCaps()
{
    Enter(Phase::Carding);
    // The bar and the card come where the player looks: over the token, wherever the camera
    // followed it.
    const engine::Vec3 eye = CameraUtil::MainCameraPosition2D();
    if (engine::SceneObject* caps = _capRow.Get())
    {
        caps->SetActive(true);
        caps->GetTransform().SetPositionX(eye.x);
        caps->GetTransform().SetPositionY(eye.y + CAPS_Y * PANEL_SCALE);
    }
    engine::SceneObject* card = _card.Get();
    if (card == nullptr)
    {
        ArmContinue();
        return;
    }
    card->SetActive(true);
    card->GetTransform().SetPositionX(eye.x);
    card->GetTransform().SetPositionY(eye.y);
    card->SetAsLastSibling();
    for (auto& word : _cardWords)
    {
        if (engine::TextGraphic* live = word.Get())
        {
            live->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        }
    }
    _poppedWords = 0;
    Sounds::PlaySound(Sounds::MAP_MAGNIFYING_GLASS);
    AnimateCard();
}

void NavigableMap::AnimateCard()
{
    const double glass = std::min(_phaseTime / GLASS_SECONDS, 1.0);
    const auto eased = engine::EaseValue(engine::Ease::OutQuad, static_cast<float>(glass));
    if (engine::SceneObject* shade = _cardShade.Get())
    {
        if (auto* image = shade->GetComponent<engine::Image>())
        {
            image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, SHADE_OPACITY * eased});
        }
    }
    if (engine::SceneObject* lens = _glass.Get())
    {
        lens->GetTransform().SetLocalPosition(
            {CARD_AT.x, GLASS_FROM_Y + (CARD_AT.y - GLASS_FROM_Y) * eased, 0.0f});
    }
    if (_phase == Phase::Carding && glass >= 1.0)
    {
        // The bar comes as soon as the glass is up; the words pop in on their own.
        Enter(Phase::Waiting);
        ArmContinue();
        return;
    }
    if (_phase != Phase::Waiting)
    {
        return;
    }
    for (int k = 0; k < static_cast<int>(_cardWords.size()); ++k)
    {
        engine::TextGraphic* word = _cardWords[static_cast<std::size_t>(k)].Get();
        if (word == nullptr)
        {
            continue;
        }
        const double since = _phaseTime - WORD_DELAY_SECONDS * k;
        if (since < 0.0)
        {
            continue;
        }
        if (k >= _poppedWords)
        {
            _poppedWords = k + 1;
            if (!word->Text().empty())
            {
                Sounds::PlaySound(Sounds::MAP_TEXT_POPUP);
            }
        }
        const auto t = static_cast<float>(std::min(since / WORD_POP_SECONDS, 1.0));
        const float scale = engine::EaseValue(engine::Ease::OutBack, t);
        word->Object().GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void NavigableMap::ArmContinue()
{
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _okBar = bar;
    _isContinueArmed = true;
    if (bar == nullptr)
    {
        return;
    }
    if (engine::Button* cancel = bar->CancelButton())
    {
        cancel->Object().SetActive(false);
    }
    const engine::Handle<NavigableMap> self(this);
    bar->RightAction = [self]
    {
        if (NavigableMap* live = self.Get(); live != nullptr && live->OnContinueAction)
        {
            const std::function<void()> action = live->OnContinueAction;
            action();
        }
    };
    bar->Show();
}

void NavigableMap::Dismiss()
{
    if (_isDismissed)
    {
        return;
    }
    _isDismissed = true;
    OnContinueAction = nullptr;
    // Taken away before its walk has ended, the map does not leave its unfolding looping.
    AudioHost::Get().Stop(_unfoldSound, engine::StopMode::AllowFadeOut);
    ReleaseSounds();
    if (OkCancelBottomBar* bar = _okBar.Get())
    {
        bar->Dismiss();
    }
    _okBar = nullptr;
    if (SpriteBasedShade* shade = _shade.Get())
    {
        shade->Dismiss();
    }
    _shade = nullptr;
    // The dungeon is played from the camera's home.
    if (engine::Camera* camera = CameraUtil::MainCamera())
    {
        engine::MoveTo(Object().Manager().GetEngine().GetTweens(), camera->Object(),
                       CameraUtil::REST_POSITION, CAMERA_HOME_SECONDS);
    }
    // The map rises a little as it goes (OnUpdate), then goes for good; one that is not on show
    // goes at once.
    _leavingTime = 0.0;
    _leavingFromY = Object().GetTransform().LocalPosition().y;
    if (!Object().IsActiveInHierarchy())
    {
        Object().SetActive(false);
        Object().Manager().Destroy(Object());
    }
}

void NavigableMap::SlideAway()
{
    // A frame held up by the next dungeon's dealing counts as a short one, so the move is seen
    // whole rather than skipped in a single step.
    _leavingTime += std::min(GetTime().DeltaTime(), LONGEST_LEAVING_STEP);
    const auto t = static_cast<float>(std::min(_leavingTime / DISMISS_SECONDS, 1.0));
    engine::Transform& transform = Object().GetTransform();
    const engine::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition(
        {at.x, _leavingFromY + DISMISS_RISE * engine::EaseValue(engine::Ease::OutQuad, t), at.z});
    if (t >= 1.0f)
    {
        // The fold, the route's copies and the markers go with it.
        Object().SetActive(false);
        Object().Manager().Destroy(Object());
    }
}

OkCancelBottomBar* NavigableMap::OkBar() const
{
    return _okBar.Get();
}

std::vector<std::string> NavigableMap::CardWords() const
{
    std::vector<std::string> words;
    for (const auto& word : _cardWords)
    {
        if (const engine::TextGraphic* live = word.Get(); live != nullptr && !live->Text().empty())
        {
            words.push_back(live->Text());
        }
    }
    return words;
}

engine::SceneObject* NavigableMap::Parchment() const
{
    engine::Image* drawn = StaticMap.Get();
    return drawn != nullptr ? &drawn->Object() : nullptr;
}

engine::SceneObject* NavigableMap::Card() const
{
    return _card.Get();
}

engine::SceneObject* NavigableMap::Glass() const
{
    return _glass.Get();
}

engine::SceneObject* NavigableMap::CardWord(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(_cardWords.size()))
    {
        return nullptr;
    }
    engine::TextGraphic* word = _cardWords[static_cast<std::size_t>(slot)].Get();
    return word != nullptr ? &word->Object() : nullptr;
}

} // namespace game
