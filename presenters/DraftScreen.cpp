#include "presenters/DraftScreen.h"

#include "core/UiStackManager.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

std::vector<std::shared_ptr<DraftScreen>>& OpenScreens()
{
    static std::vector<std::shared_ptr<DraftScreen>> screens;
    return screens;
}

} // namespace

DraftScreen::DraftScreen(DraftModel model) : _model(std::move(model)) {}

std::shared_ptr<DraftScreen> DraftScreen::Create(DraftModel model)
{
    return std::shared_ptr<DraftScreen>(new DraftScreen(std::move(model)));
}

const std::vector<std::shared_ptr<DraftScreen>>& DraftScreen::Open()
{
    return OpenScreens();
}

void DraftScreen::CloseAll()
{
    auto screens = std::move(OpenScreens());
    OpenScreens().clear();
    for (const auto& screen : screens)
    {
        screen->Close();
    }
}

void DraftScreen::Show()
{
    if (_isShown)
    {
        return;
    }
    _isShown = true;
    // On the list and on the stack before anything else can run, so that a draft opened from
    // what follows lies above this one in both.
    OpenScreens().push_back(shared_from_this());
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    MinionViews::Get().HideTopBar();
    MinionViews::Get().ShowDraft(*this);
}

void DraftScreen::Confirm(Tile* tile)
{
    const auto& offer = _model.Tiles;
    const auto found = std::find_if(offer.begin(), offer.end(),
                                    [tile](const auto& offered) { return offered.get() == tile; });
    if (_isConfirmed || tile == nullptr || found == offer.end())
    {
        return;
    }
    _isConfirmed = true;
    const auto keepAlive = shared_from_this();
    const std::shared_ptr<Tile> chosen = *found;
    chosen->IsDrafted = true;
    if (!customConfirmSfx.empty())
    {
        ActionViews::Get().PlaySound(customConfirmSfx);
    }
    Close();
    if (onTakeTileAction)
    {
        onTakeTileAction(chosen.get());
    }
    MinionViews::Get().ShowTopBar();
}

void DraftScreen::Close()
{
    // Wherever it lies: a screen under another one that is confirmed or closed must not stay
    // on the stack once it is gone.
    UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, this);
    MinionViews::Get().HideDraft(*this);
    std::erase_if(OpenScreens(), [this](const auto& screen) { return screen.get() == this; });
}

} // namespace game
