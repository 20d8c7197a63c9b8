/*
 * Each drawing call appends one Call to calls, tagging its kind and filling only the fields of
 * that kind. lines, pictures and clears filter that single list, so each keeps its calls in the
 * order they were made.
 */
#include "support/RecordingSurface.h"

#include <algorithm>

void RecordingSurface::line(float x1, float y1, float x2, float y2)
{
    Call c;
    c.kind = Line;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    calls.push_back(c);
}

void RecordingSurface::paintPicture(QSvgRenderer& picture, float x, float y, float width, float height)
{
    Call c;
    c.kind = Picture;
    // Only the renderer's address is kept, so tests tell pictures apart by identity.
    c.picture = &picture;
    c.rect = QRectF(x, y, width, height);
    calls.push_back(c);
}

void RecordingSurface::clear()
{
    Call c;
    c.kind = Clear;
    // A clear carries no figures; clears only counts it.
    calls.push_back(c);
}

std::vector<RecordingSurface::Call> RecordingSurface::lines() const
{
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const Call& c) { return c.kind == Line; });
    return out;
}

std::vector<RecordingSurface::Call> RecordingSurface::pictures() const
{
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const Call& c) { return c.kind == Picture; });
    return out;
}

int RecordingSurface::clears() const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.kind == Clear; }));
}
