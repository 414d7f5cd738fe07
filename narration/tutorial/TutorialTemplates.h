#pragma once

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The tutorial's own templates of the core interface pack: the message box and the spotlight.
struct TutorialTemplates
{
    static void Register(engine::AssetCatalog& catalog);
};

} // namespace game
