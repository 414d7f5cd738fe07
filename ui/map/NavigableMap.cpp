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
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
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
constexpr float OTHER_PLACE_SIZE = 30.0f;
constexpr float DOT_SIZE = 15.0f;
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
// The map starts this far above its rest and slides down onto it.
constexpr float SLIDE_FROM = 1800.0f;
// How long the map takes to slide away once the player sets out, and the longest frame its
// slide counts.
constexpr double DISMISS_SECONDS = 1.0;
constexpr double LONGEST_LEAVING_STEP = 1.0 / 30.0;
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
    engine::SceneObject* mainUi = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (mainUi == nullptr)
    {
        return nullptr;
    }
    if (NavigableMap* open = Current())
    {
        open->Dismiss();
    }
    // A fresh map for every showing: its route and places are the journey's of the moment.
    engine::SceneObject& root = mainUi->Manager().CreateObject("JourneyMap", *mainUi);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalPosition({});
    root.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    root.SetAsLastSibling();
    auto& map = root.AddComponent<NavigableMap>();
    map.OnContinueAction = nullptr;
    map._routeIndex = currentDungeonIndex;
    map.Build(journey, currentDungeonIndex);
    OpenMap() = &map;
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->MapView.Set(&map);
    }
    // Out of sight above its rest until it is shown.
    map._restY = root.GetTransform().LocalPosition().y;
    root.GetTransform().SetLocalPosition({0.0f, map._restY + SLIDE_FROM, 0.0f});
    return &map;
}

NavigableMap& NavigableMap::Show()
{
    if (_isShown || _isDismissed)
    {
        return *this;
    }
    _isShown = true;
    if (SpriteBasedShade* shade = SpriteBasedShade::ShowBehind(Object()))
    {
        _shade = shade;
    }
    // The map comes down from above; the parchment waits folded until it has landed.
    Object().GetTransform().SetLocalPosition({0.0f, _restY + SLIDE_FROM, 0.0f});
    Enter(Phase::Sliding);
    return *this;
}

void NavigableMap::StartAnimateJourney(int startingNode, int endingNode)
{
    StartVisit(startingNode, endingNode);
}

void NavigableMap::StartVisit(int startLocationIndex, int /*goalLocationIndex*/)
{
    if (startLocationIndex != _routeIndex)
    {
        engine::Log::Warning("the journey map walks the route it was built for, " +
                             std::to_string(_routeIndex) + ", not " +
                             std::to_string(startLocationIndex));
    }
    _isWalked = false;
    _isVisiting = true;
}

