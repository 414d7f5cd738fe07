#pragma once

namespace engine
{
class AudioSystem;
}

namespace game
{

// The audio system the game plays through. The app installs the one it runs (with the sound
// device); without one the game plays into a silent system of its own, so code that plays
// sounds never has to ask. Installing makes the game's banks loadable on the system; loading
// them is the boot routine's part. Tests install a fresh system per fixture.
class AudioHost
{
public:
    static engine::AudioSystem& Get();
    static bool IsInstalled() { return _audio != nullptr; }
    // Null goes back to the silent system of the host's own.
    static void Install(engine::AudioSystem* audio);

private:
    static inline engine::AudioSystem* _audio = nullptr;
};

} // namespace game
