/*
 * Runs the loop behind a home page: it asks rowOf for each object's row, writes the row and moves
 * the progress window on. The callback does the real work, as making a row may write the object's
 * own pages, so it is called once per object in rising order. Stop and Cancel are looked at only
 * after an object is finished.
 */
#include "htmldoc/home_pages.h"

#include <memory>

#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"

namespace veltrane {

int WriteHomePage(ExportFolder& folder, const HomePageTexts& texts, int count,
                  const std::function<std::string(int)>& rowOf, const HtmlSettings& settings,
                  const std::string& serverName) {
  PageFile home(folder, kHomePage);
  if (!home.IsOpen()) return 1;
  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  progress->SetRange(0, count, 1);
  progress->SetText("Writing cross-reference for " + texts.noun + " 1 of " + std::to_string(count));
  progress->PumpMessages();

  PageTop top{texts.title, "", texts.typeText, ServerText(serverName), {{kHomePage, "HOME"}}};
  home.Write(HTMLPageTop(top, settings));
  home.Write(HTMLListTableStart(texts.columns, texts.footNoun + " on " + serverName));
  for (int i = 0; i < count; ++i) {
    home.Write(rowOf(i));
    progress->SetText("Writing information for " + texts.noun + " " + std::to_string(i + 1) +
                      " of " + std::to_string(count));
    progress->SetPos(i);
    progress->PumpMessages();
    if (progress->Cancelled()) {
      SetCancelFlag(1);
      folder.Tally().cancelled = true;
      folder.RemoveWrittenPages();
      return 0;
    }
    if (progress->Stopped()) {
      SetStopFlag(1);
      folder.Tally().stopped = true;
      // Leaving the loop and not the function lets the table be closed and the page committed, so
      // the rows so far form a whole page.
      break;
    }
  }
  home.Write(HTMLListTableEnd() + HTMLPageFrame(false, "", settings));
  home.Commit();
  return 1;
}

}  // namespace veltrane
