/*
 * Fetches pages from a server on this machine and checks that a request ends with a whole body, or
 * with an error and nothing else. The server is told for each path how to misbehave. Get polls a
 * request to its end and folds the outcome into one string for matching.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/loopback_server.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

using testing::HasSubstr;
using Fault = LoopbackServer::Fault;

/// The body, or the error after "error: ".
std::string Get(const std::string& url, WebLimits limits = {}) {
  WebRequest request(url, limits);
  while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The body is joined to the error so that any part of an answer left beside it shows up in the
  // checks for "private".
  return request.error().empty() ? request.body() : "error: " + request.error() + request.body();
}

TEST(WebRequest, FollowsRedirectsToAWholeAnswer) {
  LoopbackServer server;
  // The length is given because the literal alone would end at its zero byte.
  const std::string body("a\0b", 3);
  server.Serve("/new", body);
  server.Serve("/old", server.Url("/new"), Fault::kRedirect);
  EXPECT_EQ(Get(server.Url("/old")), body);
}

TEST(WebRequest, BadServersGiveAnErrorAndNoBody) {
  const TempDir dir;
  const std::string local_file = "file://" + dir.Write("private", "private").string();
  LoopbackServer server;
  server.Serve("/error", "private", Fault::kServerError);
  server.Serve("/cut", "private", Fault::kCutOff);
  server.Serve("/endless", "", Fault::kEndless);
  server.Serve("/file", local_file, Fault::kRedirect);
  server.Serve("/loop", server.Url("/loop"), Fault::kRedirect);
  // This server is gone by the end of the statement, so nothing answers at its address.
  const std::string down = LoopbackServer().Url("/");

  const std::pair<std::string, const char*> cases[] = {
      {server.Url("/missing"), "404"},    {server.Url("/error"), "500"},
      {server.Url("/cut"), "partial"},    {server.Url("/endless"), "too large"},
      {server.Url("/file"), "protocol"},  {local_file, "protocol"},
      {server.Url("/loop"), "redirects"}, {down, "connect"}};
  for (const auto& [url, reason] : cases) {
    EXPECT_THAT(Get(url),
                AllOf(testing::StartsWith("error: "), HasSubstr(reason), Not(HasSubstr("private"))))
        << url;
  }
}

TEST(WebRequest, ASlowServerHoldsNobodyUpAndRunsOutOfTime) {
  LoopbackServer server;
  server.Serve("/slow", "", Fault::kStall);
  // Polled until the server has the request, then left unfinished while a second request uses up
  // its 100 milliseconds.
  WebRequest abandoned(server.Url("/slow"));
  while (server.requests().empty()) ASSERT_FALSE(abandoned.Poll());
  EXPECT_THAT(Get(server.Url("/slow"), {.max_milliseconds = 100}), HasSubstr("Timeout"));
}

TEST(WebRequest, TakesOnlyACertificateThatAnAuthoritySignedForThatHost) {
  LoopbackServer server(/*secure=*/true);
  server.Serve("/", "trusted");
  EXPECT_THAT(Get(server.Url("/")), HasSubstr("certificate"));

  const WebLimits trusting{.authorities = server.authorities()};
  // Takes the port together with its colon, the last one in the address.
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  // The signer is accepted now, but the certificate is not for this host name. Neither refused
  // attempt may reach the server as a request.
  EXPECT_THAT(Get("https://localhost" + port, trusting), HasSubstr("certificate"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(Get(server.Url("/"), trusting), "trusted");
}

}  // namespace
}  // namespace tavrinel
