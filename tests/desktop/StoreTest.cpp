// The save stores on disk: what goes in comes back, in order and with its types; empty
// means no file; a broken file is moved aside, never lost; a kill never breaks a store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

#include "FileStore.h"
#include "Helpers.h"

using desktest::listDir;
using desktest::readFile;
using desktest::TempDir;
using desktest::writeFile;
using pf::FileStoreService;
using pf::Value;

namespace {

// Equal and of the same JSON type at every level (5 read back must be an int, not a
// boolean or an unsigned or a float).
::testing::AssertionResult sameTyped(const Value& a, const Value& b, const std::string& at = "") {
    // Types are compared first because the JSON library compares numbers by value across their
    // kinds: 5 and 5.0 are equal to it, yet a store that turned one into the other has lost
    // something.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << "at '" << at << "': " << a.type_name() << " " << a.dump() << " vs "
                                             << b.type_name() << " " << b.dump();
    // Arrays are walked element by element so that types are checked at each level and a failure
    // names its place: element 1 of element 2 is reported at '/2/1'.
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "at '" << at << "': sizes differ";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = sameTyped(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << "at '" << at << "': " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// Finds the files that a store moved aside by the marker in their names, so the tests need not
// know what follows it.
std::vector<std::string> corruptFiles(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& n : listDir(dir))
        if (n.find(".corrupt-") != std::string::npos) out.push_back(n);
    return out;
}

}  // namespace

TEST(FileStore, EveryValueTypeAndTheKeyOrderComeBackAfterARestart) {
    TempDir dir;
    // Keys in an order that is neither sorted nor reversed; a level save's kinds of values.
    const std::vector<std::pair<std::string, Value>> written = {
        {"GME_TOPCOUNT", 0},
        {"Score", 2147483647},
        {"TIMECNT", -2147483647 - 1},
        {"GME_STARTED", true},
        {"GME_FINKEY", false},
        {"name", "Zorvi – ü ✓"},
        {"empty", ""},
        {"GME_ARRAY", Value::array({12, 3, 7})},
        {"none", Value::array()},
        {"HIT_ID_ARR", Value::array({"", 1, 0, 0, 1})},
        {"OBJECTTAKE_ARR", Value::array({"", Value::array({"", 1}), Value::array({"", 0, 1, 1}), Value::array({""})})},
        {"deep", Value::array({"", Value::array({"", Value::array({"", Value::array({true, "x", -3})})})})},
        {"AAA_last", 1},
    };
    {
        // The service and its store are gone at the end of this block, so what the second service
        // returns can only come from the file.
        FileStoreService service(dir.path);
        auto s = service.open("Zorvi1");
        for (const auto& [k, v] : written) s->set(k, v);
        // Score was the second key written. Its value changes to 70, but the expected order below
        // still has it second.
        s->set("Score", 70);  // a key written again keeps its place
        ASSERT_TRUE(s->flush());
    }
    FileStoreService again(dir.path);
    auto s = again.open("Zorvi1");
    std::vector<std::string> order;
    for (const auto& [k, v] : written) order.push_back(k);
    EXPECT_EQ(s->keys(), order);
    for (const auto& [k, v] : written) {
        auto got = s->get(k);
        ASSERT_TRUE(got) << k;
        // Score is the one key whose value differs from the list, as it was overwritten with 70
        // before the flush.
        EXPECT_TRUE(sameTyped(*got, k == "Score" ? Value(70) : v)) << k;
    }
    EXPECT_FALSE(s->get("missing"));
}

TEST(FileStore, SizeIsTheFileSizeAndEmptyMeansNoFile) {
    TempDir dir;
    FileStoreService service(dir.path);
    auto s = service.open("zorvik2");
    const auto file = dir.path / "zorvik2.json";
    EXPECT_EQ(s->size(), 0u);

    s->set("a", 1);
    s->set("b", Value::array({"", 1, 0}));
    // The size is known before any file exists, and the checks after the flush hold it to the
    // exact number of bytes written.
    const std::size_t before = s->size();
    EXPECT_GT(before, 0u);
    EXPECT_FALSE(std::filesystem::exists(file)) << "only a flush writes";
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(std::filesystem::file_size(file), before);
    EXPECT_EQ(readFile(file).size(), s->size());

    // Clear empties the store on disk at once, without a flush, and it stays empty.
    s->clear();
    EXPECT_EQ(s->size(), 0u);
    EXPECT_TRUE(s->keys().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    {
        // A fresh service has nothing in memory, so a size of 0 here shows that the clearing
        // reached the disk.
        FileStoreService later(dir.path);
        EXPECT_EQ(later.open("zorvik2")->size(), 0u);
    }
    // A flush of an empty store writes nothing either.
    EXPECT_TRUE(s->flush());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(listDir(dir.path).empty()) << "no temporary file is left";
}

TEST(FileStore, OneStorePerExactName) {
    TempDir dir;
    FileStoreService service(dir.path);
    auto a = service.open("Zorvik312");
    // Both calls give the same store object, so two parts of the game that open one name see each
    // other's values at once.
    EXPECT_EQ(a, service.open("Zorvik312"));
    // Differs from the first name only in the case of its first letter, and must still be a
    // separate store.
    auto b = service.open("zorvik312");
    EXPECT_NE(a, b);
    a->set("k", 1);
    EXPECT_FALSE(b->get("k"));
}

TEST(FileStore, NamesThatAreNotPlainFileNamesAreRefused) {
    TempDir dir;
    FileStoreService service(dir.path);
    // The explicit length of 5 keeps the zero byte inside the name, where a plain literal would
    // end at it. The name of 101 letters is one over the limit; the list of good names has one of
    // exactly 100.
    const std::vector<std::string> bad = {
        "", ".", "..", "a/b", "/etc/passwd", "../up", "a\\b", "..\\up", std::string("nul\0x", 5),
        std::string(101, 'n'), "tab\there", "new\nline",
    };
    for (const auto& name : bad) EXPECT_THROW(service.open(name), pf::StoreError) << "\"" << name << "\"";
    const std::vector<std::string> good = {"Zorvi1", "zorvik4", "a.b", ".hidden", "with space", std::string(100, 'n')};
    for (const auto& name : good) {
        auto s = service.open(name);
        s->set("k", 1);
        EXPECT_TRUE(s->flush()) << name;
        EXPECT_TRUE(std::filesystem::exists(dir.path / (name + ".json"))) << name;
    }
    // One file per good name also means that no refused name and no temporary file left anything
    // behind.
    EXPECT_EQ(listDir(dir.path).size(), good.size()) << "nothing but the good names was written";
}

// Builds an object holding arrays inside arrays: nested("k", 2) gives {"k": [[]]}. The object is a
// level too, so the whole is depth + 1 levels deep.
std::string nested(const std::string& key, int depth) {
    return "{\"" + key + "\": " + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

TEST(FileStore, ABrokenFileIsReportedAndMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string what, content, said;
    };
    // Each case gives the content of the file and a piece of the message it must cause. The row
    // that passes kMaxStoreDepth to nested is one level too deep because of the enclosing object,
    // so it tests the limit from just above.
    const std::vector<Case> cases = {
        {"not JSON", "garbage {", "not valid JSON"},
        {"empty file", "", "not valid JSON"},
        {"cut short", "{\"GME_TOPCOUNT\": 0, \"GME_TOTAL\": 3", "not valid JSON"},
        {"a list", "[1, 2, 3]", "does not hold a JSON object"},
        {"a text", "\"Zorvi1\"", "does not hold a JSON object"},
        {"binary", std::string("\xff\xfe\x00\x01", 4), "not valid JSON"},
        {"a number beyond a double", "{\"Score\": 1e400}", "not valid JSON"},
        // Nesting is refused while parsing, before anything walks the value.
        {"nested 100,000 deep", nested("GME_FRAME", 100000), "nested deeper than 8"},
        {"one level deeper than a store holds", nested("GME_FRAME", pf::kMaxStoreDepth), "nested deeper than 8"},
        {"objects nested 50,000 deep", [] {
             std::string t;
             // Opens 50,000 objects and closes them all again, so the text is valid JSON and its
             // depth is the one reason to refuse it.
             for (int i = 0; i < 50000; ++i) t += "{\"a\":";
             return t + "1" + std::string(50000, '}');
         }(), "nested deeper than 8"},
        {"larger than a store", "{\"pad\": \"" + std::string(pf::kMaxStoreBytes, 'x') + "\"}", "larger than"},
    };
    for (const auto& [what, content, said] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        const auto file = dir.path / "Zorvi1.json";
        writeFile(file, content);
        FileStoreService service(dir.path);
        ::testing::internal::CaptureStderr();
        // The file is read and judged during open, which is why the output is captured around this
        // call.
        auto s = service.open("Zorvi1");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        // The text shown on failure is cut to 300 characters, as some of the contents are very
        // large.
        EXPECT_NE(err.find(said), std::string::npos) << err.substr(0, 300);
        EXPECT_EQ(s->size(), 0u);
        EXPECT_FALSE(std::filesystem::exists(file));
        auto aside = corruptFiles(dir.path);
        // Must stop the test here, because the lines below read aside[0].
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].rfind("Zorvi1.json.corrupt-", 0), 0u) << aside[0];
        EXPECT_EQ(readFile(dir.path / aside[0]), content) << "the bad file is kept as it was";

        // The game goes on saving.
        s->set("Score", 7);
        ASSERT_TRUE(s->flush());
        FileStoreService later(dir.path);
        // Read through a new service, so the value comes from the file that was written where the
        // broken one had been.
        EXPECT_EQ(later.open("Zorvi1")->get("Score"), Value(7));
        // Neither the flush nor the second opening set another file aside.
        EXPECT_EQ(corruptFiles(dir.path).size(), 1u);
    }
}

