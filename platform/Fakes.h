#pragma once
// Recording fakes of every service, for tests and the script driver.
//
// Each fake writes one line per call into a shared EventLog ("sound Button",
// "url https://... _blank", "exit", "ad showInterstitial", ...), and leaves every answer of
// the outside world (an ad loaded, a network change, a key) to the test, which emits it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services.h"

namespace pf {

class EventLog {
public:
    void add(std::string e) { events_.push_back(std::move(e)); }
    const std::vector<std::string>& all() const { return events_; }
    // Events since the last mark(), and mark() moves past them.
    std::vector<std::string> sinceMark() const {
        return {events_.begin() + static_cast<long>(mark_), events_.end()};
    }
    void mark() { mark_ = events_.size(); }
    void clear() {
        events_.clear();
        mark_ = 0;
    }
    bool contains(const std::string& e) const;
    std::size_t countOf(const std::string& e) const;

private:
    std::vector<std::string> events_;
    std::size_t mark_ = 0;
};

class FakeSound : public SoundService {
public:
    explicit FakeSound(EventLog& log) : log_(log) {}
    void play(const std::string& name) override { log_.add("sound " + name); }
    void stopAll() override { log_.add("sound-stop"); }

private:
    EventLog& log_;
};

// Stores kept in memory; the same name gives the same store.
class MemoryStoreService : public StoreService {
public:
    std::shared_ptr<KeyValueStore> open(const std::string& name) override;
    // How many flushes each store has had.
    int flushes(const std::string& name) const;
    // What each store has had set aside, oldest first.
    std::vector<Value> setAside(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<KeyValueStore>> stores_;
};

class FakeNetwork : public NetworkService {
public:
    std::optional<std::vector<NetInterface>> interfaces() override { return list; }
    // Sets the list and emits a change that reports it.
    void change(std::optional<std::vector<NetInterface>> newList) {
        list = std::move(newList);
        changed.emit(list ? *list : std::vector<NetInterface>{});
    }
    // A change event that lists no interfaces (the list itself stays as it was).
    void changeWithNoList() { changed.emit({}); }
    std::optional<std::vector<NetInterface>> list = std::vector<NetInterface>{{"eth0", true}};
};

class FakeBrowser : public BrowserService {
public:
    explicit FakeBrowser(EventLog& log) : log_(log) {}
    void open(const std::string& url, const std::string& target) override {
        log_.add("url " + url + " " + target);
    }

private:
    EventLog& log_;
};

class FakeApp : public AppService {
public:
    explicit FakeApp(EventLog& log) : log_(log) {}
    void keepAwake(bool on) override { log_.add(on ? "keepawake on" : "keepawake off"); }
    void close() override {
        closed = true;
        log_.add("exit");
    }
    bool isAndroid() const override { return android; }

    // The outside world.
    void sendKey(Key k) {
        KeyEvent e{k, false};
        keyDown.emit(e);
        lastKeyPrevented = e.defaultPrevented;
        if (!e.defaultPrevented && k == Key::Back) close();
    }
    void toBackground() { deactivated.emit(); }
    void toForeground() {
        activated.emit();
        stageActivated.emit();
    }

    bool android = false;
    bool closed = false;
    bool lastKeyPrevented = false;

private:
    EventLog& log_;
};

class FakeBannerAds : public BannerAdService {
public:
    explicit FakeBannerAds(EventLog& log) : log_(log) {}
    void init(const std::string& appId) override { log_.add("ad init " + appId); }
    void setupBanner(const std::string& unitId) override { log_.add("ad setupBanner " + unitId); }
    void loadBanner() override { log_.add("ad loadBanner"); }
    void placeBanner(double x, double y) override;
    void disposeBanner() override { log_.add("ad disposeBanner"); }
    void setupInterstitial(const std::string& unitId) override { log_.add("ad setupInterstitial " + unitId); }
    void loadInterstitial() override { log_.add("ad loadInterstitial"); }
    void showInterstitial() override { log_.add("ad showInterstitial"); }
    void disposeInterstitial() override { log_.add("ad disposeInterstitial"); }

private:
    EventLog& log_;
};

class FakeVideoAds : public VideoAdService {
public:
    explicit FakeVideoAds(EventLog& log) : log_(log) {}
    bool supported() const override { return isSupported; }
    void configure(const VideoAdOptions& o, const std::string& appId, const std::string& zoneId) override;
    void request(const std::string& zoneId) override { log_.add("ad videoRequest " + zoneId); }
    void show(const std::shared_ptr<VideoAd>& v) override {
        log_.add("ad videoShow " + (v ? v->zone : std::string("none")));
    }
    bool isSupported = true;

private:
    EventLog& log_;
};

// One of each fake, wired to one log.
struct FakeServices {
    EventLog log;
    FakeSound sound{log};
    MemoryStoreService stores;
    FakeNetwork network;
    FakeBrowser browser{log};
    FakeApp app{log};
    FakeBannerAds ads{log};
    FakeVideoAds video{log};

    Services services() {
        return Services{&sound, &stores, &network, &browser, &app, &ads, &video};
    }

    // The headless game's stand-ins answer as the window's own services do (DesktopServices.h):
    // on the desktop the application is no phone, so the banner and interstitial service goes
    // unused, and the video service says it is not supported, so no ad is asked for; with
    // --android-sim they answer as the simulated phone does (an Android application, a
    // supported video service), the answers to each request still left to the script.
    void answerAsDesktop(bool androidSim) {
        app.android = androidSim;
        video.isSupported = androidSim;
    }
};

}  // namespace pf
