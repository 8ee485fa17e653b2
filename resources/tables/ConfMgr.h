#pragma once
// The configuration tables: one exported file per row type (every type derived from ConfBase),
// read at start-up as a frame-stepped task on the task host, 300 rows per frame, each row kept
// as its JSON text and turned into a typed row only when it is first asked for.
//
// Table file: the row type's short name + ".txt" (lower-cased on Android and iPhone), looked up
// through the file proxy (ConfigPath on disk, AbsConfigPath in the package or the archive);
// content: int32 row count, then per row the key and the row's JSON object text, each an
// int32 byte length and UTF-8 bytes.
//
// A missing table is skipped. A file that ends early, carries a negative count or a string
// that is not all there stops that table at the first failed read with one logged error naming
// the file; the rows read before stay and loading goes on with the next table. A duplicate key
// keeps the first row and logs the second ("包含相同Key " + store key). A row that does not
// parse or map is logged with its type and key once and then answers as missing.
//
// Created on first use; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/io/ByteArray.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Variant.h"
#include "resources/tables/ConfBase.h"

class ConfMgr {
public:
    static constexpr int32_t OneFrameParse = 300;
    static constexpr const char* kProgressTips = "正在初始化资源，不会消耗流量哦";

    // The one table service, created on first use.
    static ConfMgr* Instance();
    // Stops a load under way (its completion is not called), drops every row and the
    // instance. Idempotent.
    static void Release();

    // Starts loading every table; complete runs once, on the main thread, when the last table
    // has been read. A call while a load is under way is refused with a logged error.
    void Create(std::function<void()> complete);
    bool isAllComplete() const { return isAllComplete_; }

    // Select on the instance with the id's plain decimal text, or the key.
    template <class T>
    static std::shared_ptr<T> Get(int32_t id) { return Instance()->Select<T>(std::to_string(id)); }
    template <class T>
    static std::shared_ptr<T> Get(const std::string& key) { return Instance()->Select<T>(key); }

    // The row of T with that key, parsed on first use; null when the table has no such key or
    // the row does not parse. Throws std::bad_cast when the row stored under T is of another
    // type.
    template <class T>
    std::shared_ptr<T> Select(const std::string& key);
    // The already-parsed row with that id only (nothing is parsed); null when absent.
    template <class T>
    std::shared_ptr<T> Select(int32_t id);
    // All already-parsed rows of T, in the order they were parsed.
    template <class T>
    std::vector<std::shared_ptr<T>> Select();
    template <class T>
    std::vector<std::shared_ptr<T>> Select(const std::function<bool(const T&)>& predicate);
    // Whether an already-parsed row of T has that key.
    template <class T>
    bool ContainsKey(int32_t id) const { return parsedRow(VelaUtils::TypeOf<T>(), std::to_string(id)) != nullptr; }
    template <class T>
    bool ContainsKey(const std::string& key) const { return parsedRow(VelaUtils::TypeOf<T>(), key) != nullptr; }

    // A new T with every public field named in values set to its value (an empty array leaves
    // the field as it is); each set field is logged as "name : value". A value that does not
    // fit its field is logged and leaves the field unchanged.
    template <class T>
    static std::shared_ptr<T> Create(const std::map<std::string, engine::Variant>& values) {
        auto row = std::make_shared<T>();
        SetFields(VelaUtils::TypeOf<T>(), row.get(), values);
        return row;
    }

    // The whole table file of the row's type as text, or nullopt when it is missing (logged as
    // "path = " + wholeFile + " - 文件是否存在: false").
    void getDataConfig(const ConfBase& config, const std::function<void(const std::optional<std::string>&)>& callback);
    // The whole table file of T as text ("" when missing), logging "path = " + wholeFile +
    // " - " + True or False.
    template <class T>
    void getDataConfig(const std::function<void(const std::string&)>& callback) {
        getDataConfigOf(VelaUtils::TypeOf<T>(), callback);
    }

    // The table file names of a row type: the disk path and the packaged path.
    static std::string WholeFile(const VelaUtils::TypeInfo& type);
    static std::string AbsFile(const VelaUtils::TypeInfo& type);

