#include "pictures/SvgPicture.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <variant>
#include <vector>

namespace platform {

namespace {

// The attributes a text takes from its groups.
const char* const kInherited[] = {"fill",      "fill-opacity", "stroke",      "stroke-width", "font-family",
                                  "font-size", "font-weight",  "text-anchor", "opacity",      "font-style"};

using Attributes = std::vector<std::pair<QString, QString>>;

QString valueOf(const Attributes& attributes, const QString& name)
{
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

// An SVG transform list (translate, scale, rotate, matrix, skewX/Y).
QTransform parseTransform(const QString& text)
{
    static const QRegularExpression item(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
    static const QRegularExpression separator(QStringLiteral(R"([\s,]+)"));
    QTransform result;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        std::vector<double> v;
        for (const QString& n : m.captured(2).split(separator, Qt::SkipEmptyParts))
            v.push_back(n.toDouble());
        const QString name = m.captured(1);
        QTransform t;
        if (name == QLatin1String("translate") && !v.empty())
            t.translate(v[0], v.size() > 1 ? v[1] : 0.0);
        else if (name == QLatin1String("scale") && !v.empty())
            t.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (name == QLatin1String("rotate") && !v.empty()) {
            if (v.size() >= 3)
                t.translate(v[1], v[2]);
            t.rotate(v[0]);
            if (v.size() >= 3)
                t.translate(-v[1], -v[2]);
        } else if (name == QLatin1String("matrix") && v.size() >= 6)
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (name == QLatin1String("skewX") && !v.empty())
            t.shear(std::tan(qDegreesToRadians(v[0])), 0);
        else if (name == QLatin1String("skewY") && !v.empty())
            t.shear(0, std::tan(qDegreesToRadians(v[0])));
        // Each item applies before the ones to its left.
        result = t * result;
    }
    return result;
}

// A plain text that the painter draws as text.
struct TextRun {
    QTransform transform; // its groups' and its own, in picture units
    QPointF at;
    QString text;
    QFont font; // at 100 pixels, scaled to `size` when drawn
    double size = 0;
    Qt::Alignment anchor = Qt::AlignLeft;
    QColor fill;
    double opacity = 1.0;
};

// The picture in drawing order: parts that Qt's renderer draws, and texts.
struct Layers {
    std::vector<std::variant<std::unique_ptr<QSvgRenderer>, TextRun>> items;
    int texts = 0;
};

// A picture's source, kept until it is first drawn through this module; the
// parts are made then, so that loading (at start-up, for the preview)
// costs no more than before.
struct Source : QObject {
    QByteArray svg;
    bool split = false;
    std::unique_ptr<Layers> layers; // none: drawn by the renderer whole
};

const char* const kLayersName = "numivo-svg-layers";

// Builds the text run for a <text> element, if it is one the painter can
// draw exactly as the renderer would: characters only, a solid fill, no
// stroke and no opacity anywhere above it.
bool plainText(const Attributes& style, const QTransform& transform, const QString& content, TextRun* run)
{
    const QString stroke = valueOf(style, QStringLiteral("stroke"));
    if (!stroke.isEmpty() && stroke != QLatin1String("none"))
        return false;
    const QString opacity = valueOf(style, QStringLiteral("opacity"));
    if (!opacity.isEmpty() && opacity.toDouble() != 1.0)
        return false;
    QString fill = valueOf(style, QStringLiteral("fill"));
    if (fill.isEmpty())
        fill = QStringLiteral("black");
    const QColor colour(fill);
    if (!colour.isValid() || fill == QLatin1String("none"))
        return false;
    const QString size = valueOf(style, QStringLiteral("font-size"));
    bool sizeOk = false;
    run->size = size.toDouble(&sizeOk);
    if (!sizeOk || run->size <= 0)
        return false;

    QStringList families;
    for (QString family : valueOf(style, QStringLiteral("font-family")).split(QLatin1Char(','))) {
        family = family.trimmed();
        if (family.size() >= 2 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')))
            family = family.mid(1, family.size() - 2);
        if (!family.isEmpty())
            families << family;
    }
    if (!families.isEmpty())
        run->font.setFamilies(families);
    run->font.setPixelSize(100);
    const QString weight = valueOf(style, QStringLiteral("font-weight"));
    if (weight == QLatin1String("bold") || weight.toInt() >= 600)
        run->font.setWeight(QFont::Bold);
    const QString slant = valueOf(style, QStringLiteral("font-style"));
    if (slant == QLatin1String("italic") || slant == QLatin1String("oblique"))
        run->font.setStyle(QFont::StyleItalic);

    const QString anchor = valueOf(style, QStringLiteral("text-anchor"));
    run->anchor = anchor == QLatin1String("middle") ? Qt::AlignHCenter
                  : anchor == QLatin1String("end")  ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    run->fill = colour;
    const QString fillOpacity = valueOf(style, QStringLiteral("fill-opacity"));
    run->opacity = fillOpacity.isEmpty() ? 1.0 : std::clamp(fillOpacity.toDouble(), 0.0, 1.0);
    run->transform = transform;
    run->text = content.simplified();
    return true;
}

// How much of a long picture goes into one part: its source text plus a
// share for every element (each shape costs the PDF a few hundred bytes of
// state besides its coordinates). Small enough that a part's PDF drawing
// stays well inside the 32 KB that deflate looks back.
constexpr qint64 kPartCost = 4000;
constexpr qint64 kElementCost = 300;

bool seeThrough(const Attributes& style)
{
    for (const auto& [name, value] : style)
        if (name == QLatin1String("opacity") && value.toDouble() != 1.0)
            return true;
    return false;
}

void copyAttributes(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes)
        out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
}

// A piece of the document kept to be written again.
struct Token {
    QXmlStreamReader::TokenType type;
    QString name; // start element
    QXmlStreamAttributes attributes;
    QString text; // characters
};

Token tokenOf(const QXmlStreamReader& in)
{
    return {in.tokenType(), in.name().toString(), in.attributes(), in.text().toString()};
}

void replay(QXmlStreamWriter& out, const std::vector<Token>& tokens)
{
    for (const Token& t : tokens) {
        if (t.type == QXmlStreamReader::StartElement) {
            out.writeStartElement(t.name);
            copyAttributes(out, t.attributes);
        } else if (t.type == QXmlStreamReader::EndElement) {
            out.writeEndElement();
        } else if (t.type == QXmlStreamReader::Characters) {
            out.writeCharacters(t.text);
        }
    }
}

// Splits the document into renderer parts and plain texts. Returns nothing
// when the picture has no plain text, or when it cannot be read.
std::unique_ptr<Layers> split(const QByteArray& svg)
{
    struct Open {
        QString name;
        QXmlStreamAttributes attributes;
    };

    // First the definitions, which every part needs for its gradients.
    std::vector<Token> defs;
    {
        QXmlStreamReader in(svg);
        int depth = 0;
        while (!in.atEnd()) {
            const auto token = in.readNext();
            if (token == QXmlStreamReader::StartElement &&
                (depth > 0 || in.name() == QLatin1String("defs"))) {
                ++depth;
                defs.push_back(tokenOf(in));
            } else if (token == QXmlStreamReader::EndElement && depth > 0) {
                defs.push_back(tokenOf(in));
                --depth;
            } else if (token == QXmlStreamReader::Characters && depth > 0 && !in.isWhitespace()) {
                defs.push_back(tokenOf(in));
            }
        }
        if (in.hasError())
            return nullptr;
    }

    auto layers = std::make_unique<Layers>();
    QXmlStreamReader in(svg);
    QByteArray part;
    auto out = std::make_unique<QXmlStreamWriter>(&part);
    Open root;
    std::vector<Open> groups;                     // open elements below the root
    std::vector<Attributes> styles{Attributes{}}; // inherited presentation attributes
    std::vector<QTransform> transforms{QTransform()};
    bool rootSeen = false;
    bool partHasContent = false;
    int skipDepth = 0; // inside <defs> or <title>
    qint64 partStart = 0;
    qint64 partElements = 0;

    auto beginPart = [&] {
        part.clear();
        out = std::make_unique<QXmlStreamWriter>(&part);
        out->writeStartDocument();
        out->writeStartElement(root.name);
        out->writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        copyAttributes(*out, root.attributes);
        replay(*out, defs);
        for (const Open& g : groups) {
            out->writeStartElement(g.name);
            copyAttributes(*out, g.attributes);
        }
        partHasContent = false;
        partStart = in.characterOffset();
        partElements = 0;
    };
    auto endPart = [&] {
        for (size_t i = 0; i < groups.size(); ++i)
            out->writeEndElement();
        out->writeEndElement();
        out->writeEndDocument();
        if (partHasContent) {
            auto renderer = std::make_unique<QSvgRenderer>(part);
            renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
            layers->items.emplace_back(std::move(renderer));
        }
    };

    while (!in.atEnd()) {
        const auto token = in.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = in.name().toString();
            if (!rootSeen) {
                if (name != QLatin1String("svg"))
                    return nullptr;
                rootSeen = true;
                root = {name, {}};
                for (const QXmlStreamAttribute& a : in.attributes())
                    if (a.qualifiedName() != QLatin1String("xmlns"))
                        root.attributes.append(a);
                Attributes rootStyle;
                for (const char* key : kInherited)
                    if (in.attributes().hasAttribute(QLatin1String(key)))
                        rootStyle.emplace_back(QLatin1String(key),
                                               in.attributes().value(QLatin1String(key)).toString());
                styles.push_back(rootStyle);
                transforms.push_back(QTransform());
                beginPart();
                continue;
            }
            if (skipDepth > 0 || name == QLatin1String("defs") || name == QLatin1String("title")) {
                ++skipDepth;
                continue;
            }
            Attributes style = styles.back();
            for (const char* key : kInherited)
                if (in.attributes().hasAttribute(QLatin1String(key)))
                    style.emplace_back(QLatin1String(key),
                                       in.attributes().value(QLatin1String(key)).toString());
            // A long picture is cut into parts of a few kilobytes, so that
            // rows of it can be written part by part (see renderSvgPictureRows).
            // Never inside a see-through group: its halves would be blended
            // apart.
            if (partHasContent &&
                in.characterOffset() - partStart + partElements * kElementCost > kPartCost &&
                !seeThrough(styles.back())) {
                endPart();
                beginPart();
            }
            ++partElements;
            const QTransform transform =
                parseTransform(in.attributes().value(QLatin1String("transform")).toString()) *
                transforms.back();

            if (name == QLatin1String("text")) {
                const QXmlStreamAttributes attributes = in.attributes();
                // The text's own tokens; a text with child elements (tspan)
                // keeps its layout only in the renderer.
                std::vector<Token> inner;
                QString content;
                bool onlyCharacters = true;
                for (int depth = 1; depth > 0 && !in.atEnd();) {
                    const auto t = in.readNext();
                    if (t == QXmlStreamReader::StartElement) {
                        ++depth;
                        onlyCharacters = false;
                    } else if (t == QXmlStreamReader::EndElement && --depth == 0) {
                        break;
                    } else if (t == QXmlStreamReader::Characters) {
                        content += in.text();
                    }
                    inner.push_back(tokenOf(in));
                }
                TextRun run;
                run.at = QPointF(attributes.value(QLatin1String("x")).toDouble(),
                                 attributes.value(QLatin1String("y")).toDouble());
                if (onlyCharacters && plainText(style, transform, content, &run)) {
                    endPart();
                    layers->items.emplace_back(std::move(run));
                    ++layers->texts;
                    beginPart();
                } else {
                    out->writeStartElement(name);
                    copyAttributes(*out, attributes);
                    replay(*out, inner);
                    out->writeEndElement();
                    partHasContent = true;
                }
                continue;
            }
            out->writeStartElement(name);
            copyAttributes(*out, in.attributes());
            groups.push_back({name, in.attributes()});
            styles.push_back(style);
            transforms.push_back(transform);
            partHasContent = true;
        } else if (token == QXmlStreamReader::EndElement) {
            if (skipDepth > 0) {
                --skipDepth;
                continue;
            }
            if (groups.empty())
                break; // the root's end
            out->writeEndElement();
            groups.pop_back();
            styles.pop_back();
            transforms.pop_back();
        } else if (token == QXmlStreamReader::Characters && skipDepth == 0 && !groups.empty() &&
                   !in.isWhitespace()) {
            out->writeCharacters(in.text().toString());
        }
    }
    if (in.hasError() || !rootSeen)
        return nullptr;
    groups.clear();
    endPart();
    if (layers->texts == 0 && layers->items.size() < 2)
        return nullptr;
    return layers;
}

void drawText(const TextRun& run, QPainter& painter)
{
    // As Qt's renderer lays a text out: at 100 pixels, scaled down to its
    // size, the first line's baseline at the text's y.
    const double scale = run.size / 100.0;
    QTextLayout layout(run.text);
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = static_cast<int>(run.text.size());
    range.format.setFont(run.font);
    range.format.setForeground(QBrush(run.fill));
    layout.setFormats({range});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    double x = 0;
    if (run.anchor == Qt::AlignHCenter)
        x = -0.5 * line.naturalTextWidth();
    else if (run.anchor == Qt::AlignRight)
        x = -line.naturalTextWidth();
    line.setPosition(QPointF(x, -line.ascent()));

    painter.save();
    painter.setWorldTransform(run.transform, true);
    painter.scale(scale, scale);
    painter.setOpacity(painter.opacity() * run.opacity);
    layout.draw(&painter, QPointF(run.at.x() / scale, run.at.y() / scale));
    painter.restore();
}

const Layers* layersOf(const QSvgRenderer& picture)
{
    // Source has no meta-object of its own; its name marks it.
    auto* source = static_cast<Source*>(
        picture.findChild<QObject*>(QLatin1String(kLayersName), Qt::FindDirectChildrenOnly));
    if (!source)
        return nullptr;
    if (!source->split) {
        source->split = true;
        source->layers = split(source->svg);
        source->svg.clear();
        // Every part must draw, or the picture is left to the renderer whole.
        bool valid = true;
        if (source->layers)
            for (const auto& item : source->layers->items)
                if (const auto* part = std::get_if<std::unique_ptr<QSvgRenderer>>(&item);
                    part && !(*part)->isValid())
                    valid = false;
        if (!valid)
            source->layers.reset();
    }
    return source->layers.get();
}

} // namespace

std::unique_ptr<QSvgRenderer> loadSvgPicture(const QByteArray& svg)
{
    auto picture = std::make_unique<QSvgRenderer>(svg);
    picture->setAspectRatioMode(Qt::IgnoreAspectRatio);
    if (!picture->isValid())
        return picture;
    auto* source = new Source;
    source->svg = svg;
    source->setObjectName(QLatin1String(kLayersName));
    source->setParent(picture.get());
    return picture;
}

std::unique_ptr<QSvgRenderer> loadSvgPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::make_unique<QSvgRenderer>(path);
    return loadSvgPicture(file.readAll());
}

