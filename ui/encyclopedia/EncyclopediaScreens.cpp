#include "ui/encyclopedia/EncyclopediaScreens.h"

#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "ui/encyclopedia/Encyclopedia.h"
#include "ui/frontend/FrontendRoutes.h"

#include <functional>
#include <memory>
#include <utility>

namespace game
{
namespace
{

// Adds the book to the routes installed before it and forwards everything else to them (or
// to the routes' own answers when none were installed).
class EncyclopediaRoutes final : public FrontendRoutes
{
public:
    explicit EncyclopediaRoutes(std::unique_ptr<FrontendRoutes> inner) : _inner(std::move(inner)) {}

    std::unique_ptr<FrontendRoutes> TakeInner() { return std::move(_inner); }

    void BeginStandardRun() override
    {
        _inner ? _inner->BeginStandardRun() : FrontendRoutes::BeginStandardRun();
    }
    bool HasRunHistory() const override
    {
        return _inner ? _inner->HasRunHistory() : FrontendRoutes::HasRunHistory();
    }
    void ShowRunHistory(std::function<void()> onClosed) override
    {
        _inner ? _inner->ShowRunHistory(std::move(onClosed))
               : FrontendRoutes::ShowRunHistory(std::move(onClosed));
    }
    bool HasDailyChallenge() const override
    {
        return _inner ? _inner->HasDailyChallenge() : FrontendRoutes::HasDailyChallenge();
    }
    void ShowDailyChallenge() override
    {
        _inner ? _inner->ShowDailyChallenge() : FrontendRoutes::ShowDailyChallenge();
    }
    bool HasEncyclopedia() const override { return true; }
    void ShowEncyclopedia(std::function<void()> onClosed) override
    {
        Encyclopedia* book = Encyclopedia::Create();
        if (book == nullptr)
        {
            if (onClosed)
            {
                onClosed();
            }
            return;
        }
        book->onDismiss = std::move(onClosed);
        book->Show();
    }
    bool HasCredits() const override
    {
        return _inner ? _inner->HasCredits() : FrontendRoutes::HasCredits();
    }
    void ShowCredits() override { _inner ? _inner->ShowCredits() : FrontendRoutes::ShowCredits(); }

private:
    std::unique_ptr<FrontendRoutes> _inner;
};

} // namespace

void EncyclopediaScreens::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), PreDungeonAssets::Encyclopedia,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return Encyclopedia::BuildTemplate(scenes); });
}

void EncyclopediaScreens::Install()
{
    if (dynamic_cast<EncyclopediaRoutes*>(&FrontendRoutes::Get()) != nullptr)
    {
        return;
    }
    FrontendRoutes::Slot::Install(
        std::make_unique<EncyclopediaRoutes>(FrontendRoutes::Slot::Release()));
}

void EncyclopediaScreens::Uninstall()
{
    auto* routes = dynamic_cast<EncyclopediaRoutes*>(&FrontendRoutes::Get());
    if (routes == nullptr)
    {
        return;
    }
    std::unique_ptr<FrontendRoutes> inner = routes->TakeInner();
    FrontendRoutes::Slot::Install(std::move(inner));
}

} // namespace game
