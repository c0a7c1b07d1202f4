// Sound: overlapping plays, stop-all, a missing sound, and no audio device at all.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "Helpers.h"
#include "SdlSound.h"

using pf::SdlSound;

namespace {

// A silent 8-bit mono WAV, long enough to be still playing while a test looks.
void writeSilence(const std::filesystem::path& file, int seconds) {
    // One byte per sample, so n counts both samples and bytes: 30 seconds give 240000.
    const std::uint32_t rate = 8000, n = rate * static_cast<std::uint32_t>(seconds);
    std::string d;
    // WAV numbers are little-endian. Shifting writes the lowest byte first on any machine: 8000,
    // which is 0x1f40, becomes 40 1f 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        d += static_cast<char>(v & 0xff);
        d += static_cast<char>(v >> 8);
    };
    d += "RIFF";
    // The RIFF size leaves out its own 8-byte opening, so it is the 36 remaining header bytes plus
    // the samples, 240036 for 30 seconds.
    u32(36 + n);
    d += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, followed by one channel. The byte rate below equals the sample rate
    // because a frame is a single byte.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    d += "data";
    u32(n);
    // Samples of 8 bits are unsigned with their middle at 0x80, so this value is silence and 0
    // would not be.
    d.append(n, static_cast<char>(0x80));
    desktest::writeFile(file, d);
}

}  // namespace

TEST(SdlSound, EachPlayOverlapsTheOthersAndStopAllSilencesThem) {
    desktest::TempDir dir;
    writeSilence(dir.path / "Hum.wav", 30);
    SdlSound sound(dir.path.string());
    ASSERT_TRUE(sound.available()) << "the dummy audio driver is there";
    for (int i = 0; i < 40; ++i) sound.play("Hum");  // more than the channels made at first
    // The sound lasts 30 seconds, so none of the 40 plays can end before they are counted.
    EXPECT_EQ(sound.playing(), 40);
    sound.stopAll();
    EXPECT_EQ(sound.playing(), 0);
}

// The device mixes nothing while no sound plays: idle() pauses it, the next play starts it.
TEST(SdlSound, TheDeviceIsPausedWhileNoSoundPlays) {
    desktest::TempDir dir;
    writeSilence(dir.path / "Hum.wav", 30);
    SdlSound sound(dir.path.string());
    ASSERT_TRUE(sound.available());
    sound.play("Hum");
    // With a sound still playing, idle must leave the device running.
    sound.idle();
    EXPECT_FALSE(sound.paused()) << "a sound plays";
    sound.stopAll();
    sound.idle();
    EXPECT_TRUE(sound.paused());
    sound.play("Hum");
    EXPECT_FALSE(sound.paused());
    EXPECT_EQ(sound.playing(), 1);
}

TEST(SdlSound, TheGamesButtonClickIsThere) {
    SdlSound sound;
    ASSERT_TRUE(sound.available());
    ::testing::internal::CaptureStderr();
    sound.play("Button");
    // A sound that cannot be found is reported on stderr, so empty output shows that the file was
    // there.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    sound.stopAll();
}

TEST(SdlSound, AMissingOrPathLikeNameIsSaidOnceAndPlaysNothing) {
    desktest::TempDir dir;
    SdlSound sound(dir.path.string());
    ::testing::internal::CaptureStderr();
    sound.play("Nope");
    sound.play("Nope");
    sound.play("../Button");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The first and the last occurrence being at the same place rules out a second message for the
    // second play.
    EXPECT_EQ(err.find("\"Nope\""), err.rfind("\"Nope\"")) << err;
    EXPECT_NE(err.find("../Button"), std::string::npos) << err;
    EXPECT_EQ(sound.playing(), 0);
}

TEST(SdlSound, WithoutAnyAudioDeviceEverythingIsSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv runs, since changing the environment may invalidate the pointer that
    // getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        ::testing::internal::CaptureStderr();
        // Made after the variable is set and destroyed at the end of the block, before the
        // variable is put back.
        SdlSound sound;
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(sound.available());
        sound.play("Button");
        sound.stopAll();
        EXPECT_EQ(sound.playing(), 0);
    }
    // A variable that was not set is removed again rather than left behind as an empty one.
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
}
