#pragma once

#include <cstdint>
#include <type_traits>

namespace engine
{

// One entry of the process-wide handle table. A slot outlives whatever it points at: when the
// target goes away the slot is cleared and its generation moves on, so every handle taken
// before reads as none. Slots are reused oldest first, which keeps a retired slot's end state
// readable for as long as possible (routine handles use it to tell finished from stopped).
struct HandleSlot
{
    void* target = nullptr;
    std::uint32_t generation = 0;
    std::uint8_t endState = 0;
};

// The slot table. Slots live in fixed blocks that are never freed while the process runs, so a
// handle held anywhere, even by a static that outlives its engine, never dangles. Acquiring and
// releasing are thread-safe; reading a slot is done on the thread that owns its target.
class HandleTable
{
public:
    static HandleSlot* Acquire(void* target);
    // Clears the slot and advances its generation; endState is kept for readers of old handles.
    static void Release(HandleSlot* slot, std::uint8_t endState = 0);
};

// A base for everything reached through Handle<T>: it takes a slot when constructed and
// releases it when destroyed.
class Tracked
{
public:
    Tracked() : _slot(HandleTable::Acquire(this)), _generation(_slot->generation) {}
    ~Tracked() { HandleTable::Release(_slot); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    HandleSlot* Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

private:
    HandleSlot* _slot;
    std::uint32_t _generation;
};

// A generation-checked reference to a Tracked object (a scene object, a component, a scene).
// Once the object is destroyed, Get() returns nullptr and the handle tests false; it never
// dangles. Copying is free of any bookkeeping.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object)
    {
        if (object != nullptr)
        {
            const Tracked& tracked = *object;
            _slot = tracked.Slot();
            _generation = tracked.Generation();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const
    {
        if (_slot == nullptr || _slot->generation != _generation || _slot->target == nullptr)
        {
            return nullptr;
        }
        return static_cast<T*>(static_cast<Tracked*>(_slot->target));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they name the same live object, or when both read as none.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    HandleSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

template <class T> Handle(T*) -> Handle<T>;
template <class T> Handle(T&) -> Handle<T>;

// A handle to a more derived type: none when the object is gone or is not a To.
template <class To, class From> Handle<To> HandleCast(const Handle<From>& from)
{
    return Handle<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace engine
