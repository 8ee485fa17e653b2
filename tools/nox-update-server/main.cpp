// nox-update-server: the demo update server for the launcher's version check, on loopback only.
//
// Usage: nox-update-server [--port N] [--seconds S] [--config FILE] [--files DIR]
//                          [--record FILE] [--fail-first N] [--answer data|msg|null|garbage]
//                          [--msg TEXT] [--patch-list FILE] [--drop-once NAME] [--wrong-byte-once NAME]
//   --port N        TCP port on 127.0.0.1 (0..65535); 0 (the default) lets the system pick
//                   one. The chosen port is printed as the first line of standard output:
//                   "nox-update-server listening on 127.0.0.1:<port>".
//   --seconds S     stop by itself after S seconds (1..86400, default 600).
//   --config FILE   JSON {"encryptKey": text, "data": {...}}: the scrambler's key (default
//                   "nox-demo-key", the demo's) and the members of the version reply (every
//                   value is sent as a text; "{host}" in a value becomes
//                   "http://127.0.0.1:<port>"). Members left out keep the built-in defaults.
//   --files DIR     the folder served under /files/ (ranges answered with 206).
//   --record FILE   keep a JSON record of what the server received in FILE, rewritten after
//                   every request: {"versionRequests", "failed", "refused", "requests" (each
//                   {"channelId", "developTag"}), "served" (each {"path", "range", "status"}),
//                   "patchLists" (the "time" of each patch-list request), "reports" (the
//                   body of each event report, as its JSON object)}.
//   --fail-first N  answer the first N version requests with 503 (0..1000, default 0).
//   --answer KIND   what a version request gets: "data" (default) the scrambled
//                   {"data": {...}}; "msg" the scrambled {"msg": TEXT}; "null" the text
//                   "null"; "garbage" a text that does not unscramble.
//   --msg TEXT      the text of a "msg" answer (default "server is under maintenance").
//   --patch-list FILE  the patch list answered at GET /updatelist (any "?time=" accepted);
//                   without it the empty list {"lst":[]}.
//   --drop-once NAME   the first request for the served file NAME (a path below --files) gets
//                   the first half of its bytes, then the connection is closed.
//   --wrong-byte-once NAME  the first whole answer for NAME has its middle byte changed.
//   --help          print this usage on standard output.
// A bad option or value is named on standard error before the usage (exit code 2). It also
// stops on SIGINT or SIGTERM (exit code 0). Diagnostics go to standard error.
//
// POST /version takes the scrambled request body, checks that it unscrambles with the key to
// a JSON object with the texts "channelId" and "developTag" (else 400, counted as refused),
// records both and answers as --answer says. GET /updatelist answers the patch list. GET
// /files/<path> serves a file of the folder; a path that leaves the folder, or names no file,
// gets 404. A dropped answer is recorded with status 0. POST /uplog takes a launcher event
// report (plain JSON text) and records it; the answer is empty.
#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/data/Json.h"
#include "core/data/JsonValue.h"
#include "core/io/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using VelaJson::JsonDict;
using VelaJson::JsonValue;

std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

struct Options {
    int port = 0;
    int seconds = 600;
    int failFirst = 0;
    std::string configPath, filesDir, recordPath;
    std::string answer = "data";
    std::string msg = "server is under maintenance";
    std::string patchListPath, dropOnce, wrongByteOnce;
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: nox-update-server [--port N] [--seconds S] [--config FILE] [--files DIR]\n"
                 "                         [--record FILE] [--fail-first N] [--answer data|msg|null|garbage]\n"
                 "                         [--msg TEXT] [--patch-list FILE] [--drop-once NAME]\n"
                 "                         [--wrong-byte-once NAME]\n"
                 "  --port N         port on 127.0.0.1, 0 = pick one and print it (default 0)\n"
                 "  --seconds S      stop after S seconds, 1..86400 (default 600)\n"
                 "  --config FILE    JSON {\"encryptKey\", \"data\": {...}} of the version reply\n"
                 "  --files DIR      folder served under /files/ (with ranges)\n"
                 "  --record FILE    keep a JSON record of the requests in FILE\n"
                 "  --fail-first N   answer the first N version requests with 503, 0..1000\n"
                 "  --answer KIND    data (default), msg, null or garbage\n"
                 "  --msg TEXT       the text of a msg answer\n"
                 "  --patch-list FILE  the patch list served at /updatelist (default {\"lst\":[]})\n"
                 "  --drop-once NAME   close the first download of NAME half way\n"
                 "  --wrong-byte-once NAME  change one byte of the first download of NAME\n"
                 "  --help, -h       print this usage\n");
}

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "nox-update-server: %s\n", reason.c_str());
    Usage(stderr);
    return 2;
}

