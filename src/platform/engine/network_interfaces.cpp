/*
 * Folds the system's list of interface addresses into one record per interface name, and judges
 * from such records whether a local network is reachable. The judging step makes no system call
 * and works on whatever records it is given.
 */
#include "platform/engine/network_interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>

namespace velmor {

std::vector<NetworkInterface> ListNetworkInterfaces() {
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which ReachabilityOf reads as not reachable.
    if (getifaddrs(&list) != 0)
        return {};
    // One entry per address: merged by interface name, in the order first seen.
    std::vector<NetworkInterface> interfaces;
    std::map<std::string, size_t> index;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An existing name keeps its stored position, so a second address of an interface updates
        // the first record.
        auto [it, added] = index.emplace(entry->ifa_name, interfaces.size());
        if (added)
            interfaces.push_back({entry->ifa_name, false, false, false});
        NetworkInterface& found = interfaces[it->second];
        found.up = found.up || (entry->ifa_flags & IFF_UP) != 0;
        found.loopback = found.loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // The address pointer can be null; AF_UNSPEC then matches neither family below.
        int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found.hasAddress = found.hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return interfaces;
}

NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    bool local = std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.up && !i.loopback && i.hasAddress;
    });
    return local ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace velmor
