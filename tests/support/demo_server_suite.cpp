/*
 * Keeps one demo server directory behind a static pointer that is set by Start and cleared by
 * Stop, so Servers may be called only in between.
 */
#include "support/demo_server_suite.h"

namespace veltrane::testing {

TestServerDirectory* SharedDemoServer::s_servers = nullptr;

void SharedDemoServer::Start() {
  s_servers = new TestServerDirectory;
  s_servers->BuildDemoServer();
}

void SharedDemoServer::Stop() {
  delete s_servers;
  s_servers = nullptr;
}

TestServerDirectory& SharedDemoServer::Servers() { return *s_servers; }

}  // namespace veltrane::testing
