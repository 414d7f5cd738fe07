#pragma once

#include "presenters/MinionViews.h"

namespace game
{

// MinionViews with no screen: nothing is drawn and every wait ends at once.
class HeadlessMinionViews : public MinionViews
{
public:
    void ShowDraft(DraftScreen& /*screen*/) override {}
    void HideDraft(DraftScreen& /*screen*/) override {}
    void HideTopBar() override {}
    void ShowTopBar() override {}
    bool HasPerkSticker(const std::string& /*perkId*/) override { return false; }
    engine::SceneObject* PerkStickerObject(const std::string& /*perkId*/) override
    {
        return nullptr;
    }
    engine::SceneObject* ProcessorStickerObject(const Processor* /*perk*/) override
    {
        return nullptr;
    }
    void ShowFxAtPerkSticker(const std::string& /*perkId*/, const std::string& /*fx*/) override {}
    void SyncPerkStickerAfter(const std::string& /*perkId*/, float /*realSeconds*/) override {}
    void GrowPerkSticker(Trait& /*perk*/, float /*seconds*/) override {}
    void BindMinionCard(Tile& /*beltTile*/, Minion& /*fighter*/) override {}
    void ShowFighterAtHeroCard(Minion& /*fighter*/, float /*scale*/) override {}
    void HideFighter(Minion& /*fighter*/) override {}
    void ReleaseFighterCard(Minion& /*fighter*/) override {}
    void SetSkin(Minion& /*minion*/, const std::string& /*skin*/) override {}
    void FloatText(const std::string& /*text*/, int /*size*/, Unit* /*over*/) override {}
    void ShowFxAtOrigin(const std::string& /*fx*/) override {}
};

} // namespace game
