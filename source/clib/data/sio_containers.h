// Maps and lists of tagged values, held whole in memory; sio_streaming.h has the forms that don't build them.
// A container is used by one thread at a time.
#pragma once

#include "clib/data/sio_data.h"
#include "clib/memory/map.h"

namespace clib
{

/// Copies a found value into a target: a number takes its low bytes, a string its text. False when nothing was found.
template <class T>
bool take_value(const sio_data* found, T& target)
{
    if (!found)
        return false;
    if constexpr (sio_scalar<T>)
        target = found->as<T>();
    else if constexpr (std::is_same_v<T, sio_data>)
        target = *found;
    else
        target = found->get_string();
    return true;
}

class sdata_map : public refobject
{
public:
    static ref<sdata_map> create() { return make_ref<sdata_map>(); }

    /// Replaces the pair of an equal key. Keys of different tags are different keys.
    virtual bool write(const sio_data& key, const sio_data& value);

    const sio_data* find(const sio_data& key) const;

    template <class T>
    bool read(const sio_data& key, T& target) const
    {
        return take_value(find(key), target);
    }

    /// The pairs, in no particular order.
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }
    std::size_t get_size() const { return pairs_.size(); }

    /// Write and read the body, which follows the tag byte. A pair that can't be encoded ends the body, and fails.
    virtual bool serializ(sostream* stream) const;
    virtual bool unserial(sistream* stream);

private:
    map<sio_data, sio_data> pairs_;
};

class sio_list : public refobject
{
public:
    static ref<sio_list> create() { return make_ref<sio_list>(); }

    virtual bool push(const sio_data& value);

    /// Inserts before `index`, or at the end when there is no such element.
    bool wite(std::size_t index, const sio_data& value);

    template <class T>
    bool read(std::size_t index, T& target) const
    {
        return take_value(index < elements_.size() ? &elements_[index] : nullptr, target);
    }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    std::size_t get_size() const { return elements_.size(); }

    /// Write and read the body, which follows the tag byte. An element that can't be encoded ends the body, and fails.
    virtual bool serializ(sostream* stream) const;
    virtual bool unserial(sistream* stream);

private:
    vector<sio_data> elements_;
};

/// A list that also holds shared objects of any kind, apart from its tagged values.
class slist : public sio_list
{
public:
    static ref<slist> create() { return make_ref<slist>(); }

    using sio_list::push;

    /// False for null.
    bool push(refobject* shared);

    /// Null beyond the end.
    refobject* get(std::size_t index) const { return index < objects_.size() ? objects_[index].get() : nullptr; }
    refobject* operator[](std::size_t index) const { return get(index); }

    std::size_t size() const { return objects_.size(); }
    void dispose() { objects_.clear(); }

private:
    vector<ref<refobject>> objects_;
};

} // namespace clib
