#pragma once

namespace game
{

// The player's sound settings as the audio code reads them: from the profile in use, or the
// profile's defaults when there is none yet.
struct AudioSettings
{
    static constexpr float DEFAULT_VOLUME = 0.75f;
    static constexpr float DEFAULT_ANIMATION_SPEED = 1.3f;
    // The narrator's chance to speak a line: always when he is chatty, else now and then.
    static constexpr float CHATTY_VO_TRIGGER_RATE = 1.0f;
    static constexpr float QUIET_VO_TRIGGER_RATE = 0.3f;

    float musicVolume = DEFAULT_VOLUME;
    float soundVolume = DEFAULT_VOLUME;
    float voiceVolume = DEFAULT_VOLUME;
    float animationSpeed = DEFAULT_ANIMATION_SPEED;
    // Without a profile the narrator keeps quiet.
    float voTriggerRate = QUIET_VO_TRIGGER_RATE;

    static AudioSettings Current();
    // Sets the three volume groups from the current settings.
    static void ApplyVolumes();
};

} // namespace game
