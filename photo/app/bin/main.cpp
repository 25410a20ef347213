// Brimlow: repairs damaged photos.
#include "photo/app/startup.h"
#include "ui/scale.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    return brimlow::runBrimlow(app);
}
