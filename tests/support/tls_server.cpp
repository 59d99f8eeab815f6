/*
 * Makes a key and a self-signed certificate at start, and answers each connection of a loopback
 * server with the server side of a TLS handshake. OpenSSL works on two memory buffers, and the
 * code carries bytes between them and the peer.
 */
#include "support/tls_server.h"

#include <openssl/ssl.h>

namespace test
{
namespace
{

constexpr long validity_seconds = 3600;

std::shared_ptr<SSL_CTX> self_signed_context()
{
    const std::shared_ptr<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const std::shared_ptr<X509> certificate{X509_new(), X509_free};
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Validity starts an hour back, so a certificate just made isn't refused as not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -validity_seconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validity_seconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    std::shared_ptr<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

/// Through memory, so that only the peer touches its socket.
void shake_hands(SSL_CTX* context, const peer& client)
{
    const std::shared_ptr<SSL> session{SSL_new(context), SSL_free};
    BIO* const incoming = BIO_new(BIO_s_mem());
    BIO* const outgoing = BIO_new(BIO_s_mem());
    // The session takes ownership of both buffers and frees them with itself.
    SSL_set_bio(session.get(), incoming, outgoing);

    // `SSL_accept` goes as far as its input allows, and is called again after each new byte.
    // Success and any other error both end the loop.
    while (SSL_get_error(session.get(), SSL_accept(session.get())) == SSL_ERROR_WANT_READ)
    {
        std::string answer(BIO_ctrl_pending(outgoing), '\0');
        BIO_read(outgoing, answer.data(), static_cast<int>(answer.size()));
        client.send(answer);

        // One byte at a time never waits for more than the client has to send.
        const std::string next = client.receive(1);
        if (next.empty())
            return;
        BIO_write(incoming, next.data(), 1);
    }
}

} // namespace

tls_server::tls_server()
    : context_(self_signed_context()), server_([this](const peer& client) { shake_hands(context_.get(), client); })
{
}

} // namespace test
