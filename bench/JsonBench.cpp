// JSON tree parse and serialize, in MB/s, beside nlohmann-json and RapidJSON's DOM on the same
// texts in the same run: one 1 MB array of objects, and 10,000 small rows parsed one by one
// (table rows). Also the typed mapping of those rows onto a described record, beside a
// RapidJSON parse with hand-written field reads. Both libraries are baselines only; the system
// never includes them.
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "core/data/Json.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
// Runs parse, write and row-mapping benchmarks over two generated inputs that are built once and
// shared by all the libraries. Each benchmark reports its rate against the length of the input
// text, so equal byte counts make the rates comparable. Writers prepare their trees before the
// timed loop, while parsers build and free theirs inside it. The baseline groups compile only when
// their macro is defined, and main pairs the benchmarks by name to print the ratios.
#define NOX_HAVE_NLOHMANN 1
#endif

#ifdef NOX_HAVE_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif

namespace {

// The record a table row maps onto.
struct BenchRow {
    NOX_TYPE(BenchRow)
    int32_t id = 0;
    int32_t model = 0;
    std::string name;
    float scale = 0;
};

}  // namespace
// The unnamed namespace is closed around this description and reopened after it, so the
// description stands at global scope. The keys must match those written by SmallRows and looked up
// by RapidMapRows, or the two mapping benchmarks would no longer do the same work.
NOX_DESCRIBE(BenchRow) {
    t.Field("id", &BenchRow::id);
    t.Field("model", &BenchRow::model);
    t.Field("name", &BenchRow::name);
    t.Field("scale", &BenchRow::scale);
}
namespace {

// Mixes integers, fractions, booleans, a nested array, a nested object and escapes, so that one
// row exercises most kinds of JSON value. Row 1001, for example, has price 1.25, active true and z
// 0. The doubled backslashes put real JSON escapes in the text, which a parser has to decode and a
// writer has to deal with again.
std::string Row(int i) {
    return "{\"id\":" + std::to_string(i) + ",\"name\":\"item_" + std::to_string(i) +
           "\",\"price\":" + std::to_string(i % 1000) + ".25,\"active\":" + (i % 2 ? "true" : "false") +
           ",\"tags\":[\"a\",\"bc\",\"def\"],\"pos\":{\"x\":1.5,\"y\":-2.75,\"z\":" + std::to_string(i % 7) +
           "},\"desc\":\"line\\nwith \\\"quotes\\\" and \\u00e9\"}";
}

// Built on the first call and then returned by reference, so every benchmark reads the same
// string. Rows are added until the text reaches 1,048,576 bytes, so it ends slightly above that
// size, by part of a row and the closing bracket.
const std::string& BigArray() {
    static const std::string text = [] {
        std::string s = "[";
        for (int i = 0; s.size() < (1u << 20); ++i) {
            if (i) s += ',';
            s += Row(i);
        }
        return s + "]";
    }();
    return text;
}

// Flat rows with exactly the four fields of BenchRow. Row 57 is id 57, model 4007 (4000 + 57 %
// 50), name "row57" and scale 1.5, a value a float holds exactly.
const std::vector<std::string>& SmallRows() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> r;
        for (int i = 0; i < 10000; ++i)
            r.push_back("{\"id\":" + std::to_string(i) + ",\"model\":" + std::to_string(4000 + i % 50) +
                        ",\"name\":\"row" + std::to_string(i) + "\",\"scale\":1.5}");
        return r;
    }();
    return rows;
}

// Adds up the lengths again on each call, so the benchmarks call it once, after their timed loop.
size_t RowBytes() {
    size_t n = 0;
    for (const auto& r : SmallRows()) n += r.size();
    return n;
}

