/*
 * Checks how language numbers and program texts map onto each other. A language number names one
 * of four languages only when it is exactly 0, 1000, 2000 or 3000. Every program text up to
 * SavedAsPdf must be non-blank in each language and carry the same percent-digit placeholders as
 * its English form. showIn must name the target language in the words of the spoken one.
 */
#include "lang/ProgramTexts.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using lang::Language;
using lang::ProgramText;

namespace {

// The four languages every text is checked in, in the order of language numbers 0, 1000, 2000 and
// 3000.
constexpr Language kLanguages[] = {Language::German, Language::English, Language::Spanish, Language::Italian};

// Collects the distinct placeholders, each a percent sign and one digit, so "%1 of %1, %2" gives
// {%1, %2}, and order and repeats do not matter.
QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[0-9]"));
    for (const auto& m : kPlaceholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

} // namespace

TEST(ProgramTexts, LangNoNamesOneOfFourLanguages)
{
    const struct {
        int16_t langNo;
        std::optional<Language> language;
    } cases[] = {
        {0, Language::German},     {1000, Language::English}, {2000, Language::Spanish},
        {3000, Language::Italian}, {-1000, std::nullopt},     {1, std::nullopt},
        {999, std::nullopt},       {4000, std::nullopt},      {32767, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lang::languageOf(c.langNo), c.language) << c.langNo;
    EXPECT_EQ(lang::languageCode(Language::Spanish), QStringLiteral("es"));
    EXPECT_EQ(lang::ownName(Language::Spanish), QString::fromUtf8("Espa\u00F1ol"));
}

// Every text exists in all four languages, with the same placeholders, and a
// number that is no language of ours gets the English one.
TEST(ProgramTexts, EveryTextInEveryLanguageWithTheSamePlaceholders)
{
    // Only enum values 0 through SavedAsPdf are walked, so a text placed after SavedAsPdf would go
    // unchecked.
    for (int i = 0; i <= static_cast<int>(ProgramText::SavedAsPdf); ++i) {
        const auto which = static_cast<ProgramText>(i);
        const QString english = lang::programText(which, Language::English);
        for (Language language : kLanguages) {
            const QString text = lang::programText(which, language);
            EXPECT_FALSE(text.trimmed().isEmpty()) << i << " " << static_cast<int>(language);
            EXPECT_EQ(placeholders(text), placeholders(english)) << i << " " << static_cast<int>(language);
        }
        // 4000 is no language, so the int16_t overload must give the English text, while 2000 must
        // agree with the Spanish one.
        EXPECT_EQ(lang::programText(which, int16_t{4000}), english) << i;
        EXPECT_EQ(lang::programText(which, int16_t{2000}), lang::programText(which, Language::Spanish)) << i;
    }
}

// Each language button says which language it shows, in the language now
// spoken: "auf Englisch", not "auf English".
TEST(ProgramTexts, ShowInNamesTheLanguageInTheSpokenOne)
{
    EXPECT_EQ(lang::programText(lang::showIn(Language::English), int16_t{0}),
              QStringLiteral("Zeigt das Programm auf Englisch"));
    EXPECT_EQ(lang::programText(lang::showIn(Language::German), int16_t{1000}),
              QStringLiteral("Shows the program in German"));
    EXPECT_EQ(lang::programText(lang::showIn(Language::Italian), int16_t{2000}),
              QStringLiteral("Muestra el programa en italiano"));
}