TEST(FileStore, ContentAtTheLimitsLoads) {
    TempDir dir;
    const auto file = dir.path / "Zorvi1.json";
    // As deep as a store holds, numbers at the ends of the 64-bit ranges (their meaning is
    // for the level to check), and a file of exactly the largest size.
    const std::string deepest = nested("deep", pf::kMaxStoreDepth - 1);
    // The opening {"deep": is 9 characters with its space, and the last character is the closing
    // brace. Taking size - 10 characters from position 9 leaves just the brackets, which then sit
    // one object deep again.
    std::string body = R"({"big":18446744073709551615,"low":-9223372036854775808,"deep":)" +
                       deepest.substr(9, deepest.size() - 10) + R"(,"pad":")";
    // The padding fills what is left after keeping 2 bytes for the closing quote and brace; the
    // ASSERT below confirms that the sum comes out exactly.
    body += std::string(pf::kMaxStoreBytes - body.size() - 2, 'x') + "\"}";
    ASSERT_EQ(body.size(), pf::kMaxStoreBytes);
    writeFile(file, body);
    FileStoreService service(dir.path);
    ::testing::internal::CaptureStderr();
    auto s = service.open("Zorvi1");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(s->get("big"));
    EXPECT_TRUE(s->get("big")->is_number_unsigned());
    // Compared as a 64-bit integer because a double cannot hold this number: it would round up to
    // 18446744073709551616.
    EXPECT_EQ(s->get("big")->get<std::uint64_t>(), UINT64_MAX);
    EXPECT_EQ(s->get("low"), Value(INT64_MIN));
    EXPECT_TRUE(std::filesystem::exists(file));
}

