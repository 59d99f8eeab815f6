// Cuts drawing to a box. GL thread only.
#pragma once

#include "engine/base/geometry.h"

#include <optional>

namespace engine
{

/// While it lives, drawing is cut to a box, within whatever box was in force before.
///
///     if (const engine::scissor_scope clip{box})
///         draw_children();
class scissor_scope
{
public:
    /// `box` is in window units from the running scene's top left corner, like a widget's hit box.
    explicit scissor_scope(const rect& box);
    scissor_scope(const scissor_scope&) = delete;
    scissor_scope& operator=(const scissor_scope&) = delete;
    ~scissor_scope();

    /// False when the box lies apart from the enclosing one, so that drawing can be skipped.
    explicit operator bool() const { return meets_outer_; }

    /// The box in force, if any.
    static std::optional<pixel_rect> current();

private:
    std::optional<pixel_rect> outer_;
    bool meets_outer_ = true;
};

} // namespace engine
