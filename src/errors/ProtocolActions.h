#pragma once

#include <QString>
#include <cstdint>

namespace errors {

// Where the protocol's output actions tell the user how they went: the
// error report's notice frame.
class ActionNotices {
  public:
    virtual ~ActionNotices() = default;
    // A line in place of the notice; the notice comes back at the next report.
    virtual void showNote(const QString& line) = 0;
    // The same for a failure, with a beep.
    virtual void showFailure(const QString& line) = 0;
};

// What the error report's protocol buttons do with the protocol: print it,
// save it, hand it to the e-mail program or to the maker's home page (both
// through the clipboard). Every failure is told through the notices; none
// is thrown.
class ProtocolActions {
  public:
    explicit ProtocolActions(ActionNotices& notices) : notices_(notices) {}

    // The action of protocol button `index`: 0 print, 1 save, 2 e-mail,
    // 3 web; any other index does nothing.
    void run(int16_t index, const QString& protocol);

    void print(const QString& protocol);
    void save(const QString& protocol);
    void mail(const QString& protocol);
    void web(const QString& protocol);

  private:
    bool putOnClipboard(const QString& protocol);

    ActionNotices& notices_;
};

} // namespace errors