    ConfMgr() = default;
    ConfMgr(const ConfMgr&) = delete;
    ConfMgr& operator=(const ConfMgr&) = delete;
    ~ConfMgr();

private:
    using Row = std::shared_ptr<ConfBase>;
    // The parsed rows of one type, in the order they were parsed.
    struct RowTable {
        std::unordered_map<std::string, size_t> index;
        std::vector<std::pair<std::string, Row>> rows;
    };

    static void SetFields(const VelaUtils::TypeInfo& type, void* row, const std::map<std::string, engine::Variant>& values);
    static std::string TableName(const VelaUtils::TypeInfo& type);
    template <class T>
    static std::shared_ptr<T> Cast(const Row& row);

    Row parsedRow(const VelaUtils::TypeInfo& type, const std::string& key) const;
    RowTable& tableOf(const VelaUtils::TypeInfo& type) { return configData_[type.name]; }
    // Fills out (a T) from the stored text of key and drops the text; false when there is no
    // text or it does not parse or map (logged, and the text is dropped too).
    bool parseInto(const VelaUtils::TypeInfo& type, const std::string& key, void* out);
    void keep(const VelaUtils::TypeInfo& type, const std::string& key, Row row);
    void getDataConfigOf(const VelaUtils::TypeInfo& type, const std::function<void(const std::string&)>& callback);

    engine::Routine parseTask();
    void openStep();
    void readBatch();
    void closeTable();
    void reportProgress(float tableShare);
    void finish();

    // Row JSON texts not yet parsed, by store key (type full name + "_" + row key).
    std::unordered_map<std::string, std::string> configDataJson_;
    // Parsed rows by type full name.
    std::unordered_map<std::string, RowTable> configData_;

    // Loader state.
    std::vector<const VelaUtils::TypeInfo*> decodes_;
    int32_t decodeCount_ = 0;
    int32_t curDecodeIndex_ = 0;  // next table to open
    const VelaUtils::TypeInfo* curType_ = nullptr;  // type of the open (or last opened) table
    std::string curFile_;                          // its packaged path, for messages
    std::optional<VelaCommon::Utils::ByteArray> jsondata_;  // the open table's bytes
    int32_t curDataCount_ = 0;
    int32_t curDataIndex_ = 0;
    bool isAllComplete_ = false;
    bool loading_ = false;
    std::function<void()> complete_;
    engine::RoutineHandle task_;

    static std::unique_ptr<ConfMgr> instance_;
};

// ---- templates ----

template <class T>
std::shared_ptr<T> ConfMgr::Cast(const Row& row) {
    if (!row) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(row);
    if (!typed) throw std::bad_cast();
    return typed;
}

template <class T>
std::shared_ptr<T> ConfMgr::Select(const std::string& key) {
    const VelaUtils::TypeInfo& type = VelaUtils::TypeOf<T>();
    RowTable& table = tableOf(type);
    if (auto at = table.index.find(key); at != table.index.end()) return Cast<T>(table.rows[at->second].second);
    auto row = std::make_shared<T>();
    if (!parseInto(type, key, row.get())) return nullptr;
    keep(type, key, row);
    return row;
}

template <class T>
std::shared_ptr<T> ConfMgr::Select(int32_t id) {
    return Cast<T>(parsedRow(VelaUtils::TypeOf<T>(), std::to_string(id)));
}

template <class T>
std::vector<std::shared_ptr<T>> ConfMgr::Select() {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& [key, row] : tableOf(VelaUtils::TypeOf<T>()).rows) out.push_back(Cast<T>(row));
    return out;
}

template <class T>
std::vector<std::shared_ptr<T>> ConfMgr::Select(const std::function<bool(const T&)>& predicate) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& [key, row] : tableOf(VelaUtils::TypeOf<T>()).rows) {
        std::shared_ptr<T> typed = Cast<T>(row);
        if (!predicate || predicate(*typed)) out.push_back(std::move(typed));
    }
    return out;
}
