#pragma once
// The demo server "demo" shared by the tests of one suite, built once in a temporary server
// directory.

#include <gtest/gtest.h>

#include "support/test_server.h"

namespace veltrane::testing {

/// Start in a suite's SetUpTestSuite, Stop in its TearDownTestSuite.
class SharedDemoServer {
 public:
  static void Start();
  static void Stop();
  /// The directory of the demo server (more servers may be made in it).
  static TestServerDirectory& Servers();

 private:
  static TestServerDirectory* s_servers;
};

/// A test suite whose tests share the demo server.
class DemoServerSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SharedDemoServer::Start(); }
  static void TearDownTestSuite() { SharedDemoServer::Stop(); }
};

}  // namespace veltrane::testing
