#include "audio/SoundWords.h"

namespace game
{
namespace
{

using Kind = engine::SoundPalette::Kind;

// Checked in order; a word of the path matches a rule when it begins with the rule's word.
// Our own names (abilities, items, perks) whose sound the common words would miss come first;
// among the common words, specific sounds come before broad ones ("tap" before "item", "text"
// before "poison").
constexpr engine::SoundPalette::Rule WORDS[] = {
    // Our own names.
    {"demonicbox", Kind::Chest},
    {"tombstone", Kind::Knock},
    {"falsealarm", Kind::Bell},
    {"mysticdagger", Kind::Slash},
    {"lordshelm", Kind::Clang},
    {"darkestcuirass", Kind::Clang},
    {"holygrenade", Kind::Burst},
    {"shadowburn", Kind::Burst},
    {"queensgrail", Kind::Chime},
    {"illomens", Kind::Dark},
    {"callofthedepths", Kind::Dark},
    {"bloodhound", Kind::Rise},
    {"hawkeyevisor", Kind::Rise},
    {"tagteam", Kind::Rise},
    {"magictome", Kind::Rise},
    {"spellbenderbraces", Kind::Zap},
    {"djinn", Kind::Bubble},
    {"weakspot", Kind::Slash},
    {"heartshot", Kind::Bang},
    {"olbessie", Kind::Bang},
    {"campout", Kind::Rise},
    {"disengage", Kind::Whoosh},
    {"tranquilizer", Kind::Bubble},
    {"jester", Kind::Sparkle},
    {"poet", Kind::Sparkle},
    {"chosen", Kind::Chime},
    {"queen", Kind::Chime},
    {"lionsroar", Kind::Shout},
    {"wardrums", Kind::Drum},
    {"battlesong", Kind::Drum},
    {"getbow", Kind::Twang},
    {"choose", Kind::Sparkle},
    {"restart", Kind::Whoosh},
    {"eagle", Kind::Fanfare},
    {"boss", Kind::Rumble},
    // The common sound words.
    {"error", Kind::Buzz},
    {"text", Kind::Tick},
    {"click", Kind::Click},
    {"tap", Kind::Click},
    {"navigate", Kind::Click},
    {"node", Kind::Click},
    {"coin", Kind::Coin},
    {"bribe", Kind::Coin},
    {"bounty", Kind::Coin},
    {"money", Kind::Coin},
    {"sell", Kind::Coin},
    {"buy", Kind::Coin},
    {"pickpocket", Kind::Coin},
    {"heist", Kind::Coin},
    {"chest", Kind::Chest},
    {"lockbox", Kind::Chest},
    {"box", Kind::Chest},
    {"knock", Kind::Knock},
    {"door", Kind::Knock},
    {"wood", Kind::Knock},
    {"put", Kind::Knock},
    {"landed", Kind::Knock},
    {"footstep", Kind::Footstep},
    {"bell", Kind::Bell},
    {"slide", Kind::Slide},
    {"fall", Kind::Slide},
    {"scroll", Kind::Slide},
    {"away", Kind::Slide},
    {"lowers", Kind::Slide},
    {"raises", Kind::Slide},
    {"hide", Kind::Slide},
    {"show", Kind::Slide},
    {"page", Kind::Paper},
    {"deck", Kind::Paper},
    {"notes", Kind::Paper},
    {"unfold", Kind::Paper},
    {"open", Kind::Paper},
    {"close", Kind::Paper},
    {"peephole", Kind::Paper},
    {"magnifying", Kind::Slide},
    {"whoosh", Kind::Whoosh},
    {"swipe", Kind::Whoosh},
    {"dodge", Kind::Whoosh},
    {"gust", Kind::Whoosh},
    {"rush", Kind::Whoosh},
    {"flee", Kind::Whoosh},
    {"distract", Kind::Whoosh},
    {"icons", Kind::Whoosh},
    {"wind", Kind::Whoosh},
    {"enter", Kind::Whoosh},
    {"exit", Kind::Whoosh},
    {"fire", Kind::Burst},
    {"burn", Kind::Burst},
    {"flare", Kind::Burst},
    {"explosive", Kind::Burst},
    {"selfdestruct", Kind::Burst},
    {"ice", Kind::Ice},
    {"frost", Kind::Ice},
    {"freeze", Kind::Ice},
    {"electric", Kind::Zap},
    {"bolt", Kind::Zap},
    {"zap", Kind::Zap},
    {"recharge", Kind::Zap},
    {"gun", Kind::Bang},
    {"shoot", Kind::Bang},
    {"trap", Kind::Bang},
    {"beartrap", Kind::Bang},
    {"reload", Kind::Bang},
    {"longbow", Kind::Twang},
    {"crossbow", Kind::Twang},
    {"bow", Kind::Twang},
    {"dart", Kind::Twang},
    {"shuriken", Kind::Twang},
    {"volley", Kind::Twang},
    {"arrow", Kind::Twang},
    {"sharp", Kind::Slash},
    {"stab", Kind::Slash},
    {"blade", Kind::Slash},
    {"dagger", Kind::Slash},
    {"scythe", Kind::Slash},
    {"reap", Kind::Slash},
    {"hamstring", Kind::Slash},
    {"sharpen", Kind::Slash},
    {"metal", Kind::Clang},
    {"armor", Kind::Clang},
    {"shield", Kind::Clang},
    {"parry", Kind::Clang},
    {"block", Kind::Clang},
    {"equip", Kind::Clang},
    {"unequip", Kind::Clang},
    {"salvage", Kind::Clang},
    {"crowbar", Kind::Clang},
    {"tinker", Kind::Clang},
    {"blunt", Kind::Blow},
    {"knockout", Kind::Blow},
    {"hit", Kind::Blow},
    {"stun", Kind::Blow},
    {"self", Kind::Blow},
    {"defeat", Kind::Blow},
    {"death", Kind::Groan},
    {"heal", Kind::Chime},
    {"holy", Kind::Chime},
    {"revive", Kind::Chime},
    {"restore", Kind::Chime},
    {"blessing", Kind::Chime},
    {"spirit", Kind::Chime},
    {"soothe", Kind::Chime},
    {"exorcism", Kind::Chime},
    {"poison", Kind::Bubble},
    {"potion", Kind::Bubble},
    {"slime", Kind::Bubble},
    {"brew", Kind::Bubble},
    {"plague", Kind::Bubble},
    {"tea", Kind::Bubble},
    {"devour", Kind::Bubble},
    {"thirst", Kind::Bubble},
    {"sip", Kind::Bubble},
    {"lifesteal", Kind::Bubble},
    {"alchemist", Kind::Bubble},
    {"dark", Kind::Dark},
    {"doom", Kind::Dark},
    {"curse", Kind::Dark},
    {"corruption", Kind::Dark},
    {"shadow", Kind::Dark},
    {"fear", Kind::Dark},
    {"haunting", Kind::Dark},
    {"ritual", Kind::Dark},
    {"enfeeble", Kind::Dark},
    {"sinister", Kind::Dark},
    {"temptation", Kind::Dark},
    {"summon", Kind::Dark},
    {"bleed", Kind::Slash},
    {"drum", Kind::Drum},
    {"initiate", Kind::Drum},
    {"round", Kind::Drum},
    {"start", Kind::Drum},
    {"begin", Kind::Drum},
    {"roar", Kind::Shout},
    {"enrage", Kind::Shout},
    {"taunt", Kind::Shout},
    {"boast", Kind::Shout},
    {"frenzy", Kind::Rise},
    {"buff", Kind::Rise},
    {"increase", Kind::Rise},
    {"level", Kind::Rise},
    {"transform", Kind::Rise},
    {"create", Kind::Rise},
    {"become", Kind::Rise},
    {"meditate", Kind::Rise},
    {"mark", Kind::Rise},
    {"cost", Kind::Rise},
    {"victory", Kind::Fanfare},
    {"complete", Kind::Fanfare},
    {"ending", Kind::Fanfare},
    {"quest", Kind::Fanfare},
    {"score", Kind::Fanfare},
    {"get", Kind::Sparkle},
    {"gem", Kind::Sparkle},
    {"acquire", Kind::Sparkle},
    {"obtain", Kind::Sparkle},
    {"item", Kind::Sparkle},
    {"perk", Kind::Sparkle},
    {"confirm", Kind::Sparkle},
    {"spawn", Kind::Sparkle},
    {"despawn", Kind::Whoosh},
    {"stealth", Kind::Whoosh},
    {"appear", Kind::Rumble},
    {"appears", Kind::Rumble},
    {"dramatic", Kind::Rumble},
    {"zoom", Kind::Rumble},
    {"logo", Kind::Rumble},
    {"impact", Kind::Blow},
    {"ability", Kind::Rise},
    {"ui", Kind::Click},
};

// A voice line's last part starts with "vo_"; its kind follows what the voice does.
Kind VoiceKind(std::string_view rest)
{
    if (rest.substr(0, 4) == "hurt")
    {
        return Kind::Grunt;
    }
    if (rest.substr(0, 5) == "death")
    {
        return Kind::Groan;
    }
    if (rest.substr(0, 3) == "atk")
    {
        return Kind::Shout;
    }
    return Kind::Speech;
}

} // namespace

engine::SoundPalette::Kind SoundWords::KindFor(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (leaf.substr(0, 3) == "vo_")
    {
        return VoiceKind(leaf.substr(3));
    }
    if (path.find("/vo/") != std::string_view::npos)
    {
        return Kind::Speech;
    }
    return engine::SoundPalette::Pick(path, WORDS);
}

} // namespace game
