/*
 * Builds and runs the program's single error dialog. Its controls are placed from a twip design
 * scaled by the screen's resolution, filled from the pending runtime error, arranged, logged and
 * shown modally until a continue button stores an answer. OnError is the entry point: ensureLoaded
 * gives fresh controls to a dialog that was closed by its window frame, ArrangeDialog stacks the
 * frames, and centreOnScreen places the window. CallStack and SetProgInfo feed progInfo_ and
 * callStack_, which protocol() joins with the four error texts into the text that is logged and
 * handed to the protocol actions. The notice frame at the top also reports how those actions went.
 */
#include "errors/FltDesk.h"

#include "errors/CaptionButton.h"
#include "errors/Protocol.h"
#include "errors/ProtocolLog.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "runtime/App.h"
#include "runtime/PendingError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace errors {

namespace {

// The dialog as designed: positions and sizes in twips (1/1440 inch),
// relative to each control's container. ArrangeDialog moves the frames at
// run time; everything else stays where it is placed here.
struct Design {
    QRect framComment{0, 0, 7215, 975};
    QRect lblComment{120, 240, 6855, 615};
    QRect framFehler{0, 960, 7215, 1695};
    std::array<QRect, 4> lblErrTitel{QRect{120, 240, 1800, 255}, QRect{120, 960, 1800, 255},
                                     QRect{120, 1200, 1800, 255}, QRect{120, 1440, 1800, 255}};
    std::array<QRect, 4> lblError{QRect{1920, 240, 5205, 675}, QRect{1920, 960, 660, 195},
                                  QRect{1920, 1200, 660, 195}, QRect{1920, 1440, 660, 195}};
    QRect framProgInfo{0, 2640, 7215, 615};
    QRect lblProgInfo{30, 240, 7110, 195};
    QRect framProtocol{0, 3240, 7215, 855};
    std::array<QRect, 4> cmdProtocol{QRect{240, 240, 1335, 495}, QRect{2040, 240, 1335, 495},
                                     QRect{3840, 240, 1335, 495}, QRect{5640, 240, 1335, 495}};
    // Lies below framContinue's designed place; ArrangeDialog always hides it, but buildControls
    // sizes the first window to reach its bottom.
    QRect framCallStack{120, 5040, 7215, 975};
    QRect lstCallStack{120, 240, 6975, 675};
    QRect framContinue{0, 4080, 7215, 855};
    std::array<QRect, 4> cmdContinue{QRect{240, 240, 1335, 495}, QRect{2040, 240, 1335, 495},
                                     QRect{3840, 240, 1335, 495}, QRect{5640, 240, 1335, 495}};
};
const Design kDesign;

const std::array<const char*, 4> kProtocolCaptions{"&Drucken/Print", "&Speichern/Save", "&EMail", "&WWW"};
const std::array<const char*, 4> kContinueCaptions{"Wieder&holen Retry", "&Ignorieren   Ignore",
                                                   "&Abbrechen Cancel", "&Beenden       End"};

// CallStack drops entries beyond this count from the oldest end.
constexpr int kMaxCallStack = 20;
// fitText shrinks lblComment from this size when the text does not fit.
constexpr double kDesignPointSize = 8.25;

QString notice()
{
    return QStringLiteral("There is a problem. Please contact the author if this problem appears again.") +
           kCrLf +
           QStringLiteral(
               "Es liegt ein Problem vor, mit dem Sie sich an den technischen Support wenden sollten, "
               "falls es wiederholt auftritt.");
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Frames carry a style sheet for their red caption, and controls below a
// style sheet do not inherit the dialog's face: every control gets it here.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(parent->font());
    frame->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(255, 0, 0); }"));
    return frame;
}

// Shrinks a wrapped label's face until its whole text fits the label: the
// platform's sans-serif face is often wider than the one the dialog was
// designed for.
void fitText(QLabel* label, const QFont& designFace)
{
    // From 8.25 the loop takes steps of 0.25, so at most nine shrinks end exactly at 6.0, where
    // the face stays as it is even if the text is still taller than the label.
    constexpr double kSmallest = 6.0;
    QFont face = designFace;
    const QRect box(QPoint(0, 0), label->size());
    while (face.pointSizeF() > kSmallest &&
           QFontMetrics(face).boundingRect(box, Qt::TextWordWrap, label->text()).height() > box.height())
        face.setPointSizeF(face.pointSizeF() - 0.25);
    label->setFont(face);
}

