#pragma once
// What the result lists hand to the windows and exports that later work of the program
// provides: a double click on a row, and the menu commands the lists do not carry out
// themselves (the exports, references, related fields, workflow and the data browser).

namespace veltrane {

class CVeltraneDoc;
class CVeltraneView;

/// A double click on row of the type's list (types 0 to 13): opens the object's details window.
/// The details windows are not built yet: it says so.
void OpenResultRow(CVeltraneView& view, CVeltraneDoc& doc, int objectType, int row);

/// A command of the context menu of the current type that later work provides; the document
/// holds the clicked cell (lastRow, lastColumn) and the lists their selection. Until then it
/// says what is not built yet.
void RunResultCommand(CVeltraneView& view, CVeltraneDoc& doc, int commandId);

}  // namespace veltrane
