/*
 * Sets up heap and UI before Qt starts, then runs the program.
 */
#include "common/heap_reuse.h"
#include "ui/scale.h"
#include "video/app/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    heapreuse::keepFreedBlocks();
    heapreuse::oneHeapForAllThreads();
    ui::prepareApplication();
    // Lives until run() returns; widgets need it.
    QApplication app(argc, argv);
    return videoapp::run();
}
