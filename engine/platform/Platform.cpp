/*
 * Ties the platform services to the App's start and end, and gives the installation a lasting
 * random id. Init settles the persistent folder. Shutdown waits for the downloads and HTTP
 * requests to stop before it closes the shared preferences, where the id is kept.
 */
#include "engine/platform/Platform.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/platform/Preferences.h"

namespace eng {
namespace {

// Accepts exactly the form NewDeviceId makes, so a stored value of another length or with capitals
// is replaced.
bool IsDeviceId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// From the system's entropy source, not the game's seeded generator: two installs must differ
// even when they play with the same seed.
std::string NewDeviceId() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Four words of eight digits give the 32 characters. The lowest four bits come first:
        // 0x1234abcd is appended as "dcba4321".
        uint32_t word = entropy();
        for (int n = 0; n < 8; ++n, word >>= 4) id.push_back(kHex[word & 0xF]);
    }
    return id;
}

}  // namespace

void Platform::Init(const std::string& dataDirOption) { PersistentFolder::Use(PersistentFolder::Resolve(dataDirOption)); }

void Platform::Shutdown() {
    PictureDownloader::CancelAll();
    HttpClient::CancelAll();
    Preferences::CloseShared();
}

std::string Platform::DeviceUniqueIdentifier() {
    Preferences& prefs = Preferences::Shared();
    std::string id = prefs.GetString(kDeviceIdKey);
    if (IsDeviceId(id)) return id;
    id = NewDeviceId();
    prefs.SetString(kDeviceIdKey, id);
    // Saved at once, so that the next run can find the same id.
    prefs.Save();
    return id;
}

void Platform::Vibrate() { Log::Info("Vibrate"); }

}  // namespace eng
