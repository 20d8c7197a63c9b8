#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::printf("Numivo: the main window is not built yet; only the libraries and tests exist.\n");
    return 0;
}
