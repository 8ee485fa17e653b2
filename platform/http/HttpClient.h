#pragma once
// Asynchronous HTTP client on libcurl.
//
// One worker thread runs every transfer; the requester's callbacks never run there. They are
// kept on the main thread (the thread that created the client) and called from Pump(), which
// the engine's frame loop runs at the start of each frame when the client was given an
// engine, and which tests may call directly. Each request ends with exactly one completion
// callback: finished (whatever the status), failed, timed out or aborted (Abort, Shutdown,
// destruction). Streamed fragments and progress of one request arrive in order, before its
// completion, and never after Abort.
//
// A streamed body can instead be handed to a receiver on the worker thread (onWorkerFragment):
// the bytes then never wait in memory for the main thread, which only sees progress and the
// completion. Large downloads write their file that way.
//
// TLS always verifies the peer's certificate and host name against the system's CA store;
// Options::caFile adds certificates to it (it never replaces it).
//
// Perform() is the blocking form for worker threads (it runs on the caller's thread, with the
// same settings); it may be called from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace http {

namespace detail {
struct ClientShared;  // the worker's side, defined in HttpClient.cpp
}

enum class Method { Get, Post, Put, Head };

// The life of a request. Numbered so that callers that report "base + state" codes can use
// the values as they stand; the last five are final.
enum class RequestState : int32_t {
    Initial = 0,
    Queued = 1,       // sent, waiting for the worker
    Processing = 2,   // the worker has a response under way
    Finished = 3,     // a whole response was received, whatever its status
    Error = 4,        // no (whole) response: refused, unreachable, TLS, malformed URL, ...
    Aborted = 5,
    ConnectionTimedOut = 6,
    TimedOut = 7,
};

// What went wrong, finer than the state.
enum class ErrorKind : int32_t {
    None = 0,
    TimedOut,           // the overall time-out ran out after the connection was made
    ConnectTimedOut,    // no connection within the connect (or overall) time-out
    ConnectionRefused,  // the peer refused the connection
    ConnectionFailed,   // host not resolved, unreachable, connection lost, receive error
    Tls,                // handshake or certificate / host-name verification failed
    Aborted,
    HttpStatus,         // finished with a status of 400 or above
    Other,              // malformed URL, unsupported protocol, local error
};

const char* RequestStateName(RequestState state);
const char* ErrorKindName(ErrorKind kind);

using RequestId = int64_t;  // > 0; 0 means "not sent"

struct Header {
    std::string name;
    std::string value;
};

struct FormField {
    std::string name;
    std::string value;
};

struct Response {
    RequestState state = RequestState::Initial;
    ErrorKind error = ErrorKind::None;
    std::string errorText;             // libcurl's description of the failure; empty on success
    int32_t statusCode = 0;            // 0 when no response arrived
    std::vector<Header> headers;       // of the final response, in arrival order
    std::vector<uint8_t> body;         // empty when the body was streamed
    int64_t bytesReceived = 0;         // body bytes of this response (streamed or collected)

