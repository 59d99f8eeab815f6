// A TLS peer on 127.0.0.1 with a certificate that it has signed itself. It shakes hands and serves nothing.
#pragma once

#include "support/loopback.h"

#include <memory>

struct ssl_ctx_st;

namespace test
{

class tls_server
{
public:
    tls_server();

    const std::string& port() const { return server_.port(); }

private:
    std::shared_ptr<ssl_ctx_st> context_;
    loopback_server server_;
};

} // namespace test
