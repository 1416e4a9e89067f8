/*
 * Runs HTTPS requests through one curl multi handle on a background thread and hands the results
 * to whichever thread calls deliverResponses. A request is a list node that moves from waiting to
 * running to finished by splicing, so its address stays the same while curl holds a pointer to it.
 * The mutex guards the two lists that both threads touch; the running list belongs to the worker
 * thread alone. No callback runs before deliverResponses is called.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Owned.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

/// One request, from the queue to its callback.
struct Transfer {
    std::string address;
    HttpClient::Callback callback;
    std::size_t sizeLimit;
    Owned<CURL, curl_easy_cleanup> handle{};
    std::string body{};
    bool succeeded = false;
};
using Transfers = std::list<Transfer>;

// Returning fewer bytes than curl offered makes it end the transfer with a write error. The check
// comes before the append, so with a limit of 4194304 a body of exactly that size passes and one
// more byte fails.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.body.size() + count > transfer.sizeLimit) return 0;  // fails the transfer
    transfer.body.append(bytes, count);
    return count;
}

// curl copies the strings but keeps the pointer given as write data, so the transfer must not move
// in memory while its handle lives.
CURL* open(Transfer& transfer, const NetworkOptions& options) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");  // redirects included
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
    // Without this curl may use signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name lookup when abandoned
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (!options.trustedCertificates.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.trustedCertificates.c_str());
    }
    return handle;
}

// Integer division keeps the class of the status: 204 gives 2 and 304 gives 3. With no response at
// all the status stays 0 and counts as failure.
bool hasSuccessStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2;
}

}  // namespace

/// Runs all transfers side by side, so that a slow one holds up no other.
class HttpClient::Worker {
public:
    explicit Worker(const NetworkOptions& options)
        : options_(options),
          multi_(curl_multi_init()),
          thread_([this](const std::stop_token& stop) { work(stop); }) {}

    // Only signals; the join happens when the thread member is destroyed. The stop is requested
    // before the wakeup, so that the loop, once out of its poll, finds it set.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    void submit(Transfer transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wakeup sent while no poll is under way makes the next one return at once, so a request
        // queued just before the poll does not wait out the full interval.
        curl_multi_wakeup(multi_.get());
    }

    // Empties the list under the lock and returns it, so that callbacks run unlocked and may
    // submit further requests.
    Transfers takeFinished() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(finished_, {});
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int unfinished = 0;
            curl_multi_perform(multi_.get(), &unfinished);
            collectFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        // Easy handles must leave the multi handle before they are cleaned up, which happens when
        // the running list is destroyed.
        for (const Transfer& transfer : running_)
            curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(multi_.get(), open(transfer, options_));
        running_.splice(running_.end(), waiting_);
    }

    void collectFinished() {
        int queued = 0;
        while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued)) {
            CURL* handle = done->easy_handle;
            const auto transfer =
                std::ranges::find(running_, handle, [](const Transfer& each) { return each.handle.get(); });
            // The message is read before the handle is removed, since removal invalidates it.
            transfer->succeeded = done->data.result == CURLE_OK && hasSuccessStatus(handle);
            curl_multi_remove_handle(multi_.get(), handle);
            transfer->handle.reset();

            const std::scoped_lock lock(mutex_);
            finished_.splice(finished_.end(), running_, transfer);
        }
    }

    const NetworkOptions& options_;
    Owned<CURLM, curl_multi_cleanup> multi_;
    Transfers running_;  // the worker's own
    std::mutex mutex_;   // guards the two lists below
    Transfers waiting_;
    Transfers finished_;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

HttpClient::HttpClient(NetworkOptions options) : options_(std::move(options)) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& address, Callback callback) {
    if (!options_.enabled) return;
    if (!worker_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>(options_);
    }
    worker_->submit({address, std::move(callback), options_.sizeLimit});
}

void HttpClient::deliverResponses() {
    if (!worker_) return;
    // A callback that calls get only adds to the waiting list, so its answer comes with a later
    // call. A failed transfer may have a partial body, which is dropped.
    for (Transfer& transfer : worker_->takeFinished()) {
        transfer.callback(transfer.succeeded ? Response(std::move(transfer.body)) : std::nullopt);
    }
}

}  // namespace engine
