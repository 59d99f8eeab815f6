/*
 * Lays text out when it changes and turns the layout into a mesh when it is next drawn. Only UTF-8
 * is stored; GBK is converted on the way in and out. The setters of text, font, flags and size end
 * in `update_view`, which measures the lines, fits the box if it may, aligns the text and drops
 * the old mesh. Drawing then builds a mesh from `lines_` and the current style, and keeps it until
 * one of them changes.
 */
#include "sui/widget/slabel.h"

#include "engine/director/view.h"
#include "engine/render/scissor_scope.h"
#include "sui/data/painters.h"
#include "sui/data/records.h"
#include "sui/font/convert.h"
#include "sui/font/font_util.h"
#include "sui/widget/local_space.h"

namespace sui
{

void slabel::set_text_utf8(std::string_view text)
{
    text_ = clib::until_zero(text);
    update_view();
}

void slabel::set_text_gbk(std::string_view text)
{
    set_text_utf8(gbk_to_utf8(text));
}

clib::string slabel::get_text_gbk() const
{
    const std::string_view text = get_text_utf8();
    const clib::string converted = utf8_to_gbk(text);
    // An empty result for text that is not empty means that the conversion failed; an empty label
    // still reads as empty.
    return converted.empty() && !text.empty() ? "?????" : converted;
}

void slabel::set_text(std::string_view text)
{
    if (base_encode == slabel_encode_gbk)
        set_text_gbk(text);
    else
        set_text_utf8(text);
}

clib::string slabel::get_text() const
{
    return base_encode == slabel_encode_gbk ? get_text_gbk() : clib::string{get_text_utf8()};
}

std::int32_t slabel::get_text_len() const
{
    return font_util::get_font_item_len(text_);
}

std::int32_t slabel::get_character_len() const
{
    return font_util::get_character_len(text_);
}

void slabel::set_font_name(std::string_view name)
{
    if (name.empty() || name == font_name_)
        return;
    font_name_ = name;
    update_view();
}

void slabel::set_font_size(std::int32_t size)
{
    if (std::exchange(font_size_, size) != size)
        update_view();
}

void slabel::set_layout(std::int32_t flags)
{
    if (std::exchange(layout_flags_, flags) != flags)
        update_view();
}

void slabel::set_width_height(std::int32_t width, std::int32_t height)
{
    // This must precede the layout, which hands the width to the lines only when the size is
    // fixed.
    auto_size_ = false;
    sbase::set_width_height(width, height);
    update_view();
}

void slabel::apply_record(const sdata& record)
{
    sbase::apply_record(record);
    const auto& label = static_cast<const sdata_label&>(record);
    set_font_name(label.font_name);
    set_font_size(clib::saturate<std::int32_t>(label.font_size));
    set_layout(label.layout);
    // None of these starts a layout: `multiline_` waits for the next `update_view`, while the
    // colours and the weight are read at each draw.
    font_color_ = label.font_color;
    multiline_ = label.multiline;
    border_color_ = label.border_color;
    border_weight_ = label.border_weight;
}

void slabel::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    const auto& label = static_cast<const spainter_label&>(painter);
    set_text_utf8(label.get_text());
    // This fixes the box to the painter's size and lays the new text out again within it.
    set_width_height(label.get_width(), label.get_height());
}

void slabel::update_view()
{
    // `draw` compares only styles, so a mesh kept here would go on showing the old text.
    mesh_.reset();
    lines_ = {text_, font_size_, multiline_, auto_size_ ? std::nullopt : std::optional{get_width()}};
    // The base version is called because the label's own would switch `auto_size_` off and start
    // another layout. It has to run before `align`, which reads the size.
    if (auto_size_ && lines_.get_line_count() == 1)
        sbase::set_width_height(lines_.get_width(), lines_.get_line_height());
    offset_ = align();

    std::int32_t shift = 0;
    font_util::check_orign_y(font_name_, font_size_, shift);
    baseline_shift_ = static_cast<float>(shift);
}

spoint slabel::align() const
{
    const auto line_height = static_cast<float>(lines_.get_line_height());
    if (lines_.get_line_count() > 1)
        return {0, -line_height};

    const auto share = [](std::int32_t flag, std::int32_t start, std::int32_t end)
    {
        if (flag == start)
            return 0.0F;
        return flag == end ? 1.0F : 0.5F;
    };
    // In a box of 100 by 40, text of 60 by 20 set right and middle gets x = 40 and y = -20 - 20 *
    // 0.5 = -30. Text wider than the box makes the spare width negative, so centred text sticks
    // out equally on both sides.
    const float spare_width = static_cast<float>(get_width()) - static_cast<float>(lines_.get_width());
    const float spare_height = static_cast<float>(get_height()) - line_height;
    return {spare_width * share(layout_flags_ & horizontal_flags, sui_text_layout_left, sui_text_layout_right),
            -line_height -
                spare_height * share(layout_flags_ & vertical_flags, sui_text_layout_top, sui_text_layout_bottom)};
}

spoint slabel::get_text_end() const
{
    if (lines_.get_line_count() == 1)
        return {offset_.x + static_cast<float>(lines_.get_width()), offset_.y};
    // With several lines `offset_.y` is minus one line height, so three lines of 20 end at -60.
    return {lines_.get_last_line_width(), offset_.y * static_cast<float>(lines_.get_line_count())};
}

void slabel::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    if (is_filtered_out())
        return;
    // Declared in the condition, the clip lasts for the whole branch, and nothing is drawn when it
    // reports an empty result.
    if (const engine::scissor_scope clip{get_box()})
    {
        const local_space space{*this};
        draw(pass.gray);
    }
}

void slabel::draw(bool gray)
{
    const text_style style{{offset_.x, offset_.y + baseline_shift_},
                           engine::view::get_instance().get_content_scale_factor(),
                           engine::color::from_argb(font_color_).faded(get_render_alpha()),
                           engine::color::from_argb(border_color_).faded(get_render_alpha()),
                           border_weight_};
    // The style holds faded colours and the content scale, so a label that is fading rebuilds its
    // mesh as it goes, while a still one reuses it.
    if (!mesh_ || mesh_->get_style() != style)
        mesh_.emplace(lines_, style);
    mesh_->draw(gray);
}

} // namespace sui
