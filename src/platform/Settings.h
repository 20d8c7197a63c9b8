#pragma once

#include <QString>

namespace platform {

// The name the settings store files the program's settings under; also the
// application name the program gives Qt.
QString applicationName();

// One per-user setting: where it sits in the store and the value it has
// while it is absent.
struct Setting {
    const char* section;
    const char* key;
    const char* defaultValue;
};

// Every setting of the program, declared here and nowhere else.
// "StartVal": read at start-up, never written; only zero or non-zero matters.
inline constexpr Setting kStartVal{"Optionen", "StartVal", "0"};
// "Sprache": LangNo as decimal text with a blank in the sign position.
inline constexpr Setting kSprache{"Optionen", "Sprache", "0"};
// The maker's contacts: an http or https address and a bare e-mail address.
inline constexpr Setting kMakerHomePage{"Kontakt", "Homepage", "https://numivo.example/"};
inline constexpr Setting kMakerAddress{"Kontakt", "EMail", "support@numivo.example"};
// The class set's counts, in a section of their own: whole numbers; the
// sides "fronts", "backs" or "both"; the layout "column" or "fill".
inline constexpr Setting kClassSetPupils{"Klassensatz", "Pupils", "25"};
inline constexpr Setting kClassSetNotes[7] = {
    {"Klassensatz", "Notes5", "5"},   {"Klassensatz", "Notes10", "5"},  {"Klassensatz", "Notes20", "4"},
    {"Klassensatz", "Notes50", "2"},  {"Klassensatz", "Notes100", "1"}, {"Klassensatz", "Notes200", "1"},
    {"Klassensatz", "Notes500", "1"},
};
inline constexpr Setting kClassSetCommonStrips{"Klassensatz", "CommonStrips", "1"};
inline constexpr Setting kClassSetNationalStrips{"Klassensatz", "NationalStrips", "0"};
inline constexpr Setting kClassSetSides{"Klassensatz", "Sides", "both"};
inline constexpr Setting kClassSetLayout{"Klassensatz", "Layout", "column"};
// The printer's page at the last start, so that the first preview is drawn
// before the printer is asked: the printer's name, and the paper in twips
// with the printable area in device pixels at 300 dpi ("11906 16838 x y w h").
inline constexpr Setting kLastPrinter{"Seite", "Drucker", ""};
inline constexpr Setting kLastPage{"Seite", "Blatt", ""};

// The per-user settings store. Values are texts. Writes reach the store at
// once; a write that does not reach it raises a file error (75 Path/File
// access error) that names the settings file.
// The settings file is read only when it is a regular file (a FIFO or a
// device would stall the start or never end). One that is there but cannot
// be read (not a regular file, no permission) is reported once, by the first
// read, with a file error that names it; every read then gives the default,
// and every write raises the file error.
QString getSetting(const Setting& setting);
// The stored text, or `whenAbsent` rather than the setting's default.
QString getSetting(const Setting& setting, const QString& whenAbsent);
void saveSetting(const Setting& setting, const QString& value);
// Takes a setting out of the store, so that its default applies again.
void removeSetting(const Setting& setting);
// Takes every setting of the program out of the store.
void clearSettings();
// Where the settings are kept, for messages.
QString settingsFileName();
// Tests start over: the next read reports an unreadable file again.
void forgetSettingsReport();

} // namespace platform
