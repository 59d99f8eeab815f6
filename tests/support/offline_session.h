// A session without a socket, which keeps what is sent on it.
#pragma once

#include "clib/io/bytes.h"
#include "clib/net/session.h"
#include "support/formats/packet.h"

namespace test
{

class offline_session : public clib::session
{
public:
    clib::ref<clib::npackage_header> create_package_header() override
    {
        return clib::make_ref<clib::npackage_header>();
    }
    clib::ref<clib::npackage> create_package() override { return clib::make_ref<clib::npackage>(); }

    bool send(clib::npackage* package) override
    {
        sent_ += packet(package->get_id(), clib::as_text(package->written()));
        return true;
    }

    void close() override { open_ = false; }
    bool is_open() const override { return open_; }

    /// The packets since the last take.
    std::string take_sent() { return std::exchange(sent_, {}); }

private:
    std::string sent_;
    bool open_ = true;
};

} // namespace test
