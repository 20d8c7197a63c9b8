#include "app/frmEuro.h"

#include "app/AccessibleTexts.h"
#include "app/WindowFit.h"

#include "money/Catalogue.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"
#include "runtime/Trap.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace app {

namespace {

// The window's design, in pixels at 15 twips per pixel. Everything the
// layout moves starts hidden; the layout shows it on the first resize.
struct Place {
    int left, top, width, height;
};
constexpr QSize kInnerArea{696, 512};
constexpr Place kLblToolbar{632, 8, 33, 400};
constexpr int kPicButSize = 38;
constexpr int kPicButLeft = 632;
constexpr int kPicButTop[14] = {16, 56, 104, 152, 0, 0, 0, 0, 0, 0, 280, 320, 360, 400};
constexpr Place kBild{16, 8, 343, 415};
constexpr Place kShpBlatt0{32, 440, 65, 57};
constexpr Place kFrame1{408, 16, 161, 497};
// Inside Frame1.
constexpr Place kLabel1{16, 16, 89, 17};
constexpr Place kLabel2{16, 240, 89, 17};
constexpr Place kLabel3{16, 464, 49, 17};
constexpr Place kTxtCopy{80, 464, 33, 19};
constexpr int kNoteOptionLeft = 48;
constexpr int kNoteOptionWidth = 65;
constexpr int kFrontTop = 40;
constexpr int kBackTop = 264;
constexpr int kOptionStep = 24;
constexpr Place kOptIndex14{32, 208, 80, 17};
constexpr Place kOptIndex15{32, 432, 80, 17};
constexpr int kOptionHeight = 17;

const QColor kDarkRed(128, 0, 0);

const char* const kNoteCaptions[7] = {"    5 EUR", "  10 EUR", "  20 EUR", "  50 EUR",
                                      "100 EUR",   "200 EUR",  "500 EUR"};

struct Button {
    int16_t index;
    const char* tip; // the design tooltip; 0..3 get language texts at start-up
};
constexpr Button kButtons[] = {
    {frmEuro::kPrintCommand, "Drucken"},        {frmEuro::kPrinterSetupCommand, "Druckereinstellungen..."},
    {frmEuro::kEndCommand, "Programm beenden"}, {frmEuro::kHelpCommand, "Hilfe..."},
    {frmEuro::kGermanCommand, "Deutsch"},       {frmEuro::kEnglishCommand, "English"},
    {frmEuro::kSpanishCommand, "Espa\u00F1ol"}, {frmEuro::kItalianCommand, "Italiano"},
};

QRect designRect(const Place& p)
{
    return QRect(p.left, p.top, p.width, p.height);
}

void whiteText(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    w->setPalette(pal);
}

// Sets the window's icon right after the window's first paint has reached
// the screen.
class IconAfterFirstPaint : public QObject {
  public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                window_.setWindowIcon(QIcon(money::artPath(QStringLiteral("app_icon.svg"))));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    bool painted_ = false;
};

} // namespace

frmEuro::frmEuro()
{
    installAccessibleRoles();
    createControls();
    wireSelection();
    wireToolbar();
}

frmEuro::~frmEuro() = default;

