#pragma once
#include <string>

namespace eng {

// The device services the game asks of the phone it runs on, in their desktop form: the save
// folder and preferences are set up by Init and saved by Shutdown (the App calls both), the device
// id comes from the preferences, and vibration is written to the log.
class Platform {
public:
    // Uses the persistent folder the rules of PersistentFolder::Resolve give for `dataDirOption`.
    static void Init(const std::string& dataDirOption);
    // Saves unsaved preferences and stops picture downloads and HTTP requests in flight.
    static void Shutdown();

    // A random id made once per install (per persistent folder) and kept in the preferences under
    // kDeviceIdKey: 32 lowercase hex digits.
    [[nodiscard]] static std::string DeviceUniqueIdentifier();
    // No motor on a desktop: the request is logged as "Vibrate".
    static void Vibrate();

    static constexpr const char* kDeviceIdKey = "device_id";
};

}  // namespace eng
