#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Journey;
class OkCancelBottomBar;

// How one cap of the journey's progress bar looks: one cap per dungeon, the last of a full
// journey the final cap without a number, a boss's cap red with a white number, the others plain
// with a dark number, and a cross over every completed dungeon.
struct MapCap
{
    enum class Kind
    {
        Normal,
        Boss,
        Final,
    };

    bool Visible = false;
    Kind Look = Kind::Normal;
    // Counted from 1; empty on the final cap.
    std::string Number;
    bool Crossed = false;
};

// The caps of a bar with nodeCount places for the journey: every place gets its look each time,
// so a bar shown again for a longer journey shows every cap it fills.
std::vector<MapCap> MapCapsFor(const Journey& journey, int nodeCount);

// The location card's words: the first three words of the name, upper-cased.
std::vector<std::string> LocationNameWords(const std::string& name);

// The journey map between two dungeons: a parchment with home and the dungeons reached so far,
// the route to the next dungeon dotted on it and the hero's token walking it (one second's
// pause, then a second per fifty waypoints) with footsteps; then the caps of the journey, the
// next dungeon's card and an OK bar. A confirm key during the walk puts the token at its end;
// after it, the key (or OK) sets out.
class JourneyMapView final : public engine::Component
{
public:
    static constexpr double WALK_DELAY_SECONDS = 1.0;
    static constexpr double FOOTSTEP_SECONDS = 0.3;
    static constexpr int PROGRESS_NODES = 9;

    // The map on show, or none.
    static JourneyMapView* Current();
    static JourneyMapView* Show(Journey& journey, int currentDungeonIndex,
                                std::function<void()> continueAction);
    // Takes the map, its bar and its card away.
    void Dismiss();
    // Ends the walk at once.
    void Skip();

    bool IsWalked() const { return _isWalked; }
    engine::Vec3 TokenPosition() const;
    const std::vector<engine::Vec3>& Waypoints() const { return _waypoints; }
    OkCancelBottomBar* OkBar() const;
    const std::vector<MapCap>& Caps() const { return _caps; }
    // The card's words as shown.
    std::vector<std::string> CardWords() const;

protected:
    void OnUpdate() override;

private:
    void Build(Journey& journey, int currentDungeonIndex);
    void FinishWalk();
    void PlaceToken(double progress);

    std::function<void()> _continueAction;
    std::vector<engine::Vec3> _waypoints;
    std::vector<MapCap> _caps;
    std::vector<engine::Handle<engine::TextGraphic>> _cardWords;
    engine::Handle<engine::SceneObject> _token;
    engine::Handle<engine::SceneObject> _card;
    engine::Handle<engine::SceneObject> _capRow;
    engine::Handle<OkCancelBottomBar> _okBar;
    double _elapsed = 0.0;
    double _sinceFootstep = 0.0;
    double _walkSeconds = 0.0;
    bool _isWalked = false;
    bool _isDismissed = false;
};

} // namespace game
