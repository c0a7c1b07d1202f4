#pragma once
// The operating-system services that the game uses, as interfaces.
//
// Every service delivers its events on the game's one thread, through the Signals below;
// a front-end that learns of an event on another thread queues it and emits it from the
// main loop. Fakes that record every call are in Fakes.h; the desktop implementations
// are in platform/desktop/ (DesktopServices.h holds one of each).

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Signal.h"

namespace pf {

// ---------------------------------------------------------------- sound
class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts a new instance of the named library sound; earlier instances go on playing.
    virtual void play(const std::string& name) = 0;
    // Silences every sound that is playing, those started by the art's timelines included.
    virtual void stopAll() = 0;
};

// ---------------------------------------------------------------- key-value stores
// A value is an int, a boolean, a text or a table (array) of values, nested as deep as
// needed. Keys keep the order in which they were first written.
using Value = nlohmann::ordered_json;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // Size in bytes of the content as it is (or would be) written; 0 while it holds no key.
    virtual std::size_t size() const = 0;
    // A copy of the value under key, or nothing. Values are snapshots: changing what
    // was read or written later never changes the store.
    virtual std::optional<Value> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const Value& value) = 0;
    virtual std::vector<std::string> keys() const = 0;
    // Writes the content durably; the only write. Returns false when it could not.
    virtual bool flush() = 0;
    // Removes every key at once, on disk too, without a flush.
    virtual void clear() = 0;
    // The content does not hold what its reader expects (a key missing, a wrong type): it is
    // kept aside, never deleted (a file store moves its file to NAME.json.corrupt-<time>), the
    // reason is said on stderr, and the store goes on empty.
    virtual void setAside(const std::string& why) = 0;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Opens (or creates) the store of that exact, case-sensitive name. The same name gives
    // the same store for the life of the service. A name that is not a plain file name
    // (empty, '.' or '..', a '/' or '\\', a NUL, longer than 100 bytes) throws StoreError.
    virtual std::shared_ptr<KeyValueStore> open(const std::string& name) = 0;
};

// True for names that StoreService::open accepts.
bool isPlainStoreName(const std::string& name);

// ---------------------------------------------------------------- network
struct NetInterface {
    std::string name;
    bool active = false;  // up and running
};

class NetworkService {
public:
    virtual ~NetworkService() = default;
    // The interfaces (loopback left out), or nothing where the system gives no list.
    virtual std::optional<std::vector<NetInterface>> interfaces() = 0;
    // A change of network; the argument is the interface list as the change reports it
    // (possibly empty: a change that lists no interfaces).
    Signal<const std::vector<NetInterface>&> changed;
};

// ---------------------------------------------------------------- browser
class BrowserService {
public:
    virtual ~BrowserService() = default;
    // Opens the address in the external browser; target is the window name ("_blank").
    virtual void open(const std::string& url, const std::string& target) = 0;
};

// ---------------------------------------------------------------- application
enum class Key { Back, Menu, Search, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class AppService {
public:
    virtual ~AppService() = default;
    virtual void keepAwake(bool on) = 0;
    // Ends the application: the main loop stops after the current handler returns.
    virtual void close() = 0;
    virtual bool isAndroid() const = 0;

    Signal<> activated;       // the application came to the front
    Signal<> deactivated;     // the application went to the background (or is covered)
    Signal<> stageActivated;  // the stage came back to the front (after `activated`)
    Signal<KeyEvent&> keyDown;
};

// ---------------------------------------------------------------- ads
enum class AdType { Banner, Interstitial };

// The banner and interstitial service.
class BannerAdService {
public:
    virtual ~BannerAdService() = default;
    virtual void init(const std::string& appId) = 0;
    virtual void setupBanner(const std::string& unitId) = 0;  // adaptive size
    virtual void loadBanner() = 0;                            // a new request
    virtual void placeBanner(double x, double y) = 0;
    virtual void disposeBanner() = 0;
    virtual void setupInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;  // a new request
    virtual void showInterstitial() = 0;
    virtual void disposeInterstitial() = 0;  // never cuts short one on screen

    Signal<AdType> adClosed;
    Signal<AdType> adFailed;
    Signal<AdType> adLoaded;
};

// The video ad service.
struct VideoAd {
    std::string zone;
    int id = 0;
};

struct VideoAdOptions {
    bool gdprRequired = true;
    std::string consent = "0";
};

enum class VideoEventType {
    Click,
    Close,
    Expiring,
    InAppPurchase,
    LeftApplication,
    Open,
    RequestFilled,
    RequestNotFilled
};

struct VideoEvent {
    VideoEventType type = VideoEventType::Open;
    std::shared_ptr<VideoAd> video;  // the video the event is about, if it carries one
    std::string zone;                // the zone, when it carries a zone instead
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool supported() const = 0;
    virtual void configure(const VideoAdOptions& options, const std::string& appId,
                           const std::string& zoneId) = 0;
    virtual void request(const std::string& zoneId) = 0;
    virtual void show(const std::shared_ptr<VideoAd>& video) = 0;

    Signal<const VideoEvent&> event;
};

// ---------------------------------------------------------------- all of them
struct Services {
    SoundService* sound = nullptr;
    StoreService* stores = nullptr;
    NetworkService* network = nullptr;
    BrowserService* browser = nullptr;
    AppService* app = nullptr;
    BannerAdService* ads = nullptr;
    VideoAdService* video = nullptr;
};

}  // namespace pf
