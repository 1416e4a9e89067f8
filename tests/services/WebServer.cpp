#include "WebServer.h"

#include <netinet/in.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace zelvor {
namespace {

using engine::Owned;
using Stream = Owned<BIO, BIO_free_all>;

constexpr long kDaySeconds = 24L * 60 * 60;

/// Returns the port that the system chose.
int listenOnLoopback(int listener) {
    // A port of zero lets the system pick a free one, and getsockname then writes that choice over
    // place. Once listen has succeeded the system queues clients, so they may connect before the
    // accepting thread runs.
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* any = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(listener, any, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, any, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    return ntohs(place.sin_port);
}

std::string pemOf(X509* certificate) {
    const Stream memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory BIO and has no closing null, so it is copied by length before
    // the BIO is freed.
    return {text, static_cast<std::size_t>(length)};
}

/// Up to the blank line that ends a request; nothing if the client hangs up first.
std::string readRequest(BIO* stream) {
    std::string request;
    for (char letter = 0; !request.ends_with("\r\n\r\n"); request += letter) {
        if (BIO_read(stream, &letter, 1) != 1) return {};
    }
    return request;
}

}  // namespace

std::string WebServer::response(int status, const std::string& body, const std::string& headers) {
    // Extra headers must each end in a line break, because Content-Length follows them directly.
    // "Not found" gives a length of 9.
    return "HTTP/1.1 " + std::to_string(status) + " Reason\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string WebServer::redirectTo(const std::string& address) {
    return response(302, "", "Location: " + address + "\r\n");
}

WebServer::WebServer(Scheme scheme, const std::string& certifiedAddress)
    : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The certificate comes first: the origin takes its scheme from tls_, and the connection
    // threads read tls_ without a lock.
    if (scheme == Scheme::Https) certify(certifiedAddress);
    origin_ = (tls_ ? "https" : "http") + ("://127.0.0.1:" + std::to_string(listenOnLoopback(listener_)));
    acceptor_ = std::thread([this] { acceptAll(); });
}

WebServer::~WebServer() {
    // Shutting the listener down wakes the blocked accept. The descriptor is closed only after the
    // join, while no thread can still use its number. A lock from holdBack must be gone by now, or
    // a visit waiting in answer would hold up the join.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

void WebServer::certify(const std::string& address) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDaySeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients compare the address they dialled with this entry, so another address here makes a
    // certificate that does not match the server.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> addresses(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_add_ext(certificate, addresses.get(), -1);
    X509_set_pubkey(certificate, key.get());
    // Signing comes last, since the signature covers all the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());

    tls_.reset(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(tls_.get(), certificate);
    SSL_CTX_use_PrivateKey(tls_.get(), key.get());
    certificatePem_ = pemOf(certificate);
}

void WebServer::serve(const std::string& path, const std::string& response) {
    const std::scoped_lock lock(mutex_);
    responses_[path] = response;
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void WebServer::acceptAll() {
    // A client may hang up on the server; but a client that dies of a hang-up should still be seen to.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    // Sockets stay open until accepting ends, so no descriptor number comes twice and each emplace
    // finds its key free.
    std::map<int, std::thread> visits;
    for (int socket = 0; (socket = accept(listener_, nullptr, nullptr)) >= 0;) {
        visits.emplace(socket, [this, socket] { converse(socket); });
    }
    for (auto& [socket, visit] : visits) {
        // Ends a read that still waits for the client; without it the join could last for good.
        shutdown(socket, SHUT_RDWR);
        visit.join();
        close(socket);
    }
}

void WebServer::converse(int socket) {
    // BIO_NOCLOSE leaves the descriptor to acceptAll, which closes it after the join.
    BIO* plain = BIO_new_socket(socket, BIO_NOCLOSE);
    const Stream stream(tls_ ? BIO_push(BIO_new_ssl(tls_.get(), 0), plain) : plain);
    if (const std::string request = readRequest(stream.get()); !request.empty()) {
        if (const std::string bytes = answer(request); bytes != kSilence) {
            BIO_write(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
            // Tells the client that the response is over, yet leaves the reading side open to
            // notice its hang-up.
            shutdown(socket, SHUT_WR);
        }
        readRequest(stream.get());  // until the client hangs up
    }
    ++visitsEnded_;
}

std::string WebServer::answer(const std::string& request) {
    // "GET /a?b=1 HTTP/1.1" has its first slash at 4: "/a?b=1" is recorded, and "/a" is looked up.
    // The request must contain a slash.
    const std::size_t start = request.find('/');
    const std::string target = request.substr(start, request.find(' ', start) - start);
    const std::scoped_lock lock(mutex_);
    requests_.push_back(target);
    const auto found = responses_.find(target.substr(0, target.find('?')));
    return found == responses_.end() ? response(404, "Not found") : found->second;
}

}  // namespace zelvor