bool ParseInt(const char* text, long lo, long hi, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || end == text || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// 0: parsed; 1: help shown; 2: bad arguments.
int ParseOptions(int argc, char** argv, Options& o) {
    struct Bounded {
        const char* name;
        long lo, hi;
        int* into;
    };
    const Bounded numbers[] = {
        {"--port", 0, 65535, &o.port}, {"--seconds", 1, 86400, &o.seconds}, {"--fail-first", 0, 1000, &o.failFirst}};
    const std::pair<const char*, std::string*> texts[] = {{"--config", &o.configPath}, {"--files", &o.filesDir},
                                                           {"--record", &o.recordPath}, {"--answer", &o.answer},
                                                           {"--msg", &o.msg},
                                                           {"--patch-list", &o.patchListPath},
                                                           {"--drop-once", &o.dropOnce},
                                                           {"--wrong-byte-once", &o.wrongByteOnce}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 1;
        }
        const Bounded* number = nullptr;
        for (const Bounded& n : numbers)
            if (a == n.name) number = &n;
        std::string* text = nullptr;
        for (const auto& [name, into] : texts)
            if (a == name) text = into;
        if (!number && !text) return Refuse("unknown option \"" + a + "\"");
        if (i + 1 >= argc) return Refuse(a + " needs a value");
        const char* v = argv[++i];
        if (text) {
            *text = v;
        } else if (!ParseInt(v, number->lo, number->hi, *number->into)) {
            return Refuse(a + " needs a number in " + std::to_string(number->lo) + ".." + std::to_string(number->hi) +
                          ", not \"" + v + "\"");
        }
    }
    if (o.answer != "data" && o.answer != "msg" && o.answer != "null" && o.answer != "garbage")
        return Refuse("--answer needs data, msg, null or garbage, not \"" + o.answer + "\"");
    if (!o.filesDir.empty() && !fs::is_directory(o.filesDir)) return Refuse("--files: no folder \"" + o.filesDir + "\"");
    return 0;
}

// The version reply's members, in the client's order, with the built-in defaults.
JsonDict DefaultData() {
    return {{"clientVersion", JsonValue("1.0.0")},
            {"clientUrl", JsonValue("{host}/files/apk/")},
            {"resourceVersion", JsonValue("0")},
            {"resourceUrl", JsonValue("{host}/files/res/")},
            {"is_enforce_update", JsonValue("0")},
            {"download_url", JsonValue("{host}/files/")},
            {"updateListUrl", JsonValue("{host}/updatelist")},
            {"internalUpdate", JsonValue("1")},
            {"checkedVersion", JsonValue("")},
            {"is_showloading", JsonValue("1")}};
}

// The text of a configuration value: texts as they are, other scalars as their JSON text.
std::string AsText(const JsonValue& v) {
    return v.kind() == JsonValue::Kind::String ? v.AsString() : VelaJson::Json::Serialize(v);
}

struct Config {
    std::string key = "nox-demo-key";
    JsonDict data = DefaultData();
};