void NavigableMap::Build(Journey& journey, int currentDungeonIndex)
{
    engine::SceneObject& map = Object();
    // A click anywhere on the parchment ends the walk, as the confirm key does.
    engine::Image& parchment =
        Sheet(map, "Parchment", "panel", PARCHMENT_SIZE, ArtPalette::PARCHMENT);
    parchment.SetRaycastTarget(true);
    const engine::Handle<NavigableMap> self(this);
    parchment.Object().AddComponent<engine::Button>().OnClick().Subscribe(
        [self]
        {
            if (NavigableMap* live = self.Get())
            {
                live->SkipToEndOfJourneyAnimation();
            }
        });
    MapAnimation = &parchment.Object();
    parchment.Object().GetTransform().SetLocalScale({1.0f, FOLDED, 1.0f});
    // What the map shows once it has opened far enough.
    engine::SceneObject& root = map.Manager().CreateObject("Drawn", map);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    root.SetActive(false);
    _content = &root;
    StaticMap = Sheet(root, "Border", "panel", {PARCHMENT_SIZE.x - 50.0f, PARCHMENT_SIZE.y - 50.0f},
                      ArtPalette::PARCHMENT_DARK.WithAlpha(0.35f));
    const JourneyGraph graph = JourneyGraph::Shipped();
    std::vector<std::string> shown = {JourneyGraph::HOME};
    for (int i = 0; i <= currentDungeonIndex && i < static_cast<int>(journey.Dungeons.size()); ++i)
    {
        shown.push_back(journey.Dungeons[static_cast<std::size_t>(i)]->Id);
    }
    // The places off this journey stay faint, so the map reads as a land and not a line.
    for (const MapGraphNode& node : graph.Nodes)
    {
        if (std::find(shown.begin(), shown.end(), node.LocationId) == shown.end())
        {
            Sheet(root, "Place", "pip_dot", {OTHER_PLACE_SIZE, OTHER_PLACE_SIZE},
                  ArtPalette::INK.WithAlpha(0.22f), OnParchment(node.Position));
        }
    }
    const std::string from =
        currentDungeonIndex <= 0
            ? JourneyGraph::HOME
            : shown[static_cast<std::size_t>(std::min<int>(currentDungeonIndex, shown.size() - 1))];
    const std::string to = currentDungeonIndex < static_cast<int>(journey.Dungeons.size())
                               ? journey.Dungeons[static_cast<std::size_t>(currentDungeonIndex)]->Id
                               : from;
    // The route's dots and the journey's places each under a layer of their own, at the map's
    // origin, so that their positions read as the map's.
    const auto layer = [&root](const char* name) -> engine::SceneObject&
    {
        engine::SceneObject& object = root.Manager().CreateObject(name, root);
        object.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
        return object;
    };
    engine::SceneObject& path = layer("CalculatedJourneyPath");
    CalculatedJourneyPath = &path;
    engine::SceneObject& places = layer("LocationRootNode");
    LocationRootNode = &places;
    // The legs already walked stay drawn, fainter than the one about to be walked.
    for (std::size_t i = 1; i + 1 < shown.size() && static_cast<int>(i) < currentDungeonIndex + 1;
         ++i)
    {
        const auto walked = JourneyGraph::Waypoints(graph.RouteLines(shown[i - 1], shown[i]));
        for (std::size_t k = 0; k < walked.size(); k += 3)
        {
            Sheet(path, "Walked", "pip_dot", {DOT_SIZE, DOT_SIZE},
                  ArtPalette::BRASS_DARK.WithAlpha(0.45f), OnParchment(walked[k]));
        }
    }
    _waypoints = JourneyGraph::Waypoints(graph.RouteLines(from, to));
    for (std::size_t i = 0; i < _waypoints.size(); i += 2)
    {
        Sheet(path, "Trail", "pip_dot", {DOT_SIZE, DOT_SIZE}, ArtPalette::INK.WithAlpha(0.7f),
              OnParchment(_waypoints[i]));
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const MapGraphNode* node = graph.GetGraphNodeByLocationId(shown[i]);
        if (node == nullptr)
        {
            continue;
        }
        const SubDungeon* dungeon = i == 0 ? nullptr : journey.Dungeons[i - 1].get();
        engine::Color colour = ArtPalette::BRASS_DARK;
        if (dungeon != nullptr && dungeon->HasBoss())
        {
            colour = ArtPalette::BLOOD;
        }
        if (static_cast<int>(i) - 1 == currentDungeonIndex)
        {
            colour = ArtPalette::GOLD;
        }
        // Home is a plain place; a dungeon gets its marker.
        if (dungeon == nullptr)
        {
            Sheet(places, "Place", "pip_dot", {PLACE_SIZE, PLACE_SIZE}, colour,
                  OnParchment(node->Position))
                .Object()
                .AddComponent<ConnectedNode>();
            continue;
        }
        DungeonNode& marker = DungeonNode::Create(places, colour, OnParchment(node->Position));
        marker.SetDungeon(*dungeon);
        marker.Object().AddComponent<ConnectedNode>();
    }
    engine::Image& token =
        Sheet(root, "HeroToken", "panel", {TOKEN_SIZE, TOKEN_SIZE}, ArtPalette::STEEL);
    Sheet(token.Object(), "Face", "panel_dark", {TOKEN_SIZE * 0.55f, TOKEN_SIZE * 0.55f},
          ArtPalette::HEALTH);
    HeroToken = &token.Object();
    _walkSeconds = JourneyGraph::WalkSeconds(_waypoints.size());
    PlaceToken(0.0);

    // The caps of the journey, hidden until the walk is done.
    engine::SceneObject& caps = map.Manager().CreateObject("MapProgressBar", map);
    caps.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    caps.GetTransform().SetLocalPosition({0.0f, CAPS_Y, 0.0f});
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
        if (!_isWalked)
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
    engine::Transform& transform = Object().GetTransform();
    switch (_phase)
    {
    case Phase::Sliding:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / SLIDE_SECONDS, 1.0));
        transform.SetLocalPosition(
            {0.0f, _restY + SLIDE_FROM * (1.0f - engine::EaseValue(engine::Ease::OutQuad, t)),
             0.0f});
        if (t >= 1.0f && _isVisiting)
        {
            _unfoldSound = Sounds::LoopSound(Sounds::MAP_UNFOLD);
            AudioHost::Get().Start(_unfoldSound);
            Enter(Phase::Unfolding);
            if (_isSkipped)
            {
                _phaseTime = UNFOLD_SECONDS - UNFOLD_TAIL_SECONDS;
            }
        }
        break;
    }
    case Phase::Unfolding:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / UNFOLD_SECONDS, 1.0));
        if (engine::SceneObject* fold = MapAnimation.Get())
        {
            const float open =
                FOLDED + (1.0f - FOLDED) * engine::EaseValue(engine::Ease::OutCubic, t);
            fold->GetTransform().SetLocalScale({1.0f, open, 1.0f});
        }
        if (!_isRevealed && _phaseTime >= REVEAL_SECONDS)
        {
            _isRevealed = true;
            if (engine::SceneObject* content = _content.Get())
            {
                content->SetActive(true);
            }
        }
        if (t >= 1.0f)
        {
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
        const engine::Handle<engine::SceneObject> parchment = MapAnimation;
        target->GrabFocus([parchment](engine::Vec2 wanted) { return InView(wanted, parchment); });
    }
    engine::AudioSystem& audio = AudioHost::Get();
    // The footstep is made ready now, silently, so that the steps of the walk make nothing new.
    _footstep = audio.CreateInstance(Sounds::MAP_FOOTSTEP);
    audio.Start(_footstep);
    audio.Stop(_footstep, engine::StopMode::Immediate);
    _mumble = Sounds::LoopSound(Sounds::Velkin::VO_MAP_WANDER);
    audio.SetParameter(_mumble, MUMBLE_END_PARAMETER, 0.0f);
    audio.Start(_mumble);
}

