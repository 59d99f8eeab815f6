// The description of one of a list's page indicators. GL thread only.
#pragma once

#include "sui/data/spainter.h"

namespace sui
{

class sindicate : public clib::refobject, public clib::field_record
{
public:
    /// A change of the indicator's alpha.
    struct fade
    {
        std::uint8_t from;
        std::uint8_t to;
        std::uint32_t duration = 400;
        std::int32_t delay = 0;
    };

    std::int32_t style = 2;
    bool fades = false;
    fade fade_in{180, 255};
    fade fade_out{255, 180};
    bool moves = true;
    std::int32_t move_x = 10;
    std::int32_t move_y = 0;

protected:
    void list_fields(clib::field_walk& field) override;
};

/// The description with the painter of the indicator's widget.
class spainter_indicate final : public sindicate
{
public:
    explicit spainter_indicate(sdata_library* library) : library_(library) {}

    const spainter* get_painter() const { return painter_.get(); }

private:
    void list_fields(clib::field_walk& field) override;

    sdata_library* library_;
    std::unique_ptr<spainter> painter_;
};

} // namespace sui
