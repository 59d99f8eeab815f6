// The codes that UI libraries and scripts use for widget kinds and their settings.
#pragma once

#include <cstdint>

namespace sui
{

enum sui_type : std::int32_t
{
    sui_type_start = 0,
    sui_type_image = 1,
    sui_type_label = 2,
    sui_type_line = 3,
    sui_type_progress = 4,
    sui_type_animation = 5,
    sui_type_component = 6,
    sui_type_list = 7,
    sui_type_listview = 8,
    sui_type_button = 9,
    sui_type_textbox = 10,
    sui_type_circle = 11,
    sui_type_rectangle = 12,
    sui_type_checkbox = 13,
    sui_type_trackbar = 14,
    sui_type_richbox = 15,
    sui_type_custom = 16,
    sui_type_flop = 17,
    sui_type_conveyor = 18,
    sui_type_temp = 19, ///< stands in for a widget whose library is being downloaded
    sui_type_end = 20,
};

enum sui_direction_style : std::int32_t
{
    sui_direction_horz = 0,
    sui_direction_vert = 1,
};

/// Flags: one for each axis.
enum sui_text_layout : std::int32_t
{
    sui_text_layout_left = 1,
    sui_text_layout_center = 2,
    sui_text_layout_right = 4,
    sui_text_layout_top = 16,
    sui_text_layout_middle = 32,
    sui_text_layout_bottom = 64,
};

enum sui_convey_model : std::int32_t
{
    sui_convey_model_roll = 0,
    sui_convey_model_loop = 1,
};

} // namespace sui
