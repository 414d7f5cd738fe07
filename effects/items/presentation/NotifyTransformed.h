#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Tells every perk of the hero, then every board tile, that the hero has taken the form of the
// id.
class NotifyTransformed final : public Effect
{
public:
    NotifyTransformed();
    explicit NotifyTransformed(std::string formId);
    ~NotifyTransformed() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::string _formId;
};

} // namespace game
