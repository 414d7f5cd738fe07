#include "ui/views/MonsterBehaviours.h"

#include "audio/Sounds.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "presenters/ToastPresenter.h"
#include "text/strings/Errors.h"
#include "ui/views/MonsterView.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr double DEFENDED_TOAST_SECONDS = 2.0;
constexpr float STEALTH_ALPHA = 0.3f;
constexpr double STEALTH_SECONDS = 2.0;

Defended::BoardTaps& Taps()
{
    static Defended::BoardTaps taps;
    return taps;
}

// Cosmetic only: the jolts of a shaken card.
engine::Random& ShakeRandom()
{
    static engine::Random random = engine::Random::Unseeded();
    return random;
}

} // namespace

void Defended::SetBoardTaps(BoardTaps taps)
{
    Taps() = taps;
}

void Defended::OnCreate()
{
    if (Taps().remove != nullptr)
    {
        Taps().remove(Object());
    }
    try
    {
        engine::SceneObject& icon =
            Assets::CoreUiAssets.CreateGameObject(CoreUiAssetsLoader::DEFENDED_SPRITE, true);
        icon.SetParent(&Object(), false);
        icon.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon.SetAsLastSibling();
        icon.SetActive(true);
        _icon = icon;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Missing template \"") +
                           CoreUiAssetsLoader::DEFENDED_SPRITE + "\": " + error.what());
    }
}

void Defended::OnTapped()
{
    if (Taps().isTargeting != nullptr && Taps().isTargeting(Object()))
    {
        return;
    }
    // One refusal, one sound: the toast is shown without a sound of its own.
    Sounds::PlaySound(Sounds::ERROR);
    ToastPresenter::Get().ShowError(StringResource::Errors::DEFENDED, DEFENDED_TOAST_SECONDS);
}

void Defended::OnDestroy()
{
    if (engine::SceneObject* icon = _icon.Get())
    {
        icon->SetActive(false);
    }
    if (!Object().IsBeingDestroyed() && Taps().restore != nullptr)
    {
        Taps().restore(Object());
    }
}

void MonsterTakeDamageShakeBehavior::OnCreate()
{
    _startingPosition = Object().GetTransform().Position();
}

void MonsterTakeDamageShakeBehavior::OnUpdate()
{
    Duration -= static_cast<float>(GetTime().DeltaTime());
    engine::Random& random = ShakeRandom();
    const int a = random.Next(IntensityMin, IntensityMax);
    const float sx = random.Next(2) == 0 ? -1.0f : 1.0f;
    const int b = random.Next(IntensityMin, IntensityMax);
    const float sy = random.Next(2) == 0 ? -1.0f : 1.0f;
    Object().GetTransform().SetPosition({_startingPosition.x + sx * static_cast<float>(a),
                                         _startingPosition.y + sy * static_cast<float>(b),
                                         _startingPosition.z});
    if (Duration <= 0.0f)
    {
        Scenes().Destroy(*this);
    }
}

void MonsterTakeDamageShakeBehavior::OnDestroy()
{
    Object().GetTransform().SetPosition(_startingPosition);
}

void StealthPulseBehavior::OnStart()
{
    MonsterView* view = Object().GetComponent<MonsterView>();
    _monsterView = view;
    engine::SkeletonGraphic* figure = view != nullptr ? view->Figure() : nullptr;
    if (figure == nullptr)
    {
        return;
    }
    _startingAlpha = figure->GetColor().a;
    _tween =
        engine::FadeTo(Scenes().GetEngine().GetTweens(), *figure, STEALTH_ALPHA, STEALTH_SECONDS)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void StealthPulseBehavior::OnDestroy()
{
    _tween.Kill(false);
    MonsterView* view = _monsterView.Get();
    if (engine::SkeletonGraphic* figure = view != nullptr ? view->Figure() : nullptr)
    {
        figure->SetColor(figure->GetColor().WithAlpha(_startingAlpha));
    }
    _monsterView = nullptr;
}

} // namespace game
