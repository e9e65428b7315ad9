#include "platform/live_temporaries.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace pc {
namespace {

constexpr int kSlots = 64;            // far more files than a program writes at once
constexpr size_t kLongestName = 256;  // a file name's limit, with its terminating zero
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

enum SlotState : int { kFree, kFilling, kLive };

// Fixed storage: the handler may read it at any moment and must not allocate.
struct Slot {
  std::atomic<int> state = kFree;
  int dir = -1;
  char name[kLongestName] = {};
};
Slot g_slots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free);

void on_stop_signal(int signal) {
  const int saved = errno;
  remove_live_temporaries();
  // The signal's own ending, so that the exit status still names it: it arrives as soon as
  // the handler returns.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  ::sigaction(signal, &defaults, nullptr);
  ::raise(signal);
  errno = saved;
}

}  // namespace

int track_temporary(int dir, const char* name) {
  if (std::strlen(name) >= kLongestName) return -1;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = g_slots[i];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
    slot.dir = dir;
    std::strcpy(slot.name, name);
    slot.state.store(kLive, std::memory_order_release);
    return i;
  }
  return -1;
}

void untrack_temporary(int slot) {
  if (slot >= 0 && slot < kSlots) g_slots[slot].state.store(kFree, std::memory_order_release);
}

void remove_live_temporaries() {
  for (Slot& slot : g_slots)
    if (slot.state.load(std::memory_order_acquire) == kLive) ::unlinkat(slot.dir, slot.name, 0);
}

void remove_temporaries_on_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
  for (int s : kStopSignals) {
    struct sigaction old {};
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
      ::sigaction(s, &action, nullptr);
  }
}

}  // namespace pc
