/*
 * Runs a small HTTP or HTTPS server on the local machine that gives prepared answers, some of them
 * broken on purpose, and notes what was asked for. Serve fills a table by path, and the handler on
 * the server's thread looks each request up there. The table and the list of requests are shared
 * between threads, so both are used under one mutex.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "support/paths.h"

namespace tavrinel {
namespace {

using Fault = LoopbackServer::Fault;

struct Answer {
  std::string body;
  Fault fault;
};

std::unique_ptr<httplib::Server> MakeSecureServer(const TempDir& dir) {
  const std::string file = dir.path() / "self.pem";
  // The key and the certificate go into one file, which is why it is passed twice below. The
  // rehash adds the hashed names by which OpenSSL finds a certificate in a folder of authorities.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null"
      " && openssl rehash '{1}'",
      file, dir.path().string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
  return std::make_unique<httplib::SSLServer>(file.c_str(), file.c_str());
}

/// Sends an answer that never comes to a proper end.
bool Misbehave(const Answer& answer, httplib::DataSink& sink) {
  // One space every 10 milliseconds keeps the connection busy, yet the body never ends.
  if (answer.fault == Fault::kStall) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return sink.write(" ", 1);
  }
  if (answer.fault == Fault::kEndless) return sink.write(std::string(1 << 16, ' ').data(), 1 << 16);
  // Sends the whole body, then returns false, which breaks the connection off before the closing
  // chunk.
  sink.write(answer.body.data(), answer.body.size());
  return false;
}

void Respond(const Answer& answer, httplib::Response& response) {
  if (answer.fault == Fault::kRedirect) {
    response.set_redirect(answer.body);
  } else if (answer.fault == Fault::kNone || answer.fault == Fault::kServerError) {
    response.status = answer.fault == Fault::kNone ? 200 : 500;
    response.set_content(answer.body, "application/octet-stream");
  } else {
    // The answer is captured by copy, because the provider runs after the handler has returned and
    // given up the lock.
    response.set_chunked_content_provider(
        "application/octet-stream",
        [answer](std::size_t, httplib::DataSink& sink) { return Misbehave(answer, sink); });
  }
}

}  // namespace

struct LoopbackServer::State {
  TempDir certificates;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string address;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(bool secure) : state_(std::make_unique<State>()) {
  // Keeps clients that heed this variable from sending local requests through a proxy.
  setenv("no_proxy", "127.0.0.1,localhost", /*replace=*/1);
  State& state = *state_;
  state.server =
      secure ? MakeSecureServer(state.certificates) : std::make_unique<httplib::Server>();
  state.server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(state.mutex);
    // The target includes the query, while the lookup goes by the path alone.
    state.requests.push_back(request.target);
    const auto found = state.answers.find(request.path);
    if (found == state.answers.end()) {
      response.status = 404;
    } else {
      Respond(found->second, response);
    }
  });
  // Binds before the thread starts, so the port is known for the address. The constructor then
  // waits until the server is running, so a request can follow at once.
  const int port = state.server->bind_to_any_port("127.0.0.1");
  state.address = fmt::format("{}://127.0.0.1:{}", secure ? "https" : "http", port);
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return. Without the join, destroying a running std::thread
  // would end the program.
  state_->server->stop();
  state_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, Fault fault) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path] = {body, fault};
}

std::string LoopbackServer::Url(const std::string& path) const { return state_->address + path; }

// The pointer belongs to the state and is good while the server lives.
const char* LoopbackServer::authorities() const { return state_->certificates.path().c_str(); }

std::vector<std::string> LoopbackServer::requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace tavrinel