void NavigableMap::SkipToEndOfJourneyAnimation()
{
    if (_isWalked || _isDismissed)
    {
        return;
    }
    _isSkipped = true;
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
    _isWalked = true;
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_unfoldSound, engine::StopMode::AllowFadeOut);
    audio.SetParameter(_mumble, MUMBLE_END_PARAMETER, 1.0f);
    if (_isVoiceCut)
    {
        audio.Stop(_mumble, engine::StopMode::AllowFadeOut);
    }
    Enter(Phase::Lingering);
}

void NavigableMap::ReleaseSounds()
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Release(_unfoldSound);
    audio.Release(_mumble);
    audio.Release(_footstep);
    _unfoldSound = {};
    _mumble = {};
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
    // The map slides back up the way it came (OnUpdate), then goes for good; one that is not
    // on show goes at once.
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
    // A frame held up by the next dungeon's dealing counts as a short one, so the slide is seen
    // whole rather than skipped in a single step.
    _leavingTime += std::min(GetTime().DeltaTime(), LONGEST_LEAVING_STEP);
    const auto t = static_cast<float>(std::min(_leavingTime / DISMISS_SECONDS, 1.0));
    engine::Transform& transform = Object().GetTransform();
    const engine::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition(
        {at.x, _leavingFromY + SLIDE_FROM * engine::EaseValue(engine::Ease::InQuad, t), at.z});
    if (t >= 1.0f)
    {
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
    return MapAnimation.Get();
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
