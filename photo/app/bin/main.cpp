// Brimlow: repairs damaged photos.
#include "common/heap_reuse.h"
#include "photo/app/startup.h"
#include "ui/scale.h"

#include <QApplication>

// Runs the two set-up calls before QApplication exists, then returns runBrimlow's result as exit
// code.
int main(int argc, char** argv) {
    heapreuse::keepFreedBlocks();
    ui::prepareApplication();
    QApplication app(argc, argv);
    return brimlow::runBrimlow(app);
}
