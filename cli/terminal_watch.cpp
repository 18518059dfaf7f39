#include "cli/terminal_watch.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iterator>

namespace {

// Read by the signal handlers, hence lock-free atomics only.
std::atomic<int> watchedDescriptor{-1};
std::atomic<std::size_t> drawnLength{0};
std::atomic<bool> resized{false};
static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

constexpr int kWatchedSignals[] = {SIGWINCH, SIGINT, SIGTERM};
// What the signals did before, given back at the end; a signal that was
// ignored stays ignored.
struct sigaction before[std::size(kWatchedSignals)];

void NoteResize(int /*signal*/) { resized.store(true); }

// A wipe that fails has nothing left to tell.
void Put(int descriptor, const char* bytes, std::size_t count) {
    [[maybe_unused]] const ssize_t written = write(descriptor, bytes, count);
}

// Only write() and the signal's own default are safe here.
void WipeAndEnd(int signal) {
    const int descriptor = watchedDescriptor.load();
    std::size_t left = drawnLength.load();
    if (descriptor >= 0 && left > 0) {
        static constexpr char kSpaces[] = "                                                                ";
        Put(descriptor, "\r", 1);
        while (left > 0) {
            const std::size_t chunk = std::min(left, sizeof kSpaces - 1);
            Put(descriptor, kSpaces, chunk);
            left -= chunk;
        }
        Put(descriptor, "\r", 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Handle(int signal, void (*handler)(int), struct sigaction& old) {
    sigaction(signal, nullptr, &old);
    if (old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

std::optional<int> TerminalWidth(int descriptor) {
    winsize size{};
    if (ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
    return size.ws_col;
}

TerminalWatch::TerminalWatch(int descriptor, bool drawing) : watching_(drawing) {
    if (!watching_) return;
    watchedDescriptor.store(descriptor);
    drawnLength.store(0);
    resized.store(false);
    for (std::size_t n = 0; n < std::size(kWatchedSignals); ++n) {
        Handle(kWatchedSignals[n], kWatchedSignals[n] == SIGWINCH ? NoteResize : WipeAndEnd, before[n]);
    }
}

TerminalWatch::~TerminalWatch() {
    if (!watching_) return;
    for (std::size_t n = 0; n < std::size(kWatchedSignals); ++n) sigaction(kWatchedSignals[n], &before[n], nullptr);
    watchedDescriptor.store(-1);
}

std::optional<int> TerminalWatch::NewWidth() const {
    if (!watching_ || !resized.exchange(false)) return std::nullopt;
    return TerminalWidth(watchedDescriptor.load());
}

void TerminalWatch::Drawn(std::size_t length) const {
    if (watching_) drawnLength.store(std::max(drawnLength.load(), length));
}
