#pragma once
// The calls and statements that failed while a details window read its object: gathered while
// the pages are filled, so that the window shows the server's messages once, however many of
// its pages could not be read.

#include <string>
#include <utility>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

class LoadFailures {
 public:
  /// Keeps the messages of a failed call or statement (what: its name or the statement). An
  /// empty status list is no failure and is not kept.
  void Add(const std::string& what, arapi::ARStatusList status);

  bool empty() const { return m_failures.empty(); }
  std::size_t size() const { return m_failures.size(); }
  /// What failed, in the order the failures came.
  std::vector<std::string> What() const;
  /// The "Status List" dialog's text of every failure, one after the other (StatusListText).
  std::string StatusText() const;

 private:
  std::vector<std::pair<std::string, arapi::ARStatusList>> m_failures;
};

/// The text a list page shows in place of rows the server did not give.
inline constexpr const char* kUnreadablePageText = "This page could not be read from the server.";

}  // namespace veltrane
