/*
 * Builds an in-memory catalog of three forms whose field names and ids are awkward to parse and to
 * resolve.
 */
#include "support/expression_catalog.h"

namespace veltrane::testing {

// The 5 characters of "Long " and 249 times x make 254.
std::string LongFieldName() { return "Long " + std::string(249, 'x'); }

MemoryFieldCatalog ExpressionCatalog() {
  using Field = MemoryFieldCatalog::Field;
  MemoryFieldCatalog catalog;
  // The last part of a field pairs stored values with labels. Status counts from 0, but Urgency
  // has 1000 and 2000, so a value cannot be taken for a position in the list.
  catalog.AddForm(
      kHelpDesk,
      {
          Field{1, "Request ID", {}},
          Field{2, "Submitter", {}},
          Field{3, "Create Date", {}},
          Field{7, "Status", {{0, "New"}, {1, "Assigned"}, {2, "Work In Progress"}, {3, "Closed"}}},
          Field{8, "Short Description", {}},
          Field{15, "Status History", {}},
          Field{536870913, "Priority", {}},
          Field{536870914, "Urgent", {}},
          Field{536870915, "O'Brien's Note", {}},
          Field{536870916, "Cost $\\", {}},
          Field{536870917, "USER", {}},
          Field{536870918, "123", {}},
          Field{536870919, "TR.Status", {}},
          Field{536870920, "Bemerkung Straße", {}},
          Field{536870921, "Urgency", {{1000, "1-Critical"}, {2000, "2 High"}}},
          Field{536870922, "100% done", {}},
          Field{536870923, LongFieldName(), {}},
          Field{536870924, "Qualification", {}},
      });
  // Ids repeat between forms with other meanings: 536870913 is Priority in the first form,
  // Incident here and Note in the next, and Status 1 is Assigned there but Done here. A field has
  // to be looked up within its form.
  catalog.AddForm(kWorklog, {
                                Field{1, "Request ID", {}},
                                Field{7, "Status", {{0, "Open"}, {1, "Done"}}},
                                Field{8, "Short Description", {}},
                                Field{536870913, "Incident", {}},
                            });
  catalog.AddForm(kQuotedForm, {
                                   Field{1, "Request ID", {}},
                                   Field{536870913, "Note", {}},
                               });
  return catalog;
}

}  // namespace veltrane::testing
