/*
 * Keeps key-value stores in memory, searches the event log and writes the longer ad calls as log
 * lines. A store is created the first time its name is opened and handed out again afterwards, so
 * a test and the game that open the same name share its data.
 */
#include "Fakes.h"

#include <algorithm>

namespace pf {

// Accepts 1 to 100 bytes that can serve as one file name: no separators, no control characters,
// and neither of the two names that mean a folder.
bool isPlainStoreName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name == "." || name == "..") return false;
    // The cast matters where char is signed: bytes of non-ASCII letters would be negative and be
    // refused as control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool EventLog::contains(const std::string& e) const {
    return std::find(events_.begin(), events_.end(), e) != events_.end();
}

std::size_t EventLog::countOf(const std::string& e) const {
    return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), e));
}

namespace {

class MemoryStore : public KeyValueStore {
public:
    // The length of the data as JSON text. An empty store is given 0 explicitly, as its text would
    // still be two braces.
    std::size_t size() const override { return data_.empty() ? 0 : data_.dump().size(); }
    std::optional<Value> get(const std::string& key) const override {
        auto it = data_.find(key);
        if (it == data_.end()) return std::nullopt;
        return *it;
    }
    void set(const std::string& key, const Value& value) override { data_[key] = value; }
    std::vector<std::string> keys() const override {
        std::vector<std::string> out;
        for (auto it = data_.begin(); it != data_.end(); ++it) out.push_back(it.key());
        return out;
    }
    bool flush() override {
        ++flushes;
        return true;
    }
    void clear() override { data_ = Value::object(); }
    void setAside(const std::string& why) override {
        // The copy has to be taken before the data is reset below.
        aside.push_back(data_);
        reasons.push_back(why);
        data_ = Value::object();
    }
    int flushes = 0;
    std::vector<Value> aside;
    std::vector<std::string> reasons;

private:
    Value data_ = Value::object();
};

}  // namespace

std::shared_ptr<KeyValueStore> MemoryStoreService::open(const std::string& name) {
    if (!isPlainStoreName(name)) throw StoreError("store name \"" + name + "\" is not a plain file name");
    auto& s = stores_[name];
    if (!s) s = std::make_shared<MemoryStore>();
    return s;
}

int MemoryStoreService::flushes(const std::string& name) const {
    auto it = stores_.find(name);
    if (it == stores_.end()) return 0;
    // The cast holds because open is the only place that fills stores_, and it puts in nothing but
    // MemoryStore.
    return static_cast<MemoryStore&>(*it->second).flushes;
}

std::vector<Value> MemoryStoreService::setAside(const std::string& name) const {
    auto it = stores_.find(name);
    if (it == stores_.end()) return {};
    return static_cast<MemoryStore&>(*it->second).aside;
}

void FakeBannerAds::placeBanner(double x, double y) {
    // Fractions are cut off, so 12.9 is logged as 12 and a script can match whole numbers.
    log_.add("ad placeBanner " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
}

void FakeVideoAds::configure(const VideoAdOptions& o, const std::string& appId, const std::string& zoneId) {
    log_.add("ad videoConfigure " + appId + " " + zoneId + (o.gdprRequired ? " gdpr " : " nogdpr ") + o.consent);
}

}  // namespace pf
