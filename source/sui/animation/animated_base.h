// A widget that shows animation resources as sprites, and is as large as what it shows. GL thread only.
#pragma once

#include "sui/animation/animated_draw_info.h"

namespace sui
{

class animated_base : public sbase
{
public:
    /// Frames advance only while the widget both plays and runs. It starts stopped.
    virtual void play() { stopped_ = false; }
    virtual void stop() { stopped_ = true; }
    bool is_stop() const { return stopped_; }

    /// The box round the sprites, from the widget's position; all zero without any.
    const srect& get_bounds_by_anchor() const { return bounds_; }
    std::int32_t get_view_height_by_anchor() const;

    /// Of the box round the sprites and the widget's position.
    std::int32_t get_view_width() const;
    std::int32_t get_view_height() const;

    /// The box round the sprites, in the parent.
    srect get_view_rect() const override;

    /// By the click bitmaps of the resources that have them, and by the sprites' boxes of the others.
    bool contain_point(spoint point) const override;

    /// Animations have no border.
    void set_enable_border(bool) {}

    /// Cuts a sprite down to what lies inside `area`, and places it from the area's corner.
    static void update_point_by(engine::sprite& shown, const srect& area);

protected:
    animated_base();

    void apply_painter(const spainter& painter) override;

    /// The draw info lives until it is removed; it shows nothing before it has a state.
    animated_draw_info& insert_resource(animated_resource_data& data);
    /// One that this widget does not hold changes nothing.
    void remove_resource(const animated_draw_info& shown);

    /// Shows every resource with its current settings.
    void update_ani_view_all();

    /// To be called after the sprites that are shown have changed.
    void update_ani_view_rect();

    void advance_frames(std::uint32_t now);

    /// In the widget's own space.
    void draw_sprites(bool gray);

    /// The box round some sprites.
    class bounds_builder
    {
    public:
        void add(const engine::sprite& shown);
        srect bounds() const { return box_.value_or(srect{}); }

    private:
        std::optional<srect> box_;
    };

private:
    engine::layer layer_;
    // Each stays where it is while others come and go. Walking them from an array lets the loads of the next ones
    // begin before the last one has arrived, which a list of linked nodes does not.
    clib::vector<std::unique_ptr<animated_draw_info>> draw_infos_;
    std::uint32_t insertions_ = 0;
    spoint origin_;
    srect bounds_;
    // Most updates come before any frame is due. With this they touch none of the draw infos, which lie apart in
    // memory, but only the line of the widget that also holds the flag below.
    frame_schedule schedule_;
    bool stopped_ = true;
};

} // namespace sui