// A pipe would block the read for good and a link to /dev/zero read until memory runs out:
// neither is read, moved or written over; the store starts empty.
TEST(FileStore, ASpecialFileInPlaceOfAStoreIsLeftAlone) {
    // The make function puts the special file in place, and said is how the message must describe
    // it.
    struct Case {
        std::string what, said;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a named pipe", "a named pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a link to /dev/zero", "a character device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path / "Zorvi1.json";
        c.make(file);
        // symlink_status looks at the link itself and not at what it points to, so replacing the
        // link with an ordinary file would show up in the comparison at the end.
        const auto type = std::filesystem::symlink_status(file).type();
        FileStoreService service(dir.path);
        ::testing::internal::CaptureStderr();
        auto s = service.open("Zorvi1");
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file.string() + " is " + c.said), std::string::npos) << err;
        EXPECT_EQ(s->size(), 0u);
        // Gives the store something to write, as an empty one writes nothing and its flush
        // succeeds.
        s->set("Score", 5);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(s->flush());
        // Clearing normally deletes the file of a store at once, so it too must hold back from a
        // file that is not the store's own.
        s->clear();
        err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("not written"), std::string::npos) << err;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << "still there, as it was";
        EXPECT_TRUE(corruptFiles(dir.path).empty());
    }
}

