#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"

namespace eng {

// Reads one authored JSON object strictly: the way every content loader (prefabs, scenes, animator
// controllers, clips) takes its keys. A loader takes each key it knows, a value of the wrong type is
// reported with its JSON path, and Finish reports every key no loader took, so a misspelt key is an
// error with file and path instead of a silent default. Paths are JSON pointers ("/layers/0/name").
//   ContentFields f(node, "/root", report);
//   f.Read("name", name);          // absent: name keeps its default; wrong type: reported
//   f.Finish();                    // "/root/nmae: unknown key"
class ContentFields {
public:
    using Report = std::function<void(const std::string& path, const std::string& error)>;

    // Reports `path` at once when `object` is not a JSON object; then nothing is found in it.
    ContentFields(const nlohmann::json& object, std::string path, Report report);

    // A report that logs "FILE: PATH: ERROR" as an error.
    [[nodiscard]] static Report LogTo(std::string file);
    // The path of `key` inside the object at `path`.
    [[nodiscard]] static std::string Join(const std::string& path, std::string_view key);

    [[nodiscard]] bool isObject() const { return object.is_object(); }
    [[nodiscard]] const std::string& path() const { return at; }
    [[nodiscard]] bool Has(std::string_view key) const;
    // The value of `key` (the key now counts as known), or null when absent.
    [[nodiscard]] const nlohmann::json* Take(std::string_view key);
    // Reads `key` through its field codec. True when absent or read; false, with a report, when the
    // value is wrong (then `out` keeps what it had).
    template <typename T>
    bool Read(std::string_view key, T& out, const LoadContext& ctx = {}) {
        const nlohmann::json* value = Take(key);
        if (!value) return true;
        std::string error;
        if (FieldCodec<T>::Load(*value, out, ctx, error)) return true;
        Fail(key, error);
        return false;
    }
    // Read, and a missing key is reported too.
    template <typename T>
    bool Require(std::string_view key, T& out, const LoadContext& ctx = {}) {
        if (Has(key)) return Read(key, out, ctx);
        Fail(key, "missing");
        return false;
    }
    // Takes the file's "format" marker: absent (the first format) or a format this build reads.
    bool TakeFormat();
    void Fail(std::string_view key, const std::string& error) const;
    // Reports every key not taken; true when there was none (and the object was an object).
    bool Finish() const;

    // The newest content format; files carry it as {"format": 2}.
    static constexpr int kFormat = 2;

private:
    const nlohmann::json& object;
    std::string at;
    Report report;
    std::set<std::string, std::less<>> taken;
};

}  // namespace eng
