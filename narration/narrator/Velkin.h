#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/audio/AudioTypes.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
class Image;
class TrackEntry;
class SceneObject;
class SkeletonGraphic;
class TextLabel;
} // namespace engine

namespace game
{

// The narrator standing behind the board for as long as the game scene lives: his body clips on
// track 0 (every sequence ends in a looping one), his face on track 1 while a line sounds, the
// box that brings each board, the coat whose sleeves hold the hero cards, the prop holder, and
// the blur of the room behind him while the board is out. One instance, on the narrator's
// object.
class Velkin : public engine::Component
{
public:
    static constexpr std::size_t SLEEVE_COUNT = 6;
    static constexpr int BODY_TRACK = 0;
    static constexpr int FACE_TRACK = 1;
    // The polled face gives up on a line that has not sounded after this long.
    static constexpr double SILENT_LINE_GIVE_UP_SECONDS = 2.0;
    static constexpr int METERED_FACE_CLIPS = 30;

    enum class Animations
    {
        idle1 = 0,
        idle_without_box = 1,
        lid_out = 2,
        taking_closed_box_in = 3,
        idle_with_closed_box = 4,
        box_opening = 5,
        idle_with_opened_box = 6,
        taking_opened_box_away = 7,
        bringing_box = 8,
        heroes_choise_start = 9,
        heroes_choise_idle = 10,
    };
    enum class FacialAnimation
    {
        angry1v1 = 0,
        angry2v1 = 1,
        angry3v1 = 2,
        happy1v1 = 3,
        happy2v1 = 4,
        short1 = 5,
        short2 = 6,
        short3 = 7,
    };
    static const std::string& NameOf(Animations clip);
    static const std::string& NameOf(FacialAnimation clip);
    // The lid's look by the journey's depth (0-based dungeon index): cardboard, then wood from
    // the fourth dungeon, copper for the eighth, the demonic lid past it.
    static const std::string& LidFor(int dungeonIndex);

    static Velkin* Instance() { return _instance; }

    Velkin();

    // One anchor per coat sleeve; sleeve i holds the card of roster position i.
    std::array<engine::Handle<engine::SceneObject>, SLEEVE_COUNT> HeroCoatSleeves;
    // The lid's label with the dungeon's name; shown only during the box sequence.
    engine::Handle<engine::SceneObject> LidLabel;
    engine::Handle<engine::TextLabel> DungeonNameLabel;
    // What draws the box lid, whose look the box sequence chooses by the journey's depth: the
    // lid is a part of his own rig, so its looks are the rig's skins and the box has no lid
    // picture of its own to draw over it.
    engine::Handle<engine::SkeletonGraphic> Lid;
    // Where a prop he holds up is parented.
    engine::Handle<engine::SceneObject> ShowSomethingContainer;
    // The room behind him, sharp and blurred, and the photo on its wall likewise.
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> BlurredBackground;
    engine::Handle<engine::Image> UnlockablePhoto;
    engine::Handle<engine::Image> UnlockablePhotoBlurred;
    // The face clips of the polled and the metered lip-sync.
    std::vector<std::string> AngryFacialAnimations;
    std::vector<std::string> HappyFacialAnimations;

    engine::SkeletonGraphic* Skeleton() const;

    // The face follows a kept line's meter; on the shared routine host.
    engine::RoutineHandle PlayFacialHappy(engine::EventInstance sound);
    // The face follows the voice bus; on the shared routine host.
    engine::RoutineHandle PlayFacialAngry();

    // The box brings the board: the routine ends once it has opened and the counters pop in.
    engine::Routine StartShowBox();
    engine::Routine StartHideBox(bool showAnimation);
    engine::Routine StartOpenCoatToShowHeroes();
    void CloseCoat();
    engine::Routine StartCloseCoat();
    engine::Routine StartShowSomething(engine::SceneObject& something);
    engine::Routine HideSomething(engine::SceneObject& something);
    void BlurBackground();
    void UnBlurBackground();
    void MakeIdle();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine MeteredFace(engine::EventInstance sound);
    engine::Routine PolledFace();
    engine::Handle<engine::TrackEntry> SetBody(Animations clip, bool loop);
    void QueueBody(Animations clip, bool loop);
    void SetTimeScale(float scale);
    void ClearFace(float mixSeconds);

    static inline Velkin* _instance = nullptr;

    engine::Handle<engine::SkeletonGraphic> _skeleton;
    engine::EventToken _keptLineToken{};
    engine::EventToken _unheldLineToken{};
};

} // namespace game