bool ReadConfig(const std::string& path, Config& config, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const JsonValue root = VelaJson::Json::Deserialize(text);
    if (root.kind() != JsonValue::Kind::Dict) {
        error = path + " is not a JSON object";
        return false;
    }
    for (const auto& [name, value] : root.AsDict()) {
        if (name == "encryptKey") {
            if (value.kind() != JsonValue::Kind::String) {
                error = "encryptKey must be a text";
                return false;
            }
            config.key = value.AsString();
        } else if (name == "data") {
            if (value.kind() != JsonValue::Kind::Dict) {
                error = "data must be an object";
                return false;
            }
            for (const auto& [member, v] : value.AsDict()) {
                bool found = false;
                for (auto& [known, kv] : config.data)
                    if (known == member) kv = JsonValue(AsText(v)), found = true;
                if (!found) config.data.emplace_back(member, JsonValue(AsText(v)));
            }
        } else {
            error = "unknown key \"" + name + "\" in " + path;
            return false;
        }
    }
    return true;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// What the server received; rewritten to the record file after each change.
class Record {
public:
    explicit Record(std::string path) : path_(std::move(path)) {}

    void Version(const std::string& channelId, const std::string& developTag) {
        std::lock_guard lock(mutex_);
        ++versionRequests_;
        requests_.push_back(JsonValue(JsonDict{{"channelId", JsonValue(channelId)}, {"developTag", JsonValue(developTag)}}));
        writeLocked();
    }
    void Failed() {
        std::lock_guard lock(mutex_);
        ++versionRequests_, ++failed_;
        writeLocked();
    }
    void Refused() {
        std::lock_guard lock(mutex_);
        ++versionRequests_, ++refused_;
        writeLocked();
    }
    void Served(const std::string& path, const std::string& range, int status) {
        std::lock_guard lock(mutex_);
        served_.push_back(JsonValue(
            JsonDict{{"path", JsonValue(path)}, {"range", JsonValue(range)}, {"status", JsonValue(int64_t{status})}}));
        writeLocked();
    }
    // An event report as received: its body when it reads as a JSON object, else its text.
    void Report(const std::string& body) {
        std::lock_guard lock(mutex_);
        JsonValue v = VelaJson::Json::Deserialize(body);
        reports_.push_back(v.kind() == JsonValue::Kind::Dict ? std::move(v) : JsonValue(body));
        writeLocked();
    }
    void PatchList(const std::string& time) {
        std::lock_guard lock(mutex_);
        patchLists_.push_back(JsonValue(time));
        writeLocked();
    }
    // The version requests so far (failed and refused ones included).
    int VersionRequests() {
        std::lock_guard lock(mutex_);
        return versionRequests_;
    }

private:
    void writeLocked() {
        if (path_.empty()) return;
        const JsonValue all(JsonDict{{"versionRequests", JsonValue(int64_t{versionRequests_})},
                                     {"failed", JsonValue(int64_t{failed_})},
                                     {"refused", JsonValue(int64_t{refused_})},
                                     {"requests", JsonValue(requests_)},
                                     {"served", JsonValue(served_)},
                                     {"patchLists", JsonValue(patchLists_)},
                                     {"reports", JsonValue(reports_)}});
        const std::string tmp = path_ + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << VelaJson::Json::Serialize(all) << "\n";
        }
        std::error_code ec;
        fs::rename(tmp, path_, ec);  // whole files only: a reader never sees half a record
        if (ec) std::fprintf(stderr, "nox-update-server: cannot write %s: %s\n", path_.c_str(), ec.message().c_str());
    }

    std::mutex mutex_;
    std::string path_;
    int versionRequests_ = 0, failed_ = 0, refused_ = 0;
    VelaJson::JsonList requests_, served_, patchLists_, reports_;
};

