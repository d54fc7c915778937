/*
 * Forwards static queries about time and screen size to the engine that Engine::Current() returns.
 * No value is kept here, so each call looks the engine up again and sees its clock or screen as it
 * is then. Only set_timeScale changes anything, and it does so on that engine's clock.
 */
#include "platform/engine/time.h"

#include "platform/engine/engine.h"

namespace velmor {

double Time::time() {
    return Engine::Current().clock().time();
}
double Time::deltaTime() {
    return Engine::Current().clock().deltaTime();
}
double Time::unscaledDeltaTime() {
    return Engine::Current().clock().unscaledDeltaTime();
}
double Time::realtimeSinceStartup() {
    return Engine::Current().clock().realtimeSinceStartup();
}
double Time::fixedDeltaTime() {
    return Engine::Current().clock().fixedDeltaTime();
}
int64_t Time::frameCount() {
    return Engine::Current().clock().frameCount();
}
double Time::timeScale() {
    return Engine::Current().clock().timeScale();
}
void Time::set_timeScale(double scale) {
    Engine::Current().clock().set_timeScale(scale);
}

int Screen::Width() {
    return Engine::Current().screen().width;
}
int Screen::Height() {
    return Engine::Current().screen().height;
}

}  // namespace velmor
