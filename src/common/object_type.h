#pragma once
// The kinds of object a server window lists. A type indexes the window's result lists, the
// search bar's criteria, the context menus, the column preferences and the export file names;
// ByType is the array such lists are kept in, indexed by type and checked.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>

namespace veltrane {

/// The object types, in their fixed order (their numbers are the lists' indexes).
enum class ObjectType : int {
  Forms,
  ActiveLinks,
  Filters,
  Escalations,
  ActiveLinkGuides,
  FilterGuides,
  Applications,
  PackingLists,
  WebServices,
  Menus,
  Fields,
  Images,
  Messages,
  Notifications,
  SqlResults,
  /// What the window shows while the tree's root (the server) is selected.
  None,
};

/// The number of result lists of a server window (types Forms to None).
inline constexpr int kResultListCount = 16;
/// The number of types with search criteria and column preferences (Forms to Notifications).
inline constexpr int kCriteriaTypeCount = 14;

/// The type's number, as files and tables keep it (0 to 15).
constexpr int TypeNumber(ObjectType type) { return static_cast<int>(type); }

/// The type of a number; none for a number outside 0 to 15.
constexpr std::optional<ObjectType> ObjectTypeAt(int number) {
  if (number < 0 || number >= kResultListCount) return std::nullopt;
  return static_cast<ObjectType>(number);
}

/// Whether the value is one of the types (Forms to None).
constexpr bool IsObjectType(ObjectType type) {
  return TypeNumber(type) >= 0 && TypeNumber(type) < kResultListCount;
}

/// Whether the type has search criteria and column preferences (Forms to Notifications).
constexpr bool HasCriteria(ObjectType type) {
  return TypeNumber(type) >= 0 && TypeNumber(type) < kCriteriaTypeCount;
}

/// Every type in list order; the first kCriteriaTypeCount have criteria.
inline constexpr std::array<ObjectType, kResultListCount> kObjectTypes = {
    ObjectType::Forms,        ObjectType::ActiveLinks,      ObjectType::Filters,
    ObjectType::Escalations,  ObjectType::ActiveLinkGuides, ObjectType::FilterGuides,
    ObjectType::Applications, ObjectType::PackingLists,     ObjectType::WebServices,
    ObjectType::Menus,        ObjectType::Fields,           ObjectType::Images,
    ObjectType::Messages,     ObjectType::Notifications,    ObjectType::SqlResults,
    ObjectType::None};

/// The types with criteria, in list order.
inline constexpr std::span<const ObjectType> kCriteriaTypes{kObjectTypes.data(),
                                                            kCriteriaTypeCount};

/// The types whose lists show results (every type but None), in list order.
inline constexpr std::span<const ObjectType> kResultTypes{kObjectTypes.data(),
                                                          kResultListCount - 1};

/// A value for each type 0 to Count-1, indexed by type. An index outside the array (a type the
/// array does not hold) throws std::out_of_range rather than reach memory beside it.
template <class T, int Count = kResultListCount>
class ByType {
 public:
  T& operator[](ObjectType type) { return m_values.at(Index(type)); }
  const T& operator[](ObjectType type) const { return m_values.at(Index(type)); }
  /// Whether the array holds a value for the type.
  static constexpr bool Holds(ObjectType type) {
    return TypeNumber(type) >= 0 && TypeNumber(type) < Count;
  }

  auto begin() { return m_values.begin(); }
  auto end() { return m_values.end(); }
  auto begin() const { return m_values.begin(); }
  auto end() const { return m_values.end(); }

 private:
  static std::size_t Index(ObjectType type) {
    if (!Holds(type)) throw std::out_of_range("no list of that object type");
    return static_cast<std::size_t>(TypeNumber(type));
  }
  std::array<T, Count> m_values{};
};

}  // namespace veltrane
