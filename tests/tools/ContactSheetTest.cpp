// The artwork contact sheet as a developer makes it: into folders that do not
// exist yet, on titled pages that are filled, with captions that stay apart.
#include "support/PdfTools.h"

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Word {
    QRectF box; // points
    QString text;
};

// The words of every page with their boxes (pdftotext -bbox).
std::vector<std::vector<Word>> wordsByPage(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::vector<Word>> pages;
    static const QRegularExpression line(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        pages.back().push_back(
            {QRectF(QPointF(x0, y0), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
             m.captured(5)});
    }
    return pages;
}

bool toolsAvailable()
{
    return pdftools::available() && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

TEST(ContactSheet, WritesIntoMissingFoldersOnTitledFilledPagesWithCaptionsApart)
{
    if (!toolsAvailable()) {
        if (qEnvironmentVariable("CI") == QStringLiteral("true"))
            FAIL() << "poppler-utils are missing";
        GTEST_SKIP() << "pdfinfo, pdftoppm or pdftotext not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("out/sheets/contact.pdf"));
    const QString png = dir.filePath(QStringLiteral("pictures/contact.png"));
    QProcess p;
    p.start(QStringLiteral(NUMIVO_CONTACT_SHEET_EXE), {pdf, png, QStringLiteral("50")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(png));

    const auto info = pdftools::info(pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_GT(info->widthPt, info->heightPt) << "A4 landscape";
    const auto pages = wordsByPage(pdf);
    ASSERT_EQ(int(pages.size()), info->pages);
    ASSERT_GE(pages.size(), 2u);

    for (size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "page " << n + 1);
        const std::vector<Word>& words = pages[n];
        // the title heads every page
        QString first;
        for (size_t k = 0; k < words.size() && k < 6; ++k)
            first += words[k].text + QLatin1Char(' ');
        EXPECT_TRUE(first.startsWith(QStringLiteral("Numivo artwork"))) << first.toStdString();
        // no caption runs into another word (half a point of tolerance for
        // touching boxes); the pictures' own texts are real text in the PDF
        // too, set as the artwork sets them, so only pairs with a caption
        // word count: a file name or its size in brackets
        static const QRegularExpression captionWord(QStringLiteral(R"(^[a-z0-9]+(_[a-z0-9]+)+$|^\(|mm\)$)"));
        const auto isCaption = [](const Word& w) { return captionWord.match(w.text).hasMatch(); };
        for (size_t a = 0; a < words.size(); ++a)
            for (size_t b = a + 1; b < words.size(); ++b) {
                if (!isCaption(words[a]) && !isCaption(words[b]))
                    continue;
                const QRectF overlap =
                    words[a].box.adjusted(0.5, 0.5, -0.5, -0.5) & words[b].box.adjusted(0.5, 0.5, -0.5, -0.5);
                EXPECT_TRUE(overlap.isEmpty()) << '"' << words[a].text.toStdString() << "\" runs into \""
                                               << words[b].text.toStdString() << '"';
            }
        // every page but the last is used across and down: below the title
        // line, the pictures and captions reach well to the right and near
        // the bottom
        if (n + 1 == pages.size())
            continue;
        const pdftools::Raster r = pdftools::rasterize(pdf, int(n) + 1, 20);
        ASSERT_TRUE(r.valid());
        int right = 0, bottom = 0;
        for (int y = int(r.height * 0.08); y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (r.at(x, y) != QColor(Qt::white)) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(double(right) / r.width, 0.6);
        EXPECT_GE(double(bottom) / r.height, 0.8);
    }
}

} // namespace
