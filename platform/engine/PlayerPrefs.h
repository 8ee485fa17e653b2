/*
 * Holds the settings in memory, so gets and sets do not touch the file; Load replaces the whole
 * map from it and Save writes the map back when something changed. PlayerPrefs is a static front
 * that passes each call to the current engine's store. Load must come before the first set,
 * because it discards what the map holds.
 */
#pragma once
// Stored key-value settings (int, float, string), kept in a file in the persistent data
// folder. Written by Save and when the engine shuts down. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PlayerPrefsStore {
public:
    explicit PlayerPrefsStore(std::string filePath);
    bool Load();
    bool Save();

    void SetInt(const std::string& key, int32_t value) { values_[key] = value; dirty_ = true; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; dirty_ = true; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); dirty_ = true; }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    // |= keeps an earlier unsaved change marked when the key is not found; a plain assignment
    // would clear the mark and Save would skip the write.
    void DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }
    // Marks a change even when the map is already empty, so a following Save still rewrites the
    // file.
    void DeleteAll() { values_.clear(); dirty_ = true; }
    const std::string& filePath() const { return filePath_; }

private:
    std::string filePath_;
    std::map<std::string, std::variant<int32_t, float, std::string>> values_;
    bool dirty_ = false;
};

// The current engine's stored settings.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