TEST(FileStore, ContentItsReaderRefusesIsSetAsideWhole) {
    TempDir dir;
    const auto file = dir.path / "Zorvi1.json";
    writeFile(file, R"({"Score":"lots"})");  // JSON, but not what the level saves
    FileStoreService service(dir.path);
    auto s = service.open("Zorvi1");
    // The store accepts any values it can parse. Whether they make sense is for its reader to
    // decide, who then calls setAside.
    ASSERT_EQ(s->get("Score"), Value("lots"));
    ::testing::internal::CaptureStderr();
    s->setAside("does not hold a saved game");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("does not hold a saved game"), std::string::npos) << err;
    EXPECT_EQ(s->size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    auto aside = corruptFiles(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    // The moved file holds the original bytes, although the store had already loaded them
    // successfully.
    EXPECT_EQ(readFile(dir.path / aside[0]), R"({"Score":"lots"})");
    // A store with nothing on disk has nothing to keep.
    auto other = service.open("zorvik2");
    // Nothing was ever written for this name, so the number of files set aside stays at one.
    other->setAside("empty");
    EXPECT_EQ(corruptFiles(dir.path).size(), 1u);
}

// Broken saves set aside one after the other, faster than the clock's second ticks: each
// keeps its own copy. Three in a row, so that at least two share their second.
TEST(FileStore, BrokenSavesSetAsideWithinOneSecondEachKeepTheirCopy) {
    TempDir dir;
    const auto file = dir.path / "Zorvi1.json";
    // The second text holds a zero byte, so its length of 6 is given; the comparison at the end
    // covers that byte as well.
    const std::vector<std::string> broken = {"garbage {", std::string("\xff\x00 cut", 6), R"({"Score":"lots"})"};
    ::testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < 2; ++i) {  // found broken as the game starts
        writeFile(file, broken[i]);
        // A new service in each pass reads the file afresh instead of returning a store that is
        // already open.
        FileStoreService service(dir.path);
        EXPECT_EQ(service.open("Zorvi1")->size(), 0u);
    }
    writeFile(file, broken[2]);  // readable, but the level refuses it
    FileStoreService service(dir.path);
    // Takes the other way to a moved file, a call from the reader rather than a failed parse, and
    // must find a free name just the same.
    service.open("Zorvi1")->setAside("does not hold a saved game");
    (void)::testing::internal::GetCapturedStderr();

    std::vector<std::string> kept;
    for (const auto& name : corruptFiles(dir.path)) kept.push_back(readFile(dir.path / name));
    // The order in which the copies are listed says nothing about which came first, so both lists
    // are sorted by content before they are compared.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = broken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected) << "every copy, byte for byte";
}