// The returned tree is a temporary that dies at the end of the statement, so each iteration pays
// for freeing it as well as for building it.
void VelaParseBig(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(VelaJson::Json::ToObject(BigArray()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void VelaWriteBig(benchmark::State& state) {
    auto tree = VelaJson::Json::ToObject(BigArray());
    for (auto _ : state) benchmark::DoNotOptimize(VelaJson::Json::ToJson(tree.get()));
    // The rate uses the length of the source text, not of the text written. Writers that format
    // numbers or escapes differently are thus still compared by time for the same data.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void VelaParseRows(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : SmallRows()) benchmark::DoNotOptimize(VelaJson::Json::ToObject(r));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
// All 10,000 trees stay alive during the timed loop, so it measures writing alone, over data
// spread across many small trees.
void VelaWriteRows(benchmark::State& state) {
    std::vector<std::unique_ptr<VelaJson::JsonData>> trees;
    for (const auto& r : SmallRows()) trees.push_back(VelaJson::Json::ToObject(r));
    for (auto _ : state)
        for (const auto& t : trees) benchmark::DoNotOptimize(VelaJson::Json::ToJson(t.get()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
// Goes from text to a filled BenchRow in one call, where RapidMapRows needs a parse and four
// member lookups.
void VelaMapRows(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : SmallRows()) benchmark::DoNotOptimize(VelaJson::Json::ToObject<BenchRow>(r));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
BENCHMARK(VelaParseBig);
BENCHMARK(VelaWriteBig);
BENCHMARK(VelaParseRows);
BENCHMARK(VelaWriteRows);
BENCHMARK(VelaMapRows);

#ifdef NOX_HAVE_NLOHMANN
// The ordered_json type keeps object keys in insertion order, where the library's default json
// type sorts them.
void NlohmannParseBig(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(BigArray()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void NlohmannWriteBig(benchmark::State& state) {
    auto tree = nlohmann::ordered_json::parse(BigArray());
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void NlohmannParseRows(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : SmallRows()) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(r));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
void NlohmannWriteRows(benchmark::State& state) {
    std::vector<nlohmann::ordered_json> trees;
    for (const auto& r : SmallRows()) trees.push_back(nlohmann::ordered_json::parse(r));
    for (auto _ : state)
        for (const auto& t : trees) benchmark::DoNotOptimize(t.dump());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
BENCHMARK(NlohmannParseBig);
BENCHMARK(NlohmannWriteBig);
BENCHMARK(NlohmannParseRows);
BENCHMARK(NlohmannWriteRows);
#endif

#ifdef NOX_HAVE_RAPIDJSON
// The DOM parse (a Document with its default pool allocator), as a caller that keeps the tree
// would use it; the text is not parsed in place, since the tree parse does not modify its input.
std::string RapidWrite(const rapidjson::Document& doc) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept walks the tree and sends each value to the writer, which appends its text to the
    // buffer.
    doc.Accept(writer);
    // The buffer dies with this function, so the text is copied out; the caller gets an owned
    // string, as from nlohmann's dump. That copy is part of the measured time.
    return std::string(buffer.GetString(), buffer.GetSize());
}
void RapidParseBig(benchmark::State& state) {
    for (auto _ : state) {
        // A new document for each parse gives back its pool memory every time, which matches the
        // other parsers' build-and-free cycle. Reusing one would leave that cost out.
        rapidjson::Document doc;
        doc.Parse(BigArray().data(), BigArray().size());
        benchmark::DoNotOptimize(doc.IsArray());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void RapidWriteBig(benchmark::State& state) {
    rapidjson::Document doc;
    doc.Parse(BigArray().data(), BigArray().size());
    for (auto _ : state) benchmark::DoNotOptimize(RapidWrite(doc));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BigArray().size()));
}
void RapidParseRows(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : SmallRows()) {
            rapidjson::Document doc;
            doc.Parse(r.data(), r.size());
            benchmark::DoNotOptimize(doc.IsObject());
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
void RapidWriteRows(benchmark::State& state) {
    // A Document cannot be copied, so the vector creates all of them at once and each is then
    // parsed in place.
    std::vector<rapidjson::Document> docs(SmallRows().size());
    for (size_t i = 0; i < docs.size(); ++i) docs[i].Parse(SmallRows()[i].data(), SmallRows()[i].size());
    for (auto _ : state)
        for (const auto& d : docs) benchmark::DoNotOptimize(RapidWrite(d));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
// The same record filled by hand from the DOM: what a caller without a type description writes.
void RapidMapRows(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : SmallRows()) {
            rapidjson::Document doc;
            doc.Parse(r.data(), r.size());
            BenchRow row;
            // Each field is read only if the key exists and has the expected type; otherwise the
            // row keeps its default. A model given as a string would leave row.model at 0.
            if (auto m = doc.FindMember("id"); m != doc.MemberEnd() && m->value.IsInt()) row.id = m->value.GetInt();
            if (auto m = doc.FindMember("model"); m != doc.MemberEnd() && m->value.IsInt()) row.model = m->value.GetInt();
            if (auto m = doc.FindMember("name"); m != doc.MemberEnd() && m->value.IsString())
                row.name.assign(m->value.GetString(), m->value.GetStringLength());
            // IsNumber also accepts integers, so a scale written as 2 would be read as 2.0.
            if (auto m = doc.FindMember("scale"); m != doc.MemberEnd() && m->value.IsNumber()) row.scale = m->value.GetFloat();
            benchmark::DoNotOptimize(row);
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(RowBytes()));
}
BENCHMARK(RapidParseBig);
BENCHMARK(RapidWriteBig);
BENCHMARK(RapidParseRows);
BENCHMARK(RapidWriteRows);
BENCHMARK(RapidMapRows);
#endif

}  // namespace

// Each pair holds the system's benchmark first and its baseline second. The names are plain
// strings that must match the registered functions, so renaming a benchmark means changing its
// pairs here too. The list stays the same even when a baseline group is not compiled in.
int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv,
                                   {{"VelaParseBig", "NlohmannParseBig"},
                                    {"VelaWriteBig", "NlohmannWriteBig"},
                                    {"VelaParseRows", "NlohmannParseRows"},
                                    {"VelaWriteRows", "NlohmannWriteRows"},
                                    {"VelaParseBig", "RapidParseBig"},
                                    {"VelaWriteBig", "RapidWriteBig"},
                                    {"VelaParseRows", "RapidParseRows"},
                                    {"VelaWriteRows", "RapidWriteRows"},
                                    {"VelaMapRows", "RapidMapRows"}});
}
