/*
 * Generates a numbered series of containers from a seed and stores them through ContainerWriter.
 * The type and name of a container follow from its number alone, so other code can name one
 * without reading the database. Its contents come from random draws over the given forms, the menu
 * count and the workflow read from the database beforehand, so workflow must be stored before
 * GenerateContainers runs. One random stream serves the whole run: adding, removing or reordering
 * a draw changes what comes after it.
 */
#include "arserver/container_generator.h"

#include <algorithm>
#include <map>

#include "arserver/container_store.h"
#include "arserver/generator_parts.h"
#include "arserver/menu_generator.h"
#include "arserver/seeded_random.h"
#include "arvocab/ar_container_definitions.h"

namespace arserver {
namespace {

using namespace arapi;

// Types repeat in this order every twenty containers. The guide in the first place and the filter
// guide in the third are relied on by GeneratedGuideName and GeneratedFilterGuideName, so moving
// either means changing those too.
constexpr std::uint32_t kPattern[20] = {
    AR_CONTAINER_GUIDE,        AR_CONTAINER_GUIDE,        AR_CONTAINER_FILTER_GUIDE,
    AR_CONTAINER_PACKING_LIST, AR_CONTAINER_GUIDE,        AR_CONTAINER_APPLICATION,
    AR_CONTAINER_GUIDE,        AR_CONTAINER_FILTER_GUIDE, AR_CONTAINER_PACKING_LIST,
    AR_CONTAINER_WEB_SERVICE,  AR_CONTAINER_GUIDE,        AR_CONTAINER_GUIDE,
    AR_CONTAINER_FILTER_GUIDE, AR_CONTAINER_PACKING_LIST, AR_CONTAINER_GUIDE,
    AR_CONTAINER_PACKING_LIST, AR_CONTAINER_GUIDE,        AR_CONTAINER_FILTER_GUIDE,
    AR_CONTAINER_PACKING_LIST, AR_CONTAINER_WEB_SERVICE};

const char* Prefix(std::uint32_t type) {
  switch (type) {
    case AR_CONTAINER_GUIDE:
      return "Generated Active Link Guide";
    case AR_CONTAINER_FILTER_GUIDE:
      return "Generated Filter Guide";
    case AR_CONTAINER_APPLICATION:
      return "Generated Application";
    case AR_CONTAINER_PACKING_LIST:
      return "Generated Packing List";
    default:
      return "Generated Web Service";
  }
}

ARReferenceStruct Reference(std::uint32_t type, std::string name) {
  ARReferenceStruct reference;
  reference.type = type;
  reference.name = std::move(name);
  return reference;
}

// Workflow of one kind the server holds: all of it and by primary form.
struct Workflow {
  std::vector<std::string> all;
  std::map<std::string, std::vector<std::string>> ofForm;
  // A form without workflow of its own falls back to the whole list, so a guide may hold objects
  // of other forms. The result is empty only when no workflow was read at all.
  const std::vector<std::string>& Of(const std::string& form) const {
    const auto found = ofForm.find(form);
    return found == ofForm.end() ? all : found->second;
  }
};

// The texts are trusted names of ours: the workflow table, its mapping table and id column.
Workflow ReadWorkflow(Database& db, const std::string& table, const std::string& mapping,
                      const std::string& idColumn) {
  Workflow workflow;
  // The mapping row with objIndex 0 names the primary form, which yields one form per object; an
  // object without such a row is not listed. Sorting by name keeps the lists in a stable order,
  // which random picks need to repeat for the same seed.
  auto select = db.Prepare("SELECT w.name, s.name FROM " + table + " w, " + mapping +
                           " m, arschema s WHERE m." + idColumn + " = w." + idColumn +
                           " AND m.objIndex = 0 AND s.schemaId = m.schemaId ORDER BY w.name");
  while (select.Step()) {
    workflow.all.push_back(select.Text(0));
    workflow.ofForm[select.Text(1)].push_back(select.Text(0));
  }
  return workflow;
}

// Keeps references to the random source and the forms, so both must outlive it. The form list must
// not be empty, since Make draws an index into it.
class ContainerMaker {
 public:
  ContainerMaker(SeededRandom& random, const std::vector<std::string>& forms, int menus,
                 Workflow activeLinks, Workflow filters)
      : m_random(random),
        m_forms(forms),
        m_menus(menus),
        m_activeLinks(std::move(activeLinks)),
        m_filters(std::move(filters)) {}

