#include "ui/rigs/FigureRigs.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/rigs/RigPainter.h"

#include <utility>

namespace game
{

namespace
{

std::string& Folder()
{
    static std::string folder;
    return folder;
}

std::vector<RigUse> BuildUses()
{
    const auto& monster = FigureAnimations::Monster();
    const auto& hero = FigureAnimations::Hero();
    std::vector<RigUse> uses;
    // Monster, minion and companion figures, with the skins the builders name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> figures = {
        {"gobloid-prefab", {"goblin1", "goblin2", "goblin3"}},
        {"skeleton-prefab", {"skeleton1", "skeleton2", "skeleton3"}},
        {"minion-skeleton", {"skeleton1", "skeleton2"}},
        {"minion-ancient-skeleton", {}},
        {"minion-trashgolem", {}},
        {"minion-treant", {}},
        {"nukedog-prefab", {}},
        {"bear-prefab", {"bear1", "bear2"}},
        {"cooltist-prefab", {"cooltist1", "cooltist2"}},
        {"harpy-prefab", {"harpy1", "harpy2"}},
        {"ghostking-prefab", {}},
        {"pirate-prefab", {}},
        {"slime-prefab", {}},
        {"viking-prefab", {}},
        {"royalguard-prefab", {"guard1", "guard2"}},
        {"trickster-prefab", {}},
        {"peasant-prefab", {}},
        {"jackal-prefab", {"dog1", "dog2", "dog3"}},
        {"biker-prefab", {}},
        {"elmer-prefab", {"elmer", "treeant"}},
        {"bullgur-prefab", {}},
        {"collector-prefab", {}},
        {"swampalina-prefab", {}},
        {"itchitah-prefab", {}},
        {"voduvavo-prefab", {}},
        {"automaton-prefab", {"robot1", "robot2"}},
        {"druid-prefab", {}},
        {"trashgolem-prefab", {}},
        {"dragon-prefab", {}},
        {"elf-gangster", {}},
        {"zevevuz", {}},
        {"zevevuz-minion", {}},
        {"cardoso-prefab", {}},
        {"vido-prefab", {"vido1", "vido2", "vido3", "vido4"}},
    };
    for (const auto& [name, skins] : figures)
    {
        uses.push_back({name, monster, skins, {}, {}});
    }
    // Hero cards and the top bar's bubbles, the priest's shadow form included.
    for (const char* heroName : {"revaderiv", "vaziv", "vadi", "vavivovi", "devevad", "yorwen"})
    {
        uses.push_back({std::string(heroName) + "-card-prefab", hero, {}, {}, {}});
        uses.push_back({std::string(heroName) + "-bubble-prefab", hero, {}, {}, {}});
    }
    uses.push_back({"shadow-vadi-prefab", hero, {}, {}, {}});
    uses.push_back({"shadow-vadi-bubble-prefab", hero, {}, {}, {}});
    std::vector<std::string> narrator = FigureAnimations::NarratorBody();
    for (const std::string& face : FigureAnimations::NarratorFace())
    {
        narrator.push_back(face);
    }
    // The box lid's four looks are skins that change the lid alone.
    uses.push_back({std::string(FigureRigs::NARRATOR),
                    narrator,
                    {"box_lid_cardboard", "box_lid_wooden", "box_lid_copper", "box_lid_demonic"},
                    {std::string(FigureRigs::NARRATOR_LID_SLOT)},
                    {}});
    // Props, with the clip names their screens play and the events they listen for.
    uses.push_back({"spine-intro", {"animation"}, {}, {}, {"knock", "eye", "unlocking", "zoomin"}});
    uses.push_back({"intro-logo", {"start", "idle"}, {}, {}, {}});
    uses.push_back(
        {"attack-bubble", {"small_idle", "small_appear", "small_disappear"}, {}, {}, {}});
    uses.push_back({"tile-glow", {"idle"}, {}, {}, {}});
    uses.push_back({"spider", {"animation"}, {}, {}, {}});
    uses.push_back({"tea", {"start", "idle", "end"}, {}, {}, {}});
    uses.push_back({"television", {"passive_idle", "defeat"}, {}, {}, {}});
    uses.push_back({"defeat-shield", {"start"}, {}, {}, {}});
    uses.push_back({"win-eagle", {"animation"}, {}, {}, {}});
    uses.push_back({"mint-box", {"opening", "idleOpened", "closing", "idleClosed"}, {}, {}, {}});
    for (const char* mode : {"standard", "mutation", "explorer"})
    {
        uses.push_back(
            {std::string("mode-card-") + mode, {"passive_idle", "active_idle"}, {}, {}, {}});
    }
    uses.push_back({"map-unfold", {"start"}, {}, {}, {"set"}});
    return uses;
}

} // namespace

