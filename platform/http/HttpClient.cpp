// Layout: the client is split between two threads that share one `detail::ClientShared` block.
//
// - The main thread owns the requester's side: `entries_` maps each outstanding request id to
//   its callbacks and the state seen so far. Callbacks never leave this thread, so what they
//   capture is also built and destroyed here. The one exception is a request's worker-side
//   fragment receiver (onWorkerFragment), which travels with the request to the worker and is
//   called there: a streamed download is written as it arrives, and fragments are never
//   queued for the main thread (only the merged progress events and the completion are).
// - The worker thread owns one curl multi handle and a `Transfer` per running request. It takes
//   new requests and abort commands from it (under its mutex) and hands back events:
//   the response head, body fragments, progress and the completion. Progress events of one
//   request that follow each other unread are merged, so a slow main thread does not pile
//   them up.
// - Pump() swaps the event list out under the lock and calls the callbacks with the lock free,
//   so callbacks may send and abort. An aborted request is marked on the main thread at once:
//   its later events are dropped and Pump gives it its Aborted completion; whatever the worker
//   still reports for it finds no entry. That is how every request gets exactly one
//   completion whoever wins the race between the abort and the transfer's end.
//
// curl_multi_wakeup ends the worker's wait whenever the main thread queues something.
// The worker runs at most Options::maxConnections transfers; the rest wait in its own queue
// (not in libcurl's), so their time-outs start when they really start.
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <deque>
#include <mutex>

#include "platform/base/AsciiCase.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace http {

const char* RequestStateName(RequestState state) {
    switch (state) {
    case RequestState::Initial: return "Initial";
    case RequestState::Queued: return "Queued";
    case RequestState::Processing: return "Processing";
    case RequestState::Finished: return "Finished";
    case RequestState::Error: return "Error";
    case RequestState::Aborted: return "Aborted";
    case RequestState::ConnectionTimedOut: return "ConnectionTimedOut";
    case RequestState::TimedOut: return "TimedOut";
    }
    return "?";
}

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::None: return "None";
    case ErrorKind::TimedOut: return "TimedOut";
    case ErrorKind::ConnectTimedOut: return "ConnectTimedOut";
    case ErrorKind::ConnectionRefused: return "ConnectionRefused";
    case ErrorKind::ConnectionFailed: return "ConnectionFailed";
    case ErrorKind::Tls: return "Tls";
    case ErrorKind::Aborted: return "Aborted";
    case ErrorKind::HttpStatus: return "HttpStatus";
    case ErrorKind::Other: return "Other";
    }
    return "?";
}

std::string Response::HeaderValue(std::string_view name) const {
    for (const auto& h : headers)
        if (base::AsciiEqualsIgnoreCase(h.name, name)) return h.value;
    return {};
}

bool Response::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const Header& h) { return base::AsciiEqualsIgnoreCase(h.name, name); });
}

namespace {

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The extra trust anchors of Options::caFile, read once and added to the certificate store of
// every TLS context libcurl builds (after it has loaded the system's store).
class TrustedCerts {
public:
    explicit TrustedCerts(const std::string& path) {
        auto pem = base::ReadFileText(path);
        if (!pem) {
            engine::Debug::LogError("http: cannot read the CA file " + path);
            return;
        }
        BIO* bio = BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size()));
        while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) certs_.push_back(cert);
        BIO_free(bio);
        ERR_clear_error();  // the read that ends the loop leaves a "no start line" error
        if (certs_.empty()) engine::Debug::LogError("http: no PEM certificate in the CA file " + path);
    }
    TrustedCerts(const TrustedCerts&) = delete;
    TrustedCerts& operator=(const TrustedCerts&) = delete;
    ~TrustedCerts() {
        for (X509* c : certs_) X509_free(c);
    }

    bool empty() const { return certs_.empty(); }

    static CURLcode AddToContext(CURL*, void* sslContext, void* self) {
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        for (X509* c : static_cast<TrustedCerts*>(self)->certs_) X509_STORE_add_cert(store, c);
        ERR_clear_error();  // adding a certificate the store already holds is not a failure
        return CURLE_OK;
    }

private:
    std::vector<X509*> certs_;
};

