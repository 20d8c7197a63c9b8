#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace info {

class ImageBox;

// The about dialog: title and version, "Freeware", the read-me pointer and
// the catalogue number on the disk picture, with flags that switch the
// program's language. Constructing it loads it (Form_Load applies the texts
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
    std::array<ImageBox*, 4> imgLang{};
};

} // namespace info
