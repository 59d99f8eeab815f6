// Ownership of OpenGL's objects across the loss of a context. For the engine's own use, on the GL thread.
#pragma once

#include <cstdint>
#include <utility>

namespace engine
{

/// Tells one context from the next.
class gl_context
{
public:
    static std::uint32_t generation() { return generation_; }

    /// Every name made so far is dead. None may be deleted, since the next context hands out the same numbers.
    static void abandon() { ++generation_; }

private:
    static inline std::uint32_t generation_ = 0;
};

/// A GL name that is deleted with its owner, if its context is still the current one.
class gl_name
{
public:
    using deleter = void (*)(std::uint32_t);

    gl_name() = default;
    gl_name(std::uint32_t name, deleter destroy) : name_(name), destroy_(destroy) {}
    gl_name(gl_name&& other) noexcept { swap(other); }

    gl_name& operator=(gl_name&& other) noexcept
    {
        swap(other);
        return *this;
    }

    ~gl_name()
    {
        if (is_alive())
            destroy_(name_);
    }

    std::uint32_t get() const { return name_; }
    bool is_alive() const { return name_ != 0 && generation_ == gl_context::generation(); }

private:
    void swap(gl_name& other) noexcept
    {
        std::swap(name_, other.name_);
        std::swap(generation_, other.generation_);
        std::swap(destroy_, other.destroy_);
    }

    std::uint32_t name_ = 0;
    std::uint32_t generation_ = gl_context::generation();
    deleter destroy_ = nullptr;
};

} // namespace engine