enum class EventKind { Head, Fragment, Progress, Complete };

struct Event {
    EventKind kind = EventKind::Complete;
    RequestId id = 0;
    Response response;           // Head: status and headers; Complete: everything
    std::vector<uint8_t> data;   // Fragment
    int64_t received = 0;        // Progress
    int64_t total = -1;
};

}  // namespace

namespace detail {
struct ClientShared {
    HttpClient::Options options;
    std::shared_ptr<const TrustedCerts> trusted;  // null without a usable CA file
    CURLM* multi = nullptr;
    std::thread worker;

    std::mutex mutex;
    // Protected by mutex:
    std::vector<std::pair<RequestId, Request>> incoming;  // requests without their callbacks
    std::vector<RequestId> aborts;
    std::vector<Event> events;
    bool stop = false;

    void Push(Event event) {
        std::lock_guard lock(mutex);
        if (event.kind == EventKind::Progress && !events.empty() && events.back().kind == EventKind::Progress &&
            events.back().id == event.id) {
            events.back() = std::move(event);
            return;
        }
        events.push_back(std::move(event));
    }

    void Run();
};
}  // namespace detail

struct HttpClient::Entry {
    StreamCallback onStream;
    ProgressCallback onProgress;
    CompletionCallback onComplete;
    RequestState state = RequestState::Queued;
    Response head;
    bool aborted = false;
};

namespace {

// One request inside libcurl: its easy handle, the memory libcurl reads from while it runs, and
// the response being built. `shared` is null for a blocking Perform (no events are sent).
struct Transfer {
    RequestId id = 0;
    detail::ClientShared* shared = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string postData;
    size_t fragmentSize = 0;
    bool wantsProgress = false;
    bool headSent = false;
    WorkerFragmentCallback onWorkerFragment;  // fragments go here, on this thread, when set
    bool receiverStopped = false;             // onWorkerFragment returned false
    Response head;                            // status and headers, for onWorkerFragment
    std::vector<uint8_t> pending;  // streamed bytes not yet handed over as a fragment
    Response response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    int32_t StatusNow() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int32_t>(code);
    }

    void SendHead() {
        if (headSent || !shared) return;
        headSent = true;
        head.state = RequestState::Processing;
        head.statusCode = StatusNow();
        head.headers = response.headers;
        Event e;
        e.kind = EventKind::Head;
        e.id = id;
        e.response = head;
        shared->Push(std::move(e));
    }

    // Hands the first count pending bytes over: to the worker-side receiver when there is one,
    // else as an event for the main thread. False when the receiver stopped the transfer.
    bool HandOver(size_t count) {
        if (!onWorkerFragment) {
            SendFragment(count);
            return true;
        }
        const bool go = onWorkerFragment(head, std::span<const uint8_t>(pending.data(), count));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
        if (!go) receiverStopped = true;
        return go;
    }

