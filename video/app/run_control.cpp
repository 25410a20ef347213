// The file list, the repair run, its progress and the results.
#include "video/app/video_repair_win.h"

void VideoRepairWin::OnAddMOVFile() {}
void VideoRepairWin::OnRemoveMOVFile() {}
void VideoRepairWin::OnItemClicked(QTreeWidgetItem*, int) {}
void VideoRepairWin::OnCheckBoxbtnClicked(bool) {}
void VideoRepairWin::OnSelectAllClicked(bool) {}
void VideoRepairWin::ChangeDestPath() {}
void VideoRepairWin::OnRepairMOVFiles() {}
void VideoRepairWin::OnRepairItemClicked(QTreeWidgetItem*, int) {}
void VideoRepairWin::OnStop() {}
void VideoRepairWin::OnStopProcess() {}
void VideoRepairWin::OnRunProcess() {}
void VideoRepairWin::OnWriteProcessingStatus(QString) {}
void VideoRepairWin::OnFileNameLabel(QString) {}
void VideoRepairWin::OnWriteStatus(bool, bool, QString, bool) {}
void VideoRepairWin::OnWriteAVIFileStatus(bool, QString) {}
void VideoRepairWin::OnShowProgressBar() {}
void VideoRepairWin::OnSetProgressBarRange(unsigned long) {}
void VideoRepairWin::OnsetProgressvalue(unsigned long) {}
void VideoRepairWin::OnShowOverAllProgressBar() {}
void VideoRepairWin::OnOverAllProgressBarMax(unsigned int) {}
void VideoRepairWin::OnOverAllProgressValue(unsigned int, unsigned int) {}
void VideoRepairWin::OndisableAddReferenceBtn() {}
void VideoRepairWin::OnRepairFinish() {}
void VideoRepairWin::OnProcessAborted() {}
