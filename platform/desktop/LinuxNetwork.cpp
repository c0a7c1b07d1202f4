/*
 * Reports network changes from kernel notices on a netlink socket, or by comparing interface lists
 * about once a second when there is no socket. The main loop has to call poll() for either to
 * work. A notice only says that something changed: the list itself is read afresh from the system.
 * Falling back is one-way, since the socket is opened only in the constructor. A forced state
 * replaces the list the game sees, while the socket is still drained.
 */
#include "LinuxNetwork.h"
#include "Log.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pf {

namespace {

// A failed reading differs from an empty list, and two failed readings are equal. Order matters
// too: the same interfaces listed differently count as a change.
bool sameList(const std::optional<std::vector<NetInterface>>& a, const std::optional<std::vector<NetInterface>>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [](const NetInterface& x, const NetInterface& y) { return x.name == y.name && x.active == y.active; });
}

}  // namespace

LinuxNetwork::LinuxNetwork(NetworkForce force) : force_(force) {
    // The socket opens before the first reading, so a change in between waits as a notice instead
    // of being lost.
    openSocket();
    last_ = readSystem();
    nextPoll_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
}

LinuxNetwork::~LinuxNetwork() {
    if (fd_ >= 0) ::close(fd_);
}

void LinuxNetwork::openSocket() {
    int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        pf::log(std::string("no netlink socket (") + std::strerror(errno) + "); checking the network once a second");
        return;
    }
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    // Subscribes to link changes and to IPv4 and IPv6 address changes.
    addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        pf::log(std::string("cannot listen for network changes (") + std::strerror(errno) + "); checking the network once a second");
        ::close(fd);
        return;
    }
    // Set only after the bind worked; until then fd_ is negative, which sends poll() to the timer.
    fd_ = fd;
}

std::optional<std::vector<NetInterface>> LinuxNetwork::readSystem() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<NetInterface> out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // Loopback is skipped because it can be up without any network.
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        // One entry per address: each interface once, where it first appears.
        auto it = std::find_if(out.begin(), out.end(), [&](const NetInterface& n) { return n.name == a->ifa_name; });
        // An interface with an IPv4 and an IPv6 address appears more than once; it counts as
        // active if one of its entries is.
        if (it == out.end()) out.push_back({a->ifa_name, active});
        else it->active = it->active || active;
    }
    ::freeifaddrs(list);
    return out;
}

std::optional<std::vector<NetInterface>> LinuxNetwork::interfaces() {
    switch (force_) {
    case NetworkForce::Up: return std::vector<NetInterface>{{kForcedName, true}};
    case NetworkForce::Down: return std::vector<NetInterface>{{kForcedName, false}};
    case NetworkForce::None: break;
    }
    return readSystem();
}

void LinuxNetwork::report() {
    auto list = interfaces();
    last_ = list;
    // A failed reading reaches listeners as an empty list, while last_ keeps the failure, so a
    // later successful reading counts as a change.
    changed.emit(list ? *list : std::vector<NetInterface>{});
}

void LinuxNetwork::force(NetworkForce f) {
    // Set before report(), which reads it. Going back to None therefore emits the system's real
    // list at once.
    force_ = f;
    report();
}

void LinuxNetwork::poll() {
    if (fd_ >= 0) {
        bool notice = false;
        alignas(nlmsghdr) char buf[16384];
        // Drains the socket before reporting, so a burst of notices in one pass leads to one
        // report.
        for (;;) {
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                if (errno == ENOBUFS) {  // notices were lost: something changed
                    notice = true;
                    continue;
                }
                pf::log(std::string("the netlink socket failed (") + std::strerror(errno) + "); checking the network once a second");
                ::close(fd_);
                fd_ = -1;
                break;
            }
            if (n == 0) break;
            int len = static_cast<int>(n);
            // NLMSG_OK compares the header's unsigned length with the signed length left.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
            for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, len); h = NLMSG_NEXT(h, len)) {
                switch (h->nlmsg_type) {
                case RTM_NEWLINK:
                case RTM_DELLINK:
                case RTM_NEWADDR:
                case RTM_DELADDR: notice = true; break;
                default: break;
                }
            }
#pragma GCC diagnostic pop
        }
        // In forced mode the system's notices change nothing that the game can see.
        if (notice && force_ == NetworkForce::None) report();
        // A working socket makes the timer needless. If it has just failed, the same pass goes on
        // to the timed check.
        if (fd_ >= 0) return;
    }
    auto now = std::chrono::steady_clock::now();
    if (now < nextPoll_) return;
    nextPoll_ = now + std::chrono::seconds(1);
    // The forced list is fixed, so comparing it with the system's would report a change each
    // second.
    if (force_ != NetworkForce::None) return;
    auto list = readSystem();
    if (!sameList(list, last_)) report();
}

}  // namespace pf
