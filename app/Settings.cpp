/*
 * Parses the whole file first, then copies key by key into a GameSettings, checking presence and
 * type before each copy; the first fault throws, so a caller gets a complete result or none.
 */
#include "Settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

GameSettings readSettings(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path + ": not valid JSON at byte " + std::to_string(e.byte));
    }
    // The contains test comes first because operator[] on a non-const json object would insert a
    // null for a missing key; it is also false when the top level isn't an object.
    auto text = [&](const char* key) -> std::string {
        if (!j.contains(key) || !j[key].is_string()) throw std::runtime_error(path + ": /" + key + ": must be a text");
        return j[key].get<std::string>();
    };
    GameSettings s;
    s.adAppId = text("adAppId");
    s.bta = text("bta");
    s.ita = text("ita");
    s.android_app_id = text("android_app_id");
    s.android_video_zone = text("android_video_zone");
    s.privacyUrl = text("privacyUrl");
    if (!j.contains("walkthrough") || !j["walkthrough"].is_array() || j["walkthrough"].size() != 4)
        throw std::runtime_error(path + ": /walkthrough: must list the four levels' addresses");
    for (int i = 0; i < 4; ++i) {
        if (!j["walkthrough"][i].is_string())
            throw std::runtime_error(path + ": /walkthrough/" + std::to_string(i) + ": must be a text");
        // The file's list counts from 0 and WalkIdArr from 1: walkthrough[0] goes to slot 1,
        // walkthrough[3] to slot 4, and slot 0 isn't written here.
        s.WalkIdArr[static_cast<std::size_t>(i + 1)] = j["walkthrough"][i].get<std::string>();
    }
    return s;
}
