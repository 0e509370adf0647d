#pragma once

// A desktop that keeps windows from stealing the focus lets a window come to the front only with a
// token it gave the start the user asked for: xdg-activation's XDG_ACTIVATION_TOKEN on Wayland,
// the startup notification's DESKTOP_STARTUP_ID elsewhere. A later start hands its token to the
// running Kivo, whose window it brings to the front.

#include <QString>

class QWindow;

namespace frame {

// The token the desktop gave this start, read before the platform takes it from the environment
// (XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID); empty without.
[[nodiscard]] QString given_activation_token();

// Brings `window` to the front, also when it was minimised, with `token` where one is given and the
// platform takes it: Qt 6.4 takes a token only on Wayland, from XDG_ACTIVATION_TOKEN when the
// window asks to be activated. Elsewhere (X11 offers no public way to hand Qt a startup id once its
// connection is made) the window is raised as the platform lets it.
void bring_to_front(QWindow& window, QString const& token);

} // namespace frame
