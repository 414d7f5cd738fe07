#include "core/assets/Assets.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace
{

using game::AssetKind;
using game::AssetName;
using game::Assets;

// The rule most names follow: the field's words in lower case, joined by the pack's joiner.
// Upper-case fields split at underscores, mixed-case ones at each capital and digit group.
std::string WordRule(std::string_view field, char joiner)
{
    const bool isUpper =
        std::none_of(field.begin(), field.end(),
                     [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    std::string name;
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        const char c = field[i];
        if (isUpper)
        {
            name +=
                c == '_' ? joiner : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        const bool isDigit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        const bool startsWord =
            i > 0 && (std::isupper(static_cast<unsigned char>(c)) ||
                      (isDigit && !std::isdigit(static_cast<unsigned char>(field[i - 1]))) ||
                      (!isDigit && std::isdigit(static_cast<unsigned char>(field[i - 1]))));
        if (startsWord)
        {
            name += joiner;
        }
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

struct RuleCase
{
    const char* pack;
    // Joiners for templates and sprites.
    char templateJoiner;
    char spriteJoiner;
    // The fields whose names break the rule, with the names they hold instead.
    std::map<std::string, std::string> exceptions;
};

class AssetNameRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

// A typo in any of several hundred names would show only as a missing picture in some corner
// of the game; the rule and its listed exceptions catch it here.
TEST_P(AssetNameRuleTest, EveryNameFollowsTheWordRuleOrIsAListedException)
{
    const RuleCase& c = GetParam();
    std::set<std::string> exceptionsSeen;
    for (const AssetName& asset : Assets::NamesOf(c.pack))
    {
        SCOPED_TRACE(asset.field);
        const auto exception = c.exceptions.find(asset.field);
        if (exception != c.exceptions.end())
        {
            EXPECT_EQ(asset.name, exception->second);
            exceptionsSeen.insert(asset.field);
            continue;
        }
        if (asset.kind == AssetKind::Template && c.templateJoiner == 0)
        {
            continue;
        }
        const char joiner = asset.kind == AssetKind::Template ? c.templateJoiner : c.spriteJoiner;
        EXPECT_EQ(asset.name, WordRule(asset.field, joiner));
    }
    EXPECT_EQ(exceptionsSeen.size(), c.exceptions.size()) << "every listed exception is a field";
}

INSTANTIATE_TEST_SUITE_P(
    Packs, AssetNameRuleTest,
    ::testing::Values(
        RuleCase{"coreui",
                 '-',
                 '_',
                 {{"DEFENDED_SPRITE", "defended-icon"},
                  {"ShopRerollBottomBar", "shop-reroll-bar"},
                  {"OkOrDeckBar", "ok-deck-bar"},
                  {"TileTooltip", "tile-tool-tip"},
                  {"ChoosePotraitDialog", "choosePortraitDialog"},
                  {"StreamerPotrait", "streamer-portrait"},
                  {"ConfirmButtonWithGoldCost", "accept-button-with-gold-cost"},
                  {"AttackIconView", "attack-icon"},
                  {"CancelReloadOrDeckBar", "cancel-reroll-deck-bar"},
                  {"ICON_ATTACK", "attack_icon"},
                  {"ICON_ARMOR", "shield"},
                  {"ICON_WOUNDED", "icon_wound"},
                  {"ICON_HEALTH", "health_icon"},
                  {"ICON_XP", "skill_point_icon"},
                  {"ICON_RAGE", "rage_icon"},
                  {"ICON_DECK", "deck_icon"},
                  {"ICON_COIN", "coin"},
                  {"ICON_PIERCE", "icon_piercing"},
                  {"ICON_QUICK", "bolt"},
                  {"ICON_GOLD_BLOCK", "gold_shield"},
                  {"QQLogo", "qq"}}},
        // The five perk screens are named one by one; only the perk pictures follow the rule.
        RuleCase{"traits",
                 0,
                 '_',
                 {{"Sturdy", "strudy"},
                  {"Acolyte", "archmage"},
                  {"Rich", "greedy"},
                  {"Flex", "tough2"},
                  {"Stout", "tough2"},
                  {"Blessed", "bless"},
                  {"PackRat", "packRat"},
                  {"Greedy", "rich"},
                  {"PuppetMaster", "puppet_mater"},
                  {"Judicator", "judciator"}}},
        RuleCase{"abilities",
                 '_',
                 '_',
                 {{"FIREBALL", "ability_fireball"},
                  {"FROZEN", "ice_bolt"},
                  {"VULNERABLE", "sword"},
                  {"RAGESTRIKE", "rage_strike"},
                  {"ABSORBITEM", "corrode"},
                  {"BODY_SLAM", "bodyslam"},
                  {"DESPERATE_PRAYER", "deperate_prayer"},
                  {"HIDE", "stealth"},
                  {"PLAGUEBRINGER", "plaguedoctor"},
                  {"MarkedTarget", "marked-target"},
                  {"Backflip", "back_flip"},
                  {"Vigliance", "vigilance"},
                  {"HeartShot", "heartshot"}}},
        RuleCase{"items",
                 '_',
                 '_',
                 {{"SUNLIGHT_ARMOR", "plate_"},
                  {"PLATE_ARMOR", "platemail"},
                  {"HIPPO_HAMMER", "hammer_hippo"},
                  {"LEATHER_HELMET", "leather_helm"},
                  {"DRAGONS_GOLD", "yellow_potion"},
                  {"TRANSMOG_POTION", "unicorn_potion"},
                  {"MINOR_HEALTH", "minor_health_potion"},
                  {"GOLD_CHEST", "golden_chest"},
                  {"CRUSADER_CLUB", "crusader_staff"},
                  {"WIZARD_ROBE", "wizard_robes"},
                  {"THIEF_GLOVE", "thiefs_glove"},
                  {"PIRATE_HAT", "pirates_top_hat"},
                  {"SOUL_STONE", "soulstone"},
                  {"BATTLEWORN_GAUNTLETS", "battleworn_gauntlet"},
                  {"SHUIRKEN", "shuriken"},
                  {"ALCHEMIST_TABLE", "alchemy_kit"},
                  {"VIPER_STING", "vipers_tooth"},
                  {"MISFIT_MASK", "misiftmask"},
                  {"ROYAL_RAPIER", "rapier"},
                  {"RATTLEBONES_CUIRASS", "bone_armor"},
                  {"MORTAL_COIL", "chain_hook"},
                  {"WroughtIronTorch", "ironwrought_torch"},
                  {"BatKingsMantle", "helm_of_the_bat_king"},
                  {"DawnGuard", "dawnguard"},
                  {"StaffOfTheSeraphim", "staffoftheseraphim"},
                  {"PrimalArmor", "primary_armor"},
                  {"BeastSlayerCrossbow", "beastslayer_crossbow"},
                  {"BeastlyMantle", "bear_pelt"},
                  {"StagHelm", "deer_helm"},
                  {"LiquidArmor", "liquid_shield"}}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.pack); });

TEST(AssetNameTablesTest, EachLoaderAnswersItsOwnPackKeyAndNamesAreUniquePerKind)
{
    const std::array<const char*, 14> keys = Assets::PackKeys();
    std::set<std::string> seen;
    for (game::BaseAssetLoader* loader : Assets::Loaders())
    {
        const std::string key(loader->BUNDLE_KEY());
        SCOPED_TRACE(key);
        EXPECT_TRUE(seen.insert(key).second) << "one loader per pack";
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
        std::set<std::string> fields;
        for (const AssetName& asset : Assets::NamesOf(key))
        {
            EXPECT_TRUE(fields.insert(asset.field).second) << asset.field << " is declared twice";
        }
        EXPECT_FALSE(fields.empty());
    }
    EXPECT_EQ(seen.size(), keys.size());
}

} // namespace
