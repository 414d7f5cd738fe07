#include "narration/narrator/Velkin.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/ViewLocator.h"
#include "effects/sound/VelkinSoundBoard.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"
#include "narration/narrator/VelkinCameraUtil.h"
#include "narration/narrator/VoiceMeter.h"
#include "presenters/BeltView.h"
#include "presenters/DungeonHud.h"
#include "text/TextCase.h"
#include "ui/dungeon/BoardView.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/rigs/FigureRigs.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr float BOX_TIME_SCALE = 0.6f;
constexpr float METERED_FACE_TIME_SCALE = 0.5f;
constexpr float POLLED_FACE_TIME_SCALE = 0.7f;
constexpr float METERED_FACE_MIX_SECONDS = 0.2f;
constexpr double BUS_POLL_SECONDS = 0.1;
constexpr double POP_IN_SECONDS = 0.2;
constexpr double SETTINGS_POP_DELAY_SECONDS = 0.1;
constexpr double BELT_RETURN_REAL_SECONDS = 0.2;
constexpr double BLUR_FADE_SECONDS = 2.0;
constexpr int LABEL_ORDER_WHILE_ARRIVING = 30;
constexpr int LABEL_ORDER_ON_THE_BOX = 27;

engine::Random& FaceDraws()
{
    // How his face moves changes nothing in the game, so it draws from a generator of its own.
    static engine::Random random = engine::Random::Unseeded();
    return random;
}

engine::Tweens* TheTweens()
{
    return EngineHost::IsInstalled() ? &EngineHost::Get().GetTweens() : nullptr;
}

BoardView* TheBoardView()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->GetBoardView() : nullptr;
}

void SetLabelOrder(engine::SceneObject* label, int order)
{
    if (auto* canvas = label != nullptr ? label->GetComponent<engine::Canvas>() : nullptr)
    {
        canvas->SetSortingOrder(order);
    }
}

