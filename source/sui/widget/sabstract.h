// What widgets and the UI manager have in common: position, scale, alpha, and timed effects on them. GL thread only.
#pragma once

#include "sui/widget/draw_pass.h"
#include "sui/widget/sui_object.h"

namespace sui
{

class seffect_manager;

class sabstract : public sui_object
{
public:
    static constexpr std::int32_t opaque = 255;

    sabstract();
    sabstract(const sabstract&) = delete;
    sabstract& operator=(const sabstract&) = delete;
    ~sabstract() override;

    virtual void set_position(std::int32_t x, std::int32_t y);
    std::int32_t get_x() const { return x_; }
    std::int32_t get_y() const { return y_; }

    void set_scale(float x, float y) { scale_ = {x, y}; }
    float get_scale_x() const { return scale_.x; }
    float get_scale_y() const { return scale_.y; }

    /// Degrees, clockwise.
    virtual void set_rotation(float degrees) = 0;
    virtual float get_rotation() const = 0;

    /// Values above `opaque` count as that; there is no lower limit.
    void set_alpha(std::int32_t alpha) { alpha_ = alpha < opaque ? alpha : opaque; }
    std::int32_t get_alpha() const { return alpha_; }

    /// The alpha, from 0 to 1, with which the last drawing pass drew the object.
    virtual void set_render_alpha(float alpha) { render_alpha_ = alpha; }
    float get_render_alpha() const { return render_alpha_; }

    /// Whether drawing is skipped while the object lies outside the screen, or outside the scene.
    void set_filter_by_screen(bool on) { filter_by_screen_ = on; }
    bool get_filter_by_screen() const { return filter_by_screen_; }
    void set_filter_by_scene(bool on) { filter_by_scene_ = on; }
    bool get_filter_by_scene() const { return filter_by_scene_; }

    void set_enable_gray(bool on) { gray_ = on; }
    bool get_enable_gray() const { return gray_; }

    virtual void show() = 0;
    virtual void hide() = 0;

    /// Each makes an effect and gives its id. The effect waits for the one whose id is `after`; when there is none, it
    /// starts at once. Times are milliseconds.
    std::int32_t move_to(std::int32_t after, std::int32_t x, std::int32_t y, std::int32_t duration);
    std::int32_t show(std::int32_t after, std::int32_t x, std::int32_t y, std::int32_t delay);
    std::int32_t show(std::int32_t after, std::int32_t delay);
    std::int32_t hide(std::int32_t after, std::int32_t delay);
    std::int32_t alpha(std::int32_t after, std::int32_t from, std::int32_t to, std::int32_t duration);
    std::int32_t pause(std::int32_t after, std::int32_t duration);
    std::int32_t scale(std::int32_t after, float from_x, float from_y, float to_x, float to_y, std::int32_t duration);
    std::int32_t execute(std::int32_t after, std::string_view function, std::int32_t delay);

    void start_effect();
    void stop_effect();
    void clear_effect();

protected:
    /// Ends a running effect of this object where it stands; see `seffect_manager::cancel`.
    void cancel_effect(std::int32_t id);

    float alpha_in(const draw_pass& pass) const { return pass.alpha * static_cast<float>(alpha_) / opaque; }

    /// The values that the object hands to its children when it is drawn with `pass` at `position`.
    draw_pass pass_at(const draw_pass& pass, spoint position) const
    {
        return {pass.x + pass.scale_x * position.x,
                pass.y + pass.scale_y * position.y,
                alpha_in(pass),
                pass.scale_x * scale_.x,
                pass.scale_y * scale_.y,
                pass.gray || gray_};
    }

private:
    /// Made on first use: most objects never have an effect.
    seffect_manager& effects();

    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    spoint scale_{1, 1};
    std::int32_t alpha_ = opaque;
    float render_alpha_ = 1;
    bool filter_by_screen_ = false;
    bool filter_by_scene_ = false;
    bool gray_ = false;
    clib::ref<seffect_manager> effects_;
};

} // namespace sui
