#pragma once

#include "presenters/DeckBoxPresenter.h"

namespace game
{

// DeckBoxPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessDeckBoxPresenter : public DeckBoxPresenter
{
public:
    void Show(const Request& /*request*/) override {}
    void ShowHeroDeck(const std::function<void()>& dismissed) override { dismissed(); }
    void ShowShop(const std::function<void()>& closed) override { closed(); }
};

} // namespace game
