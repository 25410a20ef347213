// Advance Repair with a sample file, and the preview of a repaired video.
#include "video/app/video_repair_win.h"

void VideoRepairWin::OnRepairRefrenceFile() {}
void VideoRepairWin::OnRefe_CheckBoxClicked() {}
void VideoRepairWin::OnClickPreviewBtn(unsigned int) {}
void VideoRepairWin::OnDoubleClicked(QTreeWidgetItem*, int) {}