QLabel* makeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(parent->font());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The null parent makes the dialog a top-level window of its own.
FltDesk::FltDesk() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FltDesk"));
    setWindowTitle(QStringLiteral("Fehler / Error! "));
    setModal(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInch();
        // At 96 logical dpi this gives 15, the member's default, so px(7215) is 481 pixels; a
        // screen that reports zero dpi keeps the default.
        if (dpi > 0)
            twipsPerPixel_ = 1440.0 / dpi;
    }
    QFont face = font();
    face.setPointSizeF(kDesignPointSize);
    setFont(face);
    buildControls();
}

FltDesk::~FltDesk() = default;

int FltDesk::px(int twips) const
{
    // Rounds to the nearest pixel: at 15 twips per pixel, 975 twips give 65.
    return qRound(twips / twipsPerPixel_);
}

QRect FltDesk::px(const QRect& twips) const
{
    // Left, top, width and height are each rounded on their own, so neighbouring rectangles can be
    // off by a pixel from exact scaling.
    return QRect(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height()));
}

std::array<QPushButton*, 4> FltDesk::buttonRow(QGroupBox* frame, const char* name,
                                               const std::array<const char*, 4>& captions,
                                               const std::array<QRect, 4>& design,
                                               void (FltDesk::*click)(int16_t))
{
    std::array<QPushButton*, 4> row{};
    for (int16_t i = 0; i < 4; ++i) {
        auto* button = new CaptionButton(QString::fromUtf8(captions[i]), frame);
        button->setObjectName(indexed(name, i));
        button->setFont(font());
        button->setGeometry(px(design[i]));
        // The lambda captures the index by value, so each button reports its own position 0..3 to
        // the member handler the caller chose.
        connect(button, &QPushButton::clicked, this, [this, click, i] { (this->*click)(i); });
        // Neither Enter nor Esc belongs to any button of their own accord.
        button->setAutoDefault(false);
        button->setDefault(false);
        row[i] = button;
    }
    return row;
}

