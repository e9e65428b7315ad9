#include "launcher/table_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace launcher {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// zantor catches or ignores these itself; the table program gets their default back.
constexpr int kResetInChild[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};

volatile sig_atomic_t g_table = 0;     // the running table program's process id
volatile sig_atomic_t g_received = 0;  // the first ending signal zantor received

void pass_on(int signal) {
  if (!g_received) g_received = signal;
  if (g_table > 0) kill(pid_t(g_table), signal);
}

sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  return set;
}

// In the forked child: only async-signal-safe calls until exec.
[[noreturn]] void exec_table(char* const* argv, pid_t parent, const sigset_t& mask,
                             int error_pipe) {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int s : kResetInChild) sigaction(s, &defaults, nullptr);
  // A table program must not outlive zantor, even when zantor is killed outright.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  execve(argv[0], argv, environ);
  const int error = errno;
  (void)!write(error_pipe, &error, sizeof error);
  _exit(127);
}

}  // namespace

std::string ProcessEnd::describe() const {
  if (!started) return error;
  if (signal) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit status " + std::to_string(exit_code);
}

int ProcessEnd::shell_status() const {
  if (passed_on) return 128 + passed_on;
  if (!started) return 1;
  return signal ? 128 + signal : exit_code;
}

void pass_ending_signals_on() {
  struct sigaction action {};
  action.sa_handler = pass_on;
  action.sa_mask = ending_set();
  for (int s : kEndingSignals) sigaction(s, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a closed output must not end zantor before it cleans up
}

ProcessEnd run_process(const std::filesystem::path& program, const std::vector<std::string>& args) {
  ProcessEnd end;
  std::vector<std::string> strings{program.string()};
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  // Held back from the fork until the child's id is known, so that none is lost.
  const sigset_t ending = ending_set();
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &ending, &mask);
  int error_pipe[2];
  if (g_received) {
    end.error = "interrupted";
  } else if (pipe2(error_pipe, O_CLOEXEC) != 0) {
    end.error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
  } else {
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) exec_table(argv.data(), parent, mask, error_pipe[1]);
    const int fork_error = errno;
    close(error_pipe[1]);
    if (pid < 0) {
      end.error = std::string("cannot start ") + argv[0] + ": " + std::strerror(fork_error);
    } else {
      g_table = pid;
      sigprocmask(SIG_SETMASK, &mask, nullptr);
      int exec_error = 0;
      ssize_t n;
      while ((n = read(error_pipe[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
      }
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      sigprocmask(SIG_BLOCK, &ending, nullptr);
      g_table = 0;
      if (n == ssize_t(sizeof exec_error)) {
        end.error = std::string("cannot start ") + argv[0] + ": " + std::strerror(exec_error);
      } else {
        end.started = true;
        if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
        else end.exit_code = WEXITSTATUS(status);
      }
    }
    close(error_pipe[0]);
  }
  end.passed_on = g_received;
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  return end;
}

}  // namespace launcher
