/*
 * Keeps each store's keys in memory and brings them to disk as JSON only on a flush. The
 * constructor loads the file once; set() and get() work on memory alone. A file that cannot be
 * used is moved aside, or, when it must stay, keepFile_ is set and from then on blocks flush() and
 * the removal in clear(). Writing goes through a temporary file, a sync, a rename and a folder
 * sync, in that order. The service hands out one shared store per name, so its callers see the
 * same keys.
 */
#include "FileStore.h"
#include "Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pf {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::strerror(err); }

// Numbers read back as plain signed ints where they fit, as the game wrote them. The parse
// has bounded the nesting, so the recursion is shallow.
void normalise(Value& v) {
    // The parser makes non-negative integers unsigned, so a saved 5 comes back as unsigned 5 and
    // is turned signed here. Values above INT64_MAX do not fit and stay unsigned.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT64_MAX)) v = static_cast<std::int64_t>(u);
    } else if (v.is_array() || v.is_object()) {
        for (auto& e : v) normalise(e);
    }
}

struct TooDeep {};

// Parses a store's text, refusing values nested deeper than kMaxStoreDepth before they are built.
Value parseStore(const std::string& text) {
    // The depth given counts the containers already open: 0 for the top object. With a limit of 8,
    // depths 0 to 7 pass and the ninth level throws before it is built.
    return Value::parse(text, [](int depth, Value::parse_event_t event, Value&) {
        if ((event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start) &&
            depth >= kMaxStoreDepth)
            throw TooDeep{};
        return true;
    });
}

// Syncs a folder so that a rename or removal inside it is on the disk. Returns an error or "".
std::string syncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "cannot open folder " + dir.string() + ": " + reason(errno);
    std::string err;
    // EINVAL means that the file system cannot sync a folder, which is not counted as an error.
    // The message is built before close() can change errno.
    if (::fsync(fd) != 0 && errno != EINVAL) err = "cannot sync folder " + dir.string() + ": " + reason(errno);
    ::close(fd);
    return err;
}

std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

enum class Read { Ok, Missing, Special, Failed };

// Reads a whole store file of at most kMaxStoreBytes. Anything but a regular file or a
// folder (a pipe, a device, a link to one) is answered Special without being read, and
// `why` says what it is; Failed sets `why` too.
Read readStoreFile(const fs::path& file, std::string& out, std::string& why) {
    // Looks at the type before opening, because merely opening a pipe or device can block or have
    // effects. stat follows links, so a link is judged by its target.
    struct stat st{};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;  // never saved (or no folder yet)
        why = "cannot be read: " + reason(errno);
        return Read::Failed;
    }
    auto kind = [](mode_t m) -> std::string {
        if (S_ISFIFO(m)) return "a named pipe";
        if (S_ISCHR(m)) return "a character device";
        if (S_ISBLK(m)) return "a block device";
        if (S_ISSOCK(m)) return "a socket";
        return "not a regular file";
    };
    // A folder passes this test on purpose: it becomes Failed further down, so load() moves it
    // aside, while Special leaves the path alone.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        why = "is " + kind(st.st_mode) + ", not a save file";
        return Read::Special;
    }
    // O_NONBLOCK: should the file have turned into a pipe since, the open does not wait.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "cannot be read: " + reason(errno);
        return Read::Failed;
    }
    auto done = [&](Read r, const std::string& w) {
        ::close(fd);
        why = w;
        return r;
    };
    // Checks again on the open descriptor, since the path may have come to name something else
    // after the first look.
    if (::fstat(fd, &st) != 0) return done(Read::Failed, "cannot be read: " + reason(errno));
    if (S_ISDIR(st.st_mode)) return done(Read::Failed, "cannot be read: " + reason(EISDIR));
    if (!S_ISREG(st.st_mode)) return done(Read::Special, "is " + kind(st.st_mode) + ", not a save file");
    const std::string tooBig = "is larger than " + std::to_string(kMaxStoreBytes) + " bytes, more than a save holds";
    if (st.st_size > static_cast<off_t>(kMaxStoreBytes)) return done(Read::Failed, tooBig);
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return done(Read::Failed, "cannot be read: " + reason(errno));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The limit itself is allowed: 1048576 bytes pass, one more fails. Checking after each
        // chunk keeps a growing file from filling memory.
        if (out.size() > kMaxStoreBytes) return done(Read::Failed, tooBig);  // it grew while read
    }
    return done(Read::Ok, "");
}

