#pragma once
// The application on the desktop: runs-on-Android is false unless --android-sim asks for
// it; close() asks the window loop to end after the current handler; keep-awake turns the
// screen saver off while it is on.

#include "Services.h"

namespace pf {

class DesktopApp : public AppService {
public:
    explicit DesktopApp(bool android = false) : android_(android) {}

    void keepAwake(bool on) override;
    void close() override { closeRequested_ = true; }
    bool isAndroid() const override { return android_; }

    bool closeRequested() const { return closeRequested_; }
    // Applies the keep-awake wish to the screen saver (the window loop calls it once it
    // has a display; keepAwake() applies it at once when there is one).
    void applyKeepAwake() const;

    // The application goes to the back or comes to the front.
    void sendDeactivate() { deactivated.emit(); }
    void sendActivate() {
        activated.emit();
        stageActivated.emit();
    }

private:
    bool android_;
    bool closeRequested_ = false;
    bool awake_ = false;
};

}  // namespace pf