  ARContainerDefinition Make(int number) {
    ARContainerDefinition c;
    c.type = GeneratedContainerType(number);
    c.name = GeneratedContainerName(number);
    if (m_random.OneIn(2)) c.label = "Label " + std::to_string(number);
    if (m_random.OneIn(3)) c.description = "What " + c.name + " is for";
    // Drawn for every type, including packing lists, which do not use it.
    const auto form = m_random.Below(static_cast<std::uint32_t>(m_forms.size()));
    switch (c.type) {
      case AR_CONTAINER_GUIDE:
        FillGuide(c, form);
        break;
      case AR_CONTAINER_FILTER_GUIDE:
        c.ownerForms.nameList = {m_forms[form]};
        Hold(c, AR_REFERENCE_FILTER, m_filters.Of(m_forms[form]), m_random.Between(2, 6));
        break;
      case AR_CONTAINER_APPLICATION:
        FillApplication(c, form);
        break;
      case AR_CONTAINER_PACKING_LIST:
        FillPackingList(c, number);
        break;
      default:
        c.ownerForms.nameList = {m_forms[form]};
        c.references.referenceList = {Reference(AR_REFERENCE_SCHEMA, m_forms[form])};
        break;
    }
    if (c.type != AR_CONTAINER_PACKING_LIST && c.type != AR_CONTAINER_FILTER_GUIDE) {
      c.groupList.permissionList.push_back({0, 1});
      if (m_random.OneIn(3)) c.groupList.permissionList.push_back({3, 2});
    }
    c.info.timestamp = kGeneratedBaseTime + m_random.Below(100000000);
    c.info.owner = "Generator";
    c.info.lastChanged = "Generator";
    if (m_random.OneIn(3)) c.info.helpText = "Help of " + c.name;
    return c;
  }

 private:
  void Hold(ARContainerDefinition& c, std::uint32_t type, const std::vector<std::string>& objects,
            int count) {
    // The caller has already drawn the count, so an empty list uses up that draw but adds nothing.
    // Picks are not checked for repeats, and one object can be listed twice.
    if (objects.empty()) return;
    for (; count > 0; --count) {
      c.references.referenceList.push_back(Reference(type, m_random.Pick(objects)));
    }
  }

  void FillGuide(ARContainerDefinition& c, std::uint32_t form) {
    c.ownerForms.nameList = {m_forms[form]};
    if (m_random.OneIn(5) && m_forms.size() > 1) {
      // The next form in the list becomes a second owner, wrapping at the end: with 5 forms, index
      // 4 is followed by index 0. The size check keeps a lone form from being listed twice.
      c.ownerForms.nameList.push_back(m_forms[(form + 1) % m_forms.size()]);
    }
    if (m_random.OneIn(6)) {
      ARReferenceStruct label;
      label.type = AR_REFERENCE_GUIDE_LABEL;
      label.label = "Start";
      c.references.referenceList.push_back(label);
    }
    Hold(c, AR_REFERENCE_ACTLINK, m_activeLinks.Of(m_forms[form]), m_random.Between(2, 8));
  }

