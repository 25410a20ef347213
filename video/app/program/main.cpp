#include "ui/scale.h"
#include "video/app/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    return videoapp::run();
}
