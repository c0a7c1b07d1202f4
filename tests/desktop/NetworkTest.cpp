// The network state: the machine's own list, and changes through the forced mode.

#include <gtest/gtest.h>

#include <set>

#include "LinuxNetwork.h"

using pf::LinuxNetwork;
using pf::NetInterface;
using pf::NetworkForce;

TEST(LinuxNetwork, ReadsThisMachinesInterfacesWithoutLoopback) {
    LinuxNetwork net;
    auto list = net.interfaces();
    // A machine may have no interface but loopback; the list is then empty, not missing.
    ASSERT_TRUE(list.has_value());
    std::set<std::string> names;
    for (const auto& i : *list) {
        EXPECT_FALSE(i.name.empty());
        EXPECT_NE(i.name, "lo");
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " is listed twice";
    }
    // Nothing has changed, or if something did it is reported as a list: no crash either way.
    int changes = 0;
    net.changed.connect(&changes, [&](const std::vector<NetInterface>&) { ++changes; });
    net.poll();
    net.poll();
    SUCCEED() << changes << " change(s) seen; listening on netlink: " << net.listening();
}

TEST(LinuxNetwork, ForcedStatesAndTheirChanges) {
    LinuxNetwork net(NetworkForce::Up);
    pf::NetworkService& service = net;
    auto list = service.interfaces();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_TRUE((*list)[0].active);

    std::vector<std::vector<NetInterface>> seen;
    service.changed.connect(&seen, [&](const std::vector<NetInterface>& l) { seen.push_back(l); });
    net.force(NetworkForce::Down);
    net.poll();  // the system's own notices change nothing while forced
    net.force(NetworkForce::Up);
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[0].size(), 1u);
    EXPECT_EQ(seen[0][0].name, LinuxNetwork::kForcedName);
    EXPECT_FALSE(seen[0][0].active);
    EXPECT_TRUE(seen[1][0].active);
    EXPECT_TRUE(service.interfaces()->at(0).active);

    // Back to the machine's list: the change reports what interfaces() reads.
    net.force(NetworkForce::None);
    ASSERT_EQ(seen.size(), 3u);
    auto now = service.interfaces();
    ASSERT_TRUE(now);
    EXPECT_EQ(seen[2].size(), now->size());
}
