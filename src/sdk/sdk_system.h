#pragma once

namespace velmor {

// Channel SDK family of a build; an integer in JSON and in the script environment.
enum class SDKSystem {
    CUSTOM = 0,
    YIJIE = 1,
    TENCENT = 2,
    OTHER = 3,
    QUICK = 4,
    FACEBOOK = 5,
    FBABDCUS = 6,
    DC = 7,
    XY = 8,
    DH = 9,
    Vietnam = 10,
    LH = 11,
    DCZF = 12,
    YG = 13,
};

}  // namespace velmor
