#pragma once
// A few definitions built in code, for tests of the store and the operations: a regular form
// "Ticket" with its fields and a view, a join "Ticket Join" over it and "Person", and active
// links on them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "arserver/server_store.h"
#include "support/test_server.h"

namespace veltrane::testing {

arapi::ARFormDefinition SampleForm(const std::string& name = "Ticket");
std::vector<arapi::ARFieldDefinition> SampleFields();
arapi::ARActiveLinkDefinition SampleActiveLink(const std::string& name, const std::string& form);
/// A comparison 'field' = integer.
arapi::ARQualifierStruct FieldEquals(std::uint32_t fieldId, std::int32_t value);

/// Stores "Ticket", "Person", the join "Ticket Join" and the active links "Ticket Submit" (on
/// Ticket) and "Both Forms" (on Ticket and Person); fails the test when they cannot be stored.
void StoreSamples(arserver::ServerStore& store);

/// Every cell of a statement's rows, row after row, as text ("NULL" for none); fails the test
/// when the statement cannot be prepared.
std::vector<std::string> Cells(arserver::Database& db, const std::string& sql);

/// A test on a new server "hd" holding the samples.
class SampleServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  arserver::Database& Db() { return m_store->Db(); }

  TestServerDirectory m_servers;
  std::unique_ptr<arserver::ServerStore> m_store;
};

}  // namespace veltrane::testing
