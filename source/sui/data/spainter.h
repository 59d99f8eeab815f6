// A painter: one placing of an element in a frame, with its own name, position and handlers. GL thread only.
#pragma once

#include "sui/data/sdata_ref.h"
#include "sui/data/sui_type.h"
#include "sui/data/widget_settings.h"

#include <memory>

namespace sui
{

class spainter : public clib::field_record
{
public:
    /// `library` owns the painter, and may be null.
    spainter(sui_type type, sdata_library* library) : type_(type), element_(library) {}

    sui_type get_type() const { return type_; }

    /// The record of the element that it places; null when there is none.
    sdata* get_sdata() const { return element_.get_sdata(); }

    const widget_settings& get_settings() const { return settings_; }
    std::int32_t get_x() const { return x_; }
    std::int32_t get_y() const { return y_; }
    float get_scale_x() const { return scale_x_; }
    float get_scale_y() const { return scale_y_; }
    std::uint8_t get_alpha() const { return alpha_; }
    std::uint32_t get_layout() const { return layout_; }

    const clib::string& get_on_touch_began() const { return settings_.handlers[handler::touch_begin]; }
    const clib::string& get_on_touch_moved() const { return settings_.handlers[handler::touch_move]; }
    const clib::string& get_on_touch_cancel() const { return settings_.handlers[handler::touch_cancel]; }
    const clib::string& get_on_touch_end() const { return settings_.handlers[handler::touch_end]; }

protected:
    void list_fields(clib::field_walk& field) override;

private:
    sui_type type_;
    widget_settings settings_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    float scale_x_ = 1;
    float scale_y_ = 1;
    std::uint8_t alpha_ = 255;
    std::uint8_t layout_ = 0;
    sdata_ref element_;
};

class spainter_factory
{
public:
    /// A painter of the kind's class, with its defaults; null for a kind that libraries cannot describe.
    static std::unique_ptr<spainter> create_painter(sui_type type, sdata_library* library);

    /// A filled painter, from a kind and its fields or from a whole map that has the kind among them; else null.
    static std::unique_ptr<spainter> read_painter(const clib::sio_data& kind, clib::sdata_map_reader& fields,
                                                  sdata_library* library);
    static std::unique_ptr<spainter> read_painter(const clib::sdata_map* fields, sdata_library* library);

    /// Reads the value that `field` has just found. One of the wrong shape leaves `painter` as it is.
    static bool read_painter_field(const clib::field_walk& field, const clib::sio_data& value, sdata_library* library,
                                   std::unique_ptr<spainter>& painter);
};

} // namespace sui
