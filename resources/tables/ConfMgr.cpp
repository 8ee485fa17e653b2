#include "resources/tables/ConfMgr.h"

#include <exception>

#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/data/Json.h"
#include "core/data/ReflectionUtil.h"
#include "core/loading/VelaLoadingAgent.h"
#include "core/text/PathText.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "resources/FileProxy.h"
#include "resources/bundles/AssetThread.h"

using VelaUtils::TypeInfo;
using VelaUtils::TypeKind;

std::unique_ptr<ConfMgr> ConfMgr::instance_;

namespace {

// Android and iPhone look table files up by lower-cased names.
bool LowerCaseNames() { return engine::Application::isMobilePlatform(); }

std::string StoreKey(const TypeInfo& type, const std::string& key) { return type.name + "_" + key; }

// One value of a scalar field from a boxed value; false when it does not fit.
bool SetScalar(const TypeInfo& type, void* out, const engine::Variant& value) {
    using Kind = engine::Variant::Kind;
    switch (type.kind) {
        case TypeKind::Bool:
            if (value.kind() != Kind::Bool) return false;
            *static_cast<bool*>(out) = value.AsBool();
            return true;
        case TypeKind::String:
            if (value.kind() != Kind::Text) return false;
            *static_cast<std::string*>(out) = value.AsText();
            return true;
        case TypeKind::Float:
            if (value.kind() != Kind::Double && value.kind() != Kind::Int) return false;
            *static_cast<float*>(out) = static_cast<float>(value.AsDouble());
            return true;
        case TypeKind::Double:
            if (value.kind() != Kind::Double && value.kind() != Kind::Int) return false;
            *static_cast<double*>(out) = value.AsDouble();
            return true;
        case TypeKind::Int32:
            if (value.kind() != Kind::Int) return false;
            if (auto v = value.To<int32_t>()) {
                *static_cast<int32_t*>(out) = *v;
                return true;
            }
            return false;
        case TypeKind::Int64:
            if (value.kind() != Kind::Int) return false;
            *static_cast<int64_t*>(out) = value.AsInt();
            return true;
        default:
            return false;
    }
}

bool SetValue(const TypeInfo& type, void* out, const engine::Variant& value) {
    if (type.kind != TypeKind::List) return SetScalar(type, out, value);
    if (value.kind() != engine::Variant::Kind::Array || !type.append) return false;
    const TypeInfo& element = type.element();
    // Built aside so that a value that does not fit leaves the field as it was.
    void* scratch = type.create ? type.create() : nullptr;
    if (!scratch) return false;
    bool ok = true;
    for (const engine::Variant& item : value.AsArray()) {
        if (!SetScalar(element, type.append(scratch), item)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        type.clear(out);
        for (size_t i = 0; i < type.size(scratch); ++i) SetScalar(element, type.append(out), value.AsArray()[i]);
    }
    type.destroy(scratch);
    return ok;
}

}  // namespace

ConfMgr* ConfMgr::Instance() {
    if (!instance_) instance_ = std::make_unique<ConfMgr>();
    return instance_.get();
}

void ConfMgr::Release() { instance_.reset(); }

ConfMgr::~ConfMgr() {
    if (task_) VelaBundle::AssetThread::StopTask(task_);
}

std::string ConfMgr::TableName(const TypeInfo& type) {
    std::string name = type.shortName + ".txt";
    if (LowerCaseNames()) base::AsciiLowerInPlace(name);
    return name;
}

std::string ConfMgr::WholeFile(const TypeInfo& type) {
    return VelaUtils::PathText::Join(AppPath::ConfigPath, TableName(type));
}

std::string ConfMgr::AbsFile(const TypeInfo& type) {
    std::string path = VelaUtils::PathText::Join(AppSetting::AbsConfigPath(), TableName(type));
    if (LowerCaseNames()) base::AsciiLowerInPlace(path);
    return path;
}

// ---- loading ----

void ConfMgr::Create(std::function<void()> complete) {
    if (loading_) {
        engine::Debug::LogError("ConfMgr.Create: the tables are still loading; the second load is refused");
        return;
    }
    complete_ = std::move(complete);
    decodes_ = VelaUtils::ReflectionUtil::GetDecodeByType<ConfBase>();
    decodeCount_ = static_cast<int32_t>(decodes_.size());
    curDecodeIndex_ = 0;
    isAllComplete_ = false;
    loading_ = true;
    VelaLoadingAgent::Progress(VelaLoadingAgent::STATE_CONFIG, 0.0f, kProgressTips);
    openStep();
    task_ = VelaBundle::AssetThread::DoTaskAnsyc(parseTask());
    if (!task_) {
        loading_ = false;
        closeTable();
    }
}

engine::Routine ConfMgr::parseTask() {
    co_await engine::NextFrame{};
    while (true) {
        if (jsondata_) readBatch();
        else openStep();
        if (isAllComplete_) {
            finish();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void ConfMgr::openStep() {
    closeTable();
    if (curDecodeIndex_ >= decodeCount_) {
        isAllComplete_ = true;
        return;
    }
    const TypeInfo& type = *decodes_[static_cast<size_t>(curDecodeIndex_)];
    curType_ = &type;
    ++curDecodeIndex_;
    const std::string whole = WholeFile(type);
    curFile_ = AbsFile(type);
    if (!VelaFile::FileProxy::IsFileExists(whole, curFile_)) {
        engine::Debug::LogWarning("ConfMgr: no table file " + curFile_ + " for " + type.name + "; the table is skipped");
        reportProgress(1.0f);
        return;
    }
    std::optional<VelaFile::FileProxy::Bytes> bytes = VelaFile::FileProxy::LoadFileBytes(whole, curFile_);
    if (!bytes) {
        engine::Debug::LogError("ConfMgr: table file " + curFile_ + " could not be read; the table is skipped");
        reportProgress(1.0f);
        return;
    }
    VelaCommon::Utils::ByteArray data(std::move(*bytes));
    int32_t count = 0;
    try {
        count = data.ReadInt();
    } catch (const std::exception&) {
        count = -1;
    }
    if (count < 0) {
        engine::Debug::LogError("ConfMgr: table file " + curFile_ + " has no valid row count; the table is skipped");
        reportProgress(1.0f);
        return;
    }
    jsondata_.emplace(std::move(data));
    curDataCount_ = count;
    curDataIndex_ = 0;
    if (count == 0) reportProgress(1.0f);
}

void ConfMgr::readBatch() {
    const TypeInfo& type = *curType_;
    for (int32_t n = 0; n < OneFrameParse && curDataIndex_ < curDataCount_; ++n) {
        std::string key;
        std::string json;
        try {
            key = jsondata_->ReadUTFString();
            json = jsondata_->ReadUTFString();
        } catch (const std::exception& e) {
            // A count taken from the file is never trusted beyond the bytes that are there.
            engine::Debug::LogError("ConfMgr: table file " + curFile_ + " ends inside row " +
                                    std::to_string(curDataIndex_ + 1) + " of " + std::to_string(curDataCount_) +
                                    " (" + e.what() + "); the rows before it are kept");
            reportProgress(1.0f);
            openStep();
            return;
        }
        std::string storeKey = StoreKey(type, key);
        auto [at, added] = configDataJson_.try_emplace(std::move(storeKey), std::move(json));
        if (!added) engine::Debug::LogError("包含相同Key " + at->first);
        ++curDataIndex_;
        reportProgress(static_cast<float>(curDataIndex_) / static_cast<float>(curDataCount_));
    }
    if (curDataIndex_ >= curDataCount_) openStep();
}

void ConfMgr::closeTable() {
    jsondata_.reset();
    curDataCount_ = 0;
    curDataIndex_ = 0;
}

void ConfMgr::reportProgress(float tableShare) {
    // Each table covers an equal share, whatever its row count: (t + r / n) / T.
    const float t = static_cast<float>(curDecodeIndex_ - 1);
    VelaLoadingAgent::Progress(VelaLoadingAgent::STATE_CONFIG, (t + tableShare) / static_cast<float>(decodeCount_),
                               kProgressTips);
}

void ConfMgr::finish() {
    engine::Debug::Log("ConfMgr: " + std::to_string(configDataJson_.size()) + " rows read from " +
                       std::to_string(decodeCount_) + " table types");
    loading_ = false;
    task_ = {};
    closeTable();
    decodes_.clear();
    // Moved out first: the completion may release this service.
    std::function<void()> complete = std::move(complete_);
    complete_ = nullptr;
    if (complete) complete();
}

// ---- rows ----

ConfMgr::Row ConfMgr::parsedRow(const TypeInfo& type, const std::string& key) const {
    auto table = configData_.find(type.name);
    if (table == configData_.end()) return nullptr;
    auto at = table->second.index.find(key);
    return at == table->second.index.end() ? nullptr : table->second.rows[at->second].second;
}

bool ConfMgr::parseInto(const TypeInfo& type, const std::string& key, void* out) {
    auto text = configDataJson_.find(StoreKey(type, key));
    if (text == configDataJson_.end()) return false;
    std::string error;
    try {
        std::unique_ptr<VelaJson::JsonData> tree = VelaJson::Json::ToObject(text->second);
        if (!tree) error = "the text is not JSON";
        else if (!VelaJson::Json::GetT(type, tree.get(), out)) error = "the JSON does not map onto the row";
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Parsed or not, the text is used once: a broken row is reported once and then missing.
    configDataJson_.erase(text);
    if (error.empty()) return true;
    engine::Debug::LogError("数据模板[" + type.name + "]解析错误=>" + error + "。" + key);
    return false;
}

void ConfMgr::keep(const TypeInfo& type, const std::string& key, Row row) {
    RowTable& table = tableOf(type);
    table.index.emplace(key, table.rows.size());
    table.rows.emplace_back(key, std::move(row));
}

void ConfMgr::SetFields(const TypeInfo& type, void* row, const std::map<std::string, engine::Variant>& values) {
    type.ForEachField(row, [&](const VelaUtils::FieldInfo& field, void* part) {
        if (!field.isPublic || field.isStatic) return;
        auto at = values.find(field.name);
        if (at == values.end()) return;
        const engine::Variant& value = at->second;
        engine::Debug::Log(field.name + " : " + value.AsText());
        if (value.kind() == engine::Variant::Kind::Array && value.AsArray().empty()) return;
        if (!SetValue(field.Type(), field.In(part), value))
            engine::Debug::LogWarning("ConfMgr.Create: the value of " + field.name + " does not fit a " +
                                      field.Type().name + "; the field keeps its value");
    });
}

// ---- whole files ----

void ConfMgr::getDataConfig(const ConfBase& config,
                            const std::function<void(const std::optional<std::string>&)>& callback) {
    const TypeInfo* type = nullptr;
    for (const TypeInfo* candidate : VelaUtils::ReflectionUtil::GetDecodeByType<ConfBase>())
        if (candidate->id == typeid(config)) type = candidate;
    if (!type) {
        engine::Debug::LogError("ConfMgr.getDataConfig: the row's type is not a known table type");
        if (callback) callback(std::nullopt);
        return;
    }
    const std::string whole = WholeFile(*type);
    const std::string abs = AbsFile(*type);
    if (!VelaFile::FileProxy::IsFileExists(whole, abs)) {
        engine::Debug::Log("path = " + whole + " - 文件是否存在: false");
        if (callback) callback(std::nullopt);
        return;
    }
    if (callback) callback(VelaFile::FileProxy::LoadFile(whole, abs));
}

void ConfMgr::getDataConfigOf(const TypeInfo& type, const std::function<void(const std::string&)>& callback) {
    const std::string whole = WholeFile(type);
    const std::string abs = AbsFile(type);
    const bool exists = VelaFile::FileProxy::IsFileExists(whole, abs);
    engine::Debug::Log("path = " + whole + " - " + (exists ? "True" : "False"));
    if (callback) callback(exists ? VelaFile::FileProxy::LoadFile(whole, abs) : std::string());
}
