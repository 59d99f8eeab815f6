// The timed effects of a UI object. They are made and stepped by its seffect_manager, on the GL thread.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"
#include "sui/widget/geometry.h"

#include <optional>

namespace sui
{

class sabstract;

/// An effect's id is its object id. It keeps its target alive.
class seffect_base : public clib::refobject
{
public:
    seffect_base(sabstract& target, std::int32_t duration);
    ~seffect_base() override;

    /// Takes one step at the UI time of this frame; the first step starts the effect's time. True when it is complete.
    bool process();

    bool is_complete() const { return complete_; }

    /// Ends the effect where it stands, without its last step. What waits for it starts as after a completion.
    void cancel() { complete_ = true; }

    /// The effects that start once this one is complete, in the order they were added.
    void add_child(seffect_base& child) { children_.push_back(&child); }
    const clib::vector<seffect_base*>& get_children() const { return children_; }

protected:
    sabstract& target() const { return *target_; }

private:
    virtual void start() {}

    /// `progress` runs from 0 to 1.
    virtual void advance(float /*progress*/) {}
    virtual void finish() {}

    clib::ref<sabstract> target_;
    std::int32_t duration_;
    std::optional<std::uint32_t> start_time_;
    bool complete_ = false;
    clib::vector<seffect_base*> children_;
};

class seffect_alpha final : public seffect_base
{
public:
    seffect_alpha(sabstract& target, std::int32_t from, std::int32_t to, std::int32_t duration)
        : seffect_base(target, duration), from_(from), to_(to)
    {
    }

private:
    void advance(float progress) override;

    std::int32_t from_;
    std::int32_t to_;
};

/// Moves from wherever the target stands at the first step.
class seffect_move final : public seffect_base
{
public:
    seffect_move(sabstract& target, std::int32_t x, std::int32_t y, std::int32_t duration)
        : seffect_base(target, duration), to_x_(x), to_y_(y)
    {
    }

private:
    void start() override;
    void advance(float progress) override;

    std::int32_t from_x_ = 0;
    std::int32_t from_y_ = 0;
    std::int32_t to_x_;
    std::int32_t to_y_;
};

class seffect_scale final : public seffect_base
{
public:
    seffect_scale(sabstract& target, spoint from, spoint to, std::int32_t duration)
        : seffect_base(target, duration), from_(from), to_(to)
    {
    }

private:
    void advance(float progress) override;

    spoint from_;
    spoint to_;
};

class seffect_show final : public seffect_base
{
public:
    seffect_show(sabstract& target, std::int32_t delay) : seffect_base(target, delay) {}
    seffect_show(sabstract& target, std::int32_t x, std::int32_t y, std::int32_t delay)
        : seffect_base(target, delay), position_({x, y})
    {
    }

private:
    void finish() override;

    std::optional<std::pair<std::int32_t, std::int32_t>> position_;
};

class seffect_hide final : public seffect_base
{
public:
    using seffect_base::seffect_base;

private:
    void finish() override;
};

class seffect_pause final : public seffect_base
{
public:
    using seffect_base::seffect_base;
};

/// Calls the Lua function of a dotted name with the target's id.
class seffect_execute final : public seffect_base
{
public:
    seffect_execute(sabstract& target, std::string_view function, std::int32_t delay)
        : seffect_base(target, delay), function_(function)
    {
    }

private:
    void finish() override;

    clib::string function_;
};

} // namespace sui