// The request's two texts when the body unscrambles with the key to the request object.
bool ReadRequest(const std::string& body, const std::string& key, std::string& channelId, std::string& developTag) {
    std::string plain;
    try {
        plain = VelaCommon::Utils::FileUtils::passport_decrypt(body, key);
    } catch (const std::exception&) {
        return false;
    }
    const JsonValue v = VelaJson::Json::Deserialize(plain);
    if (v.kind() != JsonValue::Kind::Dict) return false;
    bool haveChannel = false, haveTag = false;
    for (const auto& [name, value] : v.AsDict()) {
        if (value.kind() != JsonValue::Kind::String) return false;
        if (name == "channelId") channelId = value.AsString(), haveChannel = true;
        else if (name == "developTag") developTag = value.AsString(), haveTag = true;
        else return false;
    }
    return haveChannel && haveTag;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    switch (ParseOptions(argc, argv, options)) {
        case 0: break;
        case 1: return 0;
        default: return 2;
    }
    Config config;
    if (!options.configPath.empty()) {
        std::string error;
        if (!ReadConfig(options.configPath, config, error)) return Refuse("--config: " + error);
    }
    fs::path filesRoot;
    if (!options.filesDir.empty()) filesRoot = fs::weakly_canonical(fs::absolute(options.filesDir));

    httplib::Server server;
    server.set_keep_alive_max_count(1);
    Record record(options.recordPath);
    std::atomic<int> versionSeen{0};
    std::string host;  // "http://127.0.0.1:<port>", set before the first request is served
    std::atomic<bool> dropPending{!options.dropOnce.empty()}, wrongPending{!options.wrongByteOnce.empty()};

    server.Post("/version", [&](const httplib::Request& req, httplib::Response& res) {
        if (versionSeen.fetch_add(1) < options.failFirst) {
            record.Failed();
            res.status = 503;
            res.set_content("busy", "text/plain");
            return;
        }
        std::string channelId, developTag;
        if (!ReadRequest(req.body, config.key, channelId, developTag)) {
            record.Refused();
            std::fprintf(stderr, "nox-update-server: a version request that does not unscramble to the request\n");
            res.status = 400;
            res.set_content("bad request", "text/plain");
            return;
        }
        record.Version(channelId, developTag);
        std::string answer;
        if (options.answer == "null") {
            answer = "null";
        } else if (options.answer == "garbage") {
            answer = "this-is-not-scrambled!";
        } else if (options.answer == "msg") {
            answer = VelaCommon::Utils::FileUtils::passport_encrypt(
                VelaJson::Json::Serialize(JsonValue(JsonDict{{"msg", JsonValue(options.msg)}})), config.key);
        } else {
            JsonDict data = config.data;
            for (auto& [name, value] : data) {
                std::string text = value.AsString();
                ReplaceAll(text, "{host}", host);
                value = JsonValue(text);
            }
            answer = VelaCommon::Utils::FileUtils::passport_encrypt(
                VelaJson::Json::Serialize(JsonValue(JsonDict{{"data", JsonValue(std::move(data))}})), config.key);
        }
        res.set_content(answer, "text/plain");
    });

    server.Get(R"(/files/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const std::string range = req.has_header("Range") ? req.get_header_value("Range") : "";
        std::error_code ec;
        fs::path file;
        bool inside = false;
        if (!filesRoot.empty()) {
            file = fs::weakly_canonical(filesRoot / name, ec);
            const fs::path rel = file.lexically_relative(filesRoot);
            inside = !ec && !rel.empty() && *rel.begin() != ".." && fs::is_regular_file(file, ec);
        }
        if (!inside) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            record.Served(name, range, 404);
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (name == options.dropOnce && dropPending.exchange(false)) {
            // The length of the whole file is announced, half of it is sent, then the
            // connection closes: the client sees a transfer cut short.
            auto body = std::make_shared<std::string>(std::move(bytes));
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         const size_t half = body->size() / 2;
                                         if (offset < half) sink.write(body->data() + offset, half - offset);
                                         return offset < half;  // false on the next call: abort
                                     });
            record.Served(name, range, 0);
            return;
        }
        if (name == options.wrongByteOnce && range.empty() && !bytes.empty() && wrongPending.exchange(false))
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
        res.set_content(std::move(bytes), "application/octet-stream");
        record.Served(name, range, range.empty() ? 200 : 206);
    });

    std::string patchList = R"({"lst":[]})";
    if (!options.patchListPath.empty()) {
        std::ifstream in(options.patchListPath, std::ios::binary);
        if (!in) return Refuse("--patch-list: cannot read " + options.patchListPath);
        patchList.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The launcher's event reports: plain JSON text, recorded as they came; the answer is empty.
    server.Post("/uplog", [&](const httplib::Request& req, httplib::Response& res) {
        record.Report(req.body);
        res.set_content("", "text/plain");
    });

    server.Get("/updatelist", [&](const httplib::Request& req, httplib::Response& res) {
        record.PatchList(req.has_param("time") ? req.get_param_value("time") : "");
        res.set_content(patchList, "application/json");
    });

    int port = options.port;
    if (port == 0) port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", port)) port = -1;
    if (port <= 0) {
        std::fprintf(stderr, "nox-update-server: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    host = "http://127.0.0.1:" + std::to_string(port);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::thread listener([&] { server.listen_after_bind(); });
    std::printf("nox-update-server listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    while (!gStop && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
    listener.join();
    std::fprintf(stderr, "nox-update-server: stopping after %d version requests\n", record.VersionRequests());
    return 0;
}
