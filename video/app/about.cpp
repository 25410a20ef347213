// The about box.
#include "video/app/video_repair_win.h"

void VideoRepairWin::OnAboutBtnClicked() {}
