#pragma once
// The network state on Linux.
//
// interfaces() reads the system's list (getifaddrs), loopback left out; an interface is
// active when it is up and running. Changes are learned from a netlink route socket
// (links and IPv4/IPv6 addresses), read without blocking by poll(), which the main loop
// calls on every pass; if that socket cannot be had, poll() reads the list once a second
// and reports a change when it differs. `changed` is emitted from poll(), on the game's
// thread, with the list as it is after the change.
//
// Forced mode (--network up|down): the list is one made-up interface, active or not, and
// the system is not asked; force() switches it and reports a change.

#include <chrono>
#include <optional>
#include <vector>

#include "Services.h"

namespace pf {

enum class NetworkForce { None, Up, Down };

class LinuxNetwork : public NetworkService {
public:
    explicit LinuxNetwork(NetworkForce force = NetworkForce::None);
    ~LinuxNetwork() override;
    LinuxNetwork(const LinuxNetwork&) = delete;
    LinuxNetwork& operator=(const LinuxNetwork&) = delete;

    std::optional<std::vector<NetInterface>> interfaces() override;
    // Reads pending change notices and emits `changed` once for them.
    void poll();
    // Switches the forced state (None: back to the system's list) and reports a change.
    void force(NetworkForce f);
    NetworkForce forced() const { return force_; }
    // True while change notices come from the netlink socket (false: polling).
    bool listening() const { return fd_ >= 0; }

    // The system's list, loopback left out; nothing when the system gives none.
    static std::optional<std::vector<NetInterface>> readSystem();
    static constexpr const char* kForcedName = "forced0";

private:
    void openSocket();
    void report();

    NetworkForce force_;
    int fd_ = -1;
    std::optional<std::vector<NetInterface>> last_;  // for polling without the socket
    std::chrono::steady_clock::time_point nextPoll_{};
};

}  // namespace pf
