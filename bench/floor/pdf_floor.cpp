// The least a program on numivo-print's stack takes to write a sheet: Qt's
// PDF writer (QGuiApplication, QPdfWriter) and libqpdf, with nothing of
// Numivo. Writes one A4 page to argv[1]; with an SVG file as argv[2] the
// page holds that picture six times over (as a 5 EUR sheet does), drawn by
// Qt SVG, else one line of text. The page is then rewritten by libqpdf
// with object streams, as numivo-print packs its files. bench/pdf.sh
// measures its peak memory beside numivo-print's.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <cstdio>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pdf_floor OUT.pdf [PICTURE.svg]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString raw = out + QStringLiteral(".raw");
    {
        QPdfWriter writer(raw);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QPainter painter(&writer);
        if (argc > 2) {
            QSvgRenderer picture{QString::fromLocal8Bit(argv[2])};
            picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
            // 84 x 43.4 mm at 300 dpi, six rows.
            for (int row = 0; row < 6; ++row)
                picture.render(&painter, QRectF(300, 150 + row * 513, 992, 513));
        } else {
            painter.drawText(300, 300, QStringLiteral("5 EURO"));
        }
    }
    QPDF pdf;
    pdf.processFile(raw.toLocal8Bit().constData());
    QPDFWriter packed(pdf, argv[1]);
    packed.setObjectStreamMode(qpdf_o_generate);
    packed.setCompressStreams(true);
    packed.write();
    std::remove(raw.toLocal8Bit().constData());
    return 0;
}
