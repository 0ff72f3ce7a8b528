#pragma once
// Command, control and resource numbers, grouped by the window they belong to. Each keeps the
// program's own number in its definition; the toolkit takes menu and tool ids only below 32767,
// so numbers from there on are folded into its range by Id(). Always use these constants.

namespace veltrane::ids {

/// The toolkit id of a program number: numbers of 32767 and above move down by 32768.
constexpr int Id(int number) { return number >= 0x7fff ? number - 0x8000 : number; }

// Resources of the main frame and the window kinds: numbers of pictures and menus, not ids.
inline constexpr int kMainFrame = 120;        ///< main frame menu, toolbar strip and icon
inline constexpr int kServerWindow = 50014;   ///< server and analysis windows (menu, icon)
inline constexpr int kDetailsWindow = 50158;  ///< details windows and the data browser (icon)
inline constexpr int kBannerBitmap = 50042;   ///< 500 x 75 banner of the branded dialogs
inline constexpr int kTreeImages = 261;       ///< image strip of the server window's tree

// Application commands.
inline constexpr int kFileNew = Id(57600);            ///< "Veltrane Search": a new server window
inline constexpr int kAppAbout = Id(57664);           ///< "&About Veltrane..."
inline constexpr int kAppExit = Id(57665);            ///< "E&xit"
inline constexpr int kDateConversion = Id(50666);     ///< "Date Conversion"
inline constexpr int kTips = Id(50681);               ///< "Tips"
inline constexpr int kQuickExport = Id(50667);        ///< "Export Definitions" (server window)
inline constexpr int kColumnPreferences = Id(50600);  ///< "Column Preferences" (server window)
inline constexpr int kViewToolbar = Id(59392);        ///< "&Toolbar"
inline constexpr int kViewStatusBar = Id(59393);      ///< "&Status Bar"
inline constexpr int kWindowCascade = Id(57650);      ///< "&Cascade"
inline constexpr int kWindowTile = Id(57651);         ///< "&Tile"
/// The Window menu's items of the open windows: the first window's, then one per window.
inline constexpr int kFirstWindowItem = Id(0xFF00);
inline constexpr int kWindowItemCount = 200;

// Dialogs.
inline constexpr int kStatusListDialog = Id(50029);
inline constexpr int kStatusListText = Id(50177);

// About box (dialog 50006).
inline constexpr int kAboutDialog = Id(50006);
inline constexpr int kAboutWebLink = Id(50433);
inline constexpr int kAboutProduct = Id(50448);
inline constexpr int kAboutBuildText = Id(50449);
inline constexpr int kAboutArsVersionText = Id(50450);
inline constexpr int kAboutNotice = Id(50451);

// Server accounts (dialog 50015).
inline constexpr int kAccountsDialog = Id(50015);
inline constexpr int kAccountsAdd = Id(50001);
inline constexpr int kAccountsDelete = Id(50004);
inline constexpr int kAccountsList = Id(50262);

// Login (dialog 50018).
inline constexpr int kLoginDialog = Id(50018);
inline constexpr int kLoginUser = Id(50251);      ///< "User Name:" combo box
inline constexpr int kLoginPassword = Id(50249);  ///< "Password:" edit, password style
inline constexpr int kLoginServer = Id(50362);    ///< "Server:" edit, read-only
inline constexpr int kLoginAccounts = Id(50439);  ///< "Accounts"

// The editor of an in-place editing list.
inline constexpr int kEditItem = 4660;

// Server window: the search bar (dialog 50021), in the order its controls are bound.
inline constexpr int kSearchBar = Id(50021);
inline constexpr int kExpandButton = Id(50419);       ///< "...." opens the text editor
inline constexpr int kCriterionEdit = Id(50392);      ///< the name of the current criterion
inline constexpr int kCriteriaButton = Id(50181);     ///< pops up the criteria menu
inline constexpr int kSearchButton = Id(50191);       ///< runs the search
inline constexpr int kSearchEdit = Id(50423);         ///< the search text
inline constexpr int kViewByButton = Id(50330);       ///< "View By"
inline constexpr int kSqlCommandsButton = Id(50237);  ///< the SQL Commands dialog
inline constexpr int kViewByCheck = Id(50235);        ///< "View By Selected Form(s)"
inline constexpr int kSqlEdit = Id(50222);            ///< the SQL statement
inline constexpr int kRunSqlButton = Id(50224);       ///< runs the SQL statement

// Pictures of the search bar's buttons (16 x 16).
inline constexpr int kIconCriteria = 254;     ///< a downward-pointing triangle
inline constexpr int kIconSearch = 255;       ///< a magnifying glass
inline constexpr int kIconSqlCommands = 257;  ///< a page with a magnifying glass

// Criteria menus of the search bar, per object type.
inline constexpr int kCriteriaMenuForms = 50109;
inline constexpr int kCriteriaMenuActiveLinks = 50111;
inline constexpr int kCriteriaMenuFilters = 50113;
inline constexpr int kCriteriaMenuEscalations = 50116;
inline constexpr int kCriteriaMenuGuides = 50118;
inline constexpr int kCriteriaMenuContainers = 50121;
inline constexpr int kCriteriaMenuMenus = 50123;
inline constexpr int kCriteriaMenuFields = 50125;
inline constexpr int kCriteriaMenuMessages = 50127;
inline constexpr int kCriteriaMenuNotifications = 50129;
inline constexpr int kCriteriaMenuImages = 50140;

// Criteria commands.
inline constexpr int kCriterionAll = Id(50683);
inline constexpr int kCriterionName = Id(50684);
inline constexpr int kCriterionModifiedSince = Id(50685);
inline constexpr int kCriterionModifiedBy = Id(50686);
inline constexpr int kCriterionChangeHistory = Id(50797);
inline constexpr int kCriterionHelpText = Id(50799);
inline constexpr int kCriterionAlias = Id(50687);
inline constexpr int kCriterionFormsContainingData = Id(50688);
inline constexpr int kFormTypeRegular = Id(50689);
inline constexpr int kFormTypeDisplayOnly = Id(50691);
inline constexpr int kFormTypeJoin = Id(50693);
inline constexpr int kFormTypeView = Id(50695);
inline constexpr int kFormTypeVendor = Id(50697);
inline constexpr int kCriterionEnabled = Id(50699);
inline constexpr int kCriterionDisabled = Id(50701);
inline constexpr int kCriterionExecuteOn = Id(50720);
inline constexpr int kCriterionFieldId = Id(50722);
inline constexpr int kActionCallGuide = Id(50703);
inline constexpr int kActionChangeField = Id(50704);
inline constexpr int kActionCloseWindow = Id(50705);
inline constexpr int kActionCommitChanges = Id(50706);
inline constexpr int kActionDde = Id(50707);
inline constexpr int kActionDirectSql = Id(50708);
inline constexpr int kActionExitGuide = Id(50709);
inline constexpr int kActionGoToGuideLabel = Id(50710);
inline constexpr int kActionGoto = Id(50711);
inline constexpr int kActionMessage = Id(50712);
inline constexpr int kActionOleAutomation = Id(50713);
inline constexpr int kActionOpenWindow = Id(50714);
inline constexpr int kActionPushFields = Id(50715);
inline constexpr int kActionRunMacro = Id(50716);
inline constexpr int kActionRunProcess = Id(50717);
inline constexpr int kActionSetFields = Id(50718);
inline constexpr int kActionWait = Id(50719);
inline constexpr int kActionLogToFile = Id(50721);
inline constexpr int kActionNotify = Id(50796);
inline constexpr int kActionDsoAction = Id(50798);
inline constexpr int kActionService = Id(50800);
inline constexpr int kEscalationTypeInterval = Id(50723);
inline constexpr int kEscalationTypeTime = Id(50724);
inline constexpr int kCriterionEmptyGuides = Id(50725);
inline constexpr int kCriterionUnusedMenus = Id(50726);
inline constexpr int kCriterionOrphanedMenus = Id(50728);
inline constexpr int kMenuTypeCharacter = Id(50730);
inline constexpr int kMenuTypeFile = Id(50731);
inline constexpr int kMenuTypeSearch = Id(50732);
inline constexpr int kMenuTypeSql = Id(50734);
inline constexpr int kMenuTypeDataDictionary = Id(50736);
inline constexpr int kFieldTypeCharacter = Id(50738);
inline constexpr int kFieldTypeCurrency = Id(50741);
inline constexpr int kFieldTypeDate = Id(50743);
inline constexpr int kFieldTypeDateTime = Id(50745);
inline constexpr int kFieldTypeDiary = Id(50746);
inline constexpr int kFieldTypeInteger = Id(50748);
inline constexpr int kFieldTypeReal = Id(50750);
inline constexpr int kFieldTypeDecimal = Id(50752);
inline constexpr int kFieldTypeSelection = Id(50754);
inline constexpr int kFieldTypeTime = Id(50756);
inline constexpr int kFieldTypeTable = Id(50758);
inline constexpr int kFieldTypeColumn = Id(50760);
inline constexpr int kFieldTypePanel = Id(50762);
inline constexpr int kFieldTypePanelHolder = Id(50764);
inline constexpr int kFieldTypeAttachmentPool = Id(50766);
inline constexpr int kFieldTypeAttachmentField = Id(50768);
inline constexpr int kFieldTypeView = Id(50770);
inline constexpr int kFieldTypeButton = Id(50772);
inline constexpr int kFieldTypeTrim = Id(50774);
inline constexpr int kFieldTypeFlashboards = Id(50776);
inline constexpr int kFieldTypeDataFieldsOnly = Id(32964);
inline constexpr int kCriterionMessageText = Id(50778);
inline constexpr int kCriterionMessageNumber = Id(50780);
inline constexpr int kMessageTypeNote = Id(50782);
inline constexpr int kMessageTypeWarning = Id(50784);
inline constexpr int kMessageTypeError = Id(50786);
inline constexpr int kMessageTypePrompt = Id(50788);
inline constexpr int kMessageTypeAccessible = Id(50789);
inline constexpr int kMessageTypeTooltip = Id(50802);
inline constexpr int kCriterionNotificationText = Id(50790);
inline constexpr int kNotificationTypeAlert = Id(50791);
inline constexpr int kNotificationTypeEmail = Id(50792);
inline constexpr int kNotificationTypeUserDefault = Id(50793);
inline constexpr int kNotificationTypeCrossReference = Id(50794);
inline constexpr int kNotificationTypeOther = Id(50795);
inline constexpr int kCriterionImageType = Id(50801);

// Server window: the result lists view (dialog 50007) and its lists, by object type.
inline constexpr int kFormsList = Id(50161);
inline constexpr int kActiveLinksList = Id(50164);
inline constexpr int kFiltersList = Id(50171);
inline constexpr int kEscalationsList = Id(50174);
inline constexpr int kActiveLinkGuidesList = Id(50176);
inline constexpr int kFilterGuidesList = Id(50179);
inline constexpr int kApplicationsList = Id(50184);
inline constexpr int kPackingListsList = Id(50187);
inline constexpr int kWebServicesList = Id(50193);
inline constexpr int kMenusList = Id(50197);
inline constexpr int kFieldsList = Id(50199);
inline constexpr int kImagesList = Id(50230);
inline constexpr int kMessagesList = Id(50204);
inline constexpr int kNotificationsList = Id(50206);
inline constexpr int kSqlResultsList = Id(50208);
inline constexpr int kServerStatisticsList = Id(50210);

// Context menus of the result lists, per object type.
inline constexpr int kContextMenuForms = 50028;
inline constexpr int kContextMenuActiveLinks = 50032;
inline constexpr int kContextMenuFilters = 50033;
inline constexpr int kContextMenuEscalations = 50034;
inline constexpr int kContextMenuContainers = 50037;
inline constexpr int kContextMenuApplications = 50143;
inline constexpr int kContextMenuMenus = 50039;
inline constexpr int kContextMenuFields = 50035;
inline constexpr int kContextMenuImages = 50141;
inline constexpr int kContextMenuMessages = 50040;
inline constexpr int kContextMenuNotifications = 50041;
inline constexpr int kContextMenuSql = 50062;

// Commands of the result lists' context menus.
inline constexpr int kExportCsv = Id(50601);                      ///< "CSV File"
inline constexpr int kExportHtml = Id(50602);                     ///< "HTML"
inline constexpr int kExportDefinitions = Id(50603);              ///< "To File"
inline constexpr int kRemoveRows = Id(50604);                     ///< "Remove"
inline constexpr int kCountRecords = Id(50606);                   ///< "Count"
inline constexpr int kCopyCell = Id(50607);                       ///< "Copy"
inline constexpr int kRelatedFields = Id(50621);                  ///< "Related Fields"
inline constexpr int kConvertToDateTime = Id(50622);              ///< "Convert to Date/Time"
inline constexpr int kSelectAllRows = Id(50624);                  ///< "Select All"
inline constexpr int kWorkflow = Id(50625);                       ///< "Workflow"
inline constexpr int kFieldReferences = Id(50640);                ///< "References" of fields
inline constexpr int kFormReferences = Id(50690);                 ///< "References" of forms
inline constexpr int kDirectlyRelated = Id(50694);                ///< "Directly Related"
inline constexpr int kBrowseData = Id(50696);                     ///< "Browse Data"
inline constexpr int kExportImageFiles = Id(50737);               ///< "File"
inline constexpr int kExportFormsHtmlDetails = Id(50744);         ///< "HTML Details"
inline constexpr int kExportApplicationsHtmlDetails = Id(50747);  ///< "HMTL Details"

// Column Preferences (dialog 50027).
inline constexpr int kColumnPreferencesDialog = Id(50027);
inline constexpr int kColumnTypeTree = Id(50496);
inline constexpr int kColumnResetButton = Id(50341);
/// The fourteen check lists, by object type (Forms 0 to Notifications 13).
inline constexpr int kColumnLists[14] = {Id(50479), Id(50481), Id(50483), Id(50484), Id(50487),
                                         Id(50488), Id(50490), Id(50491), Id(50492), Id(50493),
                                         Id(50494), Id(50495), Id(50497), Id(50499)};
inline constexpr int kIconColumnPreferences = 50155;

// SQL Commands (dialog 50063).
inline constexpr int kSqlDialog = Id(50063);
inline constexpr int kSqlCommandList = Id(50346);
inline constexpr int kSqlAdd = Id(50001);
inline constexpr int kSqlDelete = Id(50004);
inline constexpr int kSqlUseCommand = Id(50005);

// Analysis windows: directly related (dialog 50108), indirectly related (50107), fields
// related to a menu (50009) and a guide's workflow (50010), and their commands.
inline constexpr int kDirectlyRelatedLabel = Id(50432);
inline constexpr int kDirectlyRelatedList = Id(50438);
inline constexpr int kFormReferencesList = Id(50434);
inline constexpr int kAnalysisLoad = Id(50351);
inline constexpr int kAnalysisClose = Id(50352);
inline constexpr int kMenuFieldsList = Id(50345);
inline constexpr int kWorkflowInGuideLabel = Id(50442);
inline constexpr int kWorkflowInGuideList = Id(50347);
inline constexpr int kWorkflowCallingGuideLabel = Id(50443);
inline constexpr int kWorkflowCallingGuideList = Id(50349);

// HTML export options, "Form Documentation" (dialog 50084).
inline constexpr int kHtmlOptionsDialog = Id(50084);
inline constexpr int kHtmlObjectOptions = Id(50478);  ///< the nine object rows
inline constexpr int kHtmlLayoutOptions = Id(50480);  ///< banner, summary, summary first
inline constexpr int kHtmlOptionHelp = Id(50482);
inline constexpr int kHtmlTitle = Id(50470);
inline constexpr int kHtmlSubTitle = Id(50473);

// View By (dialog 50086).
inline constexpr int kViewByDialog = Id(50086);
inline constexpr int kViewByAvailableList = Id(50394);
inline constexpr int kViewByChosenList = Id(50396);
inline constexpr int kViewByAddSelected = Id(50329);
inline constexpr int kViewByAddAll = Id(50338);
inline constexpr int kViewByRemoveSelected = Id(50343);
inline constexpr int kViewByRemoveAll = Id(50344);

// Export to Definition File (dialog 50056); its list's context menu 50096 holds Remove (50604).
inline constexpr int kExportDefDialog = Id(50056);
inline constexpr int kExportDefList = Id(50322);
inline constexpr int kExportDefMenu = 50096;
inline constexpr int kIconExportDef = 50156;

// Date and Time (dialog 50026), Date/Time Conversion (50083), Text Editor (50101).
inline constexpr int kDateAndTimeDialog = Id(50026);
inline constexpr int kDatePicker = Id(50232);
inline constexpr int kTimePicker = Id(50225);
inline constexpr int kDateConvertDialog = Id(50083);
inline constexpr int kDateStringEdit = Id(50381);
inline constexpr int kDateIntegerEdit = Id(50380);
inline constexpr int kDatePickButton = Id(50382);
inline constexpr int kConvertToString = Id(50337);
inline constexpr int kConvertToInteger = Id(50328);
inline constexpr int kClearInteger = Id(50338);
inline constexpr int kClearString = Id(50329);
inline constexpr int kIconDateConvert = 50157;
inline constexpr int kTextExpandDialog = Id(50101);
inline constexpr int kTextExpandEdit = Id(50418);
inline constexpr int kIconTextExpand = 258;

// Execute On search dialogs: active links (dialog 50036) and filters (dialog 50038).
inline constexpr int kExecuteMaskDialog = Id(50036);
inline constexpr int kOpsetDialog = Id(50038);
inline constexpr int kExecuteMaskSearch = Id(50290);
inline constexpr int kOpsetSearch = Id(50291);
// Their check boxes.
inline constexpr int kExecButtonMenuItem = Id(50552);
inline constexpr int kExecReturn = Id(50549);
inline constexpr int kExecSubmit = Id(50546);
inline constexpr int kExecModify = Id(50543);
inline constexpr int kExecDisplay = Id(50540);
inline constexpr int kExecMenuChoice = Id(50537);
inline constexpr int kExecLoseFocus = Id(50534);
inline constexpr int kExecSetDefault = Id(50531);
inline constexpr int kExecSearch = Id(50528);
inline constexpr int kExecAfterModify = Id(50525);
inline constexpr int kExecAfterSubmit = Id(50522);
inline constexpr int kExecGainFocus = Id(50519);
inline constexpr int kExecWindowOpen = Id(50516);
inline constexpr int kExecWindowClosed = Id(50513);
inline constexpr int kExecUnDisplay = Id(50510);
inline constexpr int kExecCopyToNew = Id(50507);
inline constexpr int kExecWindowLoaded = Id(50504);
inline constexpr int kExecInterval = Id(50501);
inline constexpr int kExecEvent = Id(50555);
inline constexpr int kExecTableRefresh = Id(50556);
inline constexpr int kExecHoverOnLabel = Id(50454);
inline constexpr int kExecHoverOnData = Id(50453);
inline constexpr int kExecHoverOnField = Id(50452);
inline constexpr int kExecExpand = Id(50456);
inline constexpr int kExecCollapse = Id(50455);
inline constexpr int kOpGetEntry = Id(50561);
inline constexpr int kOpModify = Id(50560);
inline constexpr int kOpSubmit = Id(50559);
inline constexpr int kOpDelete = Id(50558);
inline constexpr int kOpMerge = Id(50557);
inline constexpr int kOpService = Id(50465);

// Details windows: the view's controls and the pages' controls.
inline constexpr int kDetailsClose = 2;         ///< "Close": every window of the kind
inline constexpr int kDetailsName = Id(50163);  ///< the "Name" edit
inline constexpr int kHistoryOwner = Id(50296);
inline constexpr int kHistoryLastChangedBy = Id(50299);
inline constexpr int kHistoryLastChangedTime = Id(50301);
inline constexpr int kHistoryDiary = Id(50308);
inline constexpr int kHelpText = Id(50298);
inline constexpr int kPermissionsList = Id(50478);
inline constexpr int kPermissionsAnyUserSubmit = 1312;
inline constexpr int kActionsIfList = Id(50309);
inline constexpr int kActionsElseList = Id(50300);
inline constexpr int kActiveLinkEnable = Id(50307);
inline constexpr int kActiveLinkOrder = Id(50306);
inline constexpr int kActiveLinkForms = Id(50319);
inline constexpr int kActiveLinkFocusField = Id(50259);
inline constexpr int kActiveLinkControlField = Id(50261);
inline constexpr int kActiveLinkInterval = Id(50264);
inline constexpr int kActiveLinkRunIf = Id(50190);

// The execute-on check boxes of the active link's General page.
inline constexpr int kAlSubmit = Id(50548);
inline constexpr int kAlModify = Id(50545);
inline constexpr int kAlSearch = Id(50530);
inline constexpr int kAlDisplay = Id(50542);
inline constexpr int kAlSetDefault = Id(50533);
inline constexpr int kAlWindowClosed = Id(50515);
inline constexpr int kAlAfterSubmit = Id(50524);
inline constexpr int kAlAfterModify = Id(50527);
inline constexpr int kAlCopyToNew = Id(50509);
inline constexpr int kAlUnDisplay = Id(50512);
inline constexpr int kAlWindowOpen = Id(50518);
inline constexpr int kAlWindowLoaded = Id(50506);
inline constexpr int kAlEvent = Id(50457);
inline constexpr int kAlGainFocus = Id(50521);
inline constexpr int kAlLoseFocus = Id(50536);
inline constexpr int kAlReturn = Id(50551);
inline constexpr int kAlMenuChoice = Id(50539);
inline constexpr int kAlTableRefresh = Id(50458);
inline constexpr int kAlHoverOnField = Id(50459);
inline constexpr int kAlHoverOnData = Id(50460);
inline constexpr int kAlHoverOnLabel = Id(50461);
inline constexpr int kAlCollapse = Id(50462);
inline constexpr int kAlExpand = Id(50463);
inline constexpr int kAlButtonMenuItem = Id(50554);
inline constexpr int kAlInterval = Id(50503);

// The form, guide and container windows' pages. Lists that several pages of one window have
// (the workflow pages) share their number; tests reach them through their page.
inline constexpr int kWorkflowList = Id(50342);
inline constexpr int kWorkflowCaption = 1301;
inline constexpr int kFormViewsList = Id(50295);
inline constexpr int kFormIndexesList = Id(50165);
inline constexpr int kJoinPrimaryForm = 1268;
inline constexpr int kJoinSecondaryForm = 1269;
inline constexpr int kJoinType = 1270;
inline constexpr int kJoinCriteria = 1271;
inline constexpr int kViewTableName = 1305;
inline constexpr int kViewKeyField = 1269;
inline constexpr int kVendorName = 1304;
inline constexpr int kVendorTableName = 1269;
inline constexpr int kVendorMaxTempTables = 1270;
inline constexpr int kResultsListFieldsList = Id(50477);
inline constexpr int kSortList = 1306;
inline constexpr int kContainerLabel = Id(50304);
inline constexpr int kContainerDescription = Id(50302);
inline constexpr int kContainerForms = Id(50336);

// Tips of the day (dialog 50095).
inline constexpr int kTipsDialog = Id(50095);
inline constexpr int kTipTextEdit = Id(50393);
inline constexpr int kShowTipsAtStartup = Id(50182);
inline constexpr int kPreviousTip = Id(50003);
inline constexpr int kTipsSideBitmap = 50099;     ///< down the dialog's left side
inline constexpr int kTipsHeadingBitmap = 50097;  ///< the heading over the tip

// Qualification (dialog 126); its twenty operator buttons (1273 to 1292) are listed with the
// text each inserts in serverwindow/qualification_builder.h.
inline constexpr int kQualificationDialog = 126;
inline constexpr int kQualificationEdit = 1295;
inline constexpr int kQualificationGroup = Id(50220);
inline constexpr int kQualFieldList = Id(50477);
inline constexpr int kQualKeywordList = Id(50478);
inline constexpr int kQualKeywordLabel = 1294;
inline constexpr int kQualAddField = Id(50323);
inline constexpr int kQualAddKeyword = Id(50324);
inline constexpr int kIconQualification = 259;

// The data browser (dialog 176) and its context menu 50132.
inline constexpr int kBrowseCriteriaGroup = 1313;
inline constexpr int kBrowseQualificationEdit = Id(50189);
inline constexpr int kBrowseEditQualification = Id(50166);
inline constexpr int kBrowseSearch = Id(50195);
inline constexpr int kBrowseEntryList = Id(50440);
inline constexpr int kBrowseCountLine = Id(50441);
inline constexpr int kBrowseDataMenu = 50132;

// Items to Export (dialog 50085) of Quick Export.
inline constexpr int kItemsToExportDialog = Id(50085);
inline constexpr int kExportFormsCheck = Id(50386);
inline constexpr int kExportActiveLinksCheck = Id(50387);
inline constexpr int kExportFiltersCheck = Id(50388);
inline constexpr int kExportEscalationsCheck = Id(50389);
inline constexpr int kExportContainersCheck = Id(50390);
inline constexpr int kExportMenusCheck = Id(50391);

// Field References: the checklist pane (dialog 50070, menu 50071) and the results pane (dialog
// 50068, menu 50072).
inline constexpr int kFieldRefSearchButton = Id(50325);
inline constexpr int kFieldRefResultsList = Id(50354);
inline constexpr int kFieldRefChecklist = Id(50355);
inline constexpr int kFieldRefNote = Id(50356);
inline constexpr int kFieldRefCheckAll = Id(50637);    ///< "Check All"
inline constexpr int kFieldRefCheckNone = Id(50638);   ///< "Check None"
inline constexpr int kFieldRefSearchMenu = Id(50641);  ///< "Search"

// The pages of the message, notification and image windows.
inline constexpr int kMessageText = Id(50255);  ///< also the notification's text
inline constexpr int kMessageType = Id(50256);
inline constexpr int kMessagePromptBar = Id(50257);
inline constexpr int kMessageNumber = Id(50214);
inline constexpr int kImageDescription = Id(50468);
inline constexpr int kImagePreview = Id(50475);

// The filter's and the escalation's General pages (Run If is the active link's 50190).
inline constexpr int kFilterEnable = Id(50310);
inline constexpr int kFilterOrder = Id(50311);
inline constexpr int kFilterForms = Id(50320);
inline constexpr int kFilterSubmit = Id(50312);
inline constexpr int kFilterModify = Id(50313);
inline constexpr int kFilterDelete = Id(50314);
inline constexpr int kFilterGetEntry = Id(50315);
inline constexpr int kFilterMerge = Id(50316);
inline constexpr int kFilterService = Id(50466);
inline constexpr int kEscalationEnable = Id(50318);
inline constexpr int kEscalationForms = Id(50317);

}  // namespace veltrane::ids