// A bad file that cannot be moved aside stays where it is, as it was: the store starts
// empty, says why, and never writes over it or removes it.
TEST(FileStore, ABadFileThatCannotBeMovedAsideIsKeptAndNeverWrittenOver) {
    // Stands in for the system's rename and fails the way that does, with -1 and the reason in
    // errno. This gives the same failure on any machine, whatever rights the test runs with.
    const pf::FileStore::Rename refused = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    struct Case {
        std::string what, content;
        bool refusedByTheLevel;  // readable, set aside by the level rather than on reading
    };
    for (const Case& c : {Case{"broken", "garbage {", false}, Case{"refused", R"({"Score":"lots"})", true}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path / "Zorvi1.json";
        writeFile(file, c.content);
        ::testing::internal::CaptureStderr();
        // Built directly rather than through a service, so that the refusing rename can be handed
        // in. The broken content meets it already in this constructor, the readable one at
        // setAside below.
        pf::FileStore s("Zorvi1", dir.path, refused);
        if (c.refusedByTheLevel) s.setAside("does not hold a saved game");
        std::string err = ::testing::internal::GetCapturedStderr();
        // The reason in the message has to be the one that rename left in errno, so errno must not
        // be overwritten on the way there.
        EXPECT_NE(err.find("cannot move " + file.string() + " aside (" + std::strerror(EACCES) + ")"),
                  std::string::npos)
            << err;
        EXPECT_EQ(s.size(), 0u);

        s.set("Score", 7);
        ::testing::internal::CaptureStderr();
        // The bad file still occupies the store's path, so writing the new score would destroy the
        // only copy of it.
        EXPECT_FALSE(s.flush());
        // With the values gone from memory there is still a file on disk that must not be removed.
        s.clear();
        err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("not written"), std::string::npos) << err;
        EXPECT_EQ(readFile(file), c.content) << "still there, as it was";
        EXPECT_TRUE(corruptFiles(dir.path).empty());
    }
}

TEST(FileStore, AFileThatCannotBeReadIsMovedAsideToo) {
    TempDir dir;
    std::filesystem::create_directory(dir.path / "zorvik4.json");  // a folder where the file should be
    FileStoreService service(dir.path);
    ::testing::internal::CaptureStderr();
    auto s = service.open("zorvik4");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_EQ(s->size(), 0u);
    // A folder can be renamed like a file, so it is moved aside under the same kind of name.
    EXPECT_EQ(corruptFiles(dir.path).size(), 1u);
    s->set("k", true);
    // Works because the move has freed the path.
    EXPECT_TRUE(s->flush());
}

TEST(FileStore, AFlushThatCannotWriteSaysSoAndKeepsTheValues) {
    TempDir dir;
    writeFile(dir.path / "blocked", "a file where the data folder should be");
    // The data folder's path is taken by an ordinary file, so the folder cannot be made even by a
    // user with full rights, which taking away write permission would not ensure.
    FileStoreService service(dir.path / "blocked");
    auto s = service.open("Zorvi1");
    s->set("Score", 5);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s->flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Zorvi1"), std::string::npos);
    // The values stay in memory after the failure, so a later flush could still write them.
    EXPECT_EQ(s->get("Score"), Value(5));
}

