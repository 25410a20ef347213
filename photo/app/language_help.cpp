// Language switching, More Tools launches, help, support mail and the about box.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::onMailVantrelSupport() {}
void BrowseRepairDlg::OnHelp() {}
void BrowseRepairDlg::onAbtDlg() {}
void BrowseRepairDlg::LoadEnglishLanguages() {}
void BrowseRepairDlg::LoadGermanLanguages() {}
void BrowseRepairDlg::LoadFrenchLanguages() {}
void BrowseRepairDlg::LoadItalianLanguages() {}
void BrowseRepairDlg::LoadSpanishLanguages() {}
void BrowseRepairDlg::LoadChineseLanguages() {}
void BrowseRepairDlg::LoadJapaneseLanguages() {}
void BrowseRepairDlg::LoadKoreanLanguages() {}
void BrowseRepairDlg::LoadDutchLanguages() {}
void BrowseRepairDlg::LoadDutchLanguages2() {}
void BrowseRepairDlg::LoadHindiLanguages() {}
void BrowseRepairDlg::LoadHindiLanguages2() {}
void BrowseRepairDlg::LoadBrazilLanguages() {}
void BrowseRepairDlg::LoadBrazilLanguages2() {}
void BrowseRepairDlg::LoadEnglishLanguages2() {}
void BrowseRepairDlg::LoadGermanLanguages2() {}
void BrowseRepairDlg::LoadFrenchLanguages2() {}
void BrowseRepairDlg::LoadItalianLanguages2() {}
void BrowseRepairDlg::LoadSpanishLanguages2() {}
void BrowseRepairDlg::LoadChineseLanguages2() {}
void BrowseRepairDlg::LoadJapaneseLanguages2() {}
void BrowseRepairDlg::LoadKoreanLanguages2() {}
void BrowseRepairDlg::LaunchDriveMonitor() {}
void BrowseRepairDlg::LaunchVideoRepair() {}
void BrowseRepairDlg::LaunchDataRecovery() {}
void BrowseRepairDlg::LaunchPhotoRecovery() {}
