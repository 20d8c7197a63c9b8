#pragma once

#include <QString>
#include <cstdint>

namespace lang {

// The texts of the Save-as-PDF button and the class set: the toolbar
// buttons' tooltips and accessible texts, the class-set dialog and the
// messages of both, in German, English, Spanish and Italian. A language
// outside the four gets English.
enum class ClassSetText {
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
};
QString classSetText(ClassSetText which, int16_t langNo);

} // namespace lang
