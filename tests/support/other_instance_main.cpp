// The second instance OtherInstance runs: takes its work folder under the base given on
// the command line, prints it and holds it until its input closes.
#include "platform/work_base.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::setWorkBase(QString::fromLocal8Bit(argv[1]));
    const QString folder = platform::workBase();
    if (folder.isEmpty())
        return 1;
    std::printf("%s\n", folder.toLocal8Bit().constData());
    std::fflush(stdout);
    char buffer[256];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}