TEST(FileStore, TheDataFolderIsMadeOnTheFirstFlush) {
    TempDir dir;
    // Two levels are missing, so the flush has to make the parent folder as well.
    const auto deep = dir.path / "share" / "escape";
    FileStoreService service(deep);
    auto s = service.open("Zorvi1");
    EXPECT_FALSE(std::filesystem::exists(deep)) << "opening makes nothing";
    s->set("k", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(std::filesystem::exists(deep / "Zorvi1.json"));
}

TEST(FileStore, TheDefaultFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv calls below may invalidate the pointer from getenv.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(pf::defaultDataDir(), std::filesystem::path("/somewhere/data/escape"));
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(pf::defaultDataDir().filename(), "escape");
    // This is the check that tells the two apart: a relative folder that was wrongly used would
    // end in "escape" as well.
    EXPECT_NE(pf::defaultDataDir().string().find(".local/share/escape"), std::string::npos);
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

// A child process flushes ever-changing content in a loop and is killed at a random moment
// after its first flush; the store it leaves must load whole, every time.
TEST(FileStore, AKillDuringFlushesNeverLeavesABrokenStore) {
    // Shared by all rounds, so from the second one on a child starts from whatever the last kill
    // left behind.
    TempDir dir;
    // A fixed seed gives the same series of delays in each run, though where in a flush the kill
    // lands still depends on the machine.
    std::mt19937 rng(20240611);
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        // The child sends one byte through this pipe after its first flush, so the parent never
        // kills it before there is a store to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // Empties the output buffers before the fork; the child would otherwise get a copy of any
        // waiting text, which could then be printed twice.
        std::fflush(nullptr);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            FileStoreService service(dir.path);
            auto s = service.open("Zorvi1");
            for (int i = 0; i < 1000000; ++i) {
                // In round 0 the count goes 0, 7, 14 and up to 399 at i = 57, then falls to 6 at i
                // = 58. The shrinking matters: writing a shorter text over a longer one in place
                // would leave old bytes at its end.
                const int n = (i * 7 + round) % 400;  // grows, and sometimes shrinks
                Value items = Value::array({""});
                for (int k = 0; k < n; ++k) items.push_back(Value::array({"", k, k % 2 == 0, "item" + std::to_string(k)}));
                // Three keys change before one flush, so a store mixed from two flushes would show
                // a count that does not match its items.
                s->set("count", n);
                s->set("items", items);
                s->set("round", round);
                // Leaves by _exit so that none of the test's destructors run in the child, whose
                // parent still needs the folder. The parent accepts a kill or code 0, so 3 and the
                // 4 below both fail the round.
                if (!s->flush()) ::_exit(3);
                if (i == 0) {
                    char c = 1;
                    if (::write(ready[1], &c, 1) != 1) ::_exit(4);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char c = 0;
        // Blocks until the first flush is done. If the child ends early, read returns 0 instead of
        // waiting forever, because the parent has closed its own writing end.
        ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the child flushed once";
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<int>(0, 15000)(rng));
        ::kill(pid, SIGKILL);
        // The kill was sent 0 to 15 milliseconds after the first flush was known. Waiting for the
        // child makes sure that it is gone, and writes nothing more, before the store is opened.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Code 0 is accepted for a child that finished its whole loop before the signal came.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "round " << round;

        FileStoreService service(dir.path);
        ::testing::internal::CaptureStderr();
        // Opening would report a broken file on stderr and move it aside, so the silence and the
        // empty list below are the real test of the file.
        auto s = service.open("Zorvi1");
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(err.empty()) << "round " << round << ": " << err;
        ASSERT_TRUE(corruptFiles(dir.path).empty()) << "round " << round;
        auto count = s->get("count");
        auto items = s->get("items");
        ASSERT_TRUE(count && items) << "round " << round;
        // The round number shows that the data comes from this child, whose first flush was
        // confirmed, and not from the round before.
        ASSERT_EQ(s->get("round"), Value(round));
        // The list begins with an empty text, so it has one element more than count: a count of 7
        // means 8 elements.
        ASSERT_EQ(items->size(), count->get<std::size_t>() + 1) << "round " << round;
        // Item k is at index k + 1 and its name at index 3, after the empty text, the number and
        // the boolean. The first one is ["", 0, true, "item0"] at index 1.
        for (int k = 0; k < count->get<int>(); ++k)
            ASSERT_EQ((*items)[static_cast<std::size_t>(k + 1)][3], "item" + std::to_string(k));
    }
}
