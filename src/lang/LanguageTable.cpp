/*
 * Carries the language table as one byte string and hands it out either directly through
 * languageTable or through LoadResData, which answers only for the table's id and type name. The
 * bytes are an INI text with a single [lang] section. Its keys are four-digit string ids whose
 * thousands digit chooses the language, so an INI lookup of LangNo plus a text number finds the
 * line. The literal is split right after some hex escapes, because a following letter such as "c"
 * would otherwise be read as part of the escape.
 */
#include "lang/LanguageTable.h"

#include "runtime/VbError.h"

namespace lang {

namespace {

// Windows-1252, every line ended by CR LF. Trailing tabs and the endings of
// 3107, 3108, 3138 and 3139 are part of the table; the reader drops them.
// Non-ASCII bytes are escaped so that no editor can re-encode them.
constexpr char kTable[] = "[lang]\r\n"
                          "0101 = SIRA-Programm-Nummer OVS_122\t\r\n"
                          "1101 = SIRA program number OVS_122\t\r\n"
                          "2101 = SIRA program number OVS_122\t\r\n"
                          "3101 = SIRA-Programma-Nummero OVS_122\t\r\n"
                          "0103 = Drucken\t\r\n"
                          "1103 = Print\t\r\n"
                          "2103 = Imprimir\r\n"
                          "3103 = \t\r\n"
                          "0104 = Druckereinstellungen...\t\r\n"
                          "1104 = Printer settings...\t\r\n"
                          "2104 = Configurar impresora...\r\n"
                          "3104 = \t\r\n"
                          "0105 = Programm beenden\t\r\n"
                          "1105 = Program end\t\r\n"
                          "2105 = Fin del programa\r\n"
                          "3105 = Finire il gioco\t\r\n"
                          "0106 = &Vorderseite:\t\r\n"
                          "1106 = &Front:\t\r\n"
                          "2106 = &Anverso:\r\n"
                          "3106 = \t\r\n"
                          "0107 = &R\xFC"
                          "ckseite:\r\n"
                          "1107 = &Back:\r\n"
                          "2107 = &Reverso:\t\r\n"
                          "3107 = \r\n"
                          "0108 = &Kopien:\r\n"
                          "1108 = &Copies:\r\n"
                          "2108 = &Copias:\r\n"
                          "3108 = \r\n"
                          "0116 = Weitere Informationen siehe README.HTM!\t\r\n"
                          "1116 = For more information see README.HTM!\t\r\n"
                          "2116 = Para m\xE1s informaci\xF3n vea: README.HTM!\t\r\n"
                          "3116 = Altre Informazioni vedi in README.HTM!\t\r\n"
                          "0132 = Ende\t\r\n"
                          "1132 = End\r\n"
                          "2132 = Salir\r\n"
                          "3132 = Finire\t\r\n"
                          "0134 = Hilfe...\t\r\n"
                          "1134 = Help...\t\r\n"
                          "2134 = Ayuda...\r\n"
                          "3134 = Aiuto...\t\r\n"
                          "0135 = &E-Mail an Ovestra\t\r\n"
                          "1135 = &Email to Ovestra\t\r\n"
                          "2135 = &Email a Ovestra\t\r\n"
                          "3135 = Posta &elettronica a Ovestra\t\r\n"
                          "0136 = &Ovestra's Homepage\t\r\n"
                          "1136 = &Ovestra's homepage\t\r\n"
                          "2136 = &P\xE1gina Web de Ovestra\r\n"
                          "3136 = &Ovestra\xB4s homepage\r\n"
                          "0137 = &\xDC"
                          "ber...\t\r\n"
                          "1137 = &About...\t\r\n"
                          "2137 = &Acerca de...\t\r\n"
                          "3137 = &Sopra\t\r\n"
                          "0138 = Wichtiger Hinweis!\r\n"
                          "1138 = Important Information!\r\n"
                          "2138 = \xA1Informaci\xF3n Importante!\r\n"
                          "3138 =\r\n"
                          "0139 = M\xFCnzen\r\n"
                          "1139 = Coins\r\n"
                          "2139 = Monedas\r\n"
                          "3139 = \r\n";

} // namespace

QByteArray languageTable()
{
    // sizeof counts the literal's terminating NUL, so one is taken off. The array then holds
    // exactly the table text, with no NUL byte after the last CR LF for a reader to see.
    return QByteArray(kTable, sizeof kTable - 1);
}

QByteArray LoadResData(int16_t id, const QString& type)
{
    // The id must equal kLanguageTableId exactly, while the type name is compared without regard
    // to case, so "custom" finds the table just as "CUSTOM" does.
    if (id == kLanguageTableId && type.compare(QLatin1String(kLanguageTableType), Qt::CaseInsensitive) == 0)
        return languageTable();
    // Any other id or type raises error 326. The message names the id; the type does not appear in
    // it.
    rt::raise(326, QStringLiteral("Resource with identifier '%1' not found").arg(id));
}

} // namespace lang
