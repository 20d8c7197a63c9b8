#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace lang {

// The languages the program speaks, in the order of LangNo.
enum class Language { German, English, Spanish, Italian };

// The language of a LangNo: 0, 1000, 2000 or 3000. Any other number is no
// language of ours.
std::optional<Language> languageOf(int16_t langNo);

// The language's code ("de", "en", "es", "it") and its name in itself
// ("Deutsch", "English", "Español", "Italiano").
QString languageCode(Language language);
QString ownName(Language language);

// The program's own texts beyond the language table: screen-reader names
// and descriptions, and the messages of features the table has no text
// for. One row of four languages per text, in ProgramTexts.cpp; a new text
// adds its id here and its row there, in the same place.
enum class ProgramText {
    // Screen-reader names of the main window's controls where the language
    // table holds no text for the current language.
    PrintName,
    PrintSettingsName,
    EndName,
    HelpName,
    FrontName,
    BackName,
    CopiesName,
    CoinsName,
    PreviewName,
    // Screen-reader descriptions.
    PrintDescription,
    PrintSettingsDescription,
    EndDescription,
    HelpDescription,
    ShowInGerman,
    ShowInEnglish,
    ShowInSpanish,
    ShowInItalian,
    FrontDescription, // %1: the note's value, "5 EUR"
    BackDescription,  // %1: the note's value
    CommonCoinsDescription,
    NationalCoinsDescription,
    CopiesDescription,
    PreviewDescription,
    OptionName, // %1: the caption, %2: the side
    // What the preview shows: %1 pictures, %2 the picture, %3 the side.
    PreviewContent,
    PreviewFront,
    PreviewBack,
    // Names of the windows and frames that show no title of their own.
    WindowToolbar,
    WindowPageShadow,
    WindowChoicePanel,
    AboutDialogName,
    // Told after a print run that went to a PDF file: %1 the file.
    SavedAsPdf,
    // Save as PDF and the class set: the toolbar buttons, the class-set
    // dialog and the messages of both.
    SavePdfName,        // tooltip and accessible name of the Save-as-PDF button
    SavePdfDescription, // what it does, for screen readers
    ClassSetName,       // tooltip and accessible name of the class-set button
    ClassSetDescription,
    SaveDialogTitle,
    PdfFilter,   // the save dialog's file type
    SavedAt,     // %1: the file
    DialogTitle, // the class-set dialog
    Pupils,
    NotesPerPupil,
    StripsPerPupil,
    CommonSides,
    NationalSides,
    Faces,
    Fronts,
    Backs,
    Both,
    Layout,
    LayoutColumn,
    LayoutFill,
    Sheets,      // %1 sheets, %2 paper
    SheetsSplit, // %1 of fronts, %2 of backs, %3 of coins
    DoesNotFit,  // %1: what does not fit
    NothingChosen,
    PrintButton,
    SaveButton,
    CloseButton,
    PrinterIs, // %1: the printer
    NoPrinter, // no printer: printing writes a PDF file
    Progress,  // %1 sheet, %2 of
    Writing,   // the document is being sent or written
    CancelButton,
    ClassSetFileName, // the name the save dialog proposes
    // The print run's words: told before a job when the printer set-up asked
    // for something Numivo does not print with (%1 lists those choices), the
    // choices named in that list (%1 the pages per sheet), and the label
    // shown while a job is handed over to the print service.
    OneSideAtFullSize,
    TwoSided,
    PagesPerSheet,
    Scaling,
    Sending,
};

// The text in the language of langNo; a LangNo that is no language of ours
// gets the English text (a control without a name is unusable with a
// screen reader).
QString programText(ProgramText which, int16_t langNo);
QString programText(ProgramText which, Language language);

// ShowInGerman .. ShowInItalian: "Shows the program in <language>".
ProgramText showIn(Language language);

} // namespace lang
