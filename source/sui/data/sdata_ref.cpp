/*
 * Resolves a painter's reference to an element record, by index in its own library or by full name
 * through the registry. Naming a library also makes the own library hold it.
 */
#include "sui/data/sdata_ref.h"

#include "sui/data/sdata_manager.h"

namespace sui
{

sdata_ref::sdata_ref(std::string_view name, sdata_library* library) : mode_(by_name), name_(name), library_(library) {}

void sdata_ref::list_fields(clib::field_walk& field)
{
    // A whole map needs only the field that its mode uses.
    field(0, mode_);
    if (!field.whole_map() || mode_ == by_index)
        field(1, index_);
    if ((!field.whole_map() || mode_ == by_name) && field(2, name_))
        hold_named_library();
}

sdata* sdata_ref::get_sdata() const
{
    if (mode_ == by_index)
        return library_ ? library_->get_sdata(index_) : nullptr;
    if (mode_ != by_name)
        return nullptr;
    // Tried again here, because the named library may have been loaded, or loaded anew, only after
    // the field was read.
    hold_named_library();
    return sdata_manager::get_instance().get_sdata(name_);
}

void sdata_ref::hold_named_library() const
{
    if (sdata_library* named = sdata_manager::get_instance().get_lib(name_); named && library_)
        library_->hold(*named);
}

} // namespace sui
