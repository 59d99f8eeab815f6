// The events that the map view raises in Lua. GL thread only.
//
// Each calls the function of a dotted name and is true when that returned true. An empty name calls nothing.
#pragma once

#include "sui/widget/child_ref.h"

namespace smap
{

class smap_view;

/// The last cell, or the item bitmaps, that the view was waiting for.
bool script_index_task_complete(const smap_view& view, std::string_view name);
bool script_bitmap_task_complete(const smap_view& view, std::string_view name);

/// The cells that are kept loaded, in map pixels.
bool script_modify_show_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                             std::string_view name);

/// A touch that several items took has ended. While another object is the touch-only one, the view gets a cancel.
bool script_rich_touch_end(smap_view& view, const sui::widget_list& items, std::string_view name);

} // namespace smap
