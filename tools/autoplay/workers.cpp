#include "autoplay/workers.h"

#include <fmt/core.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tavrinel::autoplay {
namespace {

/// A worker leaves by `_exit`, which passes over the leak check at a process's end, so each task
/// is checked on its own.
bool Leaked() {
#ifdef __SANITIZE_ADDRESS__
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

/// What a worker answers for each task.
struct Answer {
  bool succeeded = false;
  /// The worker then leaves, since every later check would find the same memory.
  bool leaked = false;
};

void Require(bool worked) {
  if (!worked) throw std::system_error(errno, std::generic_category(), "cannot run a worker");
}

/// A forked process that does one task after another. It is sent a task's number over a socket and
/// answers whether it succeeded; what the task writes goes to a file that both sides hold.
class Worker {
 public:
  explicit Worker(const Task& task) {
    int ends[2];
    Require(out_ != nullptr && socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) == 0);
    std::fflush(nullptr);
    pid_ = fork();
    Require(pid_ >= 0);
    socket_ = ends[pid_ == 0 ? 1 : 0];
    close(ends[pid_ == 0 ? 0 : 1]);
    if (pid_ == 0) Serve(task);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  ~Worker() {
    shutdown(socket_, SHUT_RDWR);  // later workers hold copies of it, so closing tells nothing
    close(socket_);
    std::fclose(out_);
    if (alive()) waitpid(pid_, nullptr, 0);
  }

  bool alive() const { return pid_ > 0; }
  int socket() const { return socket_; }
  int index() const { return index_; }

  void Begin(int index) {
    index_ = index;
    send(socket_, &index_, sizeof index_, MSG_NOSIGNAL);
  }

  TaskEnd Finish() {
    TaskEnd end;
    Answer answer;
    if (recv(socket_, &answer, sizeof answer, 0) <= 0) end.crash = CauseOfDeath();
    const int file = fileno(out_);
    end.output.resize(lseek(file, 0, SEEK_END));
    Require(pread(file, end.output.data(), end.output.size(), 0) == std::ssize(end.output));
    Require(ftruncate(file, 0) == 0 && lseek(file, 0, SEEK_SET) == 0);
    // A crash may have cut the last line short.
    if (!alive()) end.output.erase(end.output.rfind('\n') + 1);
    if (answer.leaked) {
      waitpid(std::exchange(pid_, 0), nullptr, 0);
      end.crash = "leaked memory";
    }
    end.succeeded = answer.succeeded && !answer.leaked;
    return end;
  }

 private:
  [[noreturn]] void Serve(const Task& task) noexcept {
    // Memory that one game gives back would have to be faulted in again by the next.
    mallopt(M_TRIM_THRESHOLD, 1 << 28);
    mallopt(M_MMAP_THRESHOLD, 1 << 24);
    while (recv(socket_, &index_, sizeof index_, 0) > 0) {
      Answer answer{.succeeded = task(index_, out_)};
      std::fflush(out_);
      answer.leaked = Leaked();
      send(socket_, &answer, sizeof answer, MSG_NOSIGNAL);
      if (answer.leaked) break;
    }
    _exit(0);
  }

  std::string CauseOfDeath() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFSIGNALED(status) ? fmt::format("crashed: {}", strsignal(WTERMSIG(status)))
                               : fmt::format("crashed: exit status {}", WEXITSTATUS(status));
  }

  std::FILE* out_ = std::tmpfile();
  pid_t pid_ = 0;
  int socket_ = -1;
  int index_ = 0;
};

std::list<Worker>::iterator WaitForAny(std::list<Worker>& workers) {
  std::vector<pollfd> sockets;
  for (const Worker& worker : workers) sockets.push_back({.fd = worker.socket(), .events = POLLIN});
  while (poll(sockets.data(), sockets.size(), -1) < 0) Require(errno == EINTR);
  const auto ready = std::ranges::find_if(sockets, [](const pollfd& s) { return s.revents != 0; });
  return std::next(workers.begin(), ready - sockets.begin());
}

}  // namespace

void RunForked(int count, int jobs, const Task& task,
               const std::function<void(int index, const TaskEnd& end)>& report) {
  std::list<Worker> workers;
  std::map<int, TaskEnd> ended;
  for (int started = 0, reported = 0; reported < count;) {
    while (started < count && std::ssize(workers) < jobs)
      workers.emplace_back(task).Begin(started++);

    const auto worker = WaitForAny(workers);
    ended[worker->index()] = worker->Finish();
    if (worker->alive() && started < count) {
      worker->Begin(started++);
    } else {
      workers.erase(worker);
    }
    while (const auto end = ended.extract(reported)) report(reported++, end.mapped());
  }
}

}  // namespace tavrinel::autoplay
