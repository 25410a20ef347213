// The about box.
#include "video/app/video_repair_win.h"

#include "ui/chrome.h"

#include <QDialog>

void VideoRepairWin::OnAboutBtnClicked() {
    if (!aboutBox)
        return;  // start-up makes it; a window built without start-up has none
    ui::centerWidgetOnRect(aboutBox, geometry());
    aboutBox->exec();
}
