// Maps and lists that are decoded or encoded an entry at a time, without building a container.
//
//     sio_data_buf record, key, value;
//     if (record.unserializ(&stream) && record.get_map_reader())
//         while (record.get_map_reader()->next(key, value)) ...
//
// A reader borrows its source's memory, which must stay alive and unchanged. Each is used by one thread at a time.
#pragma once

#include "clib/data/sio_body.h"
#include "clib/data/sio_containers.h"

namespace clib
{

class sdata_map_reader;
class sio_list_reader;

/// A tagged value whose maps and lists come out as lazy readers.
class sio_data_buf : public sio_data
{
public:
    /// Null for other kinds.
    sdata_map_reader* get_map_reader() const;
    sio_list_reader* get_list_reader() const;

protected:
    ref<sdata_map> unserializ_map(sistream& stream) override;
    ref<sio_list> unserializ_list(sistream& stream) override;
};

class sdata_map_reader : public sdata_map
{
public:
    static ref<sdata_map_reader> create() { return make_ref<sdata_map_reader>(); }

    bool unserial(sistream* stream) override { return body_.open(stream); }
    bool next(sio_data_buf& key, sio_data_buf& value) { return body_.next(key, &value); }

    /// As the body declares it: tells a bad entry from the end, but is no size to allocate by.
    std::uint32_t entries_left() const { return body_.entries_left(); }

private:
    sio_body_reader body_;
};

class sio_list_reader : public sio_list
{
public:
    static ref<sio_list_reader> create() { return make_ref<sio_list_reader>(); }

    bool unserial(sistream* stream) override { return body_.open(stream); }
    bool next(sio_data_buf& element) { return body_.next(element); }

    /// As the body declares it: tells a bad entry from the end, but is no size to allocate by.
    std::uint32_t entries_left() const { return body_.entries_left(); }

private:
    sio_body_reader body_;
};

class sdata_map_writer : public sdata_map
{
public:
    static ref<sdata_map_writer> create() { return make_ref<sdata_map_writer>(); }

    bool write(const sio_data& key, const sio_data& value) override { return body_.add(key, &value); }
    bool serializ(sostream* stream) const override { return body_.write_to(stream); }

private:
    sio_body_writer body_;
};

class sio_list_writer : public sio_list
{
public:
    static ref<sio_list_writer> create() { return make_ref<sio_list_writer>(); }

    bool push(const sio_data& value) override { return body_.add(value); }
    bool serializ(sostream* stream) const override { return body_.write_to(stream); }

private:
    sio_body_writer body_;
};

} // namespace clib
