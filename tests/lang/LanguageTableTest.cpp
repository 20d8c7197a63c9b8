#include "lang/LanguageTable.h"

#include "runtime/VbError.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Computed once from the table as written; any edit to the embedded bytes,
// an editor's re-encoding or line-ending change included, breaks it.
constexpr char kSha256[] = "25f6a367fa782626f84517641e0a3ecc3a848fd0073cd9b3c3eca4c2079dacbb";

TEST(LanguageTable, BytesMatchTheirChecksum)
{
    const QByteArray table = lang::languageTable();
    EXPECT_EQ(table.size(), 1392);
    EXPECT_EQ(QCryptographicHash::hash(table, QCryptographicHash::Sha256).toHex(), QByteArray(kSha256));
}

TEST(LanguageTable, IsAnIniSectionOfSixtyEntriesInIdAndLanguageOrder)
{
    const QByteArray table = lang::languageTable();
    ASSERT_TRUE(table.endsWith("\r\n"));
    // No bare CR or LF anywhere: every line break is CR LF.
    EXPECT_EQ(table.count('\r'), table.count("\r\n"));
    EXPECT_EQ(table.count('\n'), table.count("\r\n"));
    EXPECT_FALSE(table.startsWith("\xEF\xBB\xBF"));

    QList<QByteArray> lines = table.split('\n');
    lines.removeLast(); // after the last line break
    for (QByteArray& l : lines)
        l.chop(1); // the CR
    ASSERT_EQ(lines.size(), 61);
    EXPECT_EQ(lines[0], "[lang]");

    const int ids[] = {101, 103, 104, 105, 106, 107, 108, 116, 132, 134, 135, 136, 137, 138, 139};
    const QRegularExpression entry(QStringLiteral("^(\\d{4}) =( [^\\t]*\\t?)?$"));
    int n = 1;
    for (int id : ids) {
        for (int language = 0; language < 4; ++language, ++n) {
            const QString line = QString::fromLatin1(lines[n]);
            const auto m = entry.match(line);
            ASSERT_TRUE(m.hasMatch()) << line.toStdString();
            EXPECT_EQ(m.captured(1).toInt(), language * 1000 + id) << line.toStdString();
        }
    }

    // The lines that hold nothing after "=" and its blank, and the one without the blank.
    for (const char* odd : {"3107 = ", "3108 = ", "3139 = ", "3138 ="})
        EXPECT_TRUE(lines.contains(QByteArray(odd))) << odd;
    for (const char* empty : {"3103 = \t", "3104 = \t", "3106 = \t"})
        EXPECT_TRUE(lines.contains(QByteArray(empty))) << empty;
    EXPECT_TRUE(lines.contains(QByteArray("0103 = Drucken\t")));
    EXPECT_TRUE(lines.contains(QByteArray("2103 = Imprimir")));
    EXPECT_TRUE(lines.contains(QByteArray("0137 = &\xDC"
                                          "ber...\t")));
    EXPECT_TRUE(lines.contains(QByteArray("3136 = &Ovestra\xB4s homepage")));
    EXPECT_TRUE(lines.contains(QByteArray("2138 = \xA1Informaci\xF3n Importante!")));
}

TEST(LanguageTable, IsFoundOnlyAsCustom1000)
{
    EXPECT_EQ(lang::LoadResData(1000, QStringLiteral("CUSTOM")), lang::languageTable());
    for (auto [id, type] : {std::pair{1001, "CUSTOM"}, std::pair{1000, "BITMAP"}}) {
        try {
            lang::LoadResData(static_cast<int16_t>(id), QString::fromLatin1(type));
            ADD_FAILURE() << id << type;
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number(), 326);
        }
    }
}

} // namespace
