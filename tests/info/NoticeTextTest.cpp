// The shipped notices read well in the message box at any width it may
// take: a line that the box wraps never leaves a single word on a line of
// its own.
#include "runtime/Ansi.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Words as a reader counts them: a non-breaking space parts two words too.
int words(const QString& text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        if (!c.isSpace() && !inWord)
            ++count;
        inWord = !c.isSpace();
    }
    return count;
}

// The pieces a word-wrapping label makes of one line of text.
QStringList wrapped(const QString& line, const QFont& font, qreal width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        pieces << line.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    return pieces;
}

} // namespace

TEST(NoticeText, NoWordIsLeftAloneWhenTheBoxWraps)
{
    const QFont font = QApplication::font("QMessageBox");
    const qreal em = QFontMetricsF(font).averageCharWidth();
    for (const char* name : {"deu.txt", "eng.txt", "spa.txt", "ita.txt"}) {
        QFile f(QStringLiteral(NUMIVO_NOTICE_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QStringList lines = rt::fromAnsi(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << name;
        // From a box on a small screen to the widest box.
        for (qreal chars : {28, 34, 40, 48, 60, 80}) {
            for (const QString& line : lines) {
                const QStringList pieces = wrapped(line, font, chars * em);
                if (pieces.size() < 2)
                    continue;
                for (const QString& piece : pieces)
                    EXPECT_GE(words(piece), 2)
                        << name << " at " << chars << " characters: \"" << piece.toStdString() << "\" from \""
                        << line.toStdString() << "\"";
            }
        }
    }
}