bool writeAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        // A write may take only part of the data, so the next one starts after the bytes already
        // accepted.
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

fs::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: "data" falls through to the home
    // folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "escape";
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty()) {
        // Without a usable HOME the user database is asked; the working folder is the last resort.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) return fs::current_path() / "escape-data";
    return fs::path(h) / ".local" / "share" / "escape";
}

// ------------------------------------------------------------------ FileStore

FileStore::FileStore(std::string name, fs::path dir, Rename rename)
    : name_(std::move(name)), dir_(std::move(dir)), file_(dir_ / (name_ + ".json")), rename_(rename) {
    load();
}

void FileStore::load() {
    // A flush that was killed halfway leaves its temporary file; the real file is whole.
    std::error_code ec;
    fs::remove(fs::path(file_.string() + ".tmp"), ec);

    std::string text;
    std::string why;
    switch (readStoreFile(file_, text, why)) {
        case Read::Missing: return;
        case Read::Special:
            // Not ours to move or replace: the store starts empty and never writes there.
            pf::log(std::string("save store \"") + name_ + "\": " + file_.string() + " " + why + "; it is left alone, the store starts empty and will not be written");
            // Makes each later flush() fail instead of renaming a save over the pipe or device.
            keepFile_ = true;
            return;
        case Read::Failed: break;
        case Read::Ok:
            try {
                Value v = parseStore(text);
                if (!v.is_object()) {
                    why = "does not hold a JSON object";
                } else {
                    normalise(v);
                    // Assigned only after parsing and the object check have succeeded, so every
                    // failure path leaves data_ as the empty object. The other methods rely on
                    // data_ being an object.
                    data_ = std::move(v);
                    return;
                }
            } catch (const TooDeep&) {
                why = "holds values nested deeper than " + std::to_string(kMaxStoreDepth) + " levels";
            } catch (const std::exception& e) {
                why = std::string("is not valid JSON: ") + e.what();
            }
            break;
    }

    moveAside(why);
}

// Empties the store in memory whether or not there is a file, then treats the file like one that
// failed to load.
void FileStore::setAside(const std::string& why) {
    data_ = Value::object();
    size_.reset();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // nothing on disk to keep
    moveAside(why);
}

void FileStore::moveAside(const std::string& why) {
    std::error_code ec;
    pf::log(std::string("save store \"") + name_ + "\": " + file_.string() + " " + why);
    std::string base = file_.string() + ".corrupt-" + timestamp();
    fs::path aside = base;
    // A rename would silently replace an existing target, so a name already taken within the same
    // second gets "-2", then "-3" and so on. Earlier broken files are thus kept.
    for (int i = 2; fs::exists(aside, ec); ++i) aside = base + "-" + std::to_string(i);
    if (rename_(file_.c_str(), aside.c_str()) != 0) {
        pf::log(std::string("save store \"") + name_ + "\": cannot move " + file_.string() + " aside (" + reason(errno) + "); it is kept and will not be written over");
        keepFile_ = true;
    } else {
        pf::log(std::string("save store \"") + name_ + "\": moved to " + aside.string() + "; starting empty");
        if (auto e = syncDir(dir_); !e.empty()) pf::log(e);
    }
}

