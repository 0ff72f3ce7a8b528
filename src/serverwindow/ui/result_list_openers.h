#pragma once
// What the result lists hand to other windows: a double click on a row opens the row's details
// window; the menu commands the lists do not carry out themselves (the exports, references,
// related fields, workflow and the data browser) go to the work that provides them.

#include "common/object_type.h"

namespace veltrane {

class CVeltraneDoc;
class CVeltraneView;

/// A double click on row of the type's list (types 0 to 13): opens the object's details window
/// (or brings its open window forward); nothing for a row the list does not have.
void OpenResultRow(CVeltraneView& view, CVeltraneDoc& doc, ObjectType objectType, int row);

/// "Browse Data": a new data browser window on the last selected row of the Forms list (a second
/// one on the same form opens beside the first); nothing when no row is selected.
void OpenBrowseData(CVeltraneDoc& doc);

/// A command of the context menu of the current type that another part of the program carries
/// out (kHandedOnResultCommands): the document's handler of the command gets the current list
/// and the connection.
void RunResultCommand(CVeltraneView& view, CVeltraneDoc& doc, int commandId);

}  // namespace veltrane
