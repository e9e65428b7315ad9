// The temporaries of files being replaced (atomic_file.h), known to the stop signals: SIGINT,
// SIGTERM, SIGHUP, SIGQUIT and SIGPIPE remove them before they end the process as they would
// have, so that only SIGKILL can leave one behind.
#pragma once

namespace pc {

// Marks `name` in the open directory `dir` as a temporary to remove on a stop signal; `dir` must
// stay open until it is untracked. The slot to untrack, or -1 when every slot is taken (the
// temporary is then left to its owner alone).
int track_temporary(int dir, const char* name);
void untrack_temporary(int slot);

// Removes every tracked temporary. Async-signal-safe.
void remove_live_temporaries();

// From here on each stop signal that is not ignored removes the live temporaries first.
void remove_temporaries_on_stop_signals();

}  // namespace pc
