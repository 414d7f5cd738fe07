#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Random;
}

namespace game
{

// One entry in a Gashapon bag.
class Ticket
{
public:
    explicit Ticket(std::string id) : Id(std::move(id)) {}

    std::string Id;
};

// A bag of tickets for weighted random draws: an id entered k times is k times as likely as
// one entered once. A drawn ticket leaves the bag.
class Gashapon
{
public:
    void AddTicket(Ticket ticket);
    // Appends quantity tickets with the id; none when quantity is 0 or less.
    void AddTicket(const std::string& id, int quantity);

    int TicketCount() const { return static_cast<int>(_tickets.size()); }
    std::vector<Ticket>& AllTickets() { return _tickets; }

    // Shuffles the bag, then takes the ticket at Next(0, count - 1): the one shuffled last is
    // never taken, which leaves every ticket the same chance because the order was just
    // shuffled. Without a generator, a fresh one is seeded from an unseeded draw. The bag
    // must hold a ticket.
    Ticket Draw(engine::Random* random);
    // Draws, then removes every other ticket of the drawn id.
    Ticket DrawUnique(engine::Random* random);
    void RemoveTicketById(const std::string& id);

private:
    std::vector<Ticket> _tickets;
};

} // namespace game
