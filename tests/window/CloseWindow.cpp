// `close-window ID` asks a window to close, as its title bar's button would. xdotool can only destroy one.

#include <X11/Xlib.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (argc != 2 || !display)
        return EXIT_FAILURE;
    XEvent request{.xclient = {.type = ClientMessage,
                               .window = std::strtoul(argv[1], nullptr, 0),
                               .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                               .format = 32,
                               .data = {.l = {long(XInternAtom(display, "WM_DELETE_WINDOW", False))}}}};
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(display);
}
