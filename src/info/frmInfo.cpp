#include "info/frmInfo.h"

#include "info/ImageBox.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/Options.h"
#include "lang/ProgramTexts.h"
#include "lang/QtTranslations.h"
#include "platform/EmptyTitle.h"
#include "runtime/App.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QSvgRenderer>

namespace info {

namespace {

// The dialog's design, in twips from the inner area's top left corner;
// 15 twips make one pixel.
struct Twips {
    int left, top, width, height;
};
constexpr int kTwipsPerPixel = 15;
constexpr Twips kInnerArea{0, 0, 5340, 4935};
constexpr Twips kImage2{0, 0, 5400, 4932};
constexpr Twips kLabel0{849, 1200, 3774, 252};
constexpr Twips kLabel2{849, 1848, 3774, 492};
constexpr Twips kLabel3{728, 2400, 3410, 252};
constexpr Twips kLabel4{849, 2652, 3167, 255};
constexpr Twips kImage1{4080, 2430, 480, 480};
constexpr Twips kOk{3000, 3840, 975, 455};
constexpr Twips kImgLang[4] = {
    {4560, 3360, 480, 300},
    {4560, 3720, 480, 300},
    {4560, 4080, 480, 300},
    {4560, 4440, 480, 300},
};

// Point sizes of the design: 12, 13.5 and 8.25 point at 96 dots per inch.
// Pixel sizes keep the texts inside their boxes whatever the screen's dpi.
constexpr int kBig = 16;
constexpr int kFreeware = 18;
constexpr int kSmall = 11;

const char* const kFlagPictures[4] = {":/art/about_flag_de.svg", ":/art/about_flag_gb.svg",
                                      ":/art/about_flag_es.svg", ":/art/about_flag_it.svg"};

int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
QRect toPixels(const Twips& t)
{
    return QRect(px(t.left), px(t.top), px(t.width), px(t.height));
}

QFont sansFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const Twips& place, int pixelSize, bool bold)
{
    auto* l = new QLabel(parent);
    l->setGeometry(toPixels(place));
    l->setFont(sansFont(pixelSize, bold));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The language file is outside input: its texts are never markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Faces of today are wider than the design's: a text wider than its box is
// set a little smaller rather than cut off.
void setFittedText(QLabel* label, int designPixelSize, const QString& text)
{
    constexpr int kSmallest = 8;
    QFont f = label->font();
    f.setPixelSize(designPixelSize);
    while (f.pixelSize() > kSmallest && QFontMetrics(f).horizontalAdvance(text) > label->width())
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
    label->setText(text);
}

const QString kModule = QStringLiteral("frmInfo");

} // namespace

FlagButton::FlagButton(const QString& resource, QWidget* parent)
    : QAbstractButton(parent), resource_(resource)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::TabFocus);
}

FlagButton::~FlagButton() = default;

QSvgRenderer* FlagButton::picture() const
{
    if (!read_) {
        read_ = true;
        if (QFile::exists(resource_)) {
            picture_ = std::make_unique<QSvgRenderer>(resource_);
            if (!picture_->isValid())
                picture_.reset();
        }
    }
    return picture_.get();
}

bool FlagButton::hasPicture() const
{
    return picture() != nullptr;
}

void FlagButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (QSvgRenderer* flag = picture())
        flag->render(&p, QRectF(rect()));
    // The flag that has the keyboard focus is framed in the highlight
    // colour (the style's focus frame is too faint on a flag).
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

frmInfo::frmInfo(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    platform::keepEmptyTitleEmpty(this);
    setFixedSize(px(kInnerArea.width), px(kInnerArea.height));

    Image2 = new ImageBox(QStringLiteral(":/art/about_disk.svg"), this);
    Image2->setGeometry(toPixels(kImage2));

    Label[0] = makeLabel(this, kLabel0, kBig, true);
    Label[2] = makeLabel(this, kLabel2, kFreeware, true);
    Label[2]->setText(QStringLiteral("Freeware"));
    QPalette darkRed = Label[2]->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label[2]->setPalette(darkRed);
    Label[3] = makeLabel(this, kLabel3, kSmall, false);
    Label[4] = makeLabel(this, kLabel4, kSmall, false);

    Image1 = new ImageBox(QStringLiteral(":/art/about_logo.svg"), this);
    Image1->setGeometry(toPixels(kImage1));

    ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(toPixels(kOk));
    ok->setFont(sansFont(kSmall, true));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { rt::runHandler([this] { OK_Click(); }); });

    for (int16_t i = 0; i < 4; ++i) {
        imgLang[i] = new FlagButton(QString::fromLatin1(kFlagPictures[i]), this);
        imgLang[i]->setGeometry(toPixels(kImgLang[i]));
        // The tooltip, and the name a screen reader says: the language's
        // name in itself.
        imgLang[i]->setToolTip(lang::ownName(static_cast<lang::Language>(i)));
        imgLang[i]->setAccessibleName(imgLang[i]->toolTip());
        imgLang[i]->setCursor(Qt::PointingHandCursor);
        connect(imgLang[i], &FlagButton::clicked, this,
                [this, i] { rt::runHandler([this, i] { imgLang_Click(i); }); });
    }
    // Italian is offered only by the main window's language buttons.
    imgLang[3]->hide();
    setTabOrder(ok, imgLang[0]);
    setTabOrder(imgLang[0], imgLang[1]);
    setTabOrder(imgLang[1], imgLang[2]);

    Form_Load();
}

frmInfo::~frmInfo() = default;

void frmInfo::Sprache()
{
    rt::Trap t(kModule, QStringLiteral("Sprache"));
    // A flag changes the language of Qt's dialogs at once, as of every text
    // the program looks up later.
    lang::useQtTranslation(LangNo);
    t(50050, [&] { setFittedText(Label[0], kBig, rt::app::versionCaption()); });
    t(50060, [&] { setFittedText(Label[3], kSmall, GetLang(rt::Add16(LangNo, 116))); });
    t(50070, [&] { setFittedText(Label[4], kSmall, GetLang(rt::Add16(LangNo, 101))); });
    nameForScreenReaders();
}

void frmInfo::nameForScreenReaders()
{
    // The title stays empty as designed; a screen reader still needs a name.
    setAccessibleName(lang::programText(lang::ProgramText::AboutDialogName, LangNo));
    for (size_t i = 0; i < imgLang.size(); ++i)
        imgLang[i]->setAccessibleDescription(
            lang::programText(lang::showIn(static_cast<lang::Language>(i)), LangNo));
}

void frmInfo::Form_Load()
{
    rt::Trap t(kModule, QStringLiteral("Form_Load"));
    t(50040, [&] { Sprache(); });
}

void frmInfo::imgLang_Click(int16_t Index)
{
    rt::Trap t(kModule, QStringLiteral("imgLang_Click"));
    bool current = false;
    t(50050, [&] { current = rt::Mul16(Index, 1000) == LangNo; });
    if (current)
        return;
    t(50060, [&] { LangNo = rt::Mul16(Index, 1000); });
    t(50070, [&] { lang::saveSprache(LangNo); });
    t(50080, [&] { Sprache(); });
}

void frmInfo::OK_Click()
{
    rt::Trap t(kModule, QStringLiteral("OK_Click"));
    t(50010, [&] { accept(); });
}

} // namespace info
