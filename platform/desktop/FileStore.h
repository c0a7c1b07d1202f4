#pragma once
// Key-value stores kept as files: one JSON file per store name in the data folder.
//
//  - The store NAME lives in DIR/NAME.json; a flush writes DIR/NAME.json.tmp, syncs it,
//    renames it over NAME.json and syncs the folder, so a kill at any moment leaves either
//    the old or the new content whole.
//  - size() is the byte size of the content as a flush writes it; 0 while it holds no key.
//  - clear() removes the keys and the file at once, without a flush.
//  - A file that cannot be read or parsed is reported on stderr (path and reason) and moved
//    aside to NAME.json.corrupt-<time>; it is never deleted. The store then starts empty.
//    If it cannot be moved aside, the store refuses to flush so the file is not replaced.
//  - A store file is read only if it is a regular file of at most kMaxStoreBytes holding
//    values nested at most kMaxStoreDepth deep (the top object is level 1); a bigger or
//    deeper file is broken, as above. Anything else that is not a folder (a named pipe, a
//    device, a link to one) is reported and left alone: never read, moved or written over.

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Services.h"

namespace pf {

inline constexpr std::size_t kMaxStoreBytes = 1 << 20;
inline constexpr int kMaxStoreDepth = 8;

// $XDG_DATA_HOME/escape, or ~/.local/share/escape.
std::filesystem::path defaultDataDir();

class FileStore : public KeyValueStore {
public:
    // How a bad file is moved aside: as ::rename does (0, or -1 with errno set). Tests hand in
    // one that fails, to see the file kept.
    using Rename = int (*)(const char* from, const char* to);

    FileStore(std::string name, std::filesystem::path dir, Rename rename = ::rename);

    std::size_t size() const override;
    std::optional<Value> get(const std::string& key) const override;
    void set(const std::string& key, const Value& value) override;
    std::vector<std::string> keys() const override;
    bool flush() override;
    void clear() override;
    void setAside(const std::string& why) override;

    const std::filesystem::path& file() const { return file_; }
    // The content exactly as a flush writes it ("" while it holds no key).
    std::string serialized() const;

private:
    void load();
    void moveAside(const std::string& why);

    std::string name_;
    std::filesystem::path dir_;
    std::filesystem::path file_;
    Rename rename_;
    Value data_ = Value::object();
    mutable std::optional<std::size_t> size_;  // cached until the next change
    bool keepFile_ = false;  // a bad file could not be moved aside: never write over it
};

class FileStoreService : public StoreService {
public:
    // dir empty: defaultDataDir(). The folder is made on the first flush.
    explicit FileStoreService(std::filesystem::path dir = {});
    std::shared_ptr<KeyValueStore> open(const std::string& name) override;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::map<std::string, std::shared_ptr<FileStore>> stores_;
};

}  // namespace pf
