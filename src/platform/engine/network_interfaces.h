#pragma once

#include <string>
#include <vector>

#include "platform/engine/application.h"

namespace velmor {

// What the reachability check needs to know of one network interface.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

// The interfaces of this machine, from the operating system.
std::vector<NetworkInterface> ListNetworkInterfaces();

// The local network is reachable when an interface that is up and not the loopback has an
// address. A desktop has no carrier data network to report.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);

}  // namespace velmor
