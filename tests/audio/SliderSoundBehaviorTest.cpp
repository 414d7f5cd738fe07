#include "audio/SliderSoundBehavior.h"

#include "audio/LoopingSoundManager.h"
#include "audio/Sounds.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using engine::PlaybackState;

class SliderSoundBehaviorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject& object = _engine.Scenes().CreateObject("volume");
        slider = &object.AddComponent<engine::Slider>();
        sounds = &object.AddComponent<SliderSoundBehavior>();
    }

    engine::EventInstance Registered(const std::string& path)
    {
        return LoopingSoundManager::Instance().Registered(path);
    }

    testing::AudioScope scope;
    engine::Slider* slider = nullptr;
    SliderSoundBehavior* sounds = nullptr;

private:
    engine::Engine _engine;
};

TEST_F(SliderSoundBehaviorTest, TheGrabAndReleaseSoundsAreAsLoudAsTheSlider)
{
    slider->SetValue(0.4f);
    sounds->OnPointerDown({});
    const engine::EventInstance grab = Registered(Sounds::SETTINGS_GRAB_SLIDER);
    EXPECT_FLOAT_EQ(scope.Audio().GetVolume(grab), 0.4f);
    EXPECT_EQ(scope.State(grab), PlaybackState::Starting);

    slider->SetValue(0.9f);
    sounds->OnPointerUp({});
    const engine::EventInstance release = Registered(Sounds::SETTINGS_RELEASE_SLIDER);
    EXPECT_FLOAT_EQ(scope.Audio().GetVolume(release), 0.9f);
    scope.Mix(1.0);
    EXPECT_FALSE(scope.Audio().IsValid(release)) << "released, so freed once it has ended";
}

TEST_F(SliderSoundBehaviorTest, ANewGrabCutsOffTheOneStillPlaying)
{
    sounds->OnPointerDown({});
    const engine::EventInstance first = Registered(Sounds::SETTINGS_GRAB_SLIDER);
    scope.Mix(0.01);
    sounds->OnPointerDown({});
    EXPECT_FALSE(scope.Audio().IsValid(first));
    EXPECT_EQ(scope.Audio().InstanceCount(), 1u);
}

} // namespace
} // namespace game
