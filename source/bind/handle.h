// Native objects as scripts hold them: a userdata with its class's metatable. Main thread only.
#pragma once

#include "clib/memory/refobject.h"

#include <lua.hpp>

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace bind
{

/// What the runtime knows of a native type; one for each type in the process.
struct type_record
{
    const std::type_info* type;
    const char* given_name = nullptr; ///< in place of the C++ name
    const type_record* base = nullptr;
    void* (*to_base)(void*) = nullptr;

    /// The name that messages print, such as "sui::sbase".
    std::string name() const;
};

template <class T>
inline constinit type_record record_of{&typeid(T)};

class handle
{
public:
    using releaser = void (*)(void*);

    /// Pushes a handle of `native`, or nil for null. With a releaser the handle owns the object, once this returns.
    static void push(lua_State* L, const type_record& type, void* native, releaser release);

    /// The handle at `index`; null for any other value, foreign userdata too.
    static handle* at(lua_State* L, int index)
    {
        void* const block = lua_touserdata(L, index);
        return block && lua_objlen(L, index) == sizeof(handle) ? static_cast<handle*>(block) : nullptr;
    }

    const type_record& type() const { return *type_; }
    bool owns() const { return release_ != nullptr; }

    /// The object as a `target`, null once released; nothing when `target` is neither its class nor a base of it.
    std::optional<void*> as(const type_record& target) const
    {
        void* converted = released_ ? nullptr : native_;
        for (const type_record* type = type_; type != &target; type = type->base)
        {
            if (!type->base)
                return std::nullopt;
            converted = type->to_base(converted);
        }
        return converted;
    }

    /// The same for all handles of one object, whatever their classes.
    void* identity() const;

    /// Empties the handle and lets go of what it owns, once. Scripts can ask for this at any time, so an object that
    /// is pinned by a running call stays until that call is over.
    void release();

    /// Starts loading the object's first bytes into the cache, without waiting and whatever its state.
    void prefetch() const
    {
        for (std::size_t offset = 0; offset < prefetched_bytes; offset += cache_line)
            __builtin_prefetch(static_cast<const char*>(native_) + offset);
    }

    void pin() { ++pins_; }
    void unpin()
    {
        if (--pins_ == 0 && released_)
            release();
    }

private:
    static constexpr std::size_t cache_line = 64;
    static constexpr std::size_t prefetched_bytes = 2 * cache_line; ///< where most objects keep what a call changes

    handle(const type_record& type, void* native, releaser release) : type_(&type), native_(native), release_(release)
    {
    }

    const type_record* type_;
    void* native_;
    releaser release_;
    int pins_ = 0;
    bool released_ = false;
};

template <class T>
concept counted = std::derived_from<T, clib::refobject>;

/// Pushes a handle of class `T` that takes over the reference; nil for null.
template <counted T>
void push_object(lua_State* L, clib::ref<T> object)
{
    handle::push(L, record_of<T>, object.get(), [](void* native) { static_cast<T*>(native)->del_ref(); });
    object.detach();
}

/// Pushes a handle of class `T`; nil for null. It holds a reference of its own if `T` is counted, and else borrows.
template <class T>
void push_object(lua_State* L, T* object)
{
    if constexpr (counted<T>)
        push_object(L, clib::ref<T>{object});
    else
        handle::push(L, record_of<T>, object, nullptr);
}

/// Pushes a handle that owns a new `T`.
template <class T, class... Arguments>
void push_new(lua_State* L, Arguments&&... arguments)
{
    if constexpr (counted<T>)
    {
        push_object(L, clib::make_ref<T>(std::forward<Arguments>(arguments)...));
    }
    else
    {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        handle::push(L, record_of<T>, made.get(), [](void* native) { delete static_cast<T*>(native); });
        static_cast<void>(made.release());
    }
}

/// The object at `index`, null for nil and for a released handle; nothing for any other value or class.
std::optional<void*> to_object(lua_State* L, int index, const type_record& type);

template <class T>
std::optional<T*> to_object(lua_State* L, int index)
{
    const std::optional<void*> native = to_object(L, index, record_of<T>);
    return native ? std::optional{static_cast<T*>(*native)} : std::nullopt;
}

/// What `swig_type` says of a value.
std::string type_name(lua_State* L, int index);

/// Pushes the metatable that this state has for a class, or nil.
void push_metatable(lua_State* L, const type_record& type);

} // namespace bind
