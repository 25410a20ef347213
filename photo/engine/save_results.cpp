#include "photo/state/global_state.h"
#include "photo/engine/save_file.h"

#include <QFileInfo>

void SaveFile::AppendResult(QString path, QString name) {
    // Only what stands on disk is offered to the user.
    if (!path.isEmpty() && QFileInfo::exists(path))
        gState.repairedFiles.append(name);
}
