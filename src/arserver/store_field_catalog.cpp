#include "arserver/store_field_catalog.h"

#include <charconv>
#include <utility>
#include <vector>

#include "arserver/selection_labels.h"
#include "arvocab/ar_types.h"

namespace arserver {
namespace {

std::optional<std::uint32_t> Digits(const std::string& text) {
  std::uint32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// What an answer holds besides the numbers of texts.
constexpr std::uint32_t kNoField = arapi::TextStore::kNoText;  // no field has that id or name
constexpr std::uint32_t kUnread = arapi::TextStore::kNoText + 1;
static_assert(kUnread != FieldAnswerTable::kNoForm);

}  // namespace

constexpr const char* kByName =
    "SELECT f.fieldId FROM field f, arschema s WHERE s.name = ?1 AND f.schemaId = s.schemaId AND "
    "f.fieldName = ?2";
// A selection field's labels come with its name, a row each (none: one row without a label), so
// that the formatting of a qualification, which asks for the name first, reads them in the same
// statement.
constexpr const char* kById =
    "SELECT f.fieldName, f.datatype, e.enumId, e.value FROM field f JOIN arschema s ON "
    "f.schemaId = s.schemaId LEFT JOIN field_enum_values e ON f.datatype = 6 AND e.schemaId = "
    "f.schemaId AND e.fieldId = f.fieldId WHERE s.name = ?1 AND f.fieldId = ?2";
static_assert(arapi::AR_DATA_TYPE_ENUM == 6);
constexpr const char* kEnumLabels =
    "SELECT e.enumId, e.value FROM field_enum_values e, arschema s WHERE s.name = ?1 AND "
    "e.schemaId = s.schemaId AND e.fieldId = ?2";

StoreFieldCatalog::StoreFieldCatalog(Database& db) : m_db(db) {}

Statement& StoreFieldCatalog::Prepared(std::optional<Statement>& statement, const char* sql) const {
  if (!statement) statement.emplace(m_db.Prepare(sql));
  return *statement;
}

// The answer kept for the name, or the statement's answer, kept unless the read failed (a lock,
// say, is not "no such field").
std::optional<std::uint32_t> StoreFieldCatalog::FieldId(const std::string& form,
                                                        const std::string& name) const {
  ForgetWhenChanged();
  const Ref formRef = Form(form);
  const Ref nameRef = m_texts.Intern(name);
  std::optional<std::uint32_t> id;
  if (const auto* kept = m_idsByName.Find(formRef, nameRef)) {
    if (kept->second != kNoField) id = kept->first;
  } else {
    Statement& s = Prepared(m_byName, kByName);
    s.Reset();
    s.Bind(1, form).Bind(2, name);
    if (s.Step()) id = static_cast<std::uint32_t>(s.Int(0));
    const bool failed = !s.Error().empty();
    s.Reset();
    if (!failed) m_idsByName.Kept(formRef, nameRef, id.value_or(0), id ? 0 : kNoField);
  }
  if (id) return id;
  const auto digits = Digits(name);
  if (digits && FieldName(form, *digits)) return digits;
  return std::nullopt;
}

std::optional<std::string> StoreFieldCatalog::FieldName(const std::string& form,
                                                        std::uint32_t fieldId) const {
  ForgetWhenChanged();
  const Ref formRef = Form(form);
  const auto* kept = m_fieldsById.Find(formRef, fieldId);
  if (kept != nullptr && kept->first != kUnread) {
    if (kept->first == kNoField) return std::nullopt;
    return std::string(m_texts.View(kept->first));
  }
  Statement& s = Prepared(m_byId, kById);
  s.Reset();
  s.Bind(1, form).Bind(2, fieldId);
  std::optional<std::string> name;
  std::vector<std::pair<std::uint32_t, std::string>> labels;
  while (s.Step()) {
    if (!name) name = s.Text(0);
    if (!s.IsNull(2)) labels.emplace_back(static_cast<std::uint32_t>(s.Int(2)), s.Text(3));
  }
  const bool failed = !s.Error().empty();
  s.Reset();
  if (failed) return name;
  auto& answer = m_fieldsById.Kept(formRef, fieldId, kUnread, kUnread);
  answer.first = name ? m_texts.Intern(*name) : kNoField;
  // Every field's labels are known with its name (a field that is no selection field has
  // none), unless the read failed: a lock, say, is not "no labels".
  if (name && answer.second == kUnread) {
    answer.second = m_texts.Intern(SelectionLabelsText(std::move(labels)));
  }
  return name;
}

std::optional<std::uint32_t> StoreFieldCatalog::EnumValue(const std::string& form,
                                                          std::uint32_t fieldId,
                                                          const std::string& label) const {
  const auto labels = EnumLabels(form, fieldId);
  if (!labels) return std::nullopt;
  return SelectionValue(*labels, label);
}

std::optional<std::string> StoreFieldCatalog::EnumLabel(const std::string& form,
                                                        std::uint32_t fieldId,
                                                        std::uint32_t value) const {
  const auto labels = EnumLabels(form, fieldId);
  if (!labels) return std::nullopt;
  return SelectionLabel(*labels, value);
}

StoreFieldCatalog::Ref StoreFieldCatalog::Form(const std::string& form) const {
  if (m_lastForm != FieldAnswerTable::kNoForm && m_texts.View(m_lastForm) == form) {
    return m_lastForm;
  }
  m_lastForm = m_texts.Intern(form);
  return m_lastForm;
}

// A selection field's labels are few and asked for one after the other, both ways: all are read
// at once.
std::optional<std::string_view> StoreFieldCatalog::EnumLabels(const std::string& form,
                                                              std::uint32_t fieldId) const {
  ForgetWhenChanged();
  const Ref formRef = Form(form);
  const auto* kept = m_fieldsById.Find(formRef, fieldId);
  if (kept != nullptr && kept->second != kUnread) return m_texts.View(kept->second);
  Statement& s = Prepared(m_enumLabel, kEnumLabels);
  s.Reset();
  s.Bind(1, form).Bind(2, fieldId);
  std::vector<std::pair<std::uint32_t, std::string>> all;
  while (s.Step()) all.emplace_back(static_cast<std::uint32_t>(s.Int(0)), s.Text(1));
  const bool failed = !s.Error().empty();
  s.Reset();
  // A failed read (a lock, say) is not "no labels": nothing is kept and nothing is answered.
  if (failed) return std::nullopt;
  const Ref labels = m_texts.Intern(SelectionLabelsText(std::move(all)));
  m_fieldsById.Kept(formRef, fieldId, kUnread, kUnread).second = labels;
  return m_texts.View(labels);
}

void StoreFieldCatalog::Forget() const {
  m_texts.Clear();
  m_idsByName.Clear();
  m_fieldsById.Clear();
  m_lastForm = FieldAnswerTable::kNoForm;
}

void StoreFieldCatalog::ForgetWhenChanged() const {
  const std::int64_t changes = sqlite3_total_changes64(m_db.Handle());
  if (changes != m_changes) {
    Forget();
    m_changes = changes;
  }
}

}  // namespace arserver