void FltDesk::buildControls()
{
    // Controls built afresh show nothing yet, and so does the protocol.
    progInfo_.clear();
    errorValues_ = {};
    callStack_.clear();
    // Deleting the container takes every control with it through Qt's parent ownership; on the
    // first call it is null and nothing happens.
    delete controls_;
    controls_ = new QWidget(this);
    controls_->setObjectName(QStringLiteral("controls"));

    framComment = makeFrame(controls_, "framComment", QString());
    framComment->setGeometry(px(kDesign.framComment));
    lblComment = makeLabel(framComment, QStringLiteral("lblComment"));
    lblComment->setGeometry(px(kDesign.lblComment));
    lblComment->setWordWrap(true);

    framFehler = makeFrame(controls_, "framFehler", QString::fromUtf8(kErrorCaption));
    framFehler->setGeometry(px(kDesign.framFehler));
    QFont italic = font();
    italic.setItalic(true);
    for (int i = 0; i < 4; ++i) {
        lblErrTitel[i] = makeLabel(framFehler, indexed("lblErrTitel", i));
        lblErrTitel[i]->setGeometry(px(kDesign.lblErrTitel[i]));
        lblErrTitel[i]->setFont(italic);
        // The titles are fixed texts; only the lblError labels change from one report to the next.
        lblErrTitel[i]->setText(QString::fromUtf8(kErrorTitles[static_cast<size_t>(i)]));
        lblError[i] = makeLabel(framFehler, indexed("lblError", i));
        lblError[i]->setGeometry(px(kDesign.lblError[i]));
    }
    // Only the first value, number and description, may need several lines; ArrangeDialog sizes
    // the other three to their text.
    lblError[0]->setWordWrap(true);

    framProgInfo = makeFrame(controls_, "framProgInfo", QString::fromUtf8(kProgInfoCaption));
    framProgInfo->setGeometry(px(kDesign.framProgInfo));
    lblProgInfo = makeLabel(framProgInfo, QStringLiteral("lblProgInfo"));
    lblProgInfo->setGeometry(px(kDesign.lblProgInfo));
    lblProgInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    framProtocol =
        makeFrame(controls_, "framProtocol", QStringLiteral("Fehlerprotokoll ... / error protocoll..."));
    framProtocol->setGeometry(px(kDesign.framProtocol));
    cmdProtocol = buttonRow(framProtocol, "cmdProtocol", kProtocolCaptions, kDesign.cmdProtocol,
                            &FltDesk::cmdProtocol_Click);

    framCallStack = makeFrame(controls_, "framCallStack", QString::fromUtf8(kCallStackCaption));
    framCallStack->setGeometry(px(kDesign.framCallStack));
    lstCallStack = new QListWidget(framCallStack);
    lstCallStack->setObjectName(QStringLiteral("lstCallStack"));
    lstCallStack->setFont(font());
    lstCallStack->setGeometry(px(kDesign.lstCallStack));

    framContinue =
        makeFrame(controls_, "framContinue", QStringLiteral("Weiterer Programmablauf... / Continue..."));
    framContinue->setGeometry(px(kDesign.framContinue));
    cmdContinue = buttonRow(framContinue, "cmdContinue", kContinueCaptions, kDesign.cmdContinue,
                            &FltDesk::cmdContinue_Click);

    // Tab runs through the four protocol buttons, then the call-stack list, then the four continue
    // buttons.
    QWidget* previous = cmdProtocol[0];
    for (QWidget* next : {static_cast<QWidget*>(cmdProtocol[1]), static_cast<QWidget*>(cmdProtocol[2]),
                          static_cast<QWidget*>(cmdProtocol[3]), static_cast<QWidget*>(lstCallStack),
                          static_cast<QWidget*>(cmdContinue[0]), static_cast<QWidget*>(cmdContinue[1]),
                          static_cast<QWidget*>(cmdContinue[2]), static_cast<QWidget*>(cmdContinue[3])}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The height reaches the bottom of framCallStack: 5040 + 975 = 6015 twips, which is 401 pixels
    // at 15 twips per pixel. ArrangeDialog later sets the real size.
    const QRect designArea = px(QRect(0, 0, 7215, kDesign.framCallStack.bottom() + 1));
    controls_->setGeometry(designArea);
    resize(designArea.size());
    controls_->show();
    cmdProtocol[0]->setFocus();
}

void FltDesk::ensureLoaded()
{
    // Only closeEvent sets unloaded_; a dialog hidden by a continue button keeps its controls and
    // texts.
    if (!unloaded_)
        return;
    unloaded_ = false;
    buildControls();
}

int16_t FltDesk::OnError(const QString& AktModul, const QString& AktProc)
{
    // A report while this one is on the screen (a window repainting behind
    // the dialog, say) cannot be shown: it would overwrite the values the
    // user is reading, and a modal display cannot nest. Its procedure is left.
    // It still goes to the log, so that nothing is lost.
    if (isVisible()) {
        const rt::PendingError& nested = rt::pendingError();
        qWarning("Numivo: error %d (%s) in %s.%s line %d while an error report is open", nested.number,
                 qUtf8Printable(nested.description), qUtf8Printable(AktModul), qUtf8Printable(AktProc),
                 nested.line);
        // The nested error's protocol carries the program info and call stack of the report on
        // display.
        LogProtocol(protocol({QStringLiteral("%1 (%2)").arg(nested.number).arg(nested.description), AktModul,
                              AktProc, QString::number(nested.line)}));
        return rt::AnswerCancel;
    }
    ensureLoaded();
    const rt::PendingError& error = rt::pendingError();
    // Kept as data as well, so protocols are built from these values rather than from the labels.
    errorValues_ = {QStringLiteral("%1 (%2)").arg(error.number).arg(error.description), AktModul, AktProc,
                    QString::number(error.line)};
    for (size_t i = 0; i < errorValues_.size(); ++i)
        lblError[i]->setText(errorValues_[i]);
    // The default line is built only while no text is stored; rebuilt controls clear progInfo_, so
    // it is made again after a close.
    if (progInfo_.isEmpty())
        SetProgInfo(QStringLiteral("%1  V%2.%3.%4")
                        .arg(platform::executableName())
                        .arg(rt::app::kMajor)
                        .arg(rt::app::kMinor)
                        .arg(rt::app::kRevision));
    // Restores every stacked override cursor, so a busy cursor set by the failing code does not
    // stay over the dialog.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    ArrangeDialog();
    LogProtocol();
    platform::beep();
    // Blocks until a continue button hides the dialog or the window is closed; after a close,
    // Answer keeps its last value.
    exec();
    // The traps know four answers; anything else means leaving the procedure.
    if (Answer < rt::AnswerRetry || Answer > rt::AnswerEnd)
        return rt::AnswerCancel;
    return Answer;
}

void FltDesk::CallStack(QString& a)
{
    ensureLoaded();
    // The caller's string is changed too and gets the same time prefix.
    a = platform::now().time().toString(QStringLiteral("HH:mm:ss")) + u' ' + a;
    callStack_.prepend(a);
    lstCallStack->insertItem(0, a);
    // Each call adds one entry, so at most one is dropped; the list widget is trimmed alongside so
    // both stay in step.
    while (callStack_.size() > kMaxCallStack) {
        callStack_.removeLast();
        delete lstCallStack->takeItem(lstCallStack->count() - 1);
    }
}

void FltDesk::SetProgInfo(const QString& Text)
{
    ensureLoaded();
    progInfo_ = Text;
    lblProgInfo->setText(Text);
}

QString FltDesk::LPSTRToVBString(const QString& s)
{
    return textBeforeNul(s);
}

void FltDesk::cmdContinue_Click(int16_t Index)
{
    Answer = Index;
    // Hiding the dialog ends the modal exec() in OnError, which then returns this index.
    hide();
}

void FltDesk::ArrangeDialog()
{
    // y counts in twips, and each frame's top is converted to pixels on its own.
    int y = 0;
    framComment->setVisible(true);
    framComment->move(0, 0);
    y = kDesign.framComment.height();
    lblComment->setText(notice());
    fitText(lblComment, font());

    for (QGroupBox* frame : {framFehler, framProgInfo, framProtocol}) {
        frame->setVisible(true);
        frame->move(0, px(y));
        // With the design heights the frames start at 975, 2670 and 3285 twips and framContinue at
        // 4140; y ends at 4995, which is 333 pixels at 15 twips per pixel.
        y += frame == framFehler     ? kDesign.framFehler.height()
             : frame == framProgInfo ? kDesign.framProgInfo.height()
                                     : kDesign.framProtocol.height();
    }
    for (auto* button : cmdProtocol)
        button->setVisible(true);
    // The call-stack frame is never shown here; its list still collects entries for the protocol.
    framCallStack->setVisible(false);
    framContinue->move(0, px(y));
    y += kDesign.framContinue.height();
    for (auto* button : cmdContinue)
        button->setVisible(true);
    // Labels that size themselves to their text, growing to the right.
    for (int i = 1; i < 4; ++i)
        lblError[i]->adjustSize();

    // The width is the error frame's 7215 twips, and the height ends at the bottom of
    // framContinue.
    const QSize inner(px(kDesign.framFehler.width()), px(y));
    controls_->setGeometry(QRect(QPoint(0, 0), inner));
    setFixedSize(inner);

    centreOnScreen();
}

void FltDesk::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // frameGeometry includes the window frame, so the whole window is centred, not only its
        // client area.
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
}