    void SendFragment(size_t count) {
        Event e;
        e.kind = EventKind::Fragment;
        e.id = id;
        if (count == pending.size()) {
            e.data = std::move(pending);
            pending.clear();
        } else {
            e.data.assign(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
        }
        shared->Push(std::move(e));
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            t.response.headers.clear();  // a new response (after a redirect or a 1xx) starts
        } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
            t.response.headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
        }
        return size * count;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        t.response.bytesReceived += static_cast<int64_t>(n);
        if (t.fragmentSize > 0 && t.shared) {
            t.SendHead();
            t.pending.insert(t.pending.end(), data, data + n);
            while (t.pending.size() >= t.fragmentSize)
                if (!t.HandOver(t.fragmentSize)) return 0;  // libcurl ends the transfer
        } else if (t.fragmentSize == 0) {
            t.response.body.insert(t.response.body.end(), data, data + n);
        }
        if (t.wantsProgress && t.shared) {
            curl_off_t length = -1;
            curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            Event e;
            e.kind = EventKind::Progress;
            e.id = t.id;
            e.received = t.response.bytesReceived;
            e.total = length >= 0 ? static_cast<int64_t>(length) : -1;
            t.shared->Push(std::move(e));
        }
        return n;
    }

    // Completes the response from libcurl's result.
    void Finish(CURLcode code) {
        if (shared && fragmentSize > 0) {
            if (code == CURLE_OK) SendHead();
            if (!pending.empty() && !receiverStopped) HandOver(pending.size());
        }
        response.statusCode = StatusNow();
        if (receiverStopped) {
            response.state = RequestState::Error;
            response.error = ErrorKind::Other;
            response.errorText = "stopped by the fragment receiver";
            return;
        }
        if (code == CURLE_OK) {
            response.state = RequestState::Finished;
            response.error = response.statusCode >= 400 ? ErrorKind::HttpStatus : ErrorKind::None;
            return;
        }
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        switch (code) {
        case CURLE_OPERATION_TIMEDOUT: {
            curl_off_t connected = 0;
            curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
            bool connectedOk = connected > 0;
            response.state = connectedOk ? RequestState::TimedOut : RequestState::ConnectionTimedOut;
            response.error = connectedOk ? ErrorKind::TimedOut : ErrorKind::ConnectTimedOut;
            return;
        }
        case CURLE_COULDNT_CONNECT: {
            long osErrno = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
            response.state = RequestState::Error;
            response.error = osErrno == ECONNREFUSED ? ErrorKind::ConnectionRefused : ErrorKind::ConnectionFailed;
            return;
        }
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            response.state = RequestState::Error;
            response.error = ErrorKind::ConnectionFailed;
            return;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
            response.state = RequestState::Error;
            response.error = ErrorKind::Tls;
            return;
        case CURLE_ABORTED_BY_CALLBACK:
            response.state = RequestState::Aborted;
            response.error = ErrorKind::Aborted;
            return;
        default:
            response.state = RequestState::Error;
            response.error = ErrorKind::Other;
            return;
        }
    }

    void Fail(std::string text) {
        response.state = RequestState::Error;
        response.error = ErrorKind::Other;
        response.errorText = std::move(text);
    }
};

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string EncodeForm(CURL* easy, const std::vector<FormField>& form) {
    std::string out;
    for (const auto& f : form) {
        if (!out.empty()) out += '&';
        char* name = curl_easy_escape(easy, f.name.data(), static_cast<int>(f.name.size()));
        char* value = curl_easy_escape(easy, f.value.data(), static_cast<int>(f.value.size()));
        if (name) out += name;
        out += '=';
        if (value) out += value;
        curl_free(name);
        curl_free(value);
    }
    return out;
}

long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0 + 0.5); }

// Configures t.easy for the request. False (with t.response failed) when it cannot be sent.
bool Configure(Transfer& t, const Request& r, const HttpClient::Options& o, const TrustedCerts* trusted) {
    EnsureCurlInitialised();
    t.easy = curl_easy_init();
    if (!t.easy) {
        t.Fail("cannot create a transfer");
        return false;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    if (r.http10) curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    const std::string& agent = r.userAgent.empty() ? o.userAgent : r.userAgent;
    if (!agent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());

    // Certificates and host names are always checked.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (trusted) {
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &TrustedCerts::AddToContext);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, const_cast<TrustedCerts*>(trusted));
    }

    const double timeout = r.timeoutSeconds >= 0 ? r.timeoutSeconds : o.timeoutSeconds;
    const double connectTimeout = r.connectTimeoutSeconds >= 0 ? r.connectTimeoutSeconds : o.connectTimeoutSeconds;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout > 0 ? Milliseconds(timeout) : 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeout > 0 ? Milliseconds(connectTimeout) : 0L);
    if (r.lowSpeedBytesPerSecond > 0 && r.lowSpeedSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(r.lowSpeedBytesPerSecond));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.lowSpeedSeconds));
    }
    // A streamed body is cut into fragments anyway: reading it in larger pieces saves calls
    // (libcurl's own default is 16 KiB).
    if (r.streamFragmentSize > 0)
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(std::clamp<size_t>(r.streamFragmentSize, 16384, 262144)));

    switch (r.method) {
    case Method::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
    case Method::Head: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
    case Method::Post:
    case Method::Put:
        if (!r.body.empty())
            t.postData.assign(r.body.begin(), r.body.end());
        else
            t.postData = EncodeForm(e, r.form);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postData.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postData.size()));
        if (r.method == Method::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    }
    if (r.rangeFrom >= 0) {
        std::string range = std::to_string(r.rangeFrom) + "-";
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());  // libcurl copies option strings
    }

    bool hasExpect = false;
    for (const auto& h : r.headers) {
        if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value) || h.name.find(':') != std::string::npos) {
            t.Fail("invalid header name or value: \"" + h.name + "\"");
            return false;
        }
        hasExpect = hasExpect || base::AsciiEqualsIgnoreCase(h.name, "Expect");
        // "Name;" is libcurl's way of sending a header with an empty value.
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip before a body unless the caller asks for one.
    if (!hasExpect) t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    return true;
}

