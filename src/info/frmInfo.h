#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QSvgRenderer;

namespace info {

class ImageBox;

// A language flag: a picture that is a button, so that it can be reached
// with Tab and pressed with Space, and a screen reader offers it as a
// button named after its language. Clicking it does not take the focus
// from OK, and Enter still presses OK.
class FlagButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit FlagButton(const QString& resource, QWidget* parent = nullptr);
    ~FlagButton() override;

    // Whether the picture could be read.
    bool hasPicture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Read when first needed: a hidden flag's picture is never read.
    QSvgRenderer* picture() const;

    QString resource_;
    mutable std::unique_ptr<QSvgRenderer> picture_;
    mutable bool read_ = false;
};

// The about dialog: title and version, "Freeware", the read-me pointer and
// the catalogue number on the disk picture, with flags that switch the
// program's language. OK holds the focus and Enter presses it; the flags
// follow it in the Tab order. Constructing it loads it (Form_Load applies the texts
// of the current language); it keeps nothing between two showings, so each
// showing constructs a new one, shows it with exec() and destroys it.
class frmInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmInfo(QWidget* parent = nullptr);
    ~frmInfo() override;

    void Sprache();
    void Form_Load();
    // Index 0..3: the flag, which is also the language's number.
    void imgLang_Click(int16_t Index);
    void OK_Click();

    // Controls. Label(1) does not exist.
    ImageBox* Image2 = nullptr;
    std::array<QLabel*, 5> Label{};
    ImageBox* Image1 = nullptr;
    QPushButton* ok = nullptr;
    std::array<FlagButton*, 4> imgLang{};

  private:
    // The dialog's and the flags' names and descriptions for screen
    // readers, in the current language.
    void nameForScreenReaders();
};

} // namespace info
