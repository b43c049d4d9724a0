#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tavrinel {

/// A real web server on the loopback address. A path that it has not been given is a 404.
class LoopbackServer {
 public:
  enum class Fault { kNone, kServerError, kStall, kCutOff, kEndless, kRedirect };

  /// With `secure` it speaks HTTPS, under a certificate that it has signed itself.
  explicit LoopbackServer(bool secure = false);
  ~LoopbackServer();

  /// Answers `path` with `body`, spoilt by `fault`. The body of a redirect is where it leads.
  void Serve(const std::string& path, const std::string& body, Fault fault = Fault::kNone);

  std::string Url(const std::string& path = "") const;
  /// A folder of authorities that vouches for this server, when it is secure.
  const char* authorities() const;
  /// The paths asked for so far, as they were sent.
  std::vector<std::string> requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace tavrinel
