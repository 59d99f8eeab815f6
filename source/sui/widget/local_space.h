// The coordinates in which a widget draws. GL thread only.
#pragma once

#include "engine/render/transform_scope.h"
#include "sui/widget/sbase.h"

namespace sui
{

/// While it lives, drawing is in the widget's own points: moved, turned and scaled with it. The origin is its top-left
/// corner and y grows upward, so it draws into negative y.
class local_space : engine::transform_scope
{
public:
    explicit local_space(const sbase& widget) : transform_scope(widget, widget.get_scale_x(), widget.get_scale_y()) {}
};

} // namespace sui
