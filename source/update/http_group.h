// The files of one request to the HTTP transport, which are fetched side by side. Main thread only.
#pragma once

#include "clib/memory/map.h"
#include "clib/memory/refobject.h"
#include "update/op_files.h"

namespace supdate
{

class http_group : public clib::refobject
{
public:
    http_group(std::uint32_t level, std::string_view complete_script, bool from_operations);

    /// From 1, in the order of making, apart from the ids of the update connection's groups.
    std::uint32_t get_id() const { return id_; }
    std::uint32_t get_level() const { return level_; }

    /// Whether it holds the files that a history of operations asks for.
    bool is_op_group() const { return from_operations_; }

    /// Counts one more file that the group waits for, or one less.
    void regist() { ++total_; }
    void unregist() { --total_; }

    /// Comes before `oncomplete` when the file is an operation list that could be read.
    virtual void on_op_list(const clib::string& /*path*/, const op_list& /*operations*/) {}
    virtual void oncomplete(const clib::string& path, bool ok);

protected:
    bool is_complete() const { return completed_ == total_; }

private:
    const std::uint32_t id_;
    const std::uint32_t level_;
    const bool from_operations_;
    const clib::string complete_script_;
    std::uint32_t total_ = 0;
    std::uint32_t completed_ = 0;
};

/// The operation lists of one check. They arrive in any order, and are applied in theirs once all are there.
class http_group_op : public http_group
{
public:
    explicit http_group_op(clib::list<clib::string> list_names);

    void on_op_list(const clib::string& path, const op_list& operations) override { lists_[path] = operations; }
    void oncomplete(const clib::string& path, bool ok) override;

private:
    const clib::list<clib::string> list_names_;
    clib::map<clib::string, op_list> lists_;
};

} // namespace supdate