void SetAlpha(engine::Image* image, float alpha)
{
    if (image != nullptr)
    {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace

const std::string& Velkin::NameOf(Animations clip)
{
    return FigureAnimations::NarratorBody().at(static_cast<std::size_t>(clip));
}

const std::string& Velkin::NameOf(FacialAnimation clip)
{
    return FigureAnimations::NarratorFace().at(static_cast<std::size_t>(clip));
}

const std::string& Velkin::LidFor(int dungeonIndex)
{
    static const std::string demonic = "box_lid_demonic";
    static const std::string copper = "box_lid_copper";
    static const std::string wooden = "box_lid_wooden";
    static const std::string cardboard = "box_lid_cardboard";
    if (dungeonIndex > 7)
    {
        return demonic;
    }
    if (dungeonIndex > 6)
    {
        return copper;
    }
    return dungeonIndex > 2 ? wooden : cardboard;
}

Velkin::Velkin()
    : AngryFacialAnimations{NameOf(FacialAnimation::angry1v1), NameOf(FacialAnimation::angry2v1),
                            NameOf(FacialAnimation::angry3v1)},
      HappyFacialAnimations{NameOf(FacialAnimation::short1), NameOf(FacialAnimation::short2),
                            NameOf(FacialAnimation::short3)}
{
}

engine::SkeletonGraphic* Velkin::Skeleton() const
{
    return _skeleton.Get();
}

void Velkin::OnCreate()
{
    _instance = this;
    _skeleton = Object().GetComponent<engine::SkeletonGraphic>();
    if (Lid.Get() == nullptr)
    {
        Lid = _skeleton;
    }
    if (engine::SceneObject* label = LidLabel.Get())
    {
        label->SetActive(false);
    }
    _keptLineToken = Sounds::VelkinVoStarted().Subscribe([this](engine::EventInstance line)
                                                         { PlayFacialHappy(line); });
    _unheldLineToken =
        VelkinSoundBoard::UnheldLineStarted().Subscribe([this] { PlayFacialAngry(); });
}

void Velkin::OnDestroy()
{
    Sounds::VelkinVoStarted().Unsubscribe(_keptLineToken);
    VelkinSoundBoard::UnheldLineStarted().Unsubscribe(_unheldLineToken);
    if (_instance == this)
    {
        _instance = nullptr;
    }
}

engine::Handle<engine::TrackEntry> Velkin::SetBody(Animations clip, bool loop)
{
    engine::SkeletonGraphic* skeleton = _skeleton.Get();
    return skeleton != nullptr ? skeleton->SetAnimation(BODY_TRACK, NameOf(clip), loop)
                               : engine::Handle<engine::TrackEntry>();
}

void Velkin::QueueBody(Animations clip, bool loop)
{
    if (engine::SkeletonGraphic* skeleton = _skeleton.Get())
    {
        skeleton->AddAnimation(BODY_TRACK, NameOf(clip), loop, 0.0f);
    }
}

void Velkin::SetTimeScale(float scale)
{
    engine::SkeletonGraphic* skeleton = _skeleton.Get();
    if (engine::AnimationState* state =
            skeleton != nullptr ? skeleton->GetAnimationState() : nullptr)
    {
        state->SetTimeScale(scale);
    }
}

void Velkin::ClearFace(float mixSeconds)
{
    engine::SkeletonGraphic* skeleton = _skeleton.Get();
    if (engine::AnimationState* state =
            skeleton != nullptr ? skeleton->GetAnimationState() : nullptr)
    {
        state->SetEmptyAnimation(FACE_TRACK, mixSeconds);
    }
}

engine::RoutineHandle Velkin::PlayFacialHappy(engine::EventInstance sound)
{
    if (!sound)
    {
        return {};
    }
    return CoroutineHandler::Instance().StartRoutine(MeteredFace(sound));
}

engine::RoutineHandle Velkin::PlayFacialAngry()
{
    return CoroutineHandler::Instance().StartRoutine(PolledFace());
}

engine::Routine Velkin::MeteredFace(engine::EventInstance sound)
{
    // The routine runs on the shared host, so it asks for the narrator anew after every wait.
    const engine::Handle<Velkin> self(this);
    const VoiceMeter& meter = VoiceMeter::Get();
    co_await engine::NextFrame();
    while (meter.State(sound) == engine::PlaybackState::Stopping)
    {
        co_await engine::NextFrame();
    }
    bool started = false;
    while (true)
    {
        const float peak = meter.OutputPeak(sound);
        const engine::PlaybackState state = meter.State(sound);
        co_await engine::NextFrame();
        Velkin* velkin = self.Get();
        engine::SkeletonGraphic* skeleton = velkin != nullptr ? velkin->_skeleton.Get() : nullptr;
        if (skeleton == nullptr)
        {
            co_return;
        }
        if (peak > 0.0f && !started)
        {
            started = true;
            const auto& pool = velkin->HappyFacialAnimations;
            for (int i = 0; i < METERED_FACE_CLIPS && !pool.empty(); ++i)
            {
                const auto pick = static_cast<std::size_t>(
                    FaceDraws().Next(static_cast<std::int32_t>(pool.size())));
                const engine::Handle<engine::TrackEntry> entry =
                    skeleton->AddAnimation(FACE_TRACK, pool[pick], false, 0.0f);
                if (engine::TrackEntry* live = entry.Get())
                {
                    live->SetTimeScale(METERED_FACE_TIME_SCALE);
                }
            }
        }
        else if ((started && peak == 0.0f) || state == engine::PlaybackState::Stopped ||
                 state == engine::PlaybackState::Stopping)
        {
            velkin->ClearFace(METERED_FACE_MIX_SECONDS);
            co_return;
        }
    }
}

engine::Routine Velkin::PolledFace()
{
    const engine::Handle<Velkin> self(this);
    const VoiceMeter& meter = VoiceMeter::Get();
    // A line that never reaches the bus (no sound device, a line that did not trigger) leaves
    // the face alone rather than waiting for whatever the bus plays next.
    double waited = 0.0;
    while (meter.IsVoiceBusPlaying() != true)
    {
        if (waited >= SILENT_LINE_GIVE_UP_SECONDS)
        {
            co_return;
        }
        co_await engine::WaitSeconds(BUS_POLL_SECONDS);
        waited += BUS_POLL_SECONDS;
    }
    Velkin* velkin = self.Get();
    engine::SkeletonGraphic* skeleton = velkin != nullptr ? velkin->_skeleton.Get() : nullptr;
    if (skeleton == nullptr)
    {
        co_return;
    }
    engine::Log::Info("Velkin is starting to speak");
    const auto& pool = velkin->AngryFacialAnimations;
    if (!pool.empty())
    {
        // The last clip of the pool is kept for other moods.
        const auto range = static_cast<std::int32_t>(std::max<std::size_t>(pool.size() - 1, 1));
        const auto pick = static_cast<std::size_t>(FaceDraws().Next(range));
        if (engine::TrackEntry* live = skeleton->SetAnimation(FACE_TRACK, pool[pick], true).Get())
        {
            live->SetTimeScale(POLLED_FACE_TIME_SCALE);
        }
    }
    do
    {
        co_await engine::WaitSeconds(BUS_POLL_SECONDS);
    } while (meter.IsVoiceBusPlaying() == true);
    engine::Log::Info("Velkin is done speaking");
    if (Velkin* still = self.Get())
    {
        still->ClearFace(0.0f);
    }
}

engine::Routine Velkin::StartShowBox()
{
    Sounds::PlaySound(Sounds::DUNGEON_START);
    BlurBackground();
    BoardView* board = TheBoardView();
    engine::SceneObject* stickers = board != nullptr ? board->TraitStickerLayoutRoot() : nullptr;
    if (stickers != nullptr)
    {
        stickers->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    SettingsButton* settings = board != nullptr ? board->GetSettingsButton() : nullptr;
    if (settings != nullptr)
    {
        settings->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    CoinAmountView* coins = board != nullptr ? board->CoinAmount() : nullptr;
    if (coins != nullptr)
    {
        coins->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    const GameState* meta = CurrentRun::Meta();
    const SubDungeon* dungeon = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    if (engine::TextLabel* name = DungeonNameLabel.Get(); name != nullptr && dungeon != nullptr)
    {
        name->SetText(TextCase::ToUpper(dungeon->Name));
    }
    engine::SkeletonGraphic* skeleton = _skeleton.Get();
    if (engine::SkeletonGraphic* lid = Lid.Get(); lid != nullptr && lid->GetSkeleton() != nullptr)
    {
        lid->SetSkin(LidFor(meta != nullptr ? meta->CurrentDungeonIndex : 0));
    }
    SetTimeScale(BOX_TIME_SCALE);
    if (engine::AnimationState* state =
            skeleton != nullptr ? skeleton->GetAnimationState() : nullptr)
    {
        state->SetDefaultMix(0.0f);
    }
    if (engine::SceneObject* label = LidLabel.Get())
    {
        label->SetActive(true);
    }
    if (board != nullptr)
    {
        board->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::Skeleton* pose = skeleton != nullptr ? skeleton->GetSkeleton() : nullptr)
    {
        const int lid = pose->FindSlot(FigureRigs::NARRATOR_LID_SLOT);
        if (lid >= 0)
        {
            pose->SetSlotColor(lid, {0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    SetLabelOrder(LidLabel.Get(), LABEL_ORDER_WHILE_ARRIVING);
    co_await engine::WaitForTrackEntry(SetBody(Animations::taking_closed_box_in, false));

    SetLabelOrder(LidLabel.Get(), LABEL_ORDER_ON_THE_BOX);
    SetTimeScale(1.0f);
    QueueBody(Animations::idle_with_closed_box, false);
    co_await engine::WaitSeconds(1.0);

    SetTimeScale(BOX_TIME_SCALE);
    co_await engine::WaitForTrackEntry(SetBody(Animations::box_opening, false));

    QueueBody(Animations::idle_with_opened_box, true);
    engine::Tweens* tweens = TheTweens();
    if (tweens != nullptr && stickers != nullptr)
    {
        engine::ScaleTo(*tweens, *stickers, {1.0f, 1.0f, 1.0f}, POP_IN_SECONDS);
    }
    if (tweens != nullptr && coins != nullptr)
    {
        engine::ScaleTo(*tweens, coins->Object(), {1.0f, 1.0f, 1.0f}, POP_IN_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { Sounds::PlaySound(Sounds::MINT_BOX_TAP); });
    }
    if (tweens != nullptr && settings != nullptr)
    {
        constexpr float SHOWN = BoardView::SETTINGS_BUTTON_SCALE;
        engine::ScaleTo(*tweens, settings->Object(), {SHOWN, SHOWN, 1.0f}, POP_IN_SECONDS)
            .SetDelay(SETTINGS_POP_DELAY_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { Sounds::PlaySound(Sounds::MINT_BOX_TAP); });
    }
    if (engine::SceneObject* label = LidLabel.Get())
    {
        label->SetActive(false);
    }
    if (tweens != nullptr)
    {
        tweens
            ->DelayedCall(BELT_RETURN_REAL_SECONDS,
                          []
                          {
                              const ViewLocator* directory = ViewLocator::Instance();
                              if (BeltView* belt =
                                      directory != nullptr ? directory->GetBeltView() : nullptr)
                              {
                                  belt->Show();
                              }
                          })
            .SetIgnoreTimeScale(true);
    }
    DungeonHud::Get().ShowTopBar();
    SetTimeScale(1.0f);
}

engine::Routine Velkin::StartHideBox(bool showAnimation)
{
    SetTimeScale(1.0f);
    UnBlurBackground();
    if (showAnimation)
    {
        co_await engine::WaitForTrackEntry(SetBody(Animations::taking_opened_box_away, false));
    }
    if (BoardView* board = TheBoardView())
    {
        board->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    QueueBody(Animations::idle_without_box, true);
    co_await engine::NextFrame();
}

engine::Routine Velkin::StartOpenCoatToShowHeroes()
{
    SetTimeScale(1.0f);
    co_await engine::WaitForTrackEntry(SetBody(Animations::heroes_choise_start, false));
    QueueBody(Animations::heroes_choise_idle, true);
}

void Velkin::CloseCoat()
{
    CoroutineHandler::Instance().StartRoutine(StartCloseCoat());
}

engine::Routine Velkin::StartCloseCoat()
{
    SetBody(Animations::idle_without_box, true);
    co_await engine::NextFrame();
    VelkinCameraUtil::ResetZoom();
}

engine::Routine Velkin::StartShowSomething(engine::SceneObject& something)
{
    if (engine::SceneObject* holder = ShowSomethingContainer.Get())
    {
        something.SetParent(holder, false);
        something.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    co_await engine::WaitForTrackEntry(SetBody(Animations::taking_closed_box_in, false));
}

engine::Routine Velkin::HideSomething(engine::SceneObject& something)
{
    const engine::Handle<engine::SceneObject> prop(&something);
    co_await engine::WaitForTrackEntry(SetBody(Animations::taking_opened_box_away, false));
    engine::SceneObject* holder = ShowSomethingContainer.Get();
    engine::SceneObject* shown = prop.Get();
    if (holder != nullptr && shown != nullptr && shown->Parent() == holder)
    {
        shown->SetActive(false);
        shown->SetParent(nullptr, true);
    }
    else
    {
        engine::Log::Error("tried to hide something with velkin that wasn't there!");
    }
    QueueBody(Animations::idle_without_box, true);
}

void Velkin::BlurBackground()
{
    engine::Tweens* tweens = TheTweens();
    const auto blur = [tweens](engine::Image* sharp, engine::Image* blurred)
    {
        if (blurred != nullptr)
        {
            // The blurred twin carries the dimmer tint of its own; it shows at full opacity.
            blurred->Object().SetActive(true);
            SetAlpha(blurred, 1.0f);
        }
        if (sharp != nullptr && tweens != nullptr)
        {
            engine::FadeTo(*tweens, *sharp, 0.0f, BLUR_FADE_SECONDS);
        }
        else
        {
            SetAlpha(sharp, 0.0f);
        }
    };
    blur(Background.Get(), BlurredBackground.Get());
    blur(UnlockablePhoto.Get(), UnlockablePhotoBlurred.Get());
}

void Velkin::UnBlurBackground()
{
    engine::Tweens* tweens = TheTweens();
    const auto unblur = [tweens](engine::Image* sharp, engine::Image* blurred)
    {
        const engine::Handle<engine::Image> blurredHandle(blurred);
        const auto hideBlurred = [blurredHandle]
        {
            if (engine::Image* image = blurredHandle.Get())
            {
                image->Object().SetActive(false);
            }
        };
        if (sharp != nullptr && tweens != nullptr)
        {
            engine::FadeTo(*tweens, *sharp, 1.0f, BLUR_FADE_SECONDS).OnComplete(hideBlurred);
        }
        else
        {
            SetAlpha(sharp, 1.0f);
            hideBlurred();
        }
    };
    unblur(Background.Get(), BlurredBackground.Get());
    unblur(UnlockablePhoto.Get(), UnlockablePhotoBlurred.Get());
}

void Velkin::MakeIdle()
{
    SetBody(Animations::idle_without_box, true);
}

} // namespace game
