// Every statement the program sends about forms, fields, active links and images, as the
// login, the access layer, the server window, the data browser, the qualification builder, the
// loaders and the details windows write them, with demo values in their placeholders: each
// runs on the demo server without a View By choice and with two forms chosen, and those the
// demo is built to answer find rows.

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"
#include "support/demo_statements.h"

namespace {

using namespace veltrane::testing;

// Returns a reference to one shared list, so the test can call this in its loop and again for the
// size without building the table anew. The reference stays valid until the program ends.
const std::vector<DemoStatement>& Statements() {
  // Filled at the first call. A false at the end means that rows are not required, not that there
  // must be none: form_active_link_guides has it, while form_related_al_guides in the container
  // tests has the same joins and conditions without it. Not every search for a quoted name has it:
  // images_name_quoted does not, so the demo needs an image whose name begins with O'Brien.
  // T{id:HD Incident} becomes a table name once the id is filled in; an id of 12 would give T12.
  static const std::vector<DemoStatement> statements = {
      {"login", "SELECT schemaId FROM arschema"},
      {"count_records", "SELECT COUNT(C1) FROM T{id:HD Incident}"},
      {"count_records_join", "SELECT COUNT(C1) FROM T{id:HD Incident Customer}"},
      {"view_by_forms", "SELECT name, schemaId FROM arschema ORDER BY name"},
      {"default_view",
       "SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND a.vuiName = "
       "b.defaultVui AND b.name = 'HD Incident'"},
      {"default_view_quoted",
       "SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND a.vuiName = "
       "b.defaultVui AND b.name = 'O''Brien''s Form'",
       false},
      {"selection_label",
       "SELECT a.value FROM field_enum_values a, arschema b WHERE b.name = 'HD Incident' AND "
       "a.schemaId = b.schemaId AND a.fieldId = 7 AND a.enumId = 1"},
      {"browse_selection_labels",
       "SELECT a.value, a.enumId FROM field_enum_values a, arschema b WHERE b.name = 'HD "
       "Incident' AND a.schemaId = b.schemaId AND a.fieldId = 536870913 ORDER BY a.enumId"},
      {"qualification_fields",
       "SELECT a.fieldName FROM field a, arschema b WHERE a.schemaId = b.schemaId AND b.name "
       "= 'HD Incident' AND (a.datatype = 4 OR a.datatype = 12 OR a.datatype = 13 OR "
       "a.datatype = 7 OR a.datatype = 5 OR a.datatype = 2 OR a.datatype = 3 OR a.datatype = "
       "10 OR a.datatype = 6 OR a.datatype = 14 OR a.datatype = 34 OR a.datatype = 33 OR "
       "a.datatype = 36 OR a.datatype = 42 OR a.datatype = 43) AND a.fieldId != 15 ORDER BY "
       "a.fieldName"},
      {"al_all",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId {viewby:c} ORDER BY a.name"},
      {"al_enabled",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.enable = 1 {viewby:c} ORDER BY a.name"},
      {"al_disabled",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.enable = 0 {viewby:c} ORDER BY a.name"},
      {"al_no_execute_on",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND (a.executeMask = 0 OR a.executeMask = 1) AND "
       "a.controlfieldId <= 0 {viewby:c} ORDER BY a.name"},
      {"al_modified_since",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.timestamp >= 1700000000 {viewby:c} ORDER BY a.name"},
      {"al_modified_by",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.lastChanged = 'Support' {viewby:c} ORDER BY a.name"},
      {"al_modified_by_quoted",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.lastChanged = 'O''Brien' {viewby:c} ORDER BY a.name",
       false},
      {"al_name",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.name LIKE 'HD:Incident%' {viewby:c} ORDER BY a.name"},
      {"al_field",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND (a.controlfieldId = 536870925 OR a.fieldId = 536870925) "
       "{viewby:b} ORDER BY a.name"},
      {"al_help_text",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged, "
       "a.helpText FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = "
       "b.actlinkId AND c.schemaId = b.schemaId {viewby:c} ORDER BY a.name"},
      {"al_change_history",
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged, "
       "a.changeDiary FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = "
       "b.actlinkId AND c.schemaId = b.schemaId {viewby:c} ORDER BY a.name"},
      {"al_execute_on",
       "SELECT a.name, a.alOrder, a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.executeMask > 0 {viewby:c} ORDER BY a.name"},
      {"al_execute_on_button",
       "SELECT a.name, a.alOrder, a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged "
       "FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
       "c.schemaId = b.schemaId AND a.executeMask > 0 AND a.controlfieldId > 0 {viewby:c} "
       "ORDER BY a.name"},
      {"al_action_call_guide",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_call a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_set_fields",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name , b.lastChanged "
       "FROM actlink_set a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_change_field",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_set_char a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId "
       "= b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_close_window",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_close a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_commit_changes",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_commit a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_dde",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_dde a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_direct_sql",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_sql a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_exit_guide",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_exit a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_go_to_guide_label",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_goto a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_goto",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_gotoaction a, actlink b, actlink_mapping c, arschema d WHERE "
       "a.actlinkId = b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId "
       "{viewby:d} ORDER BY b.name"},
      {"al_action_message",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_message a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_ole_automation",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_auto a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_open_window",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_open a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_push_fields",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_push a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_run_macro",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_macro a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_run_process",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_process a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_wait",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_wait a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
       "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId {viewby:d} "
       "ORDER BY b.name"},
      {"al_action_service",
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged "
       "FROM actlink_serviceaction a, actlink b, actlink_mapping c, arschema d WHERE "
       "a.actlinkId = b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId "
       "{viewby:d} ORDER BY b.name"},
      {"al_field_name",
       "SELECT fieldName FROM field WHERE fieldId = 8 AND schemaId = {id:HD Incident}"},
      {"al_primary_form",
       "SELECT b.name FROM actlink_mapping a, arschema b WHERE a.objIndex = 0 AND "
       "a.actlinkId = 1 AND b.schemaId = a.schemaId"},
      {"forms_all",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema"},
      {"forms_of_type_1",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 1"},
      {"forms_of_type_2",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 2"},
      {"forms_of_type_3",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 3"},
      {"forms_of_type_4",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 4"},
      {"forms_of_type_5",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 5"},
      {"forms_regular_count_check",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE schemaType = 1"},
      {"forms_name",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE name LIKE 'HD%'"},
      {"forms_modified_by",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE lastChanged = 'Demo'"},
      {"forms_modified_by_quoted",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE lastChanged = 'O''Brien'",
       false},
      {"forms_modified_since",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged FROM arschema WHERE timestamp >= 1700000000"},
      {"forms_change_history",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged, changeDiary FROM arschema"},
      {"forms_help_text",
       "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
       "lastChanged, helpText FROM arschema"},
      {"forms_alias",
       "SELECT b.name, b.schemaId, b.schemaType, b.numFields, b.numVuis, b.helpText, "
       "b.timestamp, b.lastChanged, a.propShort, a.propLong FROM field_dispprop a, arschema "
       "b WHERE (a.propShort LIKE '%Incidents%' OR a.propLong LIKE '%Incidents%') AND "
       "b.schemaId = a.schemaId ORDER BY b.name"},
      {"forms_record_count", "SELECT COUNT(C1) FROM T{id:HD Customer}"},
      {"fields_all",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE a.fieldId != 15 AND "
       "b.schemaId = a.schemaId {viewby:b}"},
      {"fields_data_only",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.fOption != 4 AND a.datatype != 37 AND a.datatype != 31 AND "
       "a.datatype != 32 AND a.datatype != 33 AND a.datatype != 34 AND a.datatype != 35 AND "
       "a.datatype != 36 AND a.datatype != 42 AND a.datatype != 43 AND a.fieldId != 15 "
       "{viewby:b}"},
      {"fields_of_type_2",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 2 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_3",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 3 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_4",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 4 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_5",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 5 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_6",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 6 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_7",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 7 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_10",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 10 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_11",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 11 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_12",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 12 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_13",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 13 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_14",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 14 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_31",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 31 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_32",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 32 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_33",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 33 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_34",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 34 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_35",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 35 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_36",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 36 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_37",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 37 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_42",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 42 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_43",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 43 AND a.fieldId != 15 {viewby:b}"},
      {"fields_of_type_unknown",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.datatype = 1000 AND a.fieldId != 15 {viewby:b}",
       false},
      {"fields_modified_by",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.lastChanged = 'Demo' AND a.fieldId != 15 {viewby:b}"},
      {"fields_modified_since",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.timestamp >= 1700000000 AND a.fieldId != 15 {viewby:b}"},
      {"fields_id",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.fieldId = 8 AND a.fieldId != 15 {viewby:b}"},
      {"fields_name",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
       "a.schemaId AND a.fieldName LIKE '%Date%' AND a.fieldId != 15 {viewby:b}"},
      {"fields_change_history",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId, a.changeDiary FROM field a, arschema b WHERE "
       "a.fieldId != 15 AND b.schemaId = a.schemaId {viewby:b}"},
      {"fields_help_text",
       "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
       "b.name, a.lastChanged, a.schemaId, a.helpText FROM field a, arschema b WHERE "
       "a.fieldId != 15 AND b.schemaId = a.schemaId {viewby:b}"},
      {"fields_char_details",
       "SELECT maxLength, qbeMatchOp, charMenu FROM field_char WHERE fieldId = 8 {viewby}"},
      {"images_all",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "ORDER BY name"},
      {"images_of_type_png",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE imageType = 'png' ORDER BY name"},
      {"images_of_type_jpg",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE imageType = 'jpg' ORDER BY name"},
      {"images_of_type_gif",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE imageType = 'gif' ORDER BY name"},
      {"images_of_type_bmp",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE imageType = 'bmp' ORDER BY name"},
      {"images_of_type_quoted",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE imageType = 'jp''g' ORDER BY name",
       false},
      {"images_name",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE name LIKE 'HD%' ORDER BY name"},
      {"images_name_quoted",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE name LIKE 'O''Brien%' ORDER BY name"},
      {"images_modified_by",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE lastChanged LIKE 'Sup%' ORDER BY name"},
      {"images_modified_by_exact",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE lastChanged LIKE 'Demo' ORDER BY name"},
      {"images_modified_since",
       "SELECT name, imageId, imageType, timestamp, lastChanged, description FROM image "
       "WHERE timestamp >= 1700050000 ORDER BY name"},
      {"al_details_field_name",
       "SELECT a.fieldName FROM field a, arschema b WHERE a.schemaId = b.schemaId AND b.name "
       "= 'HD Incident' AND a.fieldId = 8"},
      {"form_active_link_guides",
       "SELECT a.name FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE a.containerType "
       "= 1 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND c.name = "
       "'HD Incident' ORDER BY a.name",
       false},
      {"form_filter_guides",
       "SELECT a.name FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE a.containerType "
       "= 4 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND c.name = "
       "'HD Incident' ORDER BY a.name",
       false},
      {"form_views",
       "SELECT a.vuiId, a.vuiName, a.vuiType, a.locale FROM vui a, arschema b WHERE "
       "a.schemaId = b.schemaId AND b.name = 'HD Incident'"},
      {"form_index_field_name",
       "SELECT a.fieldName FROM field a, arschema b WHERE b.name = 'HD Incident' AND "
       "a.schemaId = b.schemaId AND a.fieldId = 7"},
  };
  // When adding a statement, give the View By placeholder the alias of a table that has a
  // schemaId: c or d for arschema in most active link searches, b for actlink_mapping in al_field,
  // and no alias in fields_char_details, which reads one table. It goes after the conditions and
  // before any ORDER BY. Literals on neighbouring lines are joined with nothing between them, so
  // the space between two words has to be inside one of them.
  return statements;
}

// Takes no parameter, unlike the fixture of the container statements: the statement names here are
// not test names and serve only to tell failures apart.
class FormStatementTest : public DemoServerSuite {
 protected:
  // One runner serves the whole table, since a single test goes through all the statements.
  DemoStatementRunner m_runner;
};

// One test over the whole table, so that the demo server is built once for all of them.
TEST_F(FormStatementTest, EveryStatementRunsWithAndWithoutViewBy) {
  // Goes through the table in order. The statements only read, so none depends on one before it,
  // and a new one may stand anywhere.
  for (const DemoStatement& statement : Statements()) {
    // Adds the statement's name to each failure reported until the end of this pass; without it, a
    // failure inside the runner would not say which of the statements it was about.
    SCOPED_TRACE(statement.name);
    // The two forms are the View By choice and must exist in the demo. HD Console stands here
    // where the container tests choose HD Customer. Statements not marked false have to find their
    // rows with this choice in mind, so changing the forms can make a restricted search come back
    // empty.
    m_runner.ExpectRuns(statement, {"HD Incident", "HD Console"});
  }
  // Guards against a statement lost from the table, which the loop alone would not notice; whoever
  // adds or removes one changes this number too. In table order it is 9 up to
  // qualification_fields, 33 from al_all to al_primary_form, 15 from forms_all to
  // forms_record_count, 30 from fields_all to fields_char_details, 11 on images and the last 5
  // from al_details_field_name on. The check comes after the loop, so a wrong count does not keep
  // the statements from being run.
  EXPECT_EQ(Statements().size(), 103u);
}

}  // namespace
