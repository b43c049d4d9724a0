/*
 * Runs a program as a child process and measures it from outside. The constructor forks, starts
 * the program with the probe preloaded and returns once a first picture is logged. Watch then
 * compares processor time before and after a stretch and picks that stretch's pictures out of the
 * log. End kills the child, from the destructor or when no picture comes.
 */
#include "window_bench/watched_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace tavrinel::window_bench {
namespace {

// This must stay the steady clock: the probe logs that clock's readings in another process, and
// they are compared with these.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

WatchedProgram::WatchedProgram(std::vector<std::string> command, const std::filesystem::path& probe,
                               std::filesystem::path log)
    : log_(std::move(log)) {
  std::filesystem::remove(log_);
  // The extra element stays null and ends the list for execv.
  std::vector<char*> words(command.size() + 1);
  std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

  started_at_ = Now();
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (process_ == 0) {
    setenv("LD_PRELOAD", probe.c_str(), 1);
    setenv("PRESENT_LOG", log_.c_str(), 1);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    execv(words[0], words.data());
    // Reached only if execv fails; _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(1);
  }

  constexpr double kPatience = 30;
  while (PictureTimes().empty()) {
    Sleep(0.05);
    if (Now() - started_at_ < kPatience) continue;
    // No destructor runs for a constructor that throws, so the child has to be ended here.
    End();
    throw std::runtime_error(command[0] + " showed no picture");
  }
}

WatchedProgram::~WatchedProgram() { End(); }

double WatchedProgram::PeakMegabytes() const {
  std::ifstream status("/proc/" + std::to_string(process_) + "/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
  }
  throw std::runtime_error("the program has ended");
}

Stretch WatchedProgram::Watch(const std::function<void()>& meanwhile) const {
  const double start = Now();
  const double used_before = ProcessorSeconds();
  meanwhile();
  const double seconds = Now() - start;

  Stretch stretch{.cores = (ProcessorSeconds() - used_before) / seconds};
  double last = start;
  for (const double time : PictureTimes()) {
    if (time < start) continue;
    // 600 pictures in 10 seconds add up to 60.
    stretch.frames_a_second += 1 / seconds;
    stretch.longest_gap = std::max(stretch.longest_gap, time - last);
    last = time;
  }
  return stretch;
}

std::vector<double> WatchedProgram::PictureTimes() const {
  std::vector<double> times;
  std::ifstream file(log_, std::ios::binary);
  // A time that is only partly written fails the read and is left out.
  for (double time = 0; file.read(reinterpret_cast<char*>(&time), sizeof time);)
    times.push_back(time);
  return times;
}

double WatchedProgram::ProcessorSeconds() const {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the program has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

void WatchedProgram::End() const {
  kill(process_, SIGKILL);
  // Waits until the child is gone, so the next program has the log to itself.
  waitpid(process_, nullptr, 0);
}

}  // namespace tavrinel::window_bench