Response AbortedResponse(std::string text) {
    Response r;
    r.state = RequestState::Aborted;
    r.error = ErrorKind::Aborted;
    r.errorText = std::move(text);
    return r;
}

}  // namespace

void detail::ClientShared::Run() {
    std::deque<std::unique_ptr<Transfer>> waiting;
    std::vector<std::unique_ptr<Transfer>> active;
    auto finishActive = [&](Transfer* t) {
        curl_multi_remove_handle(multi, t->easy);
        active.erase(std::remove_if(active.begin(), active.end(), [&](const auto& p) { return p.get() == t; }),
                     active.end());
    };

    for (;;) {
        std::vector<std::pair<RequestId, Request>> newRequests;
        std::vector<RequestId> newAborts;
        {
            std::lock_guard lock(mutex);
            if (stop) break;
            newRequests.swap(incoming);
            newAborts.swap(aborts);
        }
        for (auto& [id, request] : newRequests) {
            auto t = std::make_unique<Transfer>();
            t->id = id;
            t->shared = this;
            t->fragmentSize = request.streamFragmentSize;
            t->wantsProgress = request.onProgress != nullptr;
            if (t->fragmentSize > 0) {
                t->onWorkerFragment = std::move(request.onWorkerFragment);
                t->pending.reserve(t->fragmentSize + CURL_MAX_WRITE_SIZE);
            }
            if (!Configure(*t, request, options, trusted.get())) {
                Event e;
                e.id = id;
                e.response = std::move(t->response);
                Push(std::move(e));
                continue;
            }
            waiting.push_back(std::move(t));
        }
        // The main thread has already given these their completion; just drop the transfers.
        for (RequestId id : newAborts) {
            std::erase_if(waiting, [&](const auto& t) { return t->id == id; });
            auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->id == id; });
            if (it != active.end()) finishActive(it->get());
        }
        while (!waiting.empty() && active.size() < static_cast<size_t>(std::max(1, options.maxConnections))) {
            curl_multi_add_handle(multi, waiting.front()->easy);
            active.push_back(std::move(waiting.front()));
            waiting.pop_front();
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        bool freed = false;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            t->Finish(msg->data.result);
            Event e;
            e.id = t->id;
            e.response = std::move(t->response);
            Push(std::move(e));
            finishActive(t);
            freed = true;
        }
        if (freed && !waiting.empty()) continue;  // start the next ones at once
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
}

HttpClient::HttpClient(Options options, engine::Engine* engine)
    : options_(std::move(options)), engine_(engine), owner_(std::this_thread::get_id()) {
    EnsureCurlInitialised();
    shared_ = std::make_shared<detail::ClientShared>();
    shared_->options = options_;
    if (!options_.caFile.empty()) {
        auto trusted = std::make_shared<TrustedCerts>(options_.caFile);
        if (!trusted->empty()) shared_->trusted = std::move(trusted);
    }
    shared_->multi = curl_multi_init();
    shared_->worker = std::thread([s = shared_.get()] { s->Run(); });
    if (engine_) hookId_ = engine_->AddFrameHook(engine::FramePhase::FrameStart, [this] { Pump(); });
}

HttpClient::~HttpClient() { Shutdown(); }

bool HttpClient::OnOwnerThread() const { return std::this_thread::get_id() == owner_; }

