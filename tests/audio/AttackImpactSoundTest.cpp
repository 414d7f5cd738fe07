#include "audio/AttackImpactSound.h"

#include "audio/Sounds.h"
#include "tests/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using Attack = AttackImpactSound::AttackType;
using Body = AttackImpactSound::BodyType;

TEST(AttackImpactSoundTest, TheAttackDecidesFirstAndThenTheBody)
{
    struct Case
    {
        Attack attack;
        Body body;
        const std::string* sound;
    };
    const Case cases[] = {
        {Attack::Sharp, Body::Flesh, &Sounds::IMPACT_SHARP},
        {Attack::Blunt, Body::Flesh, &Sounds::IMPACT_BLUNT},
        {Attack::Sharp, Body::Hard, &Sounds::IMPACT_BLUNT},
        {Attack::Blunt, Body::Wood, &Sounds::IMPACT_WOOD},
        {Attack::Sharp, Body::Metal, &Sounds::IMPACT_METAL},
        {Attack::Blunt, Body::Slime, &Sounds::IMPACT_SLIME},
        {Attack::Sharp, Body::Ethereal, &Sounds::IMPACT_ETHEREAL},
        {Attack::Fire, Body::Metal, &Sounds::IMPACT_FIRE},
        {Attack::Electric, Body::Flesh, &Sounds::IMPACT_ELECTRIC},
        {Attack::Ethereal, Body::Wood, &Sounds::IMPACT_ETHEREAL},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(*c.sound);
        EXPECT_EQ(AttackImpactSound::SoundFor(c.attack, c.body), *c.sound);
    }
}

TEST(AttackImpactSoundTest, ABlowPlaysExactlyOneImpact)
{
    testing::AudioScope scope;
    AttackImpactSound::Play(Attack::Blunt, Body::Wood);
    EXPECT_EQ(scope.Audio().InstanceCount(), 1u);
    EXPECT_GT(scope.LoudestOutput(0.2), 0.1f);
}

} // namespace
} // namespace game
