#pragma once

class QWidget;

// The commands of the help menu mnuHilf: the maker's home page, a new
// e-mail to the maker's support address, and the about dialog.
namespace info {

void mnuHomepage_Click();
void mnuEMail_Click();
// Shows the about dialog modally over `owner`.
void mnuUeber_Click(QWidget* owner);

} // namespace info