RequestId HttpClient::Send(Request request) {
    assert(OnOwnerThread());
    if (shutDown_) {
        if (request.onComplete) request.onComplete(0, AbortedResponse("the HTTP client is shut down"));
        return 0;
    }
    const RequestId id = nextId_++;
    auto entry = std::make_unique<Entry>();
    entry->onStream = std::move(request.onStream);
    entry->onProgress = std::move(request.onProgress);
    entry->onComplete = std::move(request.onComplete);
    // The worker only needs to know whether progress is wanted; it never calls anything.
    request.onStream = nullptr;
    request.onComplete = nullptr;
    if (entry->onProgress) request.onProgress = [](int64_t, int64_t) {};
    entries_.emplace(id, std::move(entry));
    {
        std::lock_guard lock(shared_->mutex);
        shared_->incoming.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(shared_->multi);
    return id;
}

bool HttpClient::Abort(RequestId id) {
    assert(OnOwnerThread());
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second->aborted) return false;
    it->second->aborted = true;
    if (!shutDown_) {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->aborts.push_back(id);
        }
        curl_multi_wakeup(shared_->multi);
    }
    return true;
}

RequestState HttpClient::StateOf(RequestId id) const {
    assert(OnOwnerThread());
    auto it = entries_.find(id);
    if (it == entries_.end()) return RequestState::Initial;
    return it->second->aborted ? RequestState::Aborted : it->second->state;
}

size_t HttpClient::outstanding() const { return entries_.size(); }

void HttpClient::Pump() {
    assert(OnOwnerThread());
    Deliver();
    DeliverAborted();
}

void HttpClient::Deliver() {
    std::vector<Event> events;
    {
        std::lock_guard lock(shared_->mutex);
        events.swap(shared_->events);
    }
    for (auto& ev : events) {
        auto it = entries_.find(ev.id);
        if (it == entries_.end() || it->second->aborted) continue;
        Entry& entry = *it->second;
        switch (ev.kind) {
        case EventKind::Head:
            entry.state = RequestState::Processing;
            entry.head = std::move(ev.response);
            break;
        case EventKind::Fragment:
            if (entry.onStream) entry.onStream(entry.head, ev.data);
            break;
        case EventKind::Progress:
            entry.state = RequestState::Processing;
            if (entry.onProgress) entry.onProgress(ev.received, ev.total);
            break;
        case EventKind::Complete: {
            CompletionCallback done = std::move(entry.onComplete);
            entries_.erase(it);  // before the call: the callback may send again
            if (done) done(ev.id, ev.response);
            break;
        }
        }
    }
}

void HttpClient::DeliverAborted() {
    for (;;) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second->aborted; });
        if (it == entries_.end()) return;
        const RequestId id = it->first;
        CompletionCallback done = std::move(it->second->onComplete);
        entries_.erase(it);
        if (done) done(id, AbortedResponse("the request was aborted"));
    }
}

void HttpClient::Shutdown() {
    assert(OnOwnerThread());
    if (shutDown_) return;
    shutDown_ = true;
    if (engine_) engine_->RemoveFrameHook(hookId_);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    curl_multi_wakeup(shared_->multi);
    if (shared_->worker.joinable()) shared_->worker.join();
    curl_multi_cleanup(shared_->multi);
    shared_->multi = nullptr;
    // What the worker finished is delivered as it is; everything else ends aborted.
    Deliver();
    for (auto& [id, entry] : entries_) entry->aborted = true;
    DeliverAborted();
}

Response HttpClient::Perform(const Request& request) const {
    Transfer t;
    t.fragmentSize = 0;
    if (Configure(t, request, options_, shared_->trusted.get())) t.Finish(curl_easy_perform(t.easy));
    return std::move(t.response);
}

Response HttpClient::Perform(const Request& request, const Options& options) {
    std::unique_ptr<TrustedCerts> trusted;
    if (!options.caFile.empty()) {
        trusted = std::make_unique<TrustedCerts>(options.caFile);
        if (trusted->empty()) trusted.reset();
    }
    Transfer t;
    t.fragmentSize = 0;
    if (Configure(t, request, options, trusted.get())) t.Finish(curl_easy_perform(t.easy));
    return std::move(t.response);
}

}  // namespace http
