/*
 * Runs a callback each time the watched object gains focus, queued by a zero-delay timer so the
 * focusing event is handled first; the event itself still passes on unchanged.
 */
#include "app/FocusInFilter.h"

#include <QEvent>
#include <QTimer>

namespace app {

FocusInFilter::FocusInFilter(QObject* watched, std::function<void()> onFocusIn)
    : QObject(watched), onFocusIn_(std::move(onFocusIn))
{
    watched->installEventFilter(this);
}

bool FocusInFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, onFocusIn_);
    return QObject::eventFilter(watched, event);
}

} // namespace app