  // A run of forms from a random one on: the first is the primary form.
  void FillApplication(ARContainerDefinition& c, std::uint32_t form) {
    // Capping the count at the number of forms keeps the wrapping run from reaching a form twice.
    // With 8 forms, a start at 6 and a count of 5, it takes 6, 7, 0, 1 and 2.
    const int count = std::min(m_random.Between(5, 30), static_cast<int>(m_forms.size()));
    for (int k = 0; k < count; ++k) {
      const std::string& name = m_forms[(form + static_cast<std::uint32_t>(k)) % m_forms.size()];
      c.ownerForms.nameList.push_back(name);
      // Two references go in per form: a nameless one giving its role, then the one naming the
      // form. The pair must stay together and in this order for the role to sit next to its form.
      c.references.referenceList.push_back(Reference(
          k == 0 ? AR_REFERENCE_APPLICATION_PRIMARY_FORM : AR_REFERENCE_APPLICATION_FORM, ""));
      c.references.referenceList.push_back(Reference(AR_REFERENCE_SCHEMA, name));
    }
  }

  // Objects of every kind that exist: forms, active links, menus and guides made earlier.
  void FillPackingList(ARContainerDefinition& c, int number) {
    auto& references = c.references.referenceList;
    for (int k = m_random.Between(5, 20); k > 0; --k) {
      // A kind that has nothing to offer falls through to a form, so the list still gets its full
      // number of references.
      const std::uint32_t kind = m_random.Below(4);
      if (kind == 0 && !m_activeLinks.all.empty()) {
        references.push_back(Reference(AR_REFERENCE_ACTLINK, m_random.Pick(m_activeLinks.all)));
      } else if (kind == 1 && m_menus > 0) {
        references.push_back(
            Reference(AR_REFERENCE_CHAR_MENU, GeneratedMenuName(m_random.Between(1, m_menus))));
      } else if (kind == 2 && number > 1) {
        // The guide's number is never above the pick, so it lies below this container's own number
        // and was made earlier. For container 24 a pick of 23 gives guide 21, and picks 1 to 20
        // give guide 1.
        references.push_back(
            Reference(AR_REFERENCE_CONTAINER, GeneratedGuideName(m_random.Between(1, number - 1))));
      } else {
        references.push_back(Reference(AR_REFERENCE_SCHEMA, m_random.Pick(m_forms)));
      }
    }
  }

  SeededRandom& m_random;
  const std::vector<std::string>& m_forms;
  int m_menus;
  Workflow m_activeLinks;
  Workflow m_filters;
};

}  // namespace

// Numbers start at 1; 0 would index before the table. Number 21 maps to index 0 again.
std::uint32_t GeneratedContainerType(int number) { return kPattern[(number - 1) % 20]; }

std::string GeneratedContainerName(int number) {
  return Numbered(Prefix(GeneratedContainerType(number)), number);
}

// The first of every twenty containers is an active link guide, the third a filter guide.
std::string GeneratedGuideName(int pick) {
  return GeneratedContainerName((pick - 1) / 20 * 20 + 1);
}
std::string GeneratedFilterGuideName(int pick) {
  // Pick 23 gives 23, but 22 gives 3. Picks 1 and 2 also give 3, as the division truncates toward
  // zero, so the named container exists only once at least three have been made.
  return GeneratedContainerName((pick - 3) / 20 * 20 + 3);
}

bool GenerateContainers(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                        int menus, int count, ARStatusList* status) {
  if (forms.empty()) return true;
  // Mixing in a constant gives a stream different from one started with the plain seed, yet still
  // the same for the same seed.
  SeededRandom random(seed ^ 0x636f6e7461696eULL);
  ContainerMaker maker(random, forms, menus,
                       ReadWorkflow(db, "actlink", "actlink_mapping", "actlinkId"),
                       ReadWorkflow(db, "filter", "filter_mapping", "filterId"));
  ContainerWriter containers(db);
  for (int i = 1; i <= count; ++i) {
    // Containers go in by rising number, which lets packing lists name earlier guides. The first
    // failure ends the run, and those already put are not undone here.
    if (!containers.Put(maker.Make(i), status)) return false;
  }
  return true;
}

}  // namespace arserver
