#pragma once
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/services/ServicesConfig.h"

namespace game {

// The game's remotely tunable values (advertising cadence, the newest published version, the
// store id, a few switches), fetched once as one JSON object over HTTP(S) off the main thread.
// Every getter works before, during and after the fetch: until values were activated it returns
// the default given at the call. A fetched object is kept in `cacheFile`; when a later fetch
// fails, the cached values of the last good fetch are activated instead. With no server
// configured nothing is fetched and the in-code defaults stay. IsInit and FetchDone are atomic,
// as other threads' code may poll them; everything else is main-thread only.
class FirebaseRemote {
public:
    FirebaseRemote(ServiceEndpoint server, std::filesystem::path cacheFile);

    void FetchDataAsync();

    [[nodiscard]] float GetFloatValue(const std::string& key, double defaultValue) const;
    [[nodiscard]] std::int64_t GetIntValue(const std::string& key, std::int64_t defaultValue) const;
    [[nodiscard]] std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;
    [[nodiscard]] bool GetBooleanValue(const std::string& key, bool defaultValue) const;

    [[nodiscard]] int GetInterFromLevel() const { return static_cast<int>(GetIntValue("level_show_inter", 2)); }
    [[nodiscard]] bool isShowInterAds() const { return GetIntValue("show_inter", 1) == 1; }
    [[nodiscard]] bool isShowVideoAds() const { return GetIntValue("show_video", 1) == 1; }
    [[nodiscard]] int GetVersion() const { return static_cast<int>(GetIntValue("android_version", 0)); }
    [[nodiscard]] float GetTimeFirstInter() const { return GetFloatValue("time_first_inter", 15.0); }
    [[nodiscard]] float GetTimeShowInter() const { return static_cast<float>(GetIntValue("time_show_inter", 15)); }
    [[nodiscard]] std::string GetAppID() const { return GetStringValue("appid_android", kStoreId); }
    [[nodiscard]] bool isDragDropTower() const { return GetIntValue("drag_drop_tower", 0) == 1; }
    [[nodiscard]] bool isRequireCardLv5() const { return GetIntValue("require_card_level5", 0) == 1; }
    [[nodiscard]] bool isBtnSpeed_Enable() const { return GetIntValue("btn_speed_enable", 0) == 1; }
    [[nodiscard]] bool isSkipTutorialEnable() const { return GetIntValue("skip_tutorial_enable", 1) == 1; }
    [[nodiscard]] bool isShowBanner() const { return GetIntValue("is_show_banner", 1) == 1; }
    [[nodiscard]] float GetBannerHeight() const { return GetFloatValue("ad_banner_height", 140.0); }

    static constexpr const char* kStoreId = "com.prankster.game";

    std::atomic<bool> IsInit{false};
    std::atomic<bool> FetchDone{false};

private:
    void FetchComplete(long status, const std::string& error, const std::string& body);
    bool Activate(const std::string& text);
    [[nodiscard]] const nlohmann::json* Value(const std::string& key) const;

    ServiceEndpoint server;
    std::filesystem::path cacheFile;
    nlohmann::json values = nlohmann::json::object();
    // An answer that comes after this object is gone finds the token expired and is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
