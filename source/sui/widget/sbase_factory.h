// Builds widgets from kinds, element records and painters. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

/// Each gives null for a kind that has no widget class.
class sbase_factory
{
public:
    static clib::ref<sbase> create_sbase(sui_type type);

    /// A library is outside input, so what would never end is left out: an element inside itself, nesting beyond
    /// `sbase::max_depth`, and whatever is still to come after a quarter of a million widgets and frames.
    static clib::ref<sbase> create_sbase(const sdata* record);
    static clib::ref<sbase> create_sbase(const spainter* painter);
};

} // namespace sui
