#include "app/AccessibleTexts.h"

#include "app/frmEuro.h"
#include "lang/Allgemein.h"
#include "lang/ProgramTexts.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace app {

namespace {

using lang::ProgramText;

// The language table's text for `id` as a name, or `ours` where the table
// holds none for this language.
QString tableOr(int16_t langNo, int16_t id, ProgramText ours)
{
    // A key beyond the 16-bit range is already reported once by Sprache
    // for the visible text; the name then falls back to our own text.
    if (langNo >= 0 && langNo <= std::numeric_limits<int16_t>::max() - id) {
        const QString text = plainName(lang::GetLang(static_cast<int16_t>(langNo + id)));
        if (!text.isEmpty())
            return text;
    }
    return lang::programText(ours, langNo);
}

void name(QWidget* w, const QString& name, const QString& description)
{
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

// The language the main window's texts were last applied in.
const char* const kSpokenLangNo = "numivoAccessibleLangNo";
// Set on the preview once its name is watched.
const char* const kWatched = "numivoAccessibleWatched";

// The preview: a picture whose name tells what it shows now.
class PreviewAccessible : public QAccessibleWidget {
  public:
    explicit PreviewAccessible(QWidget* preview) : QAccessibleWidget(preview, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* w = qobject_cast<const frmEuro*>(widget()->window());
        if (t == QAccessible::Name && w) {
            const QVariant langNo = w->property(kSpokenLangNo);
            if (langNo.isValid())
                return previewName(*w, static_cast<int16_t>(langNo.toInt()));
        }
        return QAccessibleWidget::text(t);
    }
};

// The options: Qt's own interface toggles a radio button for "Toggle"
// without the click that makes the choice, so the option would look chosen
// while the preview and the print run keep the old one. Both actions click.
class OptionAccessible : public QAccessibleWidget {
  public:
    explicit OptionAccessible(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = plainName(option()->text());
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (option()->isEnabled())
                option()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

// Tells screen readers when the preview's name changed: they keep the names
// they have read until told. The preview is painted after every redraw.
class PreviewWatch : public QObject {
  public:
    PreviewWatch(frmEuro& w) : QObject(w.Bild), window_(w) { w.Bild->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QVariant langNo = window_.property(kSpokenLangNo);
            const QString name = previewName(window_, static_cast<int16_t>(langNo.toInt()));
            if (langNo.isValid() && name != window_.Bild->accessibleName())
                window_.Bild->setAccessibleName(name); // sends the change
        }
        return false;
    }

  private:
    frmEuro& window_;
};

// A plain widget as a window has the role of a client area (a filler to
// AT-SPI); the main window is a frame, named by its title.
QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("app::frmEuro"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("QRadioButton")) {
        auto* option = static_cast<QRadioButton*>(object);
        if (qobject_cast<frmEuro*>(option->window()))
            return new OptionAccessible(option);
    }
    // The preview box has no meta-object of its own: it is asked for as a
    // plain widget.
    if (className == QLatin1String("QWidget")) {
        if (auto* preview = dynamic_cast<money::PreviewBox*>(object))
            return new PreviewAccessible(preview);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

QString plainName(const QString& caption)
{
    QString s = caption.trimmed();
    // "&&" is a literal ampersand; a single "&" marks the access key.
    s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    while (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(':')) || s.endsWith(QChar(0x2026)))
        s.chop(1);
    return s.trimmed();
}

QString previewName(const frmEuro& w, int16_t langNo)
{
    using T = ProgramText;
    const money::Selection sel(w.page.SelIndex);
    const float n = w.page.NotesPerPage;
    if (!sel.isValid() || !std::isfinite(n) || n < 1 || n > 1000) // nothing drawn yet
        return lang::programText(T::PreviewName, langNo);
    int count = static_cast<int>(n);
    QString picture;
    if (sel.isNote()) {
        picture = w.optIndex[static_cast<size_t>(sel.index())]->text().trimmed();
    } else {
        picture = tableOr(langNo, 139, T::CoinsName);
        // Rows beyond the twelve countries stay empty.
        if (sel.isNationalCoinSides())
            count = std::min(count, money::Selection::kCountries);
    }
    const bool front = sel.face() == money::Selection::Face::Front;
    return lang::programText(T::PreviewContent, langNo)
        .arg(count)
        .arg(picture, lang::programText(front ? T::PreviewFront : T::PreviewBack, langNo));
}

void applyAccessibleTexts(frmEuro& w, int16_t langNo)
{
    using T = ProgramText;
    auto ours = [&](T which) { return lang::programText(which, langNo); };
    installAccessibleRoles();
    w.setProperty(kSpokenLangNo, langNo);
    if (!w.Bild->property(kWatched).toBool()) {
        new PreviewWatch(w);
        w.Bild->setProperty(kWatched, true);
    }

    name(w.PicBut[frmEuro::kPrintCommand], tableOr(langNo, 103, T::PrintName), ours(T::PrintDescription));
    name(w.PicBut[frmEuro::kPrinterSetupCommand], tableOr(langNo, 104, T::PrintSettingsName),
         ours(T::PrintSettingsDescription));
    name(w.PicBut[frmEuro::kEndCommand], tableOr(langNo, 105, T::EndName), ours(T::EndDescription));
    name(w.PicBut[frmEuro::kHelpCommand], tableOr(langNo, 134, T::HelpName), ours(T::HelpDescription));
    for (int i = frmEuro::kGermanCommand; i <= frmEuro::kItalianCommand; ++i) {
        // The language buttons' tooltips are each language's own name.
        const auto language = static_cast<lang::Language>(i - frmEuro::kGermanCommand);
        name(w.PicBut[i], w.PicBut[i]->toolTip(), ours(lang::showIn(language)));
    }

    const QString front = tableOr(langNo, 106, T::FrontName);
    const QString back = tableOr(langNo, 107, T::BackName);
    const QString coins = tableOr(langNo, 139, T::CoinsName);
    for (int16_t i = 0; i < money::Selection::kCount; ++i) {
        const money::Selection sel(i);
        if (!sel.isNote())
            continue;
        const QString value = w.optIndex[static_cast<size_t>(i)]->text().trimmed();
        const bool isFront = sel.face() == money::Selection::Face::Front;
        name(w.optIndex[static_cast<size_t>(i)], ours(T::OptionName).arg(value, isFront ? front : back),
             ours(isFront ? T::FrontDescription : T::BackDescription).arg(value));
    }
    using money::Selection;
    name(w.optIndex[static_cast<size_t>(Selection::commonCoinSides().index())],
         ours(T::OptionName).arg(coins, front), ours(T::CommonCoinsDescription));
    name(w.optIndex[static_cast<size_t>(Selection::nationalCoinSides().index())],
         ours(T::OptionName).arg(coins, back), ours(T::NationalCoinsDescription));

    name(w.txtCopy, tableOr(langNo, 108, T::CopiesName), ours(T::CopiesDescription));
    w.Bild->setAccessibleDescription(ours(T::PreviewDescription));

    // The frames show no text of their own.
    w.lblToolbar->setAccessibleName(ours(T::WindowToolbar));
    w.shpBlatt[0]->setAccessibleName(ours(T::WindowPageShadow));
    w.Frame1->setAccessibleName(ours(T::WindowChoicePanel));
}

} // namespace app