    bool ok() const { return state == RequestState::Finished && statusCode >= 200 && statusCode < 300; }
    // First value of a header; names compare without regard to case. Empty when missing.
    std::string HeaderValue(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

// The response so far, handed to stream callbacks: status and headers, no body.
using StreamCallback = std::function<void(const Response& head, std::span<const uint8_t> fragment)>;
// The same on the worker thread; false stops the transfer.
using WorkerFragmentCallback = std::function<bool(const Response& head, std::span<const uint8_t> fragment)>;
// Body bytes of this response received so far, and the total the server announced (-1 when
// unknown). For a range request these count from the range start.
using ProgressCallback = std::function<void(int64_t received, int64_t total)>;
using CompletionCallback = std::function<void(RequestId id, const Response& response)>;

struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<Header> headers;   // sent in order, after the ones the client sets
    // The body of a POST or PUT (GET and HEAD send none). When it is empty and form fields are
    // given, the body is the fields URL-encoded ("a=1&b=x%20y"). A body goes out with the
    // content type application/x-www-form-urlencoded unless a "Content-Type" header says
    // otherwise. Header names and values must not hold line breaks (such a request fails
    // with ErrorKind::Other without being sent).
    std::vector<uint8_t> body;
    std::vector<FormField> form;
    int64_t rangeFrom = -1;        // >= 0: "Range: bytes=<rangeFrom>-"
    double timeoutSeconds = -1;    // whole request; < 0: the client's default, 0: none
    double connectTimeoutSeconds = -1;  // < 0: the client's default
    // Both > 0: a transfer that moves fewer than lowSpeedBytesPerSecond bytes per second for
    // lowSpeedSeconds seconds in a row (waiting for the reply included) ends as TimedOut. This
    // is how a download without an overall time-out still ends when the peer stalls. The rate
    // is libcurl's average over the last five seconds at most, so after a burst the window
    // starts once that average has fallen below the limit.
    int64_t lowSpeedBytesPerSecond = 0;
    int32_t lowSpeedSeconds = 0;
    bool followRedirects = false;
    bool http10 = false;           // speak HTTP/1.0 instead of letting libcurl choose
    std::string userAgent;         // empty: the client's default
    // > 0: the body is not collected but handed to onStream in fragments of this many bytes
    // (the last one may be shorter); 0: the body is collected into Response::body.
    size_t streamFragmentSize = 0;

    StreamCallback onStream;       // optional; used when streamFragmentSize > 0
    // Optional; used when streamFragmentSize > 0, and then onStream is not. Runs on the client's
    // worker thread, never on the main thread, with each fragment in order (the last one when
    // the transfer ends, also when it ends in a failure, so a resumable file keeps every byte
    // that arrived) and before the request's completion is queued. Memory stays at about one
    // fragment per transfer however slow the main thread is. Returning false stops the
    // transfer: it completes as Error (ErrorKind::Other, "stopped by the fragment receiver")
    // with the status and headers received. After Abort it may still run until the worker has
    // seen the abort: a receiver that must stop at once keeps a flag of its own. Must not call
    // the client; it may be destroyed on either thread, so what it holds is shared safely.
    WorkerFragmentCallback onWorkerFragment;
    ProgressCallback onProgress;   // optional
    CompletionCallback onComplete; // optional, but the only way to learn the result

    void SetBody(std::string_view text) { body.assign(text.begin(), text.end()); }
    void AddHeader(std::string name, std::string value) { headers.push_back({std::move(name), std::move(value)}); }
    void AddField(std::string name, std::string value) { form.push_back({std::move(name), std::move(value)}); }
};

struct ClientOptions {
    std::string caFile;                 // PEM certificates trusted in addition to the system's
    double timeoutSeconds = 60;         // default overall time-out; 0: none (large downloads
                                        // set their own per request)
    double connectTimeoutSeconds = 10;  // default connect time-out
    std::string userAgent = "NoxClient";
    int32_t maxConnections = 8;         // transfers running at once; more wait their turn
};

class HttpClient {
public:
    using Options = ClientOptions;

    // With an engine, Pump() runs at the start of every frame until Shutdown(). The engine must
    // outlive the client (or the client be shut down first).
    explicit HttpClient(Options options = {}, engine::Engine* engine = nullptr);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();  // Shutdown()

    const Options& options() const { return options_; }

    // Queues the request and returns its id. Main thread. After Shutdown the request is not
    // sent: its completion (Aborted) runs inside this call and 0 is returned.
    RequestId Send(Request request);
    // Ends a request that has not delivered its completion: no stream or progress callback
    // runs for it afterwards, and its completion (Aborted) runs at the next Pump (or later in
    // the Pump that is running). Returns false for an unknown, completed or already aborted
    // id. Main thread.
    bool Abort(RequestId id);
    // Initial for an unknown or completed id. Main thread.
    RequestState StateOf(RequestId id) const;
    size_t outstanding() const;  // requests sent whose completion has not run. Main thread.

    // Delivers the stream, progress and completion events that arrived since the last call, in
    // order. Main thread; callbacks may Send and Abort (not destroy the client).
    void Pump();

    // Stops and joins the worker, drops the transfers under way and delivers every outstanding
    // completion (those that had already arrived as they are, the rest Aborted) before it
    // returns. Idempotent. Main thread.
    void Shutdown();
    bool isShutDown() const { return shutDown_; }

    // Runs the request on the calling thread and returns its response; callbacks of the
    // request are not used (streaming off). Any thread, also after Shutdown.
    Response Perform(const Request& request) const;
    // The same without a client: the settings (and the CA file, read for this request) come
    // from options. Any thread.
    static Response Perform(const Request& request, const Options& options);

private:
    struct Entry;
    void Deliver();
    void DeliverAborted();
    bool OnOwnerThread() const;

    Options options_;
    engine::Engine* engine_ = nullptr;
    int64_t hookId_ = 0;
    bool shutDown_ = false;
    std::shared_ptr<detail::ClientShared> shared_;       // the worker's queues and settings
    std::map<RequestId, std::unique_ptr<Entry>> entries_;  // outstanding requests, by id (= send order)
    RequestId nextId_ = 1;
    std::thread::id owner_;
};

}  // namespace http
