#pragma once

namespace engine {

/// Keeps a late wake-up from ending the game on X11. SDL wakes its own wait for events by sending the
/// window an event over a second connection, and the server may take that after the window has been closed:
/// Xlib's default handler would end the program for the error that comes back, with status 1, as it quits.
/// Every other error goes where it went before. Does nothing where the game is built without X11.
void forgiveLateWakeUps();

}  // namespace engine