void renderSvgPicture(QSvgRenderer& picture, QPainter& painter, const QRectF& target)
{
    const Layers* layers = layersOf(picture);
    if (!layers) {
        picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
        picture.render(&painter, target);
        return;
    }
    const QRectF box = picture.viewBoxF();
    QTransform toTarget;
    toTarget.translate(target.x(), target.y());
    toTarget.scale(target.width() / box.width(), target.height() / box.height());
    toTarget.translate(-box.x(), -box.y());
    for (const auto& item : layers->items) {
        if (const auto* part = std::get_if<std::unique_ptr<QSvgRenderer>>(&item)) {
            (*part)->render(&painter, target);
        } else {
            painter.save();
            painter.setWorldTransform(toTarget, true);
            drawText(std::get<TextRun>(item), painter);
            painter.restore();
        }
    }
}

void renderSvgPictureRows(QSvgRenderer& picture, QPainter& painter, const std::vector<QRectF>& targets)
{
    const Layers* layers = layersOf(picture);
    if (!layers) {
        for (const QRectF& target : targets)
            renderSvgPicture(picture, painter, target);
        return;
    }
    const QRectF box = picture.viewBoxF();
    for (const auto& item : layers->items) {
        for (const QRectF& target : targets) {
            if (const auto* part = std::get_if<std::unique_ptr<QSvgRenderer>>(&item)) {
                (*part)->render(&painter, target);
            } else {
                QTransform toTarget;
                toTarget.translate(target.x(), target.y());
                toTarget.scale(target.width() / box.width(), target.height() / box.height());
                toTarget.translate(-box.x(), -box.y());
                painter.save();
                painter.setWorldTransform(toTarget, true);
                drawText(std::get<TextRun>(item), painter);
                painter.restore();
            }
        }
    }
}

int svgPictureTextCount(const QSvgRenderer& picture)
{
    const Layers* layers = layersOf(picture);
    return layers ? layers->texts : 0;
}

} // namespace platform
