/*
 * Checks that the counters and unlocks held inside item effects are still there after an effect is
 * written to JSON and read back. One table-driven test puts each effect on a throwaway item in
 * belt slot 0, triggers the event that changes it, and reads one number before and after the round
 * trip. The slot is emptied at the end of each pass, ready for the next item.
 */
#include "effects/items/armor/MageRobes.h"
#include "effects/items/armor/RattlebonesCuirass.h"
#include "effects/items/weapons/DeathblowKatana.h"
#include "effects/items/weapons/PyroGloves.h"
#include "effects/items/weapons/Smashgud.h"
#include "effects/items/weapons/Tentacle.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "tests/weapons/WeaponFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using SavedStateTest = WeaponFixture;

// What an item's effect has counted survives the run save.
TEST_F(SavedStateTest, GrownAndUnlockedItemsKeepTheirStateThroughTheSave)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> effect;
        std::function<void(Belt&, Effect&)> grow;
        // Turns the state into one number, so a grown damage and a yes-or-no unlock (1 or 0) go
        // through the same comparison.
        std::function<int(const Effect&)> read;
        int expected;
    };
    const auto damage = [](const Effect& e) { return e.DamageAmount(); };
    const std::vector<Case> cases{
        {"the tentacle", std::make_shared<Tentacle>(),
         [](Belt& belt, Effect& e)
         {
             // The tentacle is selected before the phase ends; one exchange then lifts its damage
             // from 5 to 6.
             belt.SelectTile(belt.TileAt(0), true);
             e.OnAfterAttackPhase();
         },
         damage, 6},
        {"smashgud", std::make_shared<Smashgud>(), [](Belt&, Effect& e) { e.OnExhausted(); },
         damage, 7},
        {"the pyromancer's glove", std::make_shared<PyroGloves>(),
         [](Belt&, Effect& e) { e.OnBurned(nullptr); }, damage, 3},
        {"the katana", std::make_shared<DeathblowKatana>(),
         [](Belt&, Effect& e) { e.OnParryAction(); },
         [](const Effect& e) { return e.CanThisTileActivate(nullptr) ? 1 : 0; }, 1},
        {"the wizard robe", std::make_shared<MageRobes>(),
         [](Belt&, Effect&) { Effect::NotifyOnOtherTileAcquired(MakeTile<Ability>("Zap").get()); },
         [](const Effect& e) { return e.BlockAdded(); }, 1},
        {"the rattlebones cuirass", std::make_shared<RattlebonesCuirass>(),
         [](Belt&, Effect& e) { e.OnMinionDied(nullptr); },
         [](const Effect& e) { return e.CanThisTileActivate(nullptr) ? 1 : 0; }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto item = MakeTile<Item>("Grown");
        item->ItemType = ItemType::Attack;
        item->AddEffect(c.effect);
        Carry(item, 0);
        c.grow(TheBelt(), *c.effect);
        // Checked before saving, because an effect still in its starting state would make the
        // comparison after loading prove nothing.
        ASSERT_EQ(c.read(*c.effect), c.expected);

        std::shared_ptr<Effect> loaded;
        // Saving goes through the base pointer, so the text has to carry enough to rebuild the
        // concrete effect and its overrides.
        engine::FromJsonText(engine::ToJsonText(c.effect), loaded);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(c.read(*loaded), c.expected);
        TheBelt().SelectTile(item, false);
        TheBelt().SetTileAt(0, nullptr);
    }
}

} // namespace
} // namespace game::testing
