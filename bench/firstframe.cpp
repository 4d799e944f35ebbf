// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports when its window first showed the picture it settles on, read
// back from the X server, and the program's peak memory once it has settled.
//   bench_firstframe TITLE [--save FILE.ppm] -- PROGRAM [ARGS...]
// Prints "MICROSECONDS KIBIBYTES": from the fork to the first read-back of the window titled
// TITLE whose pixels equal those it still shows half a second later, and VmHWM read then.
// The window's pixels are read with GetImage as fast as the server answers, so the time is
// that of a drawn window, not of a window asked to map. Plain xcb: nothing of Qt is loaded here.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Settle = std::chrono::milliseconds(500);
constexpr auto GiveUp = std::chrono::seconds(20);

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    const auto reply = Own(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<uint8_t> Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property)
{
    const auto reply = Own(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!reply)
        return {};
    const auto* data = static_cast<const uint8_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get())};
}

// The managed window titled `title`, from the window manager's client list.
std::optional<xcb_window_t> FindWindow(xcb_connection_t* x, xcb_window_t root,
                                       const std::string& title)
{
    const xcb_atom_t clients = Atom(x, "_NET_CLIENT_LIST");
    const xcb_atom_t name = Atom(x, "_NET_WM_NAME");
    const std::vector<uint8_t> list = Property(x, root, clients);
    for (size_t i = 0; i + 4 <= list.size(); i += 4) {
        xcb_window_t window;
        std::memcpy(&window, list.data() + i, 4);
        const std::vector<uint8_t> text = Property(x, window, name);
        if (std::string(text.begin(), text.end()) == title)
            return window;
    }
    return std::nullopt;
}

struct Frame {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> pixels; // 32 bits a pixel, as the server sends them
};

std::optional<Frame> Grab(xcb_connection_t* x, xcb_window_t window)
{
    const auto geometry = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!geometry || geometry->width == 0 || geometry->height == 0)
        return std::nullopt;
    const auto image =
        Own(xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr));
    if (!image)
        return std::nullopt;
    const uint8_t* data = xcb_get_image_data(image.get());
    return Frame{geometry->width, geometry->height,
                 std::vector<uint8_t>(data, data + xcb_get_image_data_length(image.get()))};
}

long PeakKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void SavePortableMap(const Frame& frame, const char* path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << frame.width << ' ' << frame.height << "\n255\n";
    for (size_t i = 0; i + 4 <= frame.pixels.size(); i += 4) {
        const char rgb[3] = {char(frame.pixels[i + 2]), char(frame.pixels[i + 1]),
                             char(frame.pixels[i])};
        out.write(rgb, 3);
    }
}

int Usage()
{
    std::fputs("usage: bench_firstframe TITLE [--save FILE.ppm] -- PROGRAM [ARGS...]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return Usage();
    const std::string title = argv[1];
    const char* save = nullptr;
    int next = 2;
    if (std::strcmp(argv[next], "--save") == 0 && next + 1 < argc) {
        save = argv[next + 1];
        next += 2;
    }
    if (next >= argc - 1 || std::strcmp(argv[next], "--") != 0)
        return Usage();
    char** program = argv + next + 1;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("bench_firstframe: cannot reach the X server\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }

    std::optional<xcb_window_t> window;
    Frame last;
    Clock::time_point firstShown{};
    Clock::time_point now = start;
    int status = 0;
    for (; now - start < GiveUp; now = Clock::now()) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_firstframe: %s ended before its window settled\n",
                         program[0]);
            return 1;
        }
        if (!window) {
            window = FindWindow(x, root, title);
            continue;
        }
        std::optional<Frame> frame = Grab(x, *window);
        if (!frame)
            continue;
        if (frame->width != last.width || frame->height != last.height ||
            frame->pixels != last.pixels) {
            last = std::move(*frame);
            firstShown = now;
        } else if (now - firstShown >= Settle) {
            break;
        }
    }
    const long peak = PeakKibibytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (now - start >= GiveUp) {
        std::fprintf(stderr, "bench_firstframe: no settled window \"%s\"\n", title.c_str());
        return 1;
    }
    if (save)
        SavePortableMap(last, save);
    xcb_disconnect(x);
    std::printf(
        "%lld %ld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(firstShown - start).count()),
        peak);
    return 0;
}
