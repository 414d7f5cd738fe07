/*
 * Keeps a flat list of tickets in which repeated ids act as weights, and removes what it draws.
 * With three tickets of one id and one of another, the first has a 3 in 4 chance. DrawUnique
 * builds on Draw and then clears the drawn id.
 */
#include "core/Gashapon.h"

#include "core/ListExt.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace game
{

void Gashapon::AddTicket(Ticket ticket)
{
    _tickets.push_back(std::move(ticket));
}

void Gashapon::AddTicket(const std::string& id, int quantity)
{
    for (int i = 0; i < quantity; ++i)
    {
        _tickets.emplace_back(id);
    }
}

Ticket Gashapon::Draw(engine::Random* random)
{
    if (_tickets.empty())
    {
        throw std::out_of_range("Cannot draw from an empty gashapon");
    }
    engine::Random fallback(0);
    if (random == nullptr)
    {
        // Replaces the placeholder seeded with 0, which would repeat the same draws on every call.
        fallback = engine::Random(engine::Random::Unseeded().Next());
        random = &fallback;
    }
    ListExt::Shuffle(_tickets, random);
    const auto count = static_cast<std::int32_t>(_tickets.size());
    // The upper bound is exclusive: with 4 tickets the index is 0, 1 or 2.
    const auto index = static_cast<std::size_t>(random->Next(0, count - 1));
    Ticket drawn = std::move(_tickets[index]);
    _tickets.erase(_tickets.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

Ticket Gashapon::DrawUnique(engine::Random* random)
{
    Ticket drawn = Draw(random);
    // Draw has already taken one ticket out, so this removes its duplicates: drawing a from a, a,
    // b leaves only b.
    RemoveTicketById(drawn.Id);
    return drawn;
}

void Gashapon::RemoveTicketById(const std::string& id)
{
    std::erase_if(_tickets, [&id](const Ticket& ticket) { return ticket.Id == id; });
}

} // namespace game
