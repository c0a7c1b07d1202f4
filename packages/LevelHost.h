#pragma once
// What a level object sees of the game's shell: the root clip's flags that a level reads and
// writes, the end-of-level overlay, the input switch and the shell's services. MainClass is
// the shell; a test may give a level a small host of its own.

#include <string>

#include "Clip.h"
#include "Services.h"
#include "Stage.h"

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // ---- the root's flags, read and written by the running level
    bool GAME_STARTED = false;    // a run is under way (the intervals tick)
    bool HINT_PRESSED = false;    // the hint dialog is open
    bool HOME_PRESSED = false;    // the home dialog is open
    bool GAME_DEACTIVE = false;   // the application is in the background
    bool gameInterPause = false;  // the network is gone: the timers stand still
    bool LevelCompletbg = false;  // the running level is complete
    bool adIsshowed = false;      // the level's final page has shown its interstitial

    pf::ClipPtr GAME_MC;          // the root clip ("a4": level select)

    // ---- the shell's facilities
    virtual pf::Stage& stage() = 0;
    virtual const pf::Services& services() const = 0;

    // ---- the shell's services for a level
    virtual void playSound(const std::string& name) = 0;
    virtual void rateBtnFun(const pf::MouseEvent& e) = 0;  // the final page's rate button
    virtual void HINT_CHECK_FUN() = 0;                     // the hint dialog's yes: a hint video
    virtual void preloadInterstitialAd() = 0;
    virtual void disposeInterstitial() = 0;
    virtual void destroyAd() = 0;
    virtual void banner_new() = 0;
    virtual void Level_next() = 0;  // level select, then the next level's game screen
    // Empties the slot of level n: its object is detached at once and destroyed later.
    virtual void dropLevel(int n) = 0;

    // ---- the end-of-level overlay
    // The ending hands over: nMc shown at "a2", its sub-clip played on from "a2"; the shell
    // then stops the level and shows its final page.
    virtual void showEndOverlay() = 0;
    // The final page puts the overlay back to rest: nMc on "a1", shown.
    virtual void restEndOverlay() = 0;

    // ---- the input switch
    virtual void Main_DisabledFunc() = 0;  // input lock on
    virtual void Main_EnabledFunc() = 0;   // input lock off
};