const std::vector<std::string>& FigureAnimations::Monster()
{
    static const std::vector<std::string> names = {"passive_idle", "active_start",  "active_end",
                                                   "active_idle",  "active_attack", "active_hit"};
    return names;
}

const std::vector<std::string>& FigureAnimations::Hero()
{
    static const std::vector<std::string> names = {"passive_idle", "active_start", "active_idle",
                                                   "active_hit", "active_attack"};
    return names;
}

const std::vector<std::string>& FigureAnimations::NarratorBody()
{
    // The spelling "choise" is the clips' own.
    static const std::vector<std::string> names = {"idle1",
                                                   "idle_without_box",
                                                   "lid_out",
                                                   "taking_closed_box_in",
                                                   "idle_with_closed_box",
                                                   "box_opening",
                                                   "idle_with_opened_box",
                                                   "taking_opened_box_away",
                                                   "bringing_box",
                                                   "heroes_choise_start",
                                                   "heroes_choise_idle"};
    return names;
}

const std::vector<std::string>& FigureAnimations::NarratorFace()
{
    static const std::vector<std::string> names = {"angry1v1", "angry2v1", "angry3v1", "happy1v1",
                                                   "happy2v1", "short1",   "short2",   "short3"};
    return names;
}

void FigureRigs::Install(const std::string& gameDataFolder)
{
    Folder() = engine::Files::Combine(gameDataFolder, FOLDER);
    Library().Clear();
}

engine::SkeletonLibrary& FigureRigs::Library()
{
    static engine::SkeletonLibrary library([](std::string_view name)
                                           { return Load(Folder(), name); });
    return library;
}

std::optional<engine::SkeletonAsset> FigureRigs::Load(const std::string& skeletonsFolder,
                                                      std::string_view name)
{
    const std::string path = engine::Files::Combine(skeletonsFolder, std::string(name) + ".json");
    if (!engine::Files::Exists(path))
    {
        return std::nullopt;
    }
    try
    {
        const engine::FileText file =
            engine::Files::ReadAllText(path, engine::SkeletonData::MAX_FILE_BYTES);
        if (!file)
        {
            throw engine::SkeletonError("Skeleton '" + std::string(name) +
                                        "' cannot be read: " + file.error);
        }
        auto data = engine::SkeletonData::Parse(*file.text, name);
        std::shared_ptr<const engine::SkeletonAtlas> atlas =
            RigPainter::Paint(RigPainter::ReadParts(*file.text, name), name);
        for (const std::string& missing : atlas->Missing(*data))
        {
            engine::Log::Error("Skeleton '" + std::string(name) + "' draws the sprite '" + missing +
                               "', which none of its parts is");
        }
        return engine::SkeletonAsset{std::move(data), std::move(atlas)};
    }
    catch (const engine::SkeletonError& error)
    {
        engine::Log::Error(error.what());
        return std::nullopt;
    }
}

engine::SkeletonGraphic& FigureRigs::AttachFigure(engine::SceneObject& object, std::string_view rig,
                                                  const std::string& skin)
{
    auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
    graphic.SetInitialSkin(skin);
    graphic.SetSkeleton(Library(), rig);
    return graphic;
}

std::span<const RigUse> FigureRigs::Uses()
{
    static const std::vector<RigUse> uses = BuildUses();
    return uses;
}

} // namespace game
