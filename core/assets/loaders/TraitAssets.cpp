#include "core/assets/loaders/TraitAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 77> NAMES{{
    {"TraitStickerView", TraitAssets::TraitStickerView, AssetKind::Template},
    {"TraitScreen", TraitAssets::TraitScreen, AssetKind::Template},
    {"TraitRow", TraitAssets::TraitRow, AssetKind::Template},
    {"PerkDetailScreen", TraitAssets::PerkDetailScreen, AssetKind::Template},
    {"PerkDetailRow", TraitAssets::PerkDetailRow, AssetKind::Template},
    {"Sturdy", TraitAssets::Sturdy, AssetKind::Sprite},
    {"Acolyte", TraitAssets::Acolyte, AssetKind::Sprite},
    {"Rich", TraitAssets::Rich, AssetKind::Sprite},
    {"Vampire", TraitAssets::Vampire, AssetKind::Sprite},
    {"Berserker", TraitAssets::Berserker, AssetKind::Sprite},
    {"Flex", TraitAssets::Flex, AssetKind::Sprite},
    {"Skull", TraitAssets::Skull, AssetKind::Sprite},
    {"Scrappy", TraitAssets::Scrappy, AssetKind::Sprite},
    {"Survivor", TraitAssets::Survivor, AssetKind::Sprite},
    {"Stout", TraitAssets::Stout, AssetKind::Sprite},
    {"Alchemist", TraitAssets::Alchemist, AssetKind::Sprite},
    {"Intelligent", TraitAssets::Intelligent, AssetKind::Sprite},
    {"Champion", TraitAssets::Champion, AssetKind::Sprite},
    {"Warmonger", TraitAssets::Warmonger, AssetKind::Sprite},
    {"Thorny", TraitAssets::Thorny, AssetKind::Sprite},
    {"MartialArtist", TraitAssets::MartialArtist, AssetKind::Sprite},
    {"WeaponMaster", TraitAssets::WeaponMaster, AssetKind::Sprite},
    {"Tinker", TraitAssets::Tinker, AssetKind::Sprite},
    {"Sneaky", TraitAssets::Sneaky, AssetKind::Sprite},
    {"Arcanist", TraitAssets::Arcanist, AssetKind::Sprite},
    {"Blessed", TraitAssets::Blessed, AssetKind::Sprite},
    {"Giantslayer", TraitAssets::Giantslayer, AssetKind::Sprite},
    {"Elementalist", TraitAssets::Elementalist, AssetKind::Sprite},
    {"Poet", TraitAssets::Poet, AssetKind::Sprite},
    {"Jester", TraitAssets::Jester, AssetKind::Sprite},
    {"Balanced", TraitAssets::Balanced, AssetKind::Sprite},
    {"Savage", TraitAssets::Savage, AssetKind::Sprite},
    {"Brawler", TraitAssets::Brawler, AssetKind::Sprite},
    {"OneArmed", TraitAssets::OneArmed, AssetKind::Sprite},
    {"Privileged", TraitAssets::Privileged, AssetKind::Sprite},
    {"Adventurer", TraitAssets::Adventurer, AssetKind::Sprite},
    {"Miner", TraitAssets::Miner, AssetKind::Sprite},
    {"Brewer", TraitAssets::Brewer, AssetKind::Sprite},
    {"ScaredyCat", TraitAssets::ScaredyCat, AssetKind::Sprite},
    {"Valiant", TraitAssets::Valiant, AssetKind::Sprite},
    {"Radioactive", TraitAssets::Radioactive, AssetKind::Sprite},
    {"Anarchist", TraitAssets::Anarchist, AssetKind::Sprite},
    {"Scrapper", TraitAssets::Scrapper, AssetKind::Sprite},
    {"PackRat", TraitAssets::PackRat, AssetKind::Sprite},
    {"Greedy", TraitAssets::Greedy, AssetKind::Sprite},
    {"Beggar", TraitAssets::Beggar, AssetKind::Sprite},
    {"Riffraff", TraitAssets::Riffraff, AssetKind::Sprite},
    {"Hornet", TraitAssets::Hornet, AssetKind::Sprite},
    {"Cautious", TraitAssets::Cautious, AssetKind::Sprite},
    {"Stabby", TraitAssets::Stabby, AssetKind::Sprite},
    {"Toxic", TraitAssets::Toxic, AssetKind::Sprite},
    {"Ghostly", TraitAssets::Ghostly, AssetKind::Sprite},
    {"Chill", TraitAssets::Chill, AssetKind::Sprite},
    {"StreetRat", TraitAssets::StreetRat, AssetKind::Sprite},
    {"Necrodude", TraitAssets::Necrodude, AssetKind::Sprite},
    {"Cannibal", TraitAssets::Cannibal, AssetKind::Sprite},
    {"PuppetMaster", TraitAssets::PuppetMaster, AssetKind::Sprite},
    {"Judicator", TraitAssets::Judicator, AssetKind::Sprite},
    {"Priestess", TraitAssets::Priestess, AssetKind::Sprite},
    {"Queen", TraitAssets::Queen, AssetKind::Sprite},
    {"Thief", TraitAssets::Thief, AssetKind::Sprite},
    {"Devoted", TraitAssets::Devoted, AssetKind::Sprite},
    {"Salamander", TraitAssets::Salamander, AssetKind::Sprite},
    {"Reaper", TraitAssets::Reaper, AssetKind::Sprite},
    {"Crusader", TraitAssets::Crusader, AssetKind::Sprite},
    {"Peaceful", TraitAssets::Peaceful, AssetKind::Sprite},
    {"Sacred", TraitAssets::Sacred, AssetKind::Sprite},
    {"Pure", TraitAssets::Pure, AssetKind::Sprite},
    {"Trapper", TraitAssets::Trapper, AssetKind::Sprite},
    {"Ranger", TraitAssets::Ranger, AssetKind::Sprite},
    {"Sharpshooter", TraitAssets::Sharpshooter, AssetKind::Sprite},
    {"Scout", TraitAssets::Scout, AssetKind::Sprite},
    {"Forester", TraitAssets::Forester, AssetKind::Sprite},
    {"Bandit", TraitAssets::Bandit, AssetKind::Sprite},
    {"Fencer", TraitAssets::Fencer, AssetKind::Sprite},
    {"Sniper", TraitAssets::Sniper, AssetKind::Sprite},
    {"Battlemage", TraitAssets::Battlemage, AssetKind::Sprite},
}};

} // namespace

std::span<const AssetName> TraitAssets::Names()
{
    return NAMES;
}

} // namespace game