std::string FileStore::serialized() const {
    if (data_.empty()) return "";
    // Indent -1 gives compact text on one line. The replace handler puts a replacement character
    // for invalid UTF-8, where the default would throw in the middle of a flush or a size query.
    return data_.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::size_t FileStore::size() const {
    // Measures the text only after a change. A store with just the key a set to 1 is {"a":1}, 7
    // bytes.
    if (!size_) size_ = serialized().size();
    return *size_;
}

std::optional<Value> FileStore::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void FileStore::set(const std::string& key, const Value& value) {
    // Adds or replaces the key in memory only; the cached size no longer holds after this.
    data_[key] = value;
    size_.reset();
}

std::vector<std::string> FileStore::keys() const {
    std::vector<std::string> out;
    for (auto it = data_.begin(); it != data_.end(); ++it) out.push_back(it.key());
    return out;
}

bool FileStore::flush() {
    auto fail = [&](const std::string& what) {
        pf::log(std::string("save store \"") + name_ + "\": " + what);
        return false;
    };
    // Must come before the empty case below, which would otherwise delete the very file that is to
    // be kept.
    if (keepFile_) return fail("not written, so that " + file_.string() + " (not readable as a save) is not replaced");
    if (data_.empty()) {
        // Nothing to hold: no file, as after clear().
        if (::unlink(file_.c_str()) != 0) {
            // No file was there to begin with, which is the wanted state.
            if (errno == ENOENT) return true;
            return fail("cannot remove " + file_.string() + ": " + reason(errno));
        }
        if (auto e = syncDir(dir_); !e.empty()) return fail(e);
        return true;
    }

    std::error_code ec;
    if (!fs::is_directory(dir_, ec)) {
        fs::create_directories(dir_, ec);
        if (ec) return fail("cannot make folder " + dir_.string() + ": " + ec.message());
        // A new folder is an entry in its parent, so the parent is synced. A one-part relative
        // path has an empty parent, for which "." stands. A failure here is logged but does not
        // stop the save.
        if (auto e = syncDir(dir_.parent_path().empty() ? fs::path(".") : dir_.parent_path()); !e.empty())
            pf::log(e);
    }

    const std::string content = serialized();
    // Placed in the same folder so that the rename stays within one file system and replaces the
    // old file in one step.
    const fs::path tmp = file_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + tmp.string() + ": " + reason(errno));
    // The data must reach the disk before the rename; otherwise the real name could point at
    // incomplete content after a power cut.
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // Saved now because close() may overwrite errno. An error from close() counts only if nothing
    // failed earlier, so the first cause is reported.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp.string() + ": " + reason(err));
    }
    // Until this succeeds the old save is untouched, so on failure only the temporary file has to
    // go.
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot rename " + tmp.string() + " to " + file_.string() + ": " + reason(err));
    }
    // False here means the new content is in place but may not survive a power cut.
    if (auto e = syncDir(dir_); !e.empty()) return fail(e);
    return true;
}

void FileStore::clear() {
    data_ = Value::object();
    size_.reset();
    // The keys in memory are gone, but keepFile_ stays set, so later flushes are still refused.
    if (keepFile_) return;  // the unreadable file stays where it is
    if (::unlink(file_.c_str()) != 0) {
        if (errno != ENOENT)
            pf::log(std::string("save store \"") + name_ + "\": cannot remove " + file_.string() + ": " + reason(errno));
        return;
    }
    if (auto e = syncDir(dir_); !e.empty()) pf::log(e);
}

// ------------------------------------------------------------------ FileStoreService

FileStoreService::FileStoreService(fs::path dir) : dir_(dir.empty() ? defaultDataDir() : std::move(dir)) {}

std::shared_ptr<KeyValueStore> FileStoreService::open(const std::string& name) {
    // The name becomes part of a path, so it is checked before the map gets an entry or a file is
    // touched.
    if (!isPlainStoreName(name)) throw StoreError("store name \"" + name + "\" is not a plain file name");
    auto& s = stores_[name];
    // The first open of a name loads its file; later ones return the same object, including
    // changes not yet flushed.
    if (!s) s = std::make_shared<FileStore>(name, dir_);
    return s;
}

}  // namespace pf
