// How a painter names the element record that it places. GL thread only.
#pragma once

#include "clib/data/field_record.h"

namespace sui
{

class sdata;
class sdata_library;

/// A library that is named stays loaded for as long as `library`, the one that the reference is part of.
class sdata_ref final : public clib::field_record
{
public:
    explicit sdata_ref(sdata_library* library) : library_(library) {}

    /// By index in its own library, and by "library:element" in any loaded one.
    sdata_ref(std::uint16_t index, sdata_library* library) : mode_(by_index), index_(index), library_(library) {}
    sdata_ref(std::string_view name, sdata_library* library);

    /// Null when nothing is named, or when there is no such record.
    sdata* get_sdata() const;

    std::uint16_t get_sdata_index() const { return index_; }
    std::string_view get_sdata_name() const { return name_; }

    /// Public, since a painter's fields include these.
    void list_fields(clib::field_walk& field) override;

private:
    static constexpr std::uint8_t by_index = 0;
    static constexpr std::uint8_t by_name = 1;
    static constexpr std::uint8_t not_set = 255;

    void hold_named_library() const;

    std::uint8_t mode_ = not_set;
    std::uint16_t index_ = 0;
    clib::string name_;
    sdata_library* library_;
};

} // namespace sui
