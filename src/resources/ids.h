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

}  // namespace veltrane::ids
