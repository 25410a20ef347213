// The More Tools menus, the other programs they start, and Help.
#include "video/app/video_repair_win.h"

void VideoRepairWin::OnMenuProduct() {}
void VideoRepairWin::OnSecondMenuProduct() {}
void VideoRepairWin::LaunchDataRecovery() {}
void VideoRepairWin::LaunchDriveMonitor() {}
void VideoRepairWin::LaunchPhotoRepair() {}
void VideoRepairWin::LaunchPhotoRecovery() {}
void VideoRepairWin::OpenHelp() {}
