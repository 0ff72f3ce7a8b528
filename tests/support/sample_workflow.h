#pragma once
// Filters and escalations built in code, on the sample forms of sample_definitions.h: a filter
// with one action of every type, and an escalation with filter actions and a time schedule.

#include <string>

#include "arserver/server_store.h"
#include "arvocab/ar_filter_definitions.h"
#include "support/sample_definitions.h"

namespace veltrane::testing {

/// A filter on form running on Submit and Modify, with one If action of every type (1 to 12,
/// in type order) and an Else message; its error handler is "Ticket Errors".
arapi::ARFilterDefinition SampleFilter(const std::string& name, const std::string& form);
/// An enabled time-based escalation on form (Mondays and Fridays, and the last day of the
/// month, at 8:30 and 18:30) with a Notify, a Set Fields and a Push Fields action.
arapi::AREscalationDefinition SampleEscalation(const std::string& name, const std::string& form);

/// Stores the filters "Ticket Check" (on Ticket) and "Both Forms Check" (on Ticket and
/// Person) and the escalation "Ticket Nightly" (on Ticket) on a server holding the samples;
/// fails the test when they cannot be stored.
void StoreWorkflowSamples(arserver::ServerStore& store);

/// A test on a new server "hd" holding the samples and the workflow samples.
class WorkflowServerTest : public SampleServerTest {
 protected:
  void SetUp() override;
};

}  // namespace veltrane::testing
