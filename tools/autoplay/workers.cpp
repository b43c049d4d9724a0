#include "autoplay/workers.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <system_error>

namespace tavrinel::autoplay {
namespace {

/// The exit status of a task that has returned false; the sanitizers take 1 for themselves.
constexpr int kTaskFailed = 3;

struct Worker {
  int index;
  std::FILE* out;
};

[[noreturn]] void Work(const Task& task, const Worker& worker) noexcept {
  const bool succeeded = task(worker.index, worker.out);
  std::fflush(worker.out);
  _exit(succeeded ? 0 : kTaskFailed);
}

TaskEnd Collect(const Worker& worker, int status) {
  TaskEnd end{.succeeded = status == 0};
  std::fseek(worker.out, 0, SEEK_END);
  end.output.resize(std::ftell(worker.out));
  std::fseek(worker.out, 0, SEEK_SET);
  end.output.resize(std::fread(end.output.data(), 1, end.output.size(), worker.out));
  std::fclose(worker.out);

  if (WIFSIGNALED(status)) {
    end.crash = fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
  } else if (status != 0 && WEXITSTATUS(status) != kTaskFailed) {
    end.crash = fmt::format("crashed: exit status {}", WEXITSTATUS(status));
  }
  // A crash may have cut the last line short.
  if (!end.crash.empty()) end.output.erase(end.output.rfind('\n') + 1);
  return end;
}

}  // namespace

void RunForked(int count, int jobs, const Task& task,
               const std::function<void(int index, const TaskEnd& end)>& report) {
  std::map<pid_t, Worker> running;
  std::map<int, TaskEnd> ended;
  for (int started = 0, reported = 0; reported < count;) {
    while (started < count && std::ssize(running) < jobs) {
      const Worker worker{started++, std::tmpfile()};
      std::fflush(nullptr);
      const pid_t pid = worker.out ? fork() : -1;
      if (pid < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
      if (pid == 0) Work(task, worker);
      running.emplace(pid, worker);
    }

    int status = 0;
    if (const auto worker = running.extract(wait(&status))) {
      ended[worker.mapped().index] = Collect(worker.mapped(), status);
    }
    while (const auto end = ended.extract(reported)) report(reported++, end.mapped());
  }
}

}  // namespace tavrinel::autoplay
