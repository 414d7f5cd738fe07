#include "ui/templates/TemplateBuilders.h"

#include "ui/art/Emblems.h"

#include <gtest/gtest.h>

namespace
{

using game::Emblem;
using game::Emblems;
using game::TemplateBuilders;
using game::TemplateKind;

TEST(EmblemsTest, ThePictureFollowsTheFirstWholeKeywordOfTheName)
{
    struct Case
    {
        const char* name;
        Emblem expected;
    };
    for (const Case& c : {
             Case{"fire_sword", Emblem::Flame},
             Case{"sword_of_fire", Emblem::Sword},
             // Short keywords count only as whole words.
             Case{"apprentice_hat", Emblem::Hat},
             Case{"charge", Emblem::Arrow},
             Case{"char", Emblem::Flame},
             Case{"cannibal", Emblem::Skull},
             Case{"trash_can", Emblem::Chest},
             // At the same place the longer keyword wins.
             Case{"lightning_strike", Emblem::Bolt},
             Case{"bear_trap", Emblem::Trap},
             Case{"lionguard", Emblem::Shield},
             Case{"icearmor", Emblem::Snowflake},
             // Names no keyword speaks for still get a picture.
             Case{"zzz", Emblem::Star},
         })
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Emblems::ForName(c.name), c.expected);
    }
}

TEST(TemplateBuildersTest, EachTemplateTakesTheShapeItsNameCallsFor)
{
    struct Case
    {
        const char* pack;
        const char* name;
        TemplateKind expected;
    };
    for (const Case& c : {
             Case{"coreui", "settings-dialog", TemplateKind::Dialog},
             Case{"coreui", "choosePortraitDialog", TemplateKind::Dialog},
             Case{"coreui", "ok-cancel-bottom-bar", TemplateKind::ButtonBar},
             Case{"coreui", "accept-cancel-button-group", TemplateKind::ButtonBar},
             Case{"coreui", "accept-button-with-health-cost", TemplateKind::Button},
             Case{"coreui", "ability-tile", TemplateKind::Tile},
             Case{"coreui", "shade", TemplateKind::Shade},
             Case{"coreui", "gem", TemplateKind::WorldIcon},
             Case{"coreui", "combat-text", TemplateKind::Text},
             Case{"coreui", "core-icon-with-text", TemplateKind::Widget},
             Case{"coreui", "tile-tool-tip", TemplateKind::Widget},
             Case{"coreui", "loading-screen", TemplateKind::Screen},
             Case{"dungeonprefabs", "top-bar", TemplateKind::Widget},
             Case{"map", "map-progress-bar", TemplateKind::Widget},
             Case{"map", "continue-bottom-bar-view", TemplateKind::ButtonBar},
             Case{"effects", "fire", TemplateKind::Effect},
             Case{"effects", "spellAnimation", TemplateKind::Effect},
             Case{"spinemonsters", "slime-prefab", TemplateKind::Figure},
             Case{"intro", "spine-intro", TemplateKind::Figure},
         })
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TemplateBuilders::KindOf(c.pack, c.name), c.expected);
    }
}

} // namespace
