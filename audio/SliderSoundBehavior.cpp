#include "audio/SliderSoundBehavior.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"

namespace game
{

void SliderSoundBehavior::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    PlaySound(Sounds::SETTINGS_GRAB_SLIDER);
}

void SliderSoundBehavior::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    PlaySound(Sounds::SETTINGS_RELEASE_SLIDER);
}

void SliderSoundBehavior::PlaySound(const std::string& path)
{
    const engine::Slider* slider = Object().GetComponent<engine::Slider>();
    const float volume = slider != nullptr ? slider->Value() : 1.0f;
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance instance = Sounds::LoopSound(path);
    audio.SetVolume(instance, volume);
    audio.Start(instance);
    audio.Release(instance);
}

} // namespace game
