// An element record: a UI library's description of one widget. Records are data only; GL thread only.
#pragma once

#include "clib/data/field_record.h"
#include "sui/data/sui_type.h"
#include "sui/data/widget_settings.h"

#include <memory>

namespace sui
{

class sdata_library;

class sdata : public clib::field_record
{
public:
    /// `library` owns the record, and may be null.
    sdata(sui_type type, sdata_library* library) : type_(type), library_(library) {}

    using field_record::unserialize;

    /// Reads the fields that all kinds share, one after the other, and then the kind's own if it has a stream form.
    bool unserialize(clib::sistream* stream);

    sui_type get_type() const { return type_; }
    sdata_library* get_library() const { return library_; }

    const widget_settings& get_settings() const { return settings_; }
    void set_name(std::string_view name) { settings_.name = name; }

    std::int32_t get_width() const { return width_; }
    std::int32_t get_height() const { return height_; }

    /// Where the widget's box starts, from its position.
    std::int32_t get_box_offset_x() const { return box_offset_x_; }
    std::int32_t get_box_offset_y() const { return box_offset_y_; }

protected:
    void list_fields(clib::field_walk& field) override;
    virtual bool read_own_fields(clib::sistream& /*stream*/) { return true; }

private:
    sui_type type_;
    sdata_library* library_;
    widget_settings settings_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t box_offset_x_ = 0;
    std::int32_t box_offset_y_ = 0;
};

class sdata_factory
{
public:
    /// A record of the kind's class, with its defaults; null for a kind that libraries cannot describe.
    static std::unique_ptr<sdata> create(sui_type type, sdata_library* library);
};

} // namespace sui
