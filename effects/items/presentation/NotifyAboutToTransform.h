#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Tells every perk of the hero that the hero is about to take the form of the id.
class NotifyAboutToTransform final : public Effect
{
public:
    NotifyAboutToTransform();
    explicit NotifyAboutToTransform(std::string formId);
    ~NotifyAboutToTransform() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::string _formId;
};

} // namespace game
