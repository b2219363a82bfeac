#include "cli/password.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/fake_secrets.h"
#include "support/program_test.h"
#include "support/raw_server.h"

namespace {

using platform::SecretOutcome;
using support::rawAnswer;
using support::RawRequest;
using support::RawServer;
using support::words;
using testing::HasSubstr;

TEST(FindPassword, TakesTheFirstSourceThatHasIt) {
  struct Case {
    const char* name;
    const char* input;  // null: not asked for
    const char* kept;   // null: none
    SecretOutcome service;
    const char* typed;  // null: nobody is there
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"standard input", "a b\r\nx", "kept", SecretOutcome::done, "typed", "a b"},
      {"nothing on it", "", "kept", SecretOutcome::done, "typed", {}},
      {"a control character", "a\tb", "kept", SecretOutcome::done, "typed", {}},
      {"secret service", nullptr, "kept", SecretOutcome::done, "typed", "kept"},
      {"not in it", nullptr, nullptr, SecretOutcome::done, "typed", "typed"},
      {"locked", nullptr, "kept", SecretOutcome::locked, "typed", "typed"},
      {"nobody there", nullptr, nullptr, SecretOutcome::done, nullptr, {}},
      {"no service, nobody there", nullptr, nullptr, SecretOutcome::unavailable, nullptr, {}},
  };
  const platform::SecretKey key = {"http://h.test", "me"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::FakeSecrets secrets;
    secrets.refusal.outcome = c.service;
    if (c.kept != nullptr) secrets.kept[key] = c.kept;
    secrets.kept[{"https://h.test", "me"}] = "of another";
    std::istringstream input(c.input != nullptr ? c.input : "");
    cli::PasswordSources sources = {.input = c.input != nullptr ? &input : nullptr, .secrets = secrets};
    if (c.typed != nullptr)
      sources.ask = [&](const std::string&) { return std::optional<std::string>(c.typed); };
    EXPECT_EQ(cli::findPassword(sources, key), c.expected);
  }
}

using PasswordCommands = support::ProgramTest;

TEST_F(PasswordCommands, ScanWithAPasswordThatNobodySees) {
  const RawServer server(RawServer::answering([](const RawRequest& request) {
    if (request.target() == "/robots.txt") return rawAnswer("404 Not Found", "", "");
    if (request.contains("\r\nAuthorization: Basic bWU6c2VjcmV0LXdvcmQ=\r\n"))
      return rawAnswer("200 OK", "Content-Type: text/html\r\n", "<title>In</title>");
    return rawAnswer("401 Unauthorized", "WWW-Authenticate: Basic realm=\"r\"\r\n", "");
  }));
  prepare({"add", "shop", server.url()});
  EXPECT_THAT(run(words("scan shop")).errors, HasSubstr("401 - Unauthorized: the site asks for a name"));
  EXPECT_THAT(run(words("scan shop --password-stdin"), "x\n").errors, HasSubstr("give --http-user"));
  prepare(words("edit shop --http-user me"));
  const auto unknown = run(words("scan shop"));
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_THAT(unknown.errors, HasSubstr("there is no secret service. Give it with --password-stdin."));
  EXPECT_EQ(run(words("edit shop --password-stdin"), "secret-word\n").exitCode, 4);

  const std::size_t before = server.requests().size();
  const auto refused = run(words("scan shop --password-stdin"), "wrong-word\n");
  EXPECT_EQ(refused.exitCode, 3);
  EXPECT_THAT(refused.errors, HasSubstr("401 - Unauthorized: name or password were refused\n"));
  EXPECT_EQ(server.requests().size(), before + 2);  // the password went out once

  const auto scanned = run(words("scan shop --password-stdin --progress json"), "secret-word\n");
  EXPECT_EQ(scanned.exitCode, 0) << scanned.errors;
  std::string traces = scanned.output + scanned.errors + run(words("show shop")).output;
  for (const std::string& file : platform::filesBelow(home.path()))
    traces += platform::readFile(home.path() / file).text;
  EXPECT_THAT(traces, HasSubstr("http-user me"));
  EXPECT_THAT(traces, testing::Not(HasSubstr("secret-word")));
}

}  // namespace
