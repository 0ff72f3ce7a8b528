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

// The editor of an in-place editing list.
inline constexpr int kEditItem = 4660;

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
inline constexpr int kActivelinkEnable = Id(50307);
inline constexpr int kActivelinkOrder = Id(50306);
inline constexpr int kActivelinkForms = Id(50319);
inline constexpr int kActivelinkFocusField = Id(50259);
inline constexpr int kActivelinkControlField = Id(50261);
inline constexpr int kActivelinkInterval = Id(50264);
inline constexpr int kActivelinkRunIf = Id(50190);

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

}  // namespace veltrane::ids
