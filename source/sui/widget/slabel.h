// The widget that shows text in one size and colour, with an optional outline, cut to its box. GL thread only.
#pragma once

#include "sui/font/text_mesh.h"
#include "sui/widget/sbase.h"

namespace sui
{

enum slabel_encode : std::int32_t
{
    slabel_encode_utf8 = 1,
    slabel_encode_gbk = 2,
};

/// A change of text, font, layout or size lays the text out at once; drawing never does.
class slabel : public sbase
{
public:
    /// The encoding of `set_text` and `get_text` in every label.
    static inline slabel_encode base_encode = slabel_encode_utf8;

    explicit slabel(sui_type type = sui_type_label) : sbase(type) {}

    // The other forms of the text go through these two.
    virtual void set_text_utf8(std::string_view text);
    virtual std::string_view get_text_utf8() const { return text_; }

    /// Text that is no GBK counts as empty; text that GBK can't hold reads as "?????".
    void set_text_gbk(std::string_view text);
    clib::string get_text_gbk() const;

    void set_text(std::string_view text);
    clib::string get_text() const;

    /// Of the text shown: its characters, and its display length (see `font_util`).
    std::int32_t get_text_len() const;
    std::int32_t get_character_len() const;

    /// The empty name is ignored. Text is always drawn in the font manager's default font; the name of a font file
    /// only moves the baseline.
    void set_font_name(std::string_view name);
    std::string_view get_font_name() const { return font_name_; }
    void set_font_size(std::int32_t size);
    std::int32_t get_font_size() const { return font_size_; }

    /// Colours are 0xAARRGGBB. The weight is how far the outline reaches, in points.
    void set_font_color(std::uint32_t color) { font_color_ = color; }
    std::uint32_t get_font_color() const { return font_color_; }
    void set_border_color(std::uint32_t color) { border_color_ = color; }
    std::uint32_t get_border_color() const { return border_color_; }
    void set_border_weight(float weight) { border_weight_ = weight; }
    float get_border_weight() const { return border_weight_; }

    /// One horizontal and one vertical `sui_text_layout` flag. Several lines always start at the top left.
    void set_layout(std::int32_t flags);
    std::int32_t get_layout() const { return layout_flags_; }

    /// Takes effect when the text is next laid out.
    void set_is_multiline(bool multiline) { multiline_ = multiline; }
    bool get_is_multiline() const { return multiline_; }

    /// Until one of these is called, a label of one line takes the size of its text.
    void set_width_height(std::int32_t width, std::int32_t height) override;
    void set_width(std::int32_t width) override { set_width_height(width, get_height()); }
    void set_height(std::int32_t height) override { set_width_height(get_width(), height); }

    /// The width of all lines together, and the height of one.
    std::int32_t get_text_width() const { return lines_.get_width(); }
    std::int32_t get_text_height() const { return lines_.get_line_height(); }

protected:
    static constexpr std::int32_t horizontal_flags = 0x0f;
    static constexpr std::int32_t vertical_flags = 0xf0;

    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;

    /// Lays the text out.
    virtual void update_view();

    /// Called in the label's own space, with drawing cut to its box.
    virtual void draw(bool gray);

    /// The bottom right corner of the last line, in window units from the label's top left corner, with y up.
    spoint get_text_end() const;

private:
    spoint align() const;

    clib::string text_;
    clib::string font_name_ = "Arial";
    std::int32_t font_size_ = 20;
    std::uint32_t font_color_ = 0xffffffff;
    std::uint32_t border_color_ = 0;
    float border_weight_ = 0.8F;
    std::int32_t layout_flags_ = sui_text_layout_left | sui_text_layout_middle;
    bool multiline_ = false;
    bool auto_size_ = true;

    text_layout lines_;
    spoint offset_;                 ///< the bottom left corner of the first line, y up
    float baseline_shift_ = 0;      ///< how far the glyphs stand above that
    std::optional<text_mesh> mesh_; ///< made when it is first drawn
};

} // namespace sui
