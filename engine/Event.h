#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine
{

// Identifies one subscription to an Event; zero means none.
struct EventToken
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

// A multicast callback. Subscribing and unsubscribing are thread-safe and may happen while the
// event is being raised: a handler removed during a raise is not called afterwards, and one
// added during a raise is first called by the next raise. Handlers run on the raising thread
// without any lock held, so they may subscribe, unsubscribe or raise again.
//
// The first two handlers live inline, so an event with one or two subscribers never allocates
// (tasks are raised by the thousand and each has exactly one listener, the timeline).
template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an object that owns an event never copies its subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // A handler may destroy the event's owner, and so the event, while it is being raised: the
    // raises under way hear of it and stop without touching the event again.
    ~Event()
    {
        std::lock_guard lock(_mutex);
        for (RaiseMark* mark = _raises; mark != nullptr; mark = mark->next)
        {
            mark->isEventGone = true;
        }
    }

    EventToken Subscribe(Handler handler)
    {
        std::lock_guard lock(_mutex);
        EventToken token{NextId()};
        for (auto& slot : _inline)
        {
            if (slot.id == 0)
            {
                slot = Slot{token.id, std::move(handler)};
                return token;
            }
        }
        _overflow.push_back(Slot{token.id, std::move(handler)});
        return token;
    }

    // Removes the subscription; an unknown or already removed token is ignored.
    void Unsubscribe(EventToken token)
    {
        if (!token)
        {
            return;
        }
        std::lock_guard lock(_mutex);
        for (auto& slot : _inline)
        {
            if (slot.id == token.id)
            {
                slot = Slot{};
                return;
            }
        }
        for (auto it = _overflow.begin(); it != _overflow.end(); ++it)
        {
            if (it->id == token.id)
            {
                _overflow.erase(it);
                return;
            }
        }
    }

    void Clear()
    {
        std::lock_guard lock(_mutex);
        _inline[0] = Slot{};
        _inline[1] = Slot{};
        _overflow.clear();
    }

    bool HasSubscribers() const
    {
        std::lock_guard lock(_mutex);
        return _inline[0].id != 0 || _inline[1].id != 0 || !_overflow.empty();
    }

    std::size_t SubscriberCount() const
    {
        std::lock_guard lock(_mutex);
        return (_inline[0].id != 0 ? 1 : 0) + (_inline[1].id != 0 ? 1 : 0) + _overflow.size();
    }

    // Calls every handler subscribed when the raise began, in subscription order, unless it
    // was removed in the meantime.
    void Raise(Args... args) const
    {
        std::uint64_t ids[2];
        std::vector<std::uint64_t> overflowIds;
        RaiseMark mark;
        // Unlinks the mark however the raise ends, a handler's exception included, unless the
        // event is gone.
        struct Unlink
        {
            const Event& event;
            RaiseMark& mark;
            ~Unlink()
            {
                if (!mark.isEventGone)
                {
                    std::lock_guard lock(event._mutex);
                    (mark.previous != nullptr ? mark.previous->next : event._raises) = mark.next;
                    if (mark.next != nullptr)
                    {
                        mark.next->previous = mark.previous;
                    }
                }
            }
        };
        {
            std::lock_guard lock(_mutex);
            ids[0] = _inline[0].id;
            ids[1] = _inline[1].id;
            if (!_overflow.empty())
            {
                overflowIds.reserve(_overflow.size());
                for (const auto& slot : _overflow)
                {
                    overflowIds.push_back(slot.id);
                }
            }
            mark.next = _raises;
            if (_raises != nullptr)
            {
                _raises->previous = &mark;
            }
            _raises = &mark;
        }
        const Unlink unlink{*this, mark};
        // Ids grow with every subscription, so inline slots reused by later subscribers are
        // recognised as new and left for the next raise; the order is by id.
        std::uint64_t order[2] = {ids[0], ids[1]};
        if (order[0] != 0 && order[1] != 0 && order[1] < order[0])
        {
            std::swap(order[0], order[1]);
        }
        std::size_t overflowIndex = 0;
        // Merge inline and overflow handlers in id order (subscription order).
        std::size_t inlineIndex = 0;
        while (inlineIndex < 2 || overflowIndex < overflowIds.size())
        {
            std::uint64_t nextInline = inlineIndex < 2 ? order[inlineIndex] : 0;
            if (inlineIndex < 2 && nextInline == 0)
            {
                ++inlineIndex;
                continue;
            }
            if (overflowIndex < overflowIds.size() &&
                (inlineIndex >= 2 || overflowIds[overflowIndex] < nextInline))
            {
                CallIfSubscribed(overflowIds[overflowIndex++], args...);
            }
            else
            {
                CallIfSubscribed(nextInline, args...);
                ++inlineIndex;
            }
            if (mark.isEventGone)
            {
                return;
            }
        }
    }

private:
    // One raise under way, linked on the raising thread's stack so that marking it allocates
    // nothing.
    struct RaiseMark
    {
        RaiseMark* previous = nullptr;
        RaiseMark* next = nullptr;
        bool isEventGone = false;
    };

    struct Slot
    {
        std::uint64_t id = 0;
        Handler handler;
    };

    std::uint64_t NextId() { return _nextId++; }

    void CallIfSubscribed(std::uint64_t id, Args... args) const
    {
        Handler handler;
        {
            std::lock_guard lock(_mutex);
            const Slot* found = nullptr;
            for (const auto& slot : _inline)
            {
                if (slot.id == id)
                {
                    found = &slot;
                }
            }
            if (found == nullptr)
            {
                for (const auto& slot : _overflow)
                {
                    if (slot.id == id)
                    {
                        found = &slot;
                        break;
                    }
                }
            }
            if (found == nullptr)
            {
                return;
            }
            handler = found->handler;
        }
        handler(args...);
    }

    mutable std::mutex _mutex;
    mutable RaiseMark* _raises = nullptr;
    Slot _inline[2];
    std::vector<Slot> _overflow;
    std::uint64_t _nextId = 1;
};

} // namespace engine
