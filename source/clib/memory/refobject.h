// Shared objects and the smart pointer that holds them. References may be taken and dropped on any thread.
#pragma once

#include "clib/memory/object.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <utility>

namespace clib
{

/// An object that is born with one reference, its creator's, and is destroyed when the last one is dropped.
class refobject : public virtual object
{
public:
    refobject() = default;

    /// The count is no part of an object's value.
    refobject(const refobject&) : object() {}
    refobject& operator=(const refobject&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    virtual void add_ref();
    virtual void del_ref();

    std::int32_t get_ref_count() const { return count_.load(std::memory_order_acquire); }

    /// Drops the reference that a raw pointer stands for, if it is not null, and clears the pointer.
    template <class T>
    static void del(T*& pointer)
    {
        if (pointer)
            std::exchange(pointer, nullptr)->del_ref();
    }

protected:
    /// For overrides of `del_ref`: lowers the count without destroying, and tells whether that was the last reference.
    bool drop_reference() { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

private:
    std::atomic<std::int32_t> count_ = 1;
};

inline void intrusive_ptr_add_ref(refobject* shared)
{
    shared->add_ref();
}

inline void intrusive_ptr_release(refobject* shared)
{
    shared->del_ref();
}

/// Holds one reference. Made from a raw pointer, it takes a reference of its own.
template <class T>
using ref = boost::intrusive_ptr<T>;

/// Takes over the reference that `pointer` already stands for.
template <class T>
ref<T> adopt(T* pointer)
{
    return ref<T>{pointer, false};
}

template <class T, class... Arguments>
ref<T> make_ref(Arguments&&... arguments)
{
    return adopt(new T(std::forward<Arguments>(arguments)...));
}

} // namespace clib