void FltDesk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window frame is known only once the window is on the screen.
    centreOnScreen();
}

QString FltDesk::protocol(const std::array<QString, 4>& errorValues) const
{
    platform::OsVersionInfo os;
    // The OS version and the current time are read on each call, so two protocols of the same
    // error can differ.
    platform::osVersion(os);
    return protocolText({progInfo_, errorValues, platform::now(), callStack_, systemLines(os)});
}

void FltDesk::GetProtocol(QString& text) const
{
    text = protocol(errorValues_);
}

void FltDesk::LogProtocol()
{
    QString text;
    GetProtocol(text);
    LogProtocol(text);
}

void FltDesk::LogProtocol(const QString& text)
{
    // When the append fails the report still goes on, and the notice frame asks the user to keep
    // the protocol another way.
    if (appendToLog(text))
        return;
    showFailure(QStringLiteral("Das Fehlerprotokoll konnte nicht gespeichert werden – bitte drucken oder "
                               "speichern Sie es. / The error log could not be written: please print or save "
                               "the protocol."));
}

void FltDesk::cmdProtocol_Click(int16_t Index)
{
    QString protocol;
    GetProtocol(protocol);
    // The text is built afresh for each click, so it carries the current time and call stack; the
    // index is the button's position 0..3.
    actions_.run(Index, protocol);
}

void FltDesk::showNote(const QString& line)
{
    lblComment->setText(line);
    fitText(lblComment, font());
}

void FltDesk::showFailure(const QString& line)
{
    lblComment->setText(line);
    // Unlike showNote, a failure also beeps.
    fitText(lblComment, font());
    platform::beep();
}

void FltDesk::closeEvent(QCloseEvent* event)
{
    // Not a continue button: the stored answer stands, and the controls are
    // built afresh for the next report.
    unloaded_ = true;
    // With unloaded_ set, the next OnError, CallStack or SetProgInfo rebuilds the controls and
    // clears the stored texts.
    QDialog::closeEvent(event);
}

void FltDesk::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // No cancel button: Esc does not answer the report.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No default button either: a focused button takes Enter itself.
        event->accept();
        return;
    default:
        // Every other key gets the dialog's usual handling.
        QDialog::keyPressEvent(event);
    }
}

void installFltDesk()
{
    // The factory returns the same desk each time, so every trap reports through one dialog.
    rt::installReporterFactory([]() -> rt::Reporter* { return &fltDesk(); });
}

FltDesk& fltDesk()
{
    // Lives until the program ends; never deleted, as the application object
    // may already be gone by then.
    static FltDesk* desk = new FltDesk;
    return *desk;
}

} // namespace errors
