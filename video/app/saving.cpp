// Saving the repaired videos, Back, minimise and exit.
#include "video/app/video_repair_win.h"

void VideoRepairWin::OnBackBtnClicked() {}
void VideoRepairWin::OnClickedSaveButton() {}
void VideoRepairWin::OnCustomLocation(QString) {}
void VideoRepairWin::OnSavedMsg() {}
void VideoRepairWin::OnProgressValue(unsigned int) {}
void VideoRepairWin::OnProgressFinish() {}
void VideoRepairWin::UnhideRepairedFolders() {}
void VideoRepairWin::CloseProcess() {}
void VideoRepairWin::MinimiseWin() {}
void VideoRepairWin::OnClickedReferenceLinkBtn() {}