void frmEuro::createControls()
{
    resize(kInnerArea);

    lblToolbar = new QLabel(this);
    lblToolbar->setGeometry(designRect(kLblToolbar));
    lblToolbar->setAutoFillBackground(true);
    lblToolbar->setBackgroundRole(QPalette::Button);
    lblToolbar->hide();

    for (const Button& b : kButtons) {
        auto* button = new QToolButton(this);
        button->setGeometry(kPicButLeft, kPicButTop[b.index], kPicButSize, kPicButSize);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(money::toolbarIcon(b.index));
        button->setIconSize(QSize(kPicButSize - 8, kPicButSize - 8));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->hide();
        PicBut[b.index] = button;
    }

    shpBlatt[0] = new QFrame(this);
    shpBlatt[0]->setGeometry(designRect(kShpBlatt0));
    shpBlatt[0]->setFrameShape(QFrame::Box);
    shpBlatt[0]->setAutoFillBackground(true);
    QPalette shadow = shpBlatt[0]->palette();
    shadow.setColor(QPalette::Window, QColor(64, 64, 64));
    shadow.setColor(QPalette::WindowText, Qt::black);
    shpBlatt[0]->setPalette(shadow);

    // Created after the shadow so that it lies in front of it.
    Bild = new money::PreviewBox(this);
    Bild->setGeometry(designRect(kBild));
    Bild->hide();

    Frame1 = new QFrame(this);
    Frame1->setGeometry(designRect(kFrame1));
    Frame1->setAutoFillBackground(true);
    QPalette red = Frame1->palette();
    red.setColor(QPalette::Window, kDarkRed);
    Frame1->setPalette(red);
    Frame1->hide();

    // All sixteen options are one group: exactly one is chosen at any time.
    optIndexGroup = new QButtonGroup(this);
    optIndexGroup->setExclusive(true);
    for (int16_t i = 0; i < money::Selection::kCount; ++i) {
        auto* option = new QRadioButton(Frame1);
        const money::Selection sel(i);
        if (sel.isNote()) {
            const int row = sel.note();
            const bool front = sel.face() == money::Selection::Face::Front;
            option->setText(QString::fromLatin1(kNoteCaptions[row]));
            option->setGeometry(kNoteOptionLeft, (front ? kFrontTop : kBackTop) + kOptionStep * row,
                                kNoteOptionWidth, kOptionHeight);
        } else {
            option->setText(QStringLiteral("M\u00FCnzen"));
            option->setGeometry(designRect(sel.isCommonCoinSides() ? kOptIndex14 : kOptIndex15));
        }
        whiteText(option);
        // Today's faces are wider than the design's: an option keeps its
        // place but grows to the right, into the panel, rather than cut its
        // caption off.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
        optIndexGroup->addButton(option, i);
        optIndex[i] = option;
    }
    optIndex[0]->setChecked(true);

    Label1 = new QLabel(QStringLiteral("Vorderseite:"), Frame1);
    Label1->setGeometry(designRect(kLabel1));
    Label2 = new QLabel(QStringLiteral("R\u00FCckseite:"), Frame1);
    Label2->setGeometry(designRect(kLabel2));
    Label3 = new QLabel(QStringLiteral("Kopien:"), Frame1);
    Label3->setGeometry(designRect(kLabel3));
    txtCopy = new QLineEdit(QStringLiteral("1"), Frame1);
    txtCopy->setGeometry(designRect(kTxtCopy));
    // A label's access key moves the focus to the control it names.
    Label1->setBuddy(optIndex[0]);
    Label2->setBuddy(optIndex[7]);
    Label3->setBuddy(txtCopy);
    for (QLabel* l : {Label1, Label2, Label3}) {
        whiteText(l);
        // The language file is outside input: its texts are never markup.
        l->setTextFormat(Qt::PlainText);
    }

    // Small windows close up the panel's rows; below the minimum the parts
    // would cover each other.
    panelDesign_ = Frame1->size();
    for (QWidget* c : Frame1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        panelRows_.emplace_back(c, c->y());
    setMinimumSize(minimumInnerSize(kPicButSize, panelDesign_));

    mnuHilf = new QMenu(QStringLiteral("Hilfe"), this);
    mnuHomepage = mnuHilf->addAction(QStringLiteral("&Ovestra's Homepage..."));
    mnuEMail = mnuHilf->addAction(QStringLiteral("&E-Mail an Ovestra..."));
    mnuBar6 = mnuHilf->addSeparator();
    mnuUeber = mnuHilf->addAction(QStringLiteral("&\u00DCber..."));
}

void frmEuro::showEvent(QShowEvent* event)
{
    // The icon is read once the window has first been drawn, not on the way
    // to that paint: it loads Qt's SVG icon engine and renders the picture at
    // every size the window manager is offered, and it lies outside the
    // window's own area.
    if (!iconSet_) {
        iconSet_ = true;
        new IconAfterFirstPaint(*this);
    }
    QWidget::showEvent(event);
}

void frmEuro::fitToScreen()
{
    QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!scr)
        return;
    // A scaled or small screen may not hold the design size (at twice the
    // scale a 1280-pixel screen is 640 wide): then the window takes what
    // there is, centred, so that the toolbar at its right edge stays in view.
    const QRect free = scr->availableGeometry();
    const QSize inner = firstInnerSize(kInnerArea, minimumSize(), free.size());
    resize(inner);
    const QSize outer = inner + kFrameAllowance;
    move(free.left() + std::max(0, (free.width() - outer.width()) / 2),
         free.top() + std::max(0, (free.height() - outer.height()) / 2));
}

void frmEuro::closeEvent(QCloseEvent* event)
{
    // Form_Unload never keeps the window open: it ends the program, and only
    // a reporter's answer that lets it return brings us back here.
    int16_t Cancel = 0;
    rt::runHandler([&] { Form_Unload(Cancel); });
    QWidget::closeEvent(event);
}

} // namespace app
