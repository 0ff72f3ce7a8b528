/*
 * Provides the building blocks of a qualification: fixed lists of keywords and operator buttons,
 * the SQL statement that reads a form's field names, and the text a chosen field adds. The lists
 * are compile-time constants handed out by reference, so callers may hold on to them. The
 * statement is only composed here, not run.
 */
#include "serverwindow/qualification_builder.h"

#include "common/ar/sql_text.h"

namespace veltrane {

// The array's size is fixed by kQualificationKeywordCount, so the constant and the list must
// change together: one keyword too many doesn't compile, while one too few leaves an empty text at
// the end.
const std::array<std::string_view, kQualificationKeywordCount>& QualificationKeywords() {
  static constexpr std::array<std::string_view, kQualificationKeywordCount> kKeywords = {
      "$APPLICATION$",
      "$BROWSER$",
      "$CLIENT-TYPE$",
      "$CURRENTWINID$",
      "$DATABASE$",
      "$DATE$",
      "$DEFAULT$",
      "$DRAGSRCFIELDID$",
      "$DROPTGTFIELDID$",
      "$ERRAPPENDMSG$",
      "$ERRMSG$",
      "$ERRNO$",
      "$EVENTDATA$",
      "$EVENTSCRWINID$",
      "$EVENTTYPE$",
      "$FIELDHELP$",
      "$FIELDID$",
      "$FIELDLABEL$",
      "$FIELDNAME$",
      "$GROUPSIDS$",
      "$GROUPS$",
      "$GUIDE$",
      "$GUIDETEXT$",
      "$HARDWARE$",
      "$HOMEURL$",
      "$INBULKTRANSACTION$",
      "$LASTCOUNT$",
      "$LASTID$",
      "$LASTOPENEDWINID$",
      "$LOCAL$",
      "$NULL$",
      "$OPERATION$",
      "$OS$",
      "$ROLES$",
      "$ROWCHANGED$",
      "$ROWSELECTED$",
      "$SCHEMA$",
      "$SCHEMA-ALIAS$",
      "$SERVER$",
      "$SERVERTIMESTAMP$",
      "$TCPPORT$",
      "$TIME$",
      "$TIMESTAMP$",
      "$USER$",
      "$VERSION$",
      "$VUI$",
      "$VUI-TYPE$",
      "$WEEKDAY$",
  };
  return kKeywords;
}

// The inserted text equals the caption except for the last two buttons: "NULL" inserts $NULL$ and
// "External" inserts EXTERNAL().
const std::array<OperatorButton, kOperatorButtonCount>& OperatorButtons() {
  static constexpr std::array<OperatorButton, kOperatorButtonCount> kButtons = {{
      {1273, "(", "("},         {1274, ")", ")"},
      {1275, "\"", "\""},       {1276, "+", "+"},
      {1277, "-", "-"},         {1278, "*", "*"},
      {1279, "/", "/"},         {1280, "%", "%"},
      {1281, "=", "="},         {1282, "!=", "!="},
      {1283, "<", "<"},         {1284, ">", ">"},
      {1285, "<=", "<="},       {1286, ">=", ">="},
      {1287, "LIKE", "LIKE"},   {1288, "AND", "AND"},
      {1289, "OR", "OR"},       {1290, "NOT", "NOT"},
      {1291, "NULL", "$NULL$"}, {1292, "External", "EXTERNAL()"},
  }};
  return kButtons;
}

// The join on schemaId finds the fields of the form named in the literal; a form called Bob's is
// written as 'Bob''s'. The parentheses around the datatype alternatives are essential: AND binds
// tighter than OR, so without them the later alternatives would escape the join and form
// conditions and bring in fields of other forms.
std::string QualificationFieldsSql(const std::string& form) {
  return "SELECT a.fieldName FROM field a, arschema b WHERE a.schemaId = b.schemaId AND b.name = "
         "'" +
         SqlQuoted(form) +
         "' AND (a.datatype = 4 OR a.datatype = 12 OR a.datatype = 13 OR a.datatype = 7 OR "
         "a.datatype = 5 OR a.datatype = 2 OR a.datatype = 3 OR a.datatype = 10 OR a.datatype = 6 "
         "OR a.datatype = 14 OR a.datatype = 34 OR a.datatype = 33 OR a.datatype = 36 OR "
         "a.datatype = 42 OR a.datatype = 43) AND a.fieldId != 15 ORDER BY a.fieldName";
}

// Only an empty delimiter is replaced; any other text, even of several characters, is used as
// given.
std::string FieldDelimiter(const std::string& delimiter) {
  return delimiter.empty() ? "$" : delimiter;
}

// The same delimiter goes on both sides: "Status" with an empty delimiter becomes $Status$.
std::string FieldReference(const std::string& fieldName, const std::string& delimiter) {
  const std::string around = FieldDelimiter(delimiter);
  return around + fieldName + around;
}

}  // namespace veltrane
