#pragma once
// "Date/Time Conversion": an AR timestamp (seconds since 1970) to local time, and a picked
// moment to its number.

#include <cstdint>

#include "common/ui/bdialog.h"

class wxTextCtrl;

namespace veltrane {

class DateConvert : public CBDialog {
 public:
  explicit DateConvert(wxWindow* parent);

  /// The moment last picked with "...."; 0 until then.
  std::int64_t pickedTime = 0;

  wxTextCtrl* stringEdit = nullptr;   ///< "Character String", read-only
  wxTextCtrl* integerEdit = nullptr;  ///< "Unsigned Integer"

  void OnPickDate(wxCommandEvent& event);
  void OnConvertToString(wxCommandEvent& event);
  void OnConvertToInteger(wxCommandEvent& event);
  void OnClearInteger(wxCommandEvent& event);
  void OnClearString(wxCommandEvent& event);

  static constexpr const char* kExplanation =
      "Use this dialog to convert date and time from an unsigned integer to a character string "
      "representation, or from a character string to an unsigned integer representation.";

 private:
  void OnCharHook(wxKeyEvent& event);
};

}  // namespace veltrane
