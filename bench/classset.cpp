// A class set in one PDF file: PIECES notes of each of the 14 note faces
// (default 250), one column per sheet on A4, each face's last sheet holding
// what is left. The pages are drawn with the print run's own geometry and
// drawing code into a PDF file, as numivo-print writes one.
//
//   bench_classset OUT.pdf [PIECES]
//
// Prints the number of sheets and the file's size.
#include "money/Drawing.h"
#include "money/PageGeometry.h"
#include "money/PageState.h"
#include "money/PrinterSurface.h"
#include "money/Selection.h"
#include "money/Surface.h"
#include "printing/QtPrinter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

class NoPreview : public money::ErasableSurface {
  public:
    float ScaleWidth() const override { return 1; }
    float ScaleHeight() const override { return 1; }
    void line(float, float, float, float) override {}
    void paintPicture(QSvgRenderer&, float, float, float, float) override {}
    void clear() override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: bench_classset OUT.pdf [PIECES]\n", stderr);
        return 2;
    }
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int pieces = argc > 2 ? std::max(1, std::atoi(argv[2])) : 250;

    platform::QtPrinter printer(out);
    platform::installPrinter(&printer);
    money::PageState state;
    money::fillPrintedSizes(state);
    money::PrinterSurface surface(printer);
    NoPreview preview;
    int sheets = 0;
    printer.printLine(QString());
    for (int16_t face = 0; face < 14; ++face) {
        state.SelIndex = face;
        money::ScaleFactor(printer, state, preview);
        const int rows = static_cast<int>(state.NotesPerPage);
        for (int left = pieces; left > 0; left -= rows) {
            if (sheets++ > 0)
                printer.newPage();
            state.NotesPerPage = static_cast<float>(std::min(rows, left));
            printer.setForeColor(QColor(192, 192, 192));
            money::PaintNotes(surface, state, face, 1);
        }
    }
    printer.endDoc();
    platform::installPrinter(nullptr);
    std::printf("%d sheets, %lld bytes\n", sheets, static_cast<long long>(QFileInfo(out).size()));
    return 0;
}
