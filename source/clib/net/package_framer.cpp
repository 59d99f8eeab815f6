#include "clib/net/package_framer.h"

#include <algorithm>

namespace clib
{
namespace
{

byte_span take_up_to(byte_span& bytes, std::size_t size)
{
    const byte_span taken = bytes.first(std::min(size, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
}

} // namespace

bool package_framer::feed(byte_span bytes, vector<ref<npackage>>& packages)
{
    while (!bytes.empty())
    {
        if (!(package_ ? feed_body(bytes) : feed_header(bytes)))
            return false;
        if (package_ && missing_body_ == 0)
        {
            package_->set_header(std::exchange(header_, nullptr).get());
            packages.push_back(std::exchange(package_, nullptr));
        }
    }
    return true;
}

bool package_framer::feed_header(byte_span& bytes)
{
    if (!header_)
        header_ = owner_.create_package_header();
    const std::size_t header_size = header_->get_header_size();
    const byte_span part = take_up_to(bytes, header_size - header_bytes_.size());
    header_bytes_.insert(header_bytes_.end(), part.begin(), part.end());
    if (header_bytes_.size() < header_size)
        return true;

    const bool decoded = header_->serial(header_bytes_);
    header_bytes_.clear();
    if (!decoded || header_->get_length() < header_size || header_->get_length() > npackage::max_length)
        return false;

    missing_body_ = header_->get_length() - header_size;
    package_ = owner_.create_package();
    return missing_body_ == 0 || package_->resize(missing_body_);
}

bool package_framer::feed_body(byte_span& bytes)
{
    const byte_span part = take_up_to(bytes, missing_body_);
    missing_body_ -= part.size();
    return package_->write_bytes(part.data(), part.size());
}

} // namespace clib
